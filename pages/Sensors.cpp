// Sensors, sliders and the rows that depend on them: the rail type with its
// delayed re-read, the gas-level sensor and its calibration points, the
// leak sensor, the pressure-difference mode, the extra injection, the pulse
// filter, the rpm source and crank signal, residual petrol, the injector
// simulation and the vehicle-speed limits.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ChoiceCodes.h"
#include "CorrectionCurve.h"
#include "PageVariant.h"
#include "TabBarForm.h"
#include "mQToolButton.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace {

// Ticks of 25 ms after a rail-type change: the minimum gas pulse is shown
// again after 1 s and after 2.5 s, when the ECU has answered the first read.
constexpr int RailFirstReread = 40;
constexpr int RailLastReread = 100;

// The gas-level input: 4095 converter counts for 5 V.
constexpr double LevelFullScaleCounts = 4095;
constexpr double LevelFullScaleVolts = 5;

// Level sensor types with calibration points: 2 stores them in the boxes'
// order, 3 (the reversed sensor) the other way round.
constexpr int LevelTypeCalibrated = 2;
constexpr int LevelTypeReversed = 3;

// The item data of the pressure-difference entry with the simulated signal.
constexpr int PressDiffSimulated = 6;

// Extra-injection ratio slider: steps of 10, shown as 0.02 ms each.
constexpr int MultiPulseStep = 10;
constexpr double MultiPulseMsPerUnit = 0.02;

// Item data of the two crankshaft sources.
bool isCrankSource(int data)
{
    return data == 8 || data == 9;
}
// Inj_Speed_Num_C of the crankshaft sources.
bool isCrankSpeedNum(int num)
{
    return num == 10 || num == 11;
}

QString levelVar(int point)
{
    return QStringLiteral("GasPresMeterLev%1_C").arg(point);
}

double countsToVolts(qint32 counts)
{
    return counts * LevelFullScaleVolts / LevelFullScaleCounts;
}

// Truncated, as the ECU's converter counts are: 2.5 V is 2047. The product
// is snapped to millionths first, so that a box value standing for a whole
// count is not cut to the count below by its binary neighbour.
qint32 voltsToCounts(double volts)
{
    const double counts = volts * LevelFullScaleCounts / LevelFullScaleVolts;
    const double snapped = std::floor(std::round(counts * 1e6) / 1e6);
    return qint32(qBound(0.0, snapped, LevelFullScaleCounts));
}

// The item data of a combo entry as an integer; `none` for an entry
// without data.
int itemCode(const QComboBox *combo, int index, int none)
{
    const QVariant data = combo->itemData(index);
    bool ok = false;
    const int code = data.toInt(&ok);
    return data.isValid() && ok ? code : none;
}

} // namespace

// ---- Rail type ---------------------------------------------------------------

void MainGUI::on_m_PararailTpyeC_activated(int index)
{
    if (!userEditTakes(ui->m_PararailTpyeC))
        return;
    m_ccp->writeVarValue(QStringLiteral("Rail_Tpye_C"), index);
    // A change during a run restarts the period and keeps the count.
    RailTypeActionTimer->start();
}

void MainGUI::showGasTimeMin()
{
    // What the ECU holds is shown, not written back: the box's own binding
    // stays quiet while the program sets it.
    ProgramSet showing(this);
    ui->m_ParaInj_Gas_Time_Min_C->setValue(m_ccp->getVarValue(QStringLiteral("Inj_Gas_Time_Min_C"))
                                           * 0.001);
}

void MainGUI::RailTypeActionTimerTo()
{
    ++m_railTypeCnt;
    if (m_railTypeCnt == RailFirstReread || m_railTypeCnt >= RailLastReread) {
        // The read queued now is answered later: the first showing is of the
        // value read before, the second of the one read at the first.
        m_ccp->addPollingOneVar(QStringLiteral("Inj_Gas_Time_Min_C"));
        showGasTimeMin();
    }
    if (m_railTypeCnt >= RailLastReread) {
        RailTypeActionTimer->stop();
        m_railTypeCnt = 0;
    }
}

// ---- Gas level ---------------------------------------------------------------

namespace {

std::array<QDoubleSpinBox *, 4> levelBoxes(Ui::MainGUI *ui)
{
    return {{ui->m_ParagasPresMeterLev1C, ui->m_ParagasPresMeterLev2C, ui->m_ParagasPresMeterLev3C,
             ui->m_ParagasPresMeterLev4C}};
}

// The calibration point (1 to 4) that box `box` (0 to 3) stands for with
// the level sensor type; 0 for a type without points.
int levelPointOfBox(int type, int box)
{
    if (type == LevelTypeCalibrated)
        return box + 1;
    if (type == LevelTypeReversed)
        return 4 - box;
    return 0;
}

} // namespace

void MainGUI::showGasLevelPoints()
{
    const int type = ui->m_ParagasPresMeterTpyeC->currentIndex();
    if (levelPointOfBox(type, 0) == 0)
        return;
    ProgramSet showing(this);
    const auto boxes = levelBoxes(ui);
    for (int box = 0; box < 4; ++box) {
        boxes[size_t(box)]->setValue(
            countsToVolts(m_ccp->getVarValue(levelVar(levelPointOfBox(type, box)))));
        // The box shows the ECU's point now, whether or not its value moved.
        m_gasLevelEdited[size_t(box)] = false;
    }
}

void MainGUI::showGasLevelInput()
{
    ui->m_ParaaDInputPresMeteru16->setText(QString::number(
        countsToVolts(m_ccp->getVarValue(QStringLiteral("ADInput_PresMeter_u16"))), 'f', 1));
}

void MainGUI::on_m_ParagasPresMeterTpyeC_activated(int index)
{
    if (!userEditTakes(ui->m_ParagasPresMeterTpyeC))
        return;
    m_ccp->writeVarValue(QStringLiteral("GasPresMeterTpye_C"), index);
    if (index == LevelTypeCalibrated || index == LevelTypeReversed) {
        showGasLevelPoints();
        ui->m_GasInfo_W->show();
    } else {
        ui->m_GasInfo_W->hide();
    }
    showGasLevelInput();
}

void MainGUI::on_m_gasbtnAccept_clicked()
{
    if (!userEditTakes())
        return;
    // Only the points the user changed are written: a box shows its point
    // with one decimal only, and writing an untouched one back would move
    // it by up to 40 counts.
    const int type = ui->m_ParagasPresMeterTpyeC->currentIndex();
    if (levelPointOfBox(type, 0) == 0)
        return;
    const auto boxes = levelBoxes(ui);
    for (int box = 0; box < 4; ++box) {
        if (!m_gasLevelEdited[size_t(box)])
            continue;
        m_ccp->writeVarValue(levelVar(levelPointOfBox(type, box)),
                             voltsToCounts(boxes[size_t(box)]->value()));
        m_gasLevelEdited[size_t(box)] = false;
    }
}

void MainGUI::gasLevelBoxChanged(int box)
{
    bool &edited = m_gasLevelEdited[size_t(box)];
    const bool editedBefore = edited;
    if (!userEditTakes(levelBoxes(ui)[size_t(box)])) {
        // Taking the change back is no setting by the program of the ECU's
        // point: the box keeps what it knew of an earlier edit.
        edited = editedBefore;
        return;
    }
    edited = !programIsSetting();
}

void MainGUI::on_m_ParagasPresMeterLev1C_valueChanged(double)
{
    gasLevelBoxChanged(0);
}

void MainGUI::on_m_ParagasPresMeterLev2C_valueChanged(double)
{
    gasLevelBoxChanged(1);
}

void MainGUI::on_m_ParagasPresMeterLev3C_valueChanged(double)
{
    gasLevelBoxChanged(2);
}

void MainGUI::on_m_ParagasPresMeterLev4C_valueChanged(double)
{
    gasLevelBoxChanged(3);
}

// ---- Leak sensor and pressure difference -------------------------------------

void MainGUI::on_m_ParagasLeakSensorConnetedC_activated(int index)
{
    if (!userEditTakes(ui->m_ParagasLeakSensorConnetedC))
        return;
    m_ccp->writeVarValue(QStringLiteral("Gas_Leak_Sensor_Conneted_C"), index);
    // The alarm delay matters only with a probe connected.
    ui->m_ParagasLeakSensorConnetedDalayC->setVisible(index > 0);
    ui->label_112->setVisible(index > 0);
}

void MainGUI::on_m_ParagasPressDiffMod_activated(int index)
{
    if (!userEditTakes(ui->m_ParagasPressDiffMod))
        return;
    const int code = itemCode(ui->m_ParagasPressDiffMod, index, 0);
    m_ccp->writeVarValue(QStringLiteral("Map_Correction_Ritio_C"), code);
    ui->m_GasInfo_W_2->setVisible(code == PressDiffSimulated);
    ui->m_GasInfo_W_4->hide();
}

// ---- Extra injection and pulse filter ----------------------------------------

void MainGUI::setMultiPulseRowsVisible(bool visible)
{
    for (QWidget *w :
         {static_cast<QWidget *>(ui->m_ParainjFuelMuliModfyEnC),
          static_cast<QWidget *>(ui->label_19), static_cast<QWidget *>(ui->m_ParainjMuliRitioCMa),
          static_cast<QWidget *>(ui->m_ParainjMuliRitioC),
          static_cast<QWidget *>(ui->m_ParainjMuliRitioCMi), static_cast<QWidget *>(ui->m_txt_0)})
        w->setVisible(visible);
}

void MainGUI::on_m_ParainjFuelMuliEnC_clicked(bool checked)
{
    if (!userEditTakes(ui->m_ParainjFuelMuliEnC))
        return;
    setMultiPulseRowsVisible(!checked);
    m_ccp->writeVarValue(QStringLiteral("Fuel_Muli_Plus_Con_Flag_C"), checked ? 1 : 0);
}

void MainGUI::stepMultiPulseRatio(int newValue)
{
    if (!userEditTakes())
        return;
    QSlider *slider = ui->m_ParainjMuliRitioC;
    {
        ProgramSet showing(this);
        slider->setValue(newValue); // kept within the slider's range
    }
    ui->m_txt_0->setText(
        tr("%1 ms").arg(QString::number(slider->value() * MultiPulseMsPerUnit, 'g', 6)));
    m_ccp->writeVarValue(QStringLiteral("Inj_Muli_Ritio_C"), slider->value());
}

void MainGUI::on_m_ParainjMuliRitioCMa_clicked()
{
    stepMultiPulseRatio(ui->m_ParainjMuliRitioC->value() + MultiPulseStep);
}

void MainGUI::on_m_ParainjMuliRitioCMi_clicked()
{
    const int value = ui->m_ParainjMuliRitioC->value();
    stepMultiPulseRatio(value > MultiPulseStep ? value - MultiPulseStep : 0);
}

void MainGUI::stepPulseFilter(int delta)
{
    if (!userEditTakes())
        return;
    QSlider *slider = ui->m_Inj_Plus_Filter_C;
    {
        ProgramSet showing(this);
        slider->setValue(slider->value() + delta); // kept within the slider's range
    }
    m_ccp->writeVarValue(QStringLiteral("Inj_Plus_Filter_C"), slider->value());
}

void MainGUI::on_m_Inj_Plus_Filter_A_clicked()
{
    stepPulseFilter(1);
}

void MainGUI::on_m_Inj_Plus_Filter_I_clicked()
{
    stepPulseFilter(-1);
}

// ---- rpm source and crank signal ---------------------------------------------

void MainGUI::setTimingAdvanceRowVisible(bool visible)
{
    ui->r_TimingAdvancer->setButtonVisible(visible);
    ui->r_TimingAdvancer_txt->setVisible(visible);
    ui->label_50->setVisible(visible);
}

void MainGUI::on_m_ParainjSpeedNumC_activated(int index)
{
    if (!userEditTakes(ui->m_ParainjSpeedNumC))
        return;
    const int d = itemCode(ui->m_ParainjSpeedNumC, index, -1);
    const int speedNum = ChoiceCodes::valueOf(ChoiceCodes::SpeedNums, d);
    if (speedNum >= 0)
        m_ccp->writeVarValue(QStringLiteral("Inj_Speed_Num_C"), speedNum);

    const bool crank = isCrankSource(d);
    ui->tabBar_3->setTabVisible(3, crank);
    ui->label_54->setVisible(crank);
    if (m_mapWidget)
        m_mapWidget->updateMapValue(1);

    const QString signalType = QStringLiteral("Speed_Signal_Type_C");
    if (crank) {
        m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
        m_ccp->addPollingOneVar(QStringLiteral("SoftwareVer"));
        const int family = m_ccp->getVarValue(QStringLiteral("HardwareVer")) / 100;
        const int software = m_ccp->getVarValue(QStringLiteral("SoftwareVer"));
        if ((family == 3 && software >= 350) || family == 5)
            setTimingAdvanceRowVisible(true);
        ui->m_ParaspeedSignalTypeC1->setEnabled(false);
        ui->groupBox_2->show();
        // A crankshaft source needs a crank signal type (2 to 5).
        if (m_ccp->getVarValue(signalType) < 2) {
            m_ccp->writeVarValue(signalType, 2);
            ProgramSet showing(this);
            ui->m_ParaspeedSignalTypeC->setCurrentIndex(0);
        }
    } else {
        setTimingAdvanceRowVisible(false);
        ui->m_ParaspeedSignalTypeC1->setEnabled(true);
        ui->groupBox_2->hide();
        // Any other source needs a plain signal type (0 or 1).
        if (m_ccp->getVarValue(signalType) > 1) {
            m_ccp->writeVarValue(signalType, 0);
            ProgramSet showing(this);
            ui->m_ParaspeedSignalTypeC1->setCurrentIndex(0);
        }
    }
    ui->m_ParaspeedSignalTypeC1->setVisible(d < 7);
    ui->label_10->setVisible(d < 7);
}

void MainGUI::on_m_ParaspeedSignalTypeC_activated(int index)
{
    if (!isCrankSpeedNum(m_ccp->getVarValue(QStringLiteral("Inj_Speed_Num_C"))))
        return;
    if (index < 0 || index > 3)
        return;
    if (!userEditTakes(ui->m_ParaspeedSignalTypeC))
        return;
    m_ccp->writeVarValue(QStringLiteral("Speed_Signal_Type_C"), index + 2);
    // The crankshaft output is a choice only for the two Hall signals.
    const bool hall = index == 1 || index == 2;
    ui->m_ParacrankshaftOutputSig->setVisible(hall);
    ui->label_44->setVisible(hall);
}

// ---- Residual petrol, injector simulation, petrol addition -------------------

void MainGUI::setResidualPetrolRowVisible(bool visible)
{
    ui->r_Inj_Oil_Res_Time_New->setButtonVisible(visible);
    ui->r_Inj_Oil_Res_Time_New_txt->setVisible(visible);
    ui->label_111->setVisible(visible);
}

void MainGUI::on_m_Petrol_Gas_Fix_En_Box_clicked(bool checked)
{
    if (!userEditTakes(ui->m_Petrol_Gas_Fix_En_Box))
        return;
    m_ccp->writeVarValue(QStringLiteral("Petrol_Gas_Fix_En_New"), checked ? 1 : 0);
    if (PageVariant::isSixOrNine(m_hardwareVer))
        return;
    ui->tabBar_3->setTabVisible(4, checked);
    setResidualPetrolRowVisible(checked);
}

void MainGUI::on_m_InjSimType_activated(int index)
{
    if (!userEditTakes(ui->m_InjSimType))
        return;
    m_ccp->writeVarValue(QStringLiteral("Inj_Con_Type_C"), index);
    const bool currentWidth = index < 3;
    ui->InjSiuCurrWide->setVisible(currentWidth);
    ui->InjCurrSiuTimeLab->setVisible(currentWidth);
    const bool cutTime = index >= 5 && index <= 8;
    ui->jetcutTime->setVisible(cutTime);
    ui->jetcutTimeLab->setVisible(cutTime);
}

void MainGUI::on_m_Inj_Add_En_activated(int index)
{
    if (!userEditTakes(ui->m_Inj_Add_En))
        return;
    m_ccp->writeVarValue(QStringLiteral("Inj_Add_En"), index);
    setResidualPetrolRowVisible(index == 1);
}

// ---- Vehicle-speed limits ----------------------------------------------------

void MainGUI::setVehicleSpeedRowsVisible(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->label_117), static_cast<QWidget *>(ui->label_118),
                       static_cast<QWidget *>(ui->label_119), static_cast<QWidget *>(ui->label_165),
                       static_cast<QWidget *>(ui->m_OBD_VehicleSp_S),
                       static_cast<QWidget *>(ui->m_Inj_Add_VSpeed_Min),
                       static_cast<QWidget *>(ui->m_Inj_Add_VSpeed_Max)})
        w->setVisible(visible);
}

void MainGUI::on_m_Inj_Add_VSpeed_En_clicked(bool checked)
{
    if (!userEditTakes(ui->m_Inj_Add_VSpeed_En))
        return;
    m_ccp->writeVarValue(QStringLiteral("Inj_Add_VSpeed_En"), checked ? 1 : 0);
    setVehicleSpeedRowsVisible(checked);
}
