#include "GasConForm.h"
#include "ui_GasConForm.h"

#include "CCPAgreement.h"
#include "OfflineEdit.h"

namespace {

const QString FuelStateVar = QStringLiteral("Fuel_State");
const QString GaugeVar = QStringLiteral("SwitchPresMeter");

const QString LedOff = QStringLiteral(":/images/Led_Off.png");
const QString LedGas = QStringLiteral(":/images/Led_Gas_On.png");
const QString LedPetrol = QStringLiteral(":/images/Led_Pet_On.png");
const QString GasButton = QStringLiteral(":/images/gas_button.png");
const QString PetrolButton = QStringLiteral(":/images/oil_button.png");

constexpr int ReadyState = 5;
constexpr int PollMs = 500;
constexpr int HoldMs = 2000;
constexpr int SlowBlinkMs = 1000;
constexpr int FastBlinkMs = 500;
constexpr int ChaseMs = 1000;
constexpr int FullDelayMs = 500;

// Fuel_State values the switch writes.
constexpr int FuelPetrol = 0;
constexpr int FuelGas = 1;
constexpr int FuelForcedGas = 3;

// SwitchPresMeter codes.
constexpr int GaugeLowChase = 80;
constexpr int GaugeLevel1 = 96; // then 112, 128, 144, 160 for levels 2 to 5
constexpr int GaugeLevelStep = 16;
constexpr int GaugeEmpty = 176;
constexpr int GaugeFlash = 192;
constexpr int GaugeFlashToEmpty = 208;

constexpr int MaxLevel = 5;

} // namespace

GasConForm::GasConForm(QWidget *parent, CCPAgreement *ccp)
    : QWidget(parent), ui(new Ui::GasConForm), m_ccp(ccp)
{
    // setupUi also connects the on_m_gasConBtn slots by their names, so renaming the button or a
    // slot silently cuts the connection. The timers have no such names and are connected by hand
    // below.
    ui->setupUi(this);
    ui->m_gasConBtn->setIcon(QIcon(GasButton));

    connect(&m_gasconformUpdataTimer, &QTimer::timeout, this,
            &GasConForm::m_gasconformUpdataTimerTo);
    connect(&m_conGasTimer, &QTimer::timeout, this, &GasConForm::m_conGasTimerTo);
    connect(&m_fastFlashTimer, &QTimer::timeout, this, &GasConForm::m_fastFlashTimerTo);
    connect(&gasLowTimer, &QTimer::timeout, this, &GasConForm::gasLowTimerTo);
    connect(&gasFlashTimer, &QTimer::timeout, this, &GasConForm::gasFlashTimerTo);
    connect(&dalayTimer, &QTimer::timeout, this, &GasConForm::dalayTimerTo);
    m_conGasTimer.setInterval(HoldMs);
    dalayTimer.setInterval(FullDelayMs);
    m_gasconformUpdataTimer.start(PollMs);
}

GasConForm::~GasConForm()
{
    delete ui;
}

void GasConForm::setLed(QToolButton *led, const QString &image)
{
    led->setIcon(QIcon(image));
}

void GasConForm::setGasLed(int state)
{
    // The poll repeats the same state twice a second; this avoids loading the icon again. The
    // start value 100 equals neither 0 nor 1, so the first call draws.
    if (m_gasLedState == state)
        return;
    m_gasLedState = state;
    setLed(ui->m_gasoilLed_2, state ? LedGas : LedOff);
}

void GasConForm::setPetLed(int state)
{
    if (m_petLedState == state)
        return;
    m_petLedState = state;
    setLed(ui->m_gasoilLed_3, state ? LedPetrol : LedOff);
}

void GasConForm::setLedLevel(int level)
{
    if (level == m_ledLevel)
        return;
    // A level outside 0 to 5 is remembered without touching the LEDs, so the next valid level
    // differs from it and is drawn.
    if (level < 0 || level > MaxLevel) {
        m_ledLevel = level;
        return;
    }
    QToolButton *const leds[]
        = {ui->m_gasLed0, ui->m_gasLed1, ui->m_gasLed2, ui->m_gasLed3, ui->m_gasLed4};
    // Level 1 is the reserve: the first LED alone, in the petrol colour.
    // Levels 2 to 5 light LEDs 1 to level - 1 in the gas colour.
    setLed(leds[0], level == 1 ? LedPetrol : LedOff);
    // Level 3 lights leds[1] and leds[2]; levels 0 and 1 leave all four of these dark.
    for (int i = 1; i <= 4; ++i)
        setLed(leds[i], level >= 2 && i <= level - 1 ? LedGas : LedOff);
    m_ledLevel = level;
}

void GasConForm::runFlashTimer(int intervalMs)
{
    // Calling start on a running timer begins its interval anew. The poll comes here every 500 ms,
    // so without this check the 1000 ms blink would never fire. A changed interval does restart
    // it, as when the fuel state goes from 1 to 5.
    if (!m_fastFlashTimer.isActive() || m_fastFlashTimer.interval() != intervalMs)
        m_fastFlashTimer.start(intervalMs);
}

void GasConForm::m_gasconformUpdataTimerTo()
{
    if (!m_ccp || m_ccp->getSoftRunState() != ReadyState) {
        setLedLevel(0);
        setGasLed(0);
        setPetLed(0);
        return;
    }

    // The values shown are the answers to the previous poll's reads.
    m_ccp->addPollingOneVar(FuelStateVar);
    const qint32 fuel = m_ccp->getVarValue(FuelStateVar);
    m_ccp->addPollingOneVar(GaugeVar);
    qint32 gauge = m_ccp->getVarValue(GaugeVar);

    switch (fuel) {
    case 0:
        m_ledMode = PetrolMode;
        setGasLed(0);
        setPetLed(1);
        m_fastFlashTimer.stop();
        // Running on petrol the gauge stays dark.
        gauge = GaugeEmpty;
        break;
    case 1:
        m_ledMode = GasWaitMode;
        setPetLed(0);
        runFlashTimer(FastBlinkMs);
        break;
    case 5:
    case 11:
        m_ledMode = ChangeOverMode;
        setPetLed(1);
        runFlashTimer(SlowBlinkMs);
        break;
    // The value 3 that a long press writes lands here too, so forced gas looks the same as normal
    // gas.
    default:
        m_ledMode = GasMode;
        setGasLed(1);
        setPetLed(0);
        m_fastFlashTimer.stop();
        break;
    }

    m_gasLowOn = gauge == GaugeLowChase;
    if (m_gasLowOn) {
        // Started only when idle, for the same reason as in runFlashTimer: a restart at each 500
        // ms poll would keep the 1000 ms chase from ever ticking.
        if (!gasLowTimer.isActive())
            gasLowTimer.start(ChaseMs);
        m_gasFlashOn = false;
        m_flashToFull = false;
    } else {
        gasLowTimer.stop();
        m_gasFlashOn = false;
        m_flashToFull = false;
        if (gauge >= GaugeLevel1 && gauge <= GaugeLevel1 + 4 * GaugeLevelStep
            && (gauge - GaugeLevel1) % GaugeLevelStep == 0) {
            // Code 128 gives 1 + (128 - 96) / 16 = level 3. Code 100 leaves a remainder of 4,
            // fails the test above and ends in the last branch, which darkens the row.
            setLedLevel(1 + (gauge - GaugeLevel1) / GaugeLevelStep);
        } else if (gauge == GaugeFlash) {
            m_gasFlashOn = true;
        } else if (gauge == GaugeFlashToEmpty) {
            setLedLevel(0);
            m_gasFlashOn = true;
            m_flashToFull = true;
        } else {
            // The code 176 set for petrol also arrives here, since it lies above the last level
            // code, 160.
            setLedLevel(0);
        }
    }
    if (!m_gasFlashOn)
        gasFlashTimer.stop();
}

void GasConForm::gasLowTimerTo()
{
    // The step starts at 0, so the very first tick takes the default branch and lights the full
    // row; after that the levels run 1, 2, 3, 4, 5 and begin again. The step is kept when the
    // chase stops, and the next chase goes on from there.
    switch (m_lowStep) {
    case 1:
    case 2:
    case 3:
    case 4:
        setLedLevel(m_lowStep);
        ++m_lowStep;
        break;
    default:
        setLedLevel(MaxLevel);
        m_lowStep = 1;
        break;
    }
}

void GasConForm::m_fastFlashTimerTo()
{
    // This slot can fire between two polls, so it checks the ECU state itself instead of relying
    // on the poll to have noticed.
    if (!m_ccp || m_ccp->getSoftRunState() != ReadyState) {
        setGasLed(0);
        return;
    }
    // One on-off cycle takes two ticks: 1 s in GasWaitMode and 2 s in ChangeOverMode.
    m_flashPhase = !m_flashPhase;
    setGasLed(m_flashPhase ? 1 : 0);
}

void GasConForm::gasFlashTimerTo()
{
    m_fullFlashPhase = !m_fullFlashPhase;
    if (m_fullFlashPhase) {
        setLedLevel(0);
    } else if (m_flashToFull) {
        setLedLevel(MaxLevel);
    } else if (!dalayTimer.isActive()) {
        dalayTimer.start();
    }
}

void GasConForm::dalayTimerTo()
{
    setLedLevel(MaxLevel);
    dalayTimer.stop();
}

void GasConForm::on_m_gasConBtn_pressed()
{
    m_conGasTimer.start();
    // The flag marks a press that has not yet turned into a 2 s hold.
    ui->m_gasConBtn->setCheckMark(true, Qt::black, false);
    ui->m_gasConBtn->setIcon(QIcon(PetrolButton));
}

void GasConForm::m_conGasTimerTo()
{
    // The hold ends the press either way: the release that follows is no
    // click of its own.
    if (m_ccp && OfflineEdit::mayWrite(m_ccp, this))
        m_ccp->writeVarValue(FuelStateVar, FuelForcedGas);
    ui->m_gasConBtn->setCheckMark(false, Qt::black, true);
    m_conGasTimer.stop();
}

void GasConForm::on_m_gasConBtn_released()
{
    // Ends a hold shorter than 2 s before it can write. The check mark stays as it is, because Qt
    // emits clicked after released and the click still has to read it.
    m_conGasTimer.stop();
    ui->m_gasConBtn->setIcon(QIcon(GasButton));
}

void GasConForm::on_m_gasConBtn_clicked()
{
    if (!m_ccp || !ui->m_gasConBtn->getCheckMark())
        return;
    if (!OfflineEdit::mayWrite(m_ccp, this))
        return;
    const qint32 fuel = m_ccp->getVarValue(FuelStateVar);
    // Ahead of what is queued, so the switch acts at once even during a long
    // batch of reads or writes; nothing queued is lost.
    m_ccp->writeVarValueAhead(FuelStateVar, fuel != FuelPetrol ? FuelPetrol : FuelGas);
}
