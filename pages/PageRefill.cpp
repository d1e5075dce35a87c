// Refilling the parameter pages from the ECU memory mirror: every control
// shows what the last read put there, and the rows, tabs, captions and
// icons that depend on those values are laid out again. What the refill
// puts into a control is the program's own setting and is never written
// back; the one write it makes is the cylinder count a mixed-injection
// engine needs.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ChoiceCodes.h"
#include "PageVariant.h"
#include "TabBarForm.h"
#include "mQToolButton.h"
#include "ui_MainGUI.h"

#include <QComboBox>
#include <QSlider>

#include <initializer_list>

namespace {

constexpr int CylinderCount = 8;

// The map tabs of the driving calibration.
constexpr int DrivingMapTabs[] = {10, 11, 12};
// The correction curve that only an O2 sensor type shows.
constexpr int RailSimulationCurveTab = 5;
// The pressure-correction modes with rows of their own.
constexpr int PressDiffPulseLimits = 6;
constexpr int PressDiffCoefficients = 7;
// The injector simulation types with a current width, and with a cut time.
constexpr int LastCurrentWidthSimType = 2;
constexpr int FirstCutTimeSimType = 5;
constexpr int LastCutTimeSimType = 8;

// The injection-mode entry that shows Fuel_Inject_Type; -1 leaves the
// choice as it is.
int injectModeEntry(int type)
{
    switch (type) {
    case 0:
        return 0;
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    default:
        return -1;
    }
}

// The tooth pattern Eng_Pyh_Tooth_Num stands for: total and physical teeth.
struct ToothPattern
{
    int raw;
    const char *total;
    const char *physical;
};
const ToothPattern kToothPatterns[] = {
    {58, "60", "58"}, {57, "60", "57"}, {35, "36", "35"}, {34, "36", "34"},
    {30, "36", "30"}, {16, "36", "32"}, {0, "--", "--"},
};

} // namespace

void MainGUI::refillRows(std::initializer_list<const char *> variables)
{
    for (const char *variable : variables)
        refillFromTable(variable);
}

void MainGUI::loadParaPage()
{
    // The whole refill is the program's own setting: no control it sets
    // writes its value back to the ECU.
    ProgramSet refill(this);
    const auto raw = [this](const char *var) { return m_ccp->getVarValue(QLatin1String(var)); };
    TabBarForm *mapTabs = ui->tabBar_3;

    // Automatic calibration.
    m_ccp->addPollingOneVar(QStringLiteral("RunAutoCali_Strong_C"));
    m_ccp->addPollingOneVar(QStringLiteral("RunAutoCali_Style_C"));
    ui->m_AutoCalistyleTypeC->setCurrentIndex(raw("RunAutoCali_Style_C"));
    ui->m_AutoCaliStrongTypeC->setCurrentIndex(raw("RunAutoCali_Strong_C"));
    m_ccp->addPollingOneVar(QStringLiteral("RunAutoCali_EN"));
    const bool drivingCalibration = raw("RunAutoCali_EN") != 0;
    ui->m_Runautocali_C->setChecked(drivingCalibration);
    for (int tab : DrivingMapTabs)
        mapTabs->setTabVisible(tab, drivingCalibration);

    ui->tabBar_2->setTabVisible(RailSimulationCurveTab, false);

    // Engine type.
    const int engineType = raw("Engine_Type_C");
    ui->m_ParaengineTypeC->setCurrentIndex(engineType);
    m_engineType = engineType;
    applyInjectionKind(ChoiceCodes::isMixedInjection(engineType));
    mapTabs->setTabVisible(4, engineType != 0);

    ui->m_Petrol_Gas_Fix_En_Box->setChecked(raw("Petrol_Gas_Fix_En_New") != 0);

    const bool vehicleSpeedLimits = raw("Inj_Add_VSpeed_En") != 0;
    ui->m_Inj_Add_VSpeed_En->setChecked(vehicleSpeedLimits);
    setVehicleSpeedRowsVisible(vehicleSpeedLimits);

    // O2 sensor type, then the cylinder count read after the engine type
    // may have set it.
    const int cylinderType = raw("Cylinder_Type_C");
    reapplyO2SensorTypeFromEcu();

    const int cylinderEntry = ChoiceCodes::entryOf(ChoiceCodes::CylinderCounts, cylinderType);
    if (cylinderEntry >= 0) {
        ui->m_ParacylinderTypeC->setCurrentIndex(cylinderEntry);
        m_cylinderNum = cylinderType;
        if (cylinderType == 6 || cylinderType == 8) {
            setBank2TrimRowsVisible(true);
            showBank2LoadTab();
        }
    }
    applyCylinderLayout();

    const int fuelType = raw("Eng_Fuel_Type_C");
    ui->m_ParafuleTypeC->setCurrentIndex(fuelType);
    m_fuelType = fuelType;
    ui->m_PararailTpyeC->setCurrentIndex(raw("Rail_Tpye_C"));

    for (int cylinder = 1; cylinder <= CylinderCount; ++cylinder)
        showBank(cylinder,
                 m_ccp->getVarValue(QStringLiteral("Cylinder%1_Bank_Sel").arg(cylinder)) == 1);

    // The speed signal: a crank signal type for the crankshaft sources,
    // else the plain one.
    const int signalType = raw("Speed_Signal_Type_C");
    const int speedNum = raw("Inj_Speed_Num_C");
    if (speedNum == 10 || speedNum == 11) {
        if (signalType >= 2 && signalType <= 5) {
            ui->m_ParaspeedSignalTypeC->setCurrentIndex(signalType - 2);
            // The crankshaft output is a choice only for the two Hall
            // signals.
            const bool hall = signalType == 3 || signalType == 4;
            ui->m_ParacrankshaftOutputSig->setVisible(hall);
            ui->label_44->setVisible(hall);
        }
    } else {
        refillFromTable("Speed_Signal_Type_C");
    }

    const int sequence = raw("Cyl_Sequence");
    ui->m_Cyl_Sequence->setText(sequence == 0 ? QStringLiteral("--")
                                              : QString::number(quint32(sequence)));

    const int teeth = raw("Eng_Pyh_Tooth_Num");
    for (const ToothPattern &p : kToothPatterns) {
        if (p.raw == teeth) {
            ui->m_ParaquzhouTypeCnt->setText(QLatin1String(p.total));
            ui->m_ParaquzhouTypePhyCnt->setText(QLatin1String(p.physical));
            break;
        }
    }

    refillRows({"Eng_Crank_Out_Type_C", "Crankshaft_Output_Dir_C"});

    // Injector simulation.
    const int simType = raw("Inj_Con_Type_C");
    ui->m_InjSimType->setCurrentIndex(simType);
    const bool currentWidth
        = simType <= LastCurrentWidthSimType && PageVariant::isSixOrNine(m_hardwareVer);
    ui->InjSiuCurrWide->setVisible(currentWidth);
    ui->InjCurrSiuTimeLab->setVisible(currentWidth);
    const bool cutTime = simType >= FirstCutTimeSimType && simType <= LastCutTimeSimType;
    ui->jetcutTimeLab->setVisible(cutTime);
    ui->jetcutTime->setVisible(cutTime);

    refillFromTable("Inj_Fuel_Sequential_C");

    // Injection mode; the ECU's injection angle is never shown.
    const int injectType = raw("Fuel_Inject_Type");
    const int injectEntry = injectModeEntry(injectType);
    if (injectEntry >= 0)
        ui->m_ParafuelInjectType->setCurrentIndex(injectEntry);
    ui->jetAngle->hide();
    ui->jetAngleLab->hide();
    mapTabs->setTabVisible(5, injectType > 0 && PageVariant::isSixOrNine(m_hardwareVer));

    ui->DTC_AutoCleared_Code_1->setText(QString::number(raw("DTC_Autocleared_Code0"), 16));
    ui->DTC_AutoCleared_Code_2->setText(QString::number(raw("DTC_Autocleared_Code1"), 16));

    refillRows({"Start_Stop_Flag_C", "Inj_Add_VSpeed_Min", "Inj_Add_VSpeed_Max",
                "Inj_Add_Speed_Min", "Inj_Add_Speed_Max", "Inj_Add_Wide_Max", "Inj_Add_Wide",
                "Eng_Speed_Min_C", "Eng_Speed_Max_C", "Fuel_Change_Eng_Speed_C",
                "Coolant_Temp_Min_C", "Fuel_Change_Coolant_Temp_C", "Fuel_Change_Delay",
                "ACC_Fuel_Rich_En", "Dece_ChangePetrol_En", "Hot_Gas_Start_Flag_C",
                "Fuel_Change_Type_C"});

    // Extra petrol: the live residual-time row comes with it (the page
    // variant decides it otherwise).
    const int extraPetrol = raw("Inj_Add_En");
    ui->m_Inj_Add_En->setCurrentIndex(extraPetrol);
    if (extraPetrol == 1)
        setResidualPetrolRowVisible(true);

    refillRows({"Gas_Pressure_Min_C", "LowPress_Change_Delay", "Fuel_Change_Cyl_C",
                "Fuel_Change_Cyl_ToFuel_C", "Gas_Press_Diff_Flag_C"});

    const int pressDiff = raw("Map_Correction_Ritio_C");
    ui->m_ParagasPressDiffMod->setCurrentIndex(ui->m_ParagasPressDiffMod->findData(pressDiff));
    ui->m_GasInfo_W_2->setVisible(pressDiff == PressDiffPulseLimits);
    ui->m_GasInfo_W_4->setVisible(pressDiff == PressDiffCoefficients);

    refillRows({"Switch_Type_C", "Coolant_Temp_Senser_Type_C", "Gas_Temp_Senser_Type_C",
                "GasPress_Senser_Type_C", "Force_Gas_En_C", "ECU_PowerOff_C",
                "Gas_Full_Auto_Start_EN_C", "Inj_Con_Type_C", "GasCylinder_Valve_Con_C",
                "Rail_Inj_Tpye_C"});

    // Service reminder: an interval the list does not offer shows as none.
    const int serviceLimit = raw("Service_time_limit");
    setServiceRowsVisible(serviceLimit != 0);
    ui->serverSet->setCurrentIndex(
        qMax(0, ChoiceCodes::entryOf(ChoiceCodes::ServiceHours, serviceLimit)));

    ui->serialNumber->setText(QString::number(quint32(raw("ECU_serial_number"))));

    const int leakSensor = raw("Gas_Leak_Sensor_Conneted_C");
    ui->m_ParagasLeakSensorConnetedC->setCurrentIndex(leakSensor);
    if (leakSensor > 0) {
        ui->m_ParagasLeakSensorConnetedDalayC->show();
        ui->label_112->show();
    }

    // Gas level: the calibration points for the two calibrated types.
    const int levelType = raw("GasPresMeterTpye_C");
    ui->m_ParagasPresMeterTpyeC->setCurrentIndex(levelType);
    showGasLevelPoints();
    ui->m_GasInfo_W->setVisible(levelType == 2 || levelType == 3);
    showGasLevelInput();

    // Automatic calibration at speed makes every injector work together.
    ui->m_autoCalChangeTypeC->setChecked(raw("Auto_Cal_Change_Type_C") != 0);
    ui->m_autoDialvalue->setValue(100);
    const bool atSpeed = raw("Auto_Cal_Speed_Type_C") != 0;
    ui->m_autoCalSpeedTypeC->setChecked(atSpeed);
    if (atSpeed)
        ui->m_autoCalChangeTypeC->setChecked(true);
    ui->m_autoCalChangeTypeC->setEnabled(!atSpeed);

    refillRows({"Inj_Gas_Total_Gain1_C", "Inj_Compensation_Time_C"});

    for (int cylinder = 1; cylinder <= CylinderCount; ++cylinder)
        showInjectorEnabled(cylinder,
                            m_ccp->getVarValue(QStringLiteral("INJ%1_Enable").arg(cylinder)) == 1);

    loadAdvancedPara();
}

void MainGUI::loadAdvancedPara()
{
    ProgramSet refill(this);
    const auto raw = [this](const char *var) { return m_ccp->getVarValue(QLatin1String(var)); };

    refillRows({"Inj_Fuel_Pulling_Time_C", "Inj_Fuel_Siu_Delay_Time_C", "Inj_Fuel_Siu_Time_C",
                "Eng_Fuel_wide_Min_C", "Inj_Precharge_Time", "Inj_Res_Time_Min_C",
                "Eng_Crank_Out_Wide_C", "Eng_Crank_Out_Rate_C", "Angle_step_num_m_C",
                "Angle_step_num_p_C", "Petrol_Gas_Fix_En", "Inj_Drv_Vot_C"});

    // Multi-pulse: its settings are shown while the ECU does not control it.
    const bool multiPulse = raw("Fuel_Muli_Plus_Con_Flag_C") != 0;
    ui->m_ParainjFuelMuliEnC->setChecked(multiPulse);
    setMultiPulseRowsVisible(!multiPulse);
    refillFromTable("Inj_Muli_Plus_Con_En");
    const int ratio = raw("Inj_Muli_Ritio_C");
    ui->m_ParainjMuliRitioC->setValue(ratio);
    ui->m_txt_0->setText(tr("%1 ms").arg(ratio * 0.02));
    ui->m_Inj_Plus_Filter_C->setValue(raw("Inj_Plus_Filter_C"));
    refillFromTable("Inj_Fuel_Muli_Wide_C");

    // OBD values.
    refillRows({"OBD_Clear_Period", "OBD_Adaptive_MaxMin_C", "OBD_Adaptive_Speed_C",
                "OBD_Adaptive_Ct_C", "OBD_Adaptive_Min_C"});
    m_ccp->addPollingOneVar(QStringLiteral("OBD_Speed_C"));
    refillRows({"OBD_Speed_C", "OBD_Adaptive_Max_C"});

    for (int i = 1; i <= CylinderCount; ++i)
        refillFromTable(QStringLiteral("INJ%1_Correct").arg(i).toLatin1().constData());

    refillRows({"Inj_Gasleak_Delay", "Inj_Gas_Time_Map_C", "Inj_Gas_Time_Min_C",
                "Inj_Gas_Time_Min1_C", "Inj_Plus_Wide_Max_C", "Inj_Plus_Wide_Min_C",
                "Inj_Rail_Press_Max", "Coefficient_A_C", "Coefficient_B_C", "Inj_Rail_Press_Min"});

    // The rpm source, by the item data of its entries; 7 has no entry.
    const int speedNum = raw("Inj_Speed_Num_C");
    if (speedNum != 7) {
        const int data = ChoiceCodes::entryOf(ChoiceCodes::SpeedNums, speedNum);
        const int entry = data >= 0 ? ui->m_ParainjSpeedNumC->findData(data) : -1;
        if (entry >= 0)
            ui->m_ParainjSpeedNumC->setCurrentIndex(entry);
    }
    const bool crankSignal = speedNum > 9;
    ui->tabBar_3->setTabVisible(3, crankSignal);
    ui->label_54->show();
    ui->m_ParaspeedSignalTypeC1->setVisible(!crankSignal);
    ui->label_10->setVisible(!crankSignal);
    if (crankSignal)
        ui->m_ParaspeedSignalTypeC->show();
    if (speedNum == 10 || speedNum == 11) {
        ui->label_10->hide();
        ui->m_ParaspeedSignalTypeC1->hide();
        ui->groupBox_2->show();
        m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
        m_ccp->addPollingOneVar(QStringLiteral("SoftwareVer"));
        const int family = PageVariant::family(raw("HardwareVer"));
        if ((family == 3 && raw("SoftwareVer") >= 350) || family == 5)
            setTimingAdvanceRowVisible(true);
    } else {
        ui->m_ParaspeedSignalTypeC1->setVisible(speedNum < 9);
        ui->label_10->setVisible(speedNum < 9);
        ui->groupBox_2->hide();
        setTimingAdvanceRowVisible(false);
    }
}
