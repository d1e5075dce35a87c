// Writes the built-in factory parameter sets, resources/default_CNG_<n>.set
// and resources/default_LPG_<n>.set for the hardware families 1 to 6, 8 and 9,
// with the program's own saver. Run it by hand after changing a value and
// commit the results:
//
//     factorysets resources
//
// Each set is what a fresh installation starts from: a naturally aspirated
// four-cylinder engine, the rpm signal taken from the petrol injectors,
// sequential gas injection, the reducer at its usual working pressure
// (1.8 bar for CNG, 1.2 bar for LPG) and every optional function off. The
// calibration maps and correction curves are neutral where the installer is
// expected to calibrate, and follow the physics where the correction is known
// in advance (gas pressure and temperature, cold engine). Every value lies in
// the range its parameter page allows, and every value a page shows is one
// the page can show exactly, so that filling the pages writes nothing back.
//
// The sets are written with the older variable table in force, the one the
// program loads at start; the filler bytes come from a fixed seed so that
// running the tool again gives the same files.

#include "AppPaths.h"
#include "CCPAgreement.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>

#include <cmath>
#include <cstdlib>

namespace {

enum Fuel { Cng = 0, Lpg = 1 };

const int Families[] = {1, 2, 3, 4, 5, 6, 8, 9};

// Map and curve breakpoints.
const QVector<int> RpmAxis
    = {800, 1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000, 5000, 6000};
// Petrol injection times in microseconds.
const QVector<int> PetrolTimeAxis
    = {1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 7000, 8000, 10000, 12000};
// Manifold pressure in hundredths of a bar, as the engine type "standard"
// sets it.
const QVector<int> MapAxis = {30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 120};
// Fuel-rail pressure sensor in millivolts.
const QVector<int> RailSensorAxis
    = {500, 850, 1200, 1550, 1900, 2250, 2600, 2950, 3300, 3650, 4000, 4350};
// Petrol times of the ratio and offset curves in microseconds.
const QVector<int> CurveTimeAxis
    = {1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 8000, 10000, 12000, 15000};
const QVector<int> GasTempAxis = {-20, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
const QVector<int> CoolantTempAxis = {-20, -10, 0, 10, 20, 30, 40, 50, 60, 70, 85, 100};

// Curves stored as percent minus 178 and as percent plus 100.
int ratioRaw(int percent)
{
    return percent - 178;
}
int correctionRaw(int percent)
{
    return percent + 100;
}

int roundToInt(double v)
{
    return int(std::lround(v));
}

// The reducer's working pressure in hundredths of a bar.
int workPressure(Fuel fuel)
{
    return fuel == Cng ? 180 : 120;
}

// Fills the memory mirror of a link object with no ECU behind it, by name,
// and keeps track of what it has set.
class SetBuilder
{
public:
    explicit SetBuilder(CCPAgreement &ccp) : m_ccp(ccp)
    {
        QSettings table(QStringLiteral(":/var.ini"), QSettings::IniFormat);
        const QStringList groups = table.childGroups();
        for (const QString &group : groups)
            m_sizes.insert(group.trimmed(), table.value(group + QStringLiteral("/byte")).toInt());
    }

    void value(const char *name, int v)
    {
        const QString n = QLatin1String(name);
        check(n, m_sizes.value(n) >= 1 && m_sizes.value(n) <= 4, "is not a plain value");
        m_ccp.writeVarValue(n, v);
        m_set.insert(n);
    }

    void elements(const char *name, int elementSize, const QVector<int> &values)
    {
        const QString n = QLatin1String(name);
        check(n, m_sizes.value(n) == elementSize * values.size(), "has another size");
        for (int i = 0; i < values.size(); ++i)
            m_ccp.writeVarValue(n, i * elementSize, quint8(elementSize), values.at(i));
        m_set.insert(n);
    }

    // A 12 x 12 map, row by row: rows follow the Y breakpoints, columns the
    // X breakpoints.
    template<typename Cell>
    void map(const char *name, int elementSize, const QVector<int> &yAxis,
             const QVector<int> &xAxis, Cell cell)
    {
        QVector<int> cells;
        for (int y : yAxis) {
            for (int x : xAxis)
                cells.append(cell(x, y));
        }
        elements(name, elementSize, cells);
    }

    // Every listed name the table knows must have been given a value.
    QStringList missing() const
    {
        QStringList names;
        const QStringList listed = CCPAgreement::paramSetNames();
        for (const QString &name : listed) {
            if (m_sizes.contains(name) && !m_set.contains(name) && !names.contains(name))
                names.append(name);
        }
        return names;
    }

    bool ok() const { return m_ok; }

private:
    void check(const QString &name, bool condition, const char *what)
    {
        if (condition)
            return;
        QTextStream(stderr) << name << ' ' << what << " in the variable table\n";
        m_ok = false;
    }

    CCPAgreement &m_ccp;
    QMap<QString, int> m_sizes;
    QSet<QString> m_set;
    bool m_ok = true;
};

QVector<int> filled(int n, int v)
{
    return QVector<int>(n, v);
}

void vehiclePage(SetBuilder &s, Fuel fuel, int family)
{
    Q_UNUSED(fuel)
    // Families 6 and 9 use this value as a filter time of at most 100 us.
    s.value("Inj_Precharge_Time", family == 6 || family == 9 ? 50 : 200);
    s.value("Inj_Res_Time_Min_C", 500);
    s.value("Inj_Fuel_Siu_Delay_Time_C", 50);
    s.value("Inj_Fuel_Siu_Time_C", 1000);
    s.value("Eng_Fuel_wide_Min_C", 100);
    s.value("Inj_Drv_Vot_C", 50); // 5.0 V
    s.value("Petrol_Gas_Fix_En", 30); // 3.0 V
    s.value("Eng_Crank_Out_Wide_C", 50);
    s.value("Eng_Crank_Out_Rate_C", 10);
    s.value("Angle_step_num_p_C", 10);
    s.value("Angle_step_num_m_C", 10);
    s.value("Inj_Gas_Adv_Agle_C", 0);
    s.value("Speed_Signal_Type_C", 0);
    s.value("Crankshaft_Output_Dir_C", 0); // no ignition-advance device
    s.value("Eng_Crank_Out_Type_C", 0);
    s.value("Inj_Fuel_Sequential_C", 0); // sequential petrol injection
    s.value("Start_Stop_Flag_C", 0);
}

void engineLayout(SetBuilder &s, Fuel fuel)
{
    s.value("Eng_Fuel_Type_C", fuel);
    s.value("Engine_Type_C", 0); // standard, naturally aspirated
    s.value("Cylinder_Type_C", 4);
    s.value("Fuel_Inject_Type", 0); // sequential gas injection
    s.value("Inj_Speed_Num_C", 9); // rpm from the petrol injector signal
    s.value("Inj_Con_Type_C", 0);
    s.value("Rail_Tpye_C", 0); // 3 ohm gas injectors
    s.value("GasPresMeterTpye_C", fuel == Lpg ? 1 : 0); // LPG: 0-90 ohm tank sender
    s.value("Gas_Leak_Sensor_Conneted_C", 0);
    // MAP sensor range, by the item data of its list.
    s.value("Map_Correction_Ritio_C", fuel == Lpg ? 0 : 2);
    s.value("O2_Senser_Type_C", 0); // not connected
    s.value("Fuel_Muli_Plus_Con_Flag_C", 0);
    s.value("Inj_Muli_Ritio_C", 60);
    s.value("Inj_Plus_Filter_C", 100);
    s.value("Petrol_Gas_Fix_En_New", 0);
    s.value("Inj_Add_En", 0);
    s.value("Inj_Add_VSpeed_En", 0);
    for (int i = 1; i <= 8; ++i) {
        const QByteArray enable = "INJ" + QByteArray::number(i) + "_Enable";
        s.value(enable.constData(), i <= 4 ? 1 : 0);
        const QByteArray bank = "Cylinder" + QByteArray::number(i) + "_Bank_Sel";
        s.value(bank.constData(), 0);
    }
}

void changeoverPage(SetBuilder &s, Fuel fuel)
{
    s.value("Fuel_Change_Type_C", 0); // on acceleration
    s.value("Fuel_Change_Eng_Speed_C", 1800);
    s.value("Coolant_Temp_Min_C", fuel == Lpg ? 35 : 30);
    s.value("Fuel_Change_Coolant_Temp_C", 10);
    s.value("Fuel_Change_Cyl_C", 100);
    s.value("Fuel_Change_Cyl_ToFuel_C", 0);
    s.value("Fuel_Change_Delay", 5000); // 5 s
    s.value("Eng_Speed_Min_C", 600);
    s.value("Eng_Speed_Max_C", 7000);
    s.value("Gas_Pressure_Min_C", fuel == Lpg ? 60 : 80);
    s.value("LowPress_Change_Delay", 1000); // 1.0 s
    s.value("Inj_Add_Speed_Min", 3000);
    s.value("Inj_Add_Speed_Max", 7000);
    s.value("Inj_Add_VSpeed_Min", 100);
    s.value("Inj_Add_VSpeed_Max", 200);
    s.value("Inj_Add_Wide", 1000); // 1.0 ms
    s.value("Inj_Add_Wide_Max", 15000); // 15.0 ms
}

void sensorPage(SetBuilder &s, Fuel fuel)
{
    s.value("Gas_Press_Diff_Flag_C", 1); // pressure relative to the manifold
    s.value("GasPress_Senser_Type_C", fuel == Lpg ? 0 : 1); // 4 bar / 4.5 bar
    s.value("Coolant_Temp_Senser_Type_C", 1); // 4.7 kohm
    s.value("Gas_Temp_Senser_Type_C", 1);
    s.value("GasCylinder_Valve_Con_C", 0);
    s.value("Rail_Inj_Tpye_C", fuel == Lpg ? 1 : 0);
    s.value("Eng_Rail_Hot_E_C", 0);
    s.value("Inj_Gas_Time_Min_C", fuel == Lpg ? 2000 : 2500);
    s.value("Inj_Gas_Time_Min1_C", 1000);
    s.value("Inj_Gas_Time_Map_C", 30); // 0.30 bar
    s.value("Inj_Gas_Time_Max_C", 35000);
    for (int i = 1; i <= 8; ++i) {
        const QByteArray name = "INJ" + QByteArray::number(i) + "_Correct";
        s.value(name.constData(), 100); // 0 %
    }
    s.value("Coefficient_A_C", 1000); // 1.00
    s.value("Coefficient_B_C", 100); // 0.00
    s.value("Inj_Plus_Wide_Max_C", 25000);
    s.value("Inj_Plus_Wide_Min_C", 2000);
    s.value("Inj_Rail_Press_Min", 5); // 0.5 V
    s.value("Inj_Rail_Press_Max", 45); // 4.5 V
    // Calibration points of a non-standard level sender: 1, 2, 3 and 4 V.
    s.value("GasPresMeterLev1_C", 819);
    s.value("GasPresMeterLev2_C", 1638);
    s.value("GasPresMeterLev3_C", 2457);
    s.value("GasPresMeterLev4_C", 3276);
}

void advancedPage(SetBuilder &s)
{
    s.value("Inj_Muli_Plus_Con_En", 0);
    s.value("Inj_Fuel_Muli_Wide_C", 2000); // 1.0 ms
    s.value("ACC_Fuel_Rich_En", 0);
    s.value("ACC_Fuel_Rich_Fuel_Wide_C", 5000); // 5.0 ms
    s.value("ACC_Fuel_Rich_Ct_C", 10);
    s.value("Dece_ChangePetrol_En", 0);
    s.value("Dece_Change_Map", 30); // 0.30 bar
    s.value("Dece_Change_Rpm_Min", 1500);
    s.value("Dece_Change_Rpm_Max", 4000);
    s.value("Eng_hotstart_temp", 60);
    s.value("Hot_Gas_Start_Flag_C", 0);
    s.value("Gas_Full_Auto_Start_EN_C", 0);
    s.value("ECU_PowerOff_C", 0);
    s.value("Force_Gas_En_C", 0);
    s.value("Service_time_limit", 0); // no service reminder
    s.value("Auto_Cal_Change_Type_C", 0);
    s.value("Auto_Cal_Speed_Type_C", 0);
    s.value("Auto_Cal_Runing_En", 0);
    s.value("RunAutoCali_EN", 0);
    s.value("O2Siu_En_Flag_C", 0);
    s.value("O2Siu_Diff_Num_C", 0);
    s.value("UpSO2_uSetP_Map_En", 0);
}

void obdPage(SetBuilder &s)
{
    s.value("en_ReqEOBD_C", 0);
    s.value("en_ReqPetrolDTC", 0);
    s.value("OBD_O2_En", 0);
    s.value("OBD_Adaptive_En_C", 0);
    s.value("OBDEnabletime_C", 0);
    s.value("OBD_Fault_Auto_Clear_En", 0);
    s.value("OBD_Clear_Type", 0);
    s.value("OBD_Auto_Ada_En", 0);
    s.value("OBD_Clear_Period", 50);
    s.value("OBD_Speed_C", 10); // 100 ms
    s.value("OBD_Adaptive_Min_C", correctionRaw(-10));
    s.value("OBD_Adaptive_Max_C", correctionRaw(10));
    s.value("OBD_Adaptive_Speed_C", 1500);
    s.value("OBD_Adaptive_MaxMin_C", 15);
    s.value("OBD_Adaptive_Ct_C", 50); // 5.0 s
    s.value("DTC_Autocleared_Code0", 0);
    s.value("DTC_Autocleared_Code1", 0);
}

void faultPage(SetBuilder &s)
{
    // Back to petrol on a serious gas-system fault, and every check on.
    s.value("Gas_Dia_EN_C", 1);
    s.value("Freeze_frame_C", 1);
    for (const char *name :
         {"Gas_injector_Fault_En", "Petrol_injector_Fault_En", "Reducer_valve_Fault_En",
          "Gas_pressure_Fault_En", "Map_sensor_Fault_En", "Engine_trouble_Fault_En",
          "Gas_temperature_Fault_En", "Reducer_temperature_Fault_En", "Gas_Pressure_high_En",
          "Gas_temperature_high_En", "Reducer_temperature_high_En", "Reducer_temperature_low_En"})
        s.value(name, 1);
}

void correctionCurves(SetBuilder &s, Fuel fuel)
{
    s.value("Inj_Gas_Total_Gain1_C", 100);
    s.value("Inj_Compensation_Time_C", 0);

    // Pulse ratio: gas injectors open late, so short pulses need a little more.
    s.elements("Inj_Time_Gain_x", 2, CurveTimeAxis);
    QVector<int> ratio;
    for (int t : CurveTimeAxis)
        ratio.append(ratioRaw(100 + roundToInt(15.0 * std::exp(-(t - 1500) / 1500.0))));
    s.elements("Inj_Time_RatioGain_Values", 1, ratio);
    s.value("Inj_Time_RatioCorrect_EN_C", 1);
    // Pulse offset: none.
    s.elements("Inj_Time_Gain_Values", 1, filled(12, 0));
    s.value("Inj_Time_Correct_EN_C", 0);

    // Gas pressure: the axis around the working pressure as the pressure page
    // builds it (the working pressure in column 7, 0.1 bar apart); the flow
    // through the injector follows the square root of the pressure.
    const int work = workPressure(fuel);
    s.value("Gas_Press_Set_C", work);
    QVector<int> pressureAxis;
    QVector<int> pressureGain;
    for (int i = 0; i < 12; ++i) {
        const int p = work + (i - 7) * 10;
        pressureAxis.append(p);
        const int percent = roundToInt((std::sqrt(double(work) / p) - 1.0) * 100.0);
        pressureGain.append(correctionRaw(qBound(-30, percent, 50)));
    }
    s.elements("Press_Gain_x", 1, pressureAxis);
    s.elements("Press_Gain_Values", 1, pressureGain);
    s.value("GasDiff_Correct_En_C", 1);

    // Gas temperature: the density falls with the absolute temperature; the
    // reference is the gas leaving a warm reducer (LPG) or the cylinder (CNG).
    const double reference = fuel == Lpg ? 40.0 : 20.0;
    QVector<int> gasTempGain;
    for (int t : GasTempAxis) {
        const double percent = (std::sqrt((t + 273.15) / (reference + 273.15)) - 1.0) * 100.0;
        gasTempGain.append(correctionRaw(qBound(-50, roundToInt(percent), 30)));
    }
    s.elements("GasTemp_Gain_x", 1, GasTempAxis);
    s.elements("GasTemp_Gain_Values", 1, gasTempGain);

    // Coolant: a little more gas while the engine is cold, none once warm.
    const QVector<int> coolantPercent = {10, 8, 6, 4, 3, 2, 1, 0, 0, 0, 0, 0};
    QVector<int> coolantGain;
    for (int percent : coolantPercent)
        coolantGain.append(correctionRaw(percent));
    s.elements("CoolantTemp_Gain_x", 1, CoolantTempAxis);
    s.elements("CoolantTemp_Gain_Values", 1, coolantGain);
    s.value("Coolant_Temp_Correct_EN_C", 1);

    // Rail pressure: neutral.
    s.elements("Inj_Oil_Press_AD_Values", 2, RailSensorAxis);
    s.elements("Inj_Speed_Gain_Values", 1, filled(12, ratioRaw(100)));
    s.elements("Inj_Speed_Gain_x", 2, RpmAxis);
}

void calibrationMaps(SetBuilder &s, Fuel fuel)
{
    s.elements("Inj_Rmp_Values", 2, RpmAxis);
    s.elements("Inj_Oil_Plus_Wide_Values", 2, PetrolTimeAxis);
    s.elements("Inj_Oil_Plus_Wide_Values_Cor", 2, PetrolTimeAxis);
    s.elements("Inj_Rail_Pressuer_Siu_MAP_Values", 2, MapAxis);

    // Gas to petrol ratio in percent: CNG needs longer pulses than LPG;
    // short pulses a little more, and slightly more towards high rpm.
    const double base = fuel == Cng ? 140.0 : 118.0;
    s.map("Inj_Gas_Plus_Gain_Map", 1, PetrolTimeAxis, RpmAxis, [base](int rpm, int t) {
        const double shortPulse = 1.0 + 0.10 * std::exp(-(t - 1500) / 1500.0);
        const double speed = 1.0 + 0.02 * (rpm - 800) / 5200.0;
        return roundToInt(base * shortPulse * speed);
    });

    // Ignition advance added by an advance device, in tenths of a degree:
    // CNG burns slower than LPG; most at part load and mid rpm.
    const double advance = fuel == Cng ? 6.0 : 3.0;
    s.map("Crank_Angle_Adv_Map", 1, PetrolTimeAxis, RpmAxis, [advance](int rpm, int t) {
        const double speed = 0.5 + 0.5 * qMin(1.0, (rpm - 800) / 2200.0);
        const double load = 1.0 - 0.3 * (t - 1500) / 10500.0;
        return roundToInt(advance * speed * load * 10.0);
    });

    // Petrol kept running alongside gas, in microseconds: a tenth of the
    // petrol time, at least 150 us.
    s.map("Inj_Oil_Res_Time_Map", 2, PetrolTimeAxis, RpmAxis,
          [](int, int t) { return qMax(150, roundToInt(t * 0.1)); });

    // Injection delay in crank degrees: the gas needs about 1.2 ms from the
    // injector to the valve, a little longer at high manifold pressure.
    s.map("Inj_Rail_Pressuer_Siu_Map", 1, MapAxis, RpmAxis, [](int rpm, int map) {
        return roundToInt(rpm * 6.0 * 0.0012 * (1.0 + 0.1 * (map - 30) / 90.0));
    });

    // Load corrections in percent: slightly richer at full load and high rpm.
    const auto loadCorrection = [](int rpm, int map) {
        const double load = qMax(0.0, (map - 60) / 60.0);
        const double speed = (rpm - 800) / 5200.0;
        return 100 + roundToInt(4.0 * load * speed);
    };
    s.map("Inj_Speed_MAP_GainB1_Map", 1, MapAxis, RpmAxis, loadCorrection);
    s.map("Inj_Speed_MAP_GainB2_Map", 1, MapAxis, RpmAxis, loadCorrection);

    // Left neutral for the installer to calibrate.
    s.elements("Ratio_Revi_Map", 1, filled(144, 100));
    s.elements("Inj_Rail_Press_Gain_Map", 1, filled(144, 100));
    s.elements("Inj_Oil_Res_Time_Cor_Map", 1, filled(144, 0));
    s.elements("Inj_Oil_Res_Time_Cor_Map_1", 1, filled(144, 0));
}

bool writeSet(const QString &dir, Fuel fuel, int family)
{
    CCPAgreement ccp;
    SetBuilder s(ccp);
    vehiclePage(s, fuel, family);
    engineLayout(s, fuel);
    changeoverPage(s, fuel);
    sensorPage(s, fuel);
    advancedPage(s);
    obdPage(s);
    faultPage(s);
    correctionCurves(s, fuel);
    calibrationMaps(s, fuel);

    const QStringList missing = s.missing();
    if (!missing.isEmpty())
        QTextStream(stderr) << "no value for " << missing.join(QStringLiteral(", ")) << '\n';
    if (!s.ok() || !missing.isEmpty())
        return false;

    const QString path = QStringLiteral("%1/default_%2_%3.set")
                             .arg(dir, QLatin1String(fuel == Cng ? "CNG" : "LPG"))
                             .arg(family);
    if (!ccp.saveParamSet(path)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 || !QDir(args.at(1)).exists()) {
        QTextStream(stderr) << "usage: factorysets <resources folder>\n";
        return 2;
    }
    // The link object reads its settings files from the application folder;
    // give it an empty one.
    QTemporaryDir appDir;
    AppPaths::setAppDirOverride(appDir.path());

    std::srand(20240101u);
    for (Fuel fuel : {Cng, Lpg}) {
        for (int family : Families) {
            if (!writeSet(args.at(1), fuel, family))
                return 1;
        }
    }
    return 0;
}
