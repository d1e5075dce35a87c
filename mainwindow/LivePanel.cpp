// The live-data panel on the right of the window. Two ticks drive it: the
// slow one decides whether the panel runs at all and refreshes the
// per-cylinder and slowly changing values, the fast one the engine speed,
// the manifold pressure, the O2 and rail inputs and the fuel trims. Each
// value is read in two steps: the tick queues the next read and shows at
// once what the mirror holds, the answer to an earlier tick's read. Nothing
// waits for the ECU.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "LiveFormat.h"
#include "mQToolButton.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QIcon>

#include <optional>

namespace {

// Connection states in which the ECU answers reads: reading all variables
// and ready.
constexpr int ReadingAllState = 4;
constexpr int ReadyState = 5;
// Fast ticks without OBD data before the trims give up their last values.
constexpr int ObdAbsentTicks = 10;
// Engine types from this one on inject into all eight cylinders.
constexpr int AllCylindersEngineType = 4;

const char *const ObdYesIcon = ":/images/OBD_YES.png";
const char *const ObdNoIcon = ":/images/OBD_NO.png";

QString var(const char *name)
{
    return QString::fromLatin1(name);
}

// Sets the style sheet only when it differs: the slow tick sets the same
// one again and again, and each setting polishes the label anew.
void setSheet(QLabel *label, const QString &sheet)
{
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}

using Format = QString (*)(qint32);

// The text of a quantity's value in the mirror, or none when the table in
// force lacks the name: such a name reads 0, and that 0 is no value.
std::optional<QString> liveText(const CCPAgreement &ccp, const QString &varName, Format format)
{
    if (!ccp.hasVar(varName))
        return std::nullopt;
    return format(ccp.getVarValue(varName));
}

// The same for byteCount bytes at offset of an array variable.
std::optional<QString> liveElementText(const CCPAgreement &ccp, const QString &varName,
                                       qint32 offset, quint8 byteCount, Format format)
{
    if (!ccp.hasVar(varName))
        return std::nullopt;
    return format(ccp.getVarValue(varName, offset, byteCount, 0));
}

// Queues the next read of the quantity and shows on label what the mirror
// holds now, "n.a." for a name the table lacks. Gives the text shown, none
// for "n.a.".
std::optional<QString> showLive(CCPAgreement &ccp, QLabel *label, const QString &varName,
                                Format format)
{
    ccp.addPollingOneVar(varName);
    const std::optional<QString> text = liveText(ccp, varName, format);
    label->setText(text.value_or(LiveFormat::notAvailable()));
    return text;
}

} // namespace

bool MainGUI::isCylinderActive(int cylinder) const
{
    return m_cylinderNum >= cylinder || m_engineType >= AllCylindersEngineType;
}

void MainGUI::rightGUIUpdataTimerTo()
{
    // Frozen, not reset, until the first full read is through and while a
    // later load's progress window is open.
    if (!m_ccp->m_dataLoaded)
        return;
    const int state = m_ccp->getSoftRunState();
    if (state != ReadingAllState && state != ReadyState) {
        resetRightGUI();
        m_liveRunning = 0;
        return;
    }
    m_liveRunning = 1;

    if (ui->m_OBDAutoAdaptiveEn_Box->currentIndex() != 0)
        showLive(*m_ccp, ui->r_OBDAdaptive_txt, var("OBD_Adaptive_Value"), LiveFormat::adaptive);
    else
        ui->r_OBDAdaptive_txt->setText(LiveFormat::notAvailable());

    const QString oilTimes = var("Inj_Oil_Time");
    const QString gasTimes = var("Inj_Gas_Time");
    const QString addTimes = var("inj_oil_time_newone");
    for (const QString &array : {oilTimes, gasTimes, addTimes})
        m_ccp->addPollingOneVar(array);

    const std::array<QLabel *, 4> addLabels {
        {ui->r_petroladd_0, ui->r_petroladd_1, ui->r_petroladd_2, ui->r_petroladd_3}};
    for (size_t k = 0; k < addLabels.size(); ++k) {
        const std::optional<QString> text
            = liveElementText(*m_ccp, addTimes, qint32(2 * k), 2, LiveFormat::thousandths);
        addLabels[k]->setText(
            LiveFormat::rightJustified(text.value_or(LiveFormat::notAvailable())));
    }

    updateCylinderColumns(oilTimes, gasTimes);

    // A hidden advance label (an ECU without the quantity) costs no read.
    if (ui->r_TimingAdvancer_txt->isVisibleTo(this))
        showLive(*m_ccp, ui->r_TimingAdvancer_txt, var("Crank_Angle_Adv_Used"),
                 LiveFormat::advance);

    // The correction tables' live cursors get only real values: a missing
    // quantity leaves the cursor where it was.
    if (const auto pressure
        = showLive(*m_ccp, ui->r_GasPressure_txt, var("Gas_Pressure_Diff"), LiveFormat::hundredths))
        emit itemPressureChange(*pressure);

    showLive(*m_ccp, ui->r_BatteryVol_txt, var("ADInput_VBat_u16"), LiveFormat::battery);

    // The fast tick queues the petrol time; it feeds both pulse tables.
    if (const auto pulse = liveText(*m_ccp, var("Inj_Oil_Time_New"), LiveFormat::thousandths)) {
        emit itemPulseCrecChange(*pulse);
        emit itemSpeedCrecChange(*pulse);
    }

    if (const auto coolant
        = showLive(*m_ccp, ui->r_CoolTmp_txt, var("Coolant_Temp"), LiveFormat::integer))
        emit itemTempChange_2(*coolant);
    if (const auto gas = showLive(*m_ccp, ui->r_GasTmp_txt, var("Gas_Temp"), LiveFormat::integer))
        emit itemTempChange(*gas);
    showLive(*m_ccp, ui->r_BoardTmp_txt, var("Board_Temp"), LiveFormat::integer);
    showLive(*m_ccp, ui->r_Inj_Oil_Res_Time_New_txt, var("Inj_Oil_Res_Time_New"),
             LiveFormat::thousandths);
    showLive(*m_ccp, ui->m_OBD_VehicleSp_S, var("OBD_VehicleSp_S"), LiveFormat::vehicleSpeed);
}

void MainGUI::updateCylinderColumns(const QString &oilTimes, const QString &gasTimes)
{
    const std::array<QLabel *, 8> petrolLabels = petrolTimeLabels();
    const std::array<QLabel *, 8> gasLabels = gasTimeLabels();
    const std::array<mQToolButton *, 8> petrolButtons = petrolTimeButtons();
    const std::array<mQToolButton *, 8> gasButtons = gasTimeButtons();
    const QString idleTime = LiveFormat::injectionTime(0);
    const QString struck = QStringLiteral("text-decoration: line-through;");
    const QString plain = QStringLiteral("text-decoration: none;");

    for (int cylinder = 1; cylinder <= 8; ++cylinder) {
        const size_t i = size_t(cylinder - 1);
        const bool active = isCylinderActive(cylinder);
        for (QWidget *w :
             {static_cast<QWidget *>(petrolLabels[i]), static_cast<QWidget *>(gasLabels[i]),
              static_cast<QWidget *>(petrolButtons[i]), static_cast<QWidget *>(gasButtons[i])})
            w->setEnabled(active);

        QString petrol = idleTime;
        QString gas = idleTime;
        if (active) {
            const qint32 offset = 2 * qint32(i);
            petrol = liveElementText(*m_ccp, oilTimes, offset, 2, LiveFormat::injectionTime)
                         .value_or(LiveFormat::rightJustified(LiveFormat::notAvailable()));
            gas = liveElementText(*m_ccp, gasTimes, offset, 2, LiveFormat::injectionTime)
                      .value_or(LiveFormat::rightJustified(LiveFormat::notAvailable()));
        }
        petrolLabels[i]->setText(LiveFormat::petrolColumn(petrol));
        gasLabels[i]->setText(gas);
        // Cylinder 1 is always fitted; its labels keep the form's style.
        if (cylinder >= 2) {
            setSheet(petrolLabels[i], active ? plain : struck);
            setSheet(gasLabels[i], active ? plain : struck);
        }
    }
}

void MainGUI::rightGUIUpdataTimer1To()
{
    if (!m_ccp->m_dataLoaded || m_liveRunning != 1)
        return;

    // Read for the slow tick's pulse cursor and the map's operating point.
    m_ccp->addPollingOneVar(var("Inj_Oil_Time_Main"));
    m_ccp->addPollingOneVar(var("Inj_Oil_Time_New"));
    showLive(*m_ccp, ui->r_Speed_txt, var("Eng_EngCircleAver_Speed"), LiveFormat::integer);
    showLive(*m_ccp, ui->r_MAPPressure_txt, var("Map_Pressure"), LiveFormat::hundredths);
    updateO2Inputs();
    updateFuelTrims();
}

void MainGUI::updateO2Inputs()
{
    const QString o2In = var("ADInput_O2In_u16");
    const QString o2Out = var("ADInput_O2Out_u16");
    const QString na = LiveFormat::notAvailable();
    const auto setLiveY = [this](const QString &name) {
        if (m_mapWidget)
            m_mapWidget->setRedPointYVar(name);
    };
    const auto railCursor = [this](const QString &name) {
        if (const auto text = liveText(*m_ccp, name, LiveFormat::railVolts))
            emit itemRailPressureChange(*text);
    };

    const int type = m_o2SensorType;
    if (type == 5 || type == 6) {
        // Rail pressure on the second input.
        setLiveY(o2Out);
        showLive(*m_ccp, ui->r_O2InVol_txt, o2In, LiveFormat::thousandths);
        showLive(*m_ccp, ui->r_O2OutVol_txt, o2Out, LiveFormat::thousandths);
        railCursor(o2Out);
    } else if (type == 7) {
        // Rail pressure with the turbo inputs beside the two O2 inputs.
        const QString tbpOut = var("ADInput_TbpOut_u16");
        setLiveY(o2Out);
        showLive(*m_ccp, ui->r_O2OutVol_txt_2, tbpOut, LiveFormat::thousandths);
        railCursor(tbpOut);
        showLive(*m_ccp, ui->r_O2InVol_txt_2, var("ADInput_TbpIn_u16"), LiveFormat::thousandths);
        showLive(*m_ccp, ui->r_O2InVol_txt, o2In, LiveFormat::thousandths);
        showLive(*m_ccp, ui->r_O2OutVol_txt, o2Out, LiveFormat::thousandths);
    } else if (type == 4 || type == 8) {
        setLiveY(o2In);
        showLive(*m_ccp, ui->r_O2InVol_txt, o2In, LiveFormat::thousandths);
        ui->r_O2OutVol_txt->setText(na);
        ui->r_O2InVol_txt_2->setText(na);
        ui->r_O2OutVol_txt_2->setText(na);
    } else if (type > 0) {
        showLive(*m_ccp, ui->r_O2InVol_txt, o2In, LiveFormat::thousandths);
    } else {
        ui->r_O2InVol_txt->setText(na);
    }
}

void MainGUI::updateFuelTrims()
{
    const QString obdState = var("OBD_State");
    m_ccp->addPollingOneVar(obdState);
    const QString na = LiveFormat::notAvailable();
    if (m_ccp->getVarValue(obdState) == 0) {
        // A short gap in the OBD data keeps the last trims.
        if (m_obdAbsentCnt < ObdAbsentTicks) {
            ++m_obdAbsentCnt;
            return;
        }
        for (QLabel *label :
             {ui->r_ShortTrim_txt, ui->r_LongTrim_txt, ui->shortTrim_txt_B2, ui->longTrim_txt_B2})
            label->setText(na);
        showObdPicture(false);
        return;
    }

    m_obdAbsentCnt = 0;
    showObdPicture(true);
    struct Bank
    {
        const char *var;
        QLabel *shortTrim;
        QLabel *longTrim;
    };
    const Bank banks[] = {
        {"Bank1_ShortLongTrim", ui->r_ShortTrim_txt, ui->r_LongTrim_txt},
        {"Bank2_ShortLongTrim", ui->shortTrim_txt_B2, ui->longTrim_txt_B2},
    };
    for (const Bank &bank : banks) {
        const QString name = var(bank.var);
        m_ccp->addPollingOneVar(name);
        // Both banks alike: a trim the ECU reports as not available shows so.
        bank.shortTrim->setText(liveElementText(*m_ccp, name, 0, 1, LiveFormat::trim).value_or(na));
        bank.longTrim->setText(liveElementText(*m_ccp, name, 1, 1, LiveFormat::trim).value_or(na));
    }
}

void MainGUI::showObdPicture(bool present)
{
    if (m_obdIconState == int(present))
        return;
    ui->ConnectInfo_dispaly_1->setIcon(
        QIcon(QString::fromLatin1(present ? ObdYesIcon : ObdNoIcon)));
    m_obdIconState = int(present);
}

void MainGUI::resetRightGUI()
{
    const QString zero = QStringLiteral("0");
    const QString zero1 = QStringLiteral("0.0");
    const QString zero2 = QStringLiteral("0.00");
    for (QLabel *label : {ui->r_OBDAdaptive_txt, ui->r_Speed_txt, ui->r_BoardTmp_txt,
                          ui->r_CoolTmp_txt, ui->r_GasTmp_txt})
        label->setText(zero);
    ui->r_TimingAdvancer_txt->setText(zero1);
    for (QLabel *label :
         {ui->r_petroladd_0, ui->r_petroladd_1, ui->r_petroladd_2, ui->r_petroladd_3,
          ui->r_MAPPressure_txt, ui->r_GasPressure_txt, ui->r_BatteryVol_txt,
          ui->r_Inj_Oil_Res_Time_New_txt, ui->r_O2OutVol_txt_2, ui->r_O2InVol_txt_2})
        label->setText(zero2);
    for (QLabel *label : gasTimeLabels())
        label->setText(zero2);
    for (QLabel *label : petrolTimeLabels())
        label->setText(LiveFormat::petrolColumn(zero2));
    for (QLabel *label :
         {ui->r_O2InVol_txt, ui->r_O2OutVol_txt, ui->r_ShortTrim_txt, ui->r_LongTrim_txt})
        label->setText(LiveFormat::notAvailable());
    showObdPicture(false);
}
