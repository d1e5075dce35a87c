// The sixteen built-in factory sets and the choice among them: each set is a
// whole set of the right fuel with values the parameter pages can show, and
// the two loaders pick the set by fuel type and hardware family.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ParamSetTestSupport.h"
#include "TestSupport.h"

#include <QFile>
#include <QtTest>

using namespace ParamSetTest;

namespace {

const int Families[] = {1, 2, 3, 4, 5, 6, 8, 9};

QString builtIn(const char *fuel, int family)
{
    return QStringLiteral(":/default_%1_%2.set").arg(QLatin1String(fuel)).arg(family);
}

// What a parameter page lets the installer set, as raw ECU values: the
// control's range times its factor, in steps of what its decimals can show.
struct PageRange
{
    const char *name;
    qint32 low;
    qint32 high;
    qint32 step;
};

const PageRange PageRanges[] = {
    // vehicle
    {"Inj_Drv_Vot_C", 0, 100, 1},
    {"Petrol_Gas_Fix_En", 10, 110, 1},
    {"Inj_Precharge_Time", 0, 3000, 1},
    {"Inj_Res_Time_Min_C", 10, 3000, 1},
    {"Inj_Fuel_Siu_Delay_Time_C", 0, 300, 1},
    {"Inj_Fuel_Siu_Time_C", 0, 20000, 1},
    {"Eng_Fuel_wide_Min_C", 0, 300, 1},
    {"Eng_Crank_Out_Wide_C", 10, 100, 1},
    {"Eng_Crank_Out_Rate_C", 1, 100, 1},
    {"Angle_step_num_p_C", 0, 100, 1},
    {"Angle_step_num_m_C", 0, 100, 1},
    {"Inj_Gas_Adv_Agle_C", 0, 360, 1},
    {"Crankshaft_Output_Dir_C", 0, 2, 1},
    {"Inj_Fuel_Sequential_C", 0, 2, 1},
    {"Start_Stop_Flag_C", 0, 1, 1},
    // changeover
    {"Fuel_Change_Type_C", 0, 1, 1},
    {"Fuel_Change_Eng_Speed_C", 500, 5000, 100},
    {"Coolant_Temp_Min_C", 0, 80, 1},
    {"Fuel_Change_Coolant_Temp_C", -40, 20, 1},
    {"Fuel_Change_Cyl_C", 0, 500, 1},
    {"Fuel_Change_Cyl_ToFuel_C", 0, 500, 1},
    {"Fuel_Change_Delay", 0, 250000, 1000},
    {"Eng_Speed_Min_C", 0, 1500, 10},
    {"Eng_Speed_Max_C", 2500, 10000, 100},
    {"Gas_Pressure_Min_C", 0, 150, 10},
    {"LowPress_Change_Delay", 0, 5000, 100},
    {"Inj_Add_Speed_Min", 0, 9000, 100},
    {"Inj_Add_Speed_Max", 0, 9000, 100},
    {"Inj_Add_VSpeed_Min", 0, 255, 1},
    {"Inj_Add_VSpeed_Max", 0, 255, 1},
    {"Inj_Add_Wide", 1000, 30000, 100},
    {"Inj_Add_Wide_Max", 0, 30000, 100},
    // sensors and actuators
    {"Gas_Press_Diff_Flag_C", 0, 1, 1},
    {"GasPress_Senser_Type_C", 0, 3, 1},
    {"Coolant_Temp_Senser_Type_C", 0, 3, 1},
    {"Gas_Temp_Senser_Type_C", 0, 3, 1},
    {"GasCylinder_Valve_Con_C", 0, 1, 1},
    {"Rail_Inj_Tpye_C", 0, 3, 1},
    {"Eng_Rail_Hot_E_C", 0, 5, 1},
    {"Inj_Gas_Time_Min_C", 0, 5000, 100},
    {"Inj_Gas_Time_Min1_C", 0, 5000, 100},
    {"Inj_Gas_Time_Map_C", 0, 200, 1},
    {"Inj_Gas_Time_Max_C", 30000, 50000, 1000},
    {"INJ1_Correct", 50, 200, 1},
    {"INJ2_Correct", 50, 200, 1},
    {"INJ3_Correct", 50, 200, 1},
    {"INJ4_Correct", 50, 200, 1},
    {"INJ5_Correct", 50, 200, 1},
    {"INJ6_Correct", 50, 200, 1},
    {"INJ7_Correct", 50, 200, 1},
    {"INJ8_Correct", 50, 200, 1},
    {"Coefficient_A_C", 0, 10000, 10},
    {"Coefficient_B_C", 0, 200, 1},
    {"Inj_Plus_Wide_Max_C", 0, 100000, 100},
    {"Inj_Plus_Wide_Min_C", 0, 100000, 100},
    {"Inj_Rail_Press_Min", 0, 50, 1},
    {"Inj_Rail_Press_Max", 0, 50, 1},
    {"GasPresMeterTpye_C", 0, 3, 1},
    {"GasPresMeterLev1_C", 0, 4095, 1},
    {"GasPresMeterLev2_C", 0, 4095, 1},
    {"GasPresMeterLev3_C", 0, 4095, 1},
    {"GasPresMeterLev4_C", 0, 4095, 1},
    {"Rail_Tpye_C", 0, 25, 1},
    // advanced
    {"Inj_Muli_Plus_Con_En", 0, 1, 1},
    {"Inj_Fuel_Muli_Wide_C", 0, 6000, 200},
    {"ACC_Fuel_Rich_En", 0, 1, 1},
    {"ACC_Fuel_Rich_Fuel_Wide_C", 1000, 20000, 100},
    {"ACC_Fuel_Rich_Ct_C", 1, 50, 1},
    {"Dece_ChangePetrol_En", 0, 1, 1},
    {"Dece_Change_Map", 0, 200, 1},
    {"Dece_Change_Rpm_Min", 0, 6000, 1},
    {"Dece_Change_Rpm_Max", 0, 6000, 1},
    {"Eng_hotstart_temp", 0, 100, 1},
    {"Hot_Gas_Start_Flag_C", 0, 1, 1},
    {"Gas_Full_Auto_Start_EN_C", 0, 1, 1},
    {"Inj_Con_Type_C", 0, 1, 1},
    {"ECU_PowerOff_C", 0, 1, 1},
    {"Force_Gas_En_C", 0, 1, 1},
    {"Inj_Muli_Ritio_C", 0, 180, 1},
    {"Inj_Plus_Filter_C", 50, 200, 1},
    {"Fuel_Muli_Plus_Con_Flag_C", 0, 1, 1},
    {"Petrol_Gas_Fix_En_New", 0, 1, 1},
    {"Inj_Add_VSpeed_En", 0, 1, 1},
    // corrections
    {"Inj_Gas_Total_Gain1_C", 0, 500, 1},
    {"Inj_Compensation_Time_C", 0, 500000, 100},
    {"Gas_Press_Set_C", 80, 210, 1},
    {"Inj_Time_RatioCorrect_EN_C", 0, 1, 1},
    {"Inj_Time_Correct_EN_C", 0, 1, 1},
    {"GasDiff_Correct_En_C", 0, 1, 1},
    {"Coolant_Temp_Correct_EN_C", 0, 1, 1},
    // engine layout
    {"Engine_Type_C", 0, 5, 1},
    {"O2_Senser_Type_C", 0, 8, 1},
    // OBD and faults
    {"en_ReqEOBD_C", 0, 3, 1},
    {"OBD_Fault_Auto_Clear_En", 0, 3, 1},
    {"OBD_Clear_Type", 0, 3, 1},
    {"en_ReqPetrolDTC", 0, 1, 1},
    {"OBD_Adaptive_En_C", 0, 1, 1},
    {"OBDEnabletime_C", 0, 1, 1},
    {"OBD_Adaptive_Min_C", 75, 100, 1},
    {"OBD_Adaptive_Max_C", 100, 125, 1},
    {"OBD_Adaptive_Speed_C", 0, 8000, 1},
    {"OBD_Adaptive_MaxMin_C", 0, 30, 1},
    {"OBD_Clear_Period", 5, 250, 1},
    {"Gas_Dia_EN_C", 0, 1, 1},
    {"Freeze_frame_C", 0, 1, 1},
    {"Auto_Cal_Change_Type_C", 0, 1, 1},
    {"Auto_Cal_Speed_Type_C", 0, 1, 1},
    {"RunAutoCali_EN", 0, 1, 1},
};

// Correction curves: y as the page shows it, within the chart's fixed range.
struct Curve
{
    const char *name;
    qint32 shownOffset; // shown = raw + offset
    qint32 low;
    qint32 high;
};

const Curve Curves[] = {
    {"Inj_Time_RatioGain_Values", 178, 50, 200}, {"Inj_Time_Gain_Values", 0, -30, 50},
    {"Press_Gain_Values", -100, -30, 50},        {"GasTemp_Gain_Values", -100, -50, 30},
    {"CoolantTemp_Gain_Values", -100, -50, 30},  {"Inj_Speed_Gain_Values", 178, 50, 200},
};

// Breakpoint arrays: strictly ascending, within the range the tables allow.
struct Axis
{
    const char *name;
    int elementSize;
    qint32 low;
    qint32 high;
};

const Axis Axes[] = {
    {"Inj_Rmp_Values", 2, 0, 10000},
    {"Inj_Oil_Plus_Wide_Values", 2, 0, 35000},
    {"Inj_Oil_Plus_Wide_Values_Cor", 2, 0, 35000},
    {"Inj_Oil_Press_AD_Values", 2, 0, 5000},
    {"Inj_Time_Gain_x", 2, 0, 35000},
    {"Inj_Speed_Gain_x", 2, 0, 10000},
    {"GasTemp_Gain_x", 1, -50, 100},
    {"CoolantTemp_Gain_x", 1, -50, 100},
};

// Calibration maps: cells within what the map editor writes for the kind.
struct Map
{
    const char *name;
    int elementSize;
    qint32 low;
    qint32 high;
};

const Map Maps[] = {
    {"Inj_Gas_Plus_Gain_Map", 1, 0, 255},
    {"Ratio_Revi_Map", 1, 0, 240},
    {"Inj_Rail_Press_Gain_Map", 1, 0, 255},
    {"Crank_Angle_Adv_Map", 1, -60, 180}, // -6 to 18 degrees
    {"Inj_Oil_Res_Time_Map", 2, 50, 20000},
    {"Inj_Rail_Pressuer_Siu_Map", 1, 0, 250},
    {"Inj_Oil_Res_Time_Cor_Map", 1, 0, 255},
    {"Inj_Oil_Res_Time_Cor_Map_1", 1, 0, 255},
    {"Inj_Speed_MAP_GainB1_Map", 1, 0, 255},
    {"Inj_Speed_MAP_GainB2_Map", 1, 0, 255},
};

} // namespace

class TestParamSetFactory : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;

    // The mirror bytes of every listed variable after loading a set into an
    // empty mirror.
    static QMap<QString, QByteArray> contentOf(const QString &set)
    {
        OfflineLink ref;
        [&] { QVERIFY2(ref.ccp->loadParamSet(set), qPrintable(set)); }();
        QMap<QString, QByteArray> content;
        const QStringList names = CCPAgreement::paramSetNames();
        for (const QString &name : names) {
            if (CcpTestAccess::table(*ref.ccp).contains(name))
                content.insert(name, ref.bytes(name));
        }
        return content;
    }

private slots:
    void init() { m_dir = new TempAppDir; }
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void builtInSets_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("fuel");
        QTest::addColumn<int>("family");
        for (int family : Families) {
            QTest::addRow("CNG %d", family) << builtIn("CNG", family) << 0 << family;
            QTest::addRow("LPG %d", family) << builtIn("LPG", family) << 1 << family;
        }
    }

    // Each built-in set is a whole set of its fuel, and what it holds is
    // what the pages can show.
    void builtInSets()
    {
        QFETCH(QString, set);
        QFETCH(int, fuel);
        QFETCH(int, family);
        QVERIFY(QFile::exists(set));
        const QList<QByteArray> saved = lines(readInner(set));
        QCOMPARE(saved.size(), 186);
        QStringList names;
        for (const QByteArray &line : saved)
            names << QString::fromLatin1(line.left(line.indexOf(':')));
        QCOMPARE(names, CCPAgreement::paramSetNames());
        QVERIFY(saved.contains("Eng_Fuel_Type_C:" + QByteArray::number(fuel)));

        OfflineLink link;
        QVERIFY(link.ccp->loadParamSet(set));
        CCPAgreement &ccp = *link.ccp;
        // Every line carries all the values of its variable.
        for (const QByteArray &line : saved) {
            const QList<QByteArray> fields = line.split(':');
            const QString name = QString::fromLatin1(fields.first());
            const int n = link.info(name).byte;
            QVERIFY2(fields.size() == (n > 4 ? 1 + (n + 3) / 4 : 2), line.constData());
        }

        QCOMPARE(ccp.getVarValue("Eng_Fuel_Type_C"), fuel);
        for (const PageRange &r : PageRanges) {
            const qint32 v = ccp.getVarValue(r.name);
            QVERIFY2(v >= r.low && v <= r.high && (v - r.low) % r.step == 0,
                     qPrintable(QStringLiteral("%1 = %2").arg(r.name).arg(v)));
        }
        // Families 6 and 9 show this value as a filter time of at most 100 us.
        if (family == 6 || family == 9)
            QVERIFY(ccp.getVarValue("Inj_Precharge_Time") <= 100);
        // The sets' fuel presets, as the gas type choice writes them.
        QCOMPARE(ccp.getVarValue("Gas_Press_Set_C"), fuel == 0 ? 180 : 120);
        QCOMPARE(ccp.getVarValue("Gas_Pressure_Min_C"), fuel == 0 ? 80 : 60);
        QVERIFY(QList<qint32>({1, 2, 3, 4, 5, 6, 8}).contains(ccp.getVarValue("Cylinder_Type_C")));
        QVERIFY(QList<qint32>({0, 2, 4, 5, 6}).contains(ccp.getVarValue("Fuel_Inject_Type")));
        QVERIFY(QList<qint32>({0, 1, 5}).contains(ccp.getVarValue("Eng_Crank_Out_Type_C")));
        QVERIFY(QList<qint32>({1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
                    .contains(ccp.getVarValue("Inj_Speed_Num_C")));
        QVERIFY(
            QList<qint32>({0, 1, 2, 3, 5, 6}).contains(ccp.getVarValue("Map_Correction_Ritio_C")));
        QVERIFY(QList<qint32>({0, 300, 500, 800, 1000, 2000, 5000})
                    .contains(ccp.getVarValue("Service_time_limit")));
        // The cylinders in use have their injectors on.
        for (int i = 1; i <= ccp.getVarValue("Cylinder_Type_C"); ++i)
            QCOMPARE(ccp.getVarValue(QStringLiteral("INJ%1_Enable").arg(i)), 1);

        for (const Curve &c : Curves) {
            for (int i = 0; i < 12; ++i) {
                const qint32 shown = ccp.getVarValue(c.name, i, 1) + c.shownOffset;
                QVERIFY2(shown >= c.low && shown <= c.high,
                         qPrintable(QStringLiteral("%1[%2] = %3").arg(c.name).arg(i).arg(shown)));
            }
        }
        for (const Axis &a : Axes) {
            for (int i = 0; i < 12; ++i) {
                const qint32 v = ccp.getVarValue(a.name, i * a.elementSize, quint8(a.elementSize));
                QVERIFY2(v >= a.low && v <= a.high, qPrintable(QString::fromLatin1(a.name)));
                if (i > 0)
                    QVERIFY2(
                        v > ccp.getVarValue(a.name, (i - 1) * a.elementSize, quint8(a.elementSize)),
                        qPrintable(QString::fromLatin1(a.name)));
            }
        }
        // The pulse axis is shown with one decimal of a millisecond.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(ccp.getVarValue("Inj_Time_Gain_x", 2 * i, 2) % 100, 0);
        // The pressure axis is the one the pressure page builds around the
        // working pressure, so filling the page changes nothing.
        const qint32 work = ccp.getVarValue("Gas_Press_Set_C");
        for (int i = 0; i < 12; ++i)
            QCOMPARE(ccp.getVarValue("Press_Gain_x", i, 1), work + (i - 7) * 10);
        // Manifold breakpoints as the engine type writes them.
        const bool boosted = QList<qint32>({1, 3, 5}).contains(ccp.getVarValue("Engine_Type_C"));
        const QList<qint32> mapAxis = boosted
            ? QList<qint32>({30, 40, 50, 60, 70, 80, 100, 120, 150, 180, 210, 240})
            : QList<qint32>({30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 120});
        for (int i = 0; i < 12; ++i)
            QCOMPARE(ccp.getVarValue("Inj_Rail_Pressuer_Siu_MAP_Values", 2 * i, 2), mapAxis.at(i));
        for (const Map &m : Maps) {
            for (int cell = 0; cell < 144; ++cell) {
                const qint32 v
                    = ccp.getVarValue(m.name, cell * m.elementSize, quint8(m.elementSize));
                QVERIFY2(v >= m.low && v <= m.high,
                         qPrintable(QStringLiteral("%1[%2] = %3").arg(m.name).arg(cell).arg(v)));
            }
        }
    }

    // The two fuels start from different sets.
    void fuelsDiffer()
    {
        for (int family : Families) {
            const QMap<QString, QByteArray> cng = contentOf(builtIn("CNG", family));
            const QMap<QString, QByteArray> lpg = contentOf(builtIn("LPG", family));
            QVERIFY(cng.value("Inj_Gas_Plus_Gain_Map") != lpg.value("Inj_Gas_Plus_Gain_Map"));
            QVERIFY(cng.value("Press_Gain_x") != lpg.value("Press_Gain_x"));
        }
    }

    void choiceTables_data()
    {
        QTest::addColumn<bool>("whole"); // loadFactoryParamSet_All, else one variable
        QTest::addColumn<int>("fuel");
        QTest::addColumn<int>("hardwareVerC");
        QTest::addColumn<int>("hardwareVer");
        QTest::addColumn<QString>("expected");

        // The whole set: fuel type argument and HardwareVer_C / 100.
        const struct
        {
            int fuel;
            int family;
            const char *set;
        } whole[] = {
            {0, 9, "CNG_9"},  {0, 8, "CNG_8"},  {0, 6, "CNG_6"}, {0, 5, "CNG_5"}, {0, 4, "CNG_4"},
            {0, 3, "CNG_3"},  {0, 2, "CNG_2"},  {0, 1, "CNG_1"}, {0, 7, "CNG_2"}, {0, 0, "CNG_2"},
            {0, 10, "CNG_2"}, {1, 9, "LPG_9"},  {1, 8, "LPG_8"}, {1, 6, "LPG_6"}, {1, 5, "LPG_5"},
            {1, 4, "LPG_4"},  {1, 3, "LPG_3"},  {1, 2, "LPG_2"}, {1, 1, "LPG_1"}, {1, 7, "LPG_2"},
            {1, 0, "LPG_2"},  {2, 9, "CNG_6"},  {2, 4, "CNG_6"}, {2, 1, "CNG_6"}, {2, 0, "CNG_6"},
            {3, 9, "CNG_9"},  {3, 8, "CNG_8"},  {3, 4, "CNG_4"}, {3, 2, "CNG_2"}, {3, 1, "CNG_1"},
            {3, 7, "CNG_1"},  {-1, 0, "CNG_1"},
        };
        for (const auto &row : whole) {
            // HardwareVer points elsewhere: only HardwareVer_C may count.
            const int decoy = row.family == 9 ? 150 : 950;
            QTest::addRow("whole set, fuel %d, family %d", row.fuel, row.family)
                << true << row.fuel << row.family * 100 + 50 << decoy
                << QStringLiteral(":/default_%1.set").arg(QLatin1String(row.set));
        }

        // One variable: Eng_Fuel_Type_C and HardwareVer / 100.
        const struct
        {
            int fuel;
            int family;
            const char *set;
        } single[] = {
            {0, 9, "CNG_9"},   {0, 8, "CNG_8"}, {0, 6, "CNG_6"}, {0, 5, "CNG_5"}, {0, 4, "CNG_4"},
            {0, 3, "CNG_3"},   {0, 2, "CNG_2"}, {0, 1, "CNG_1"}, {0, 7, "CNG_1"}, {0, 0, "CNG_1"},
            {1, 9, "LPG_9"},   {1, 8, "LPG_8"}, {1, 6, "LPG_6"}, {1, 5, "LPG_5"}, {1, 4, "LPG_1"},
            {1, 3, "LPG_3"},   {1, 2, "LPG_2"}, {1, 1, "LPG_1"}, {1, 7, "LPG_1"}, {1, 0, "LPG_1"},
            {2, 9, "CNG_9"},   {2, 6, "CNG_6"}, {2, 4, "CNG_4"}, {2, 7, "CNG_1"}, {255, 5, "CNG_5"},
            {255, 1, "CNG_1"},
        };
        for (const auto &row : single) {
            const int decoy = row.family == 9 ? 150 : 950;
            QTest::addRow("one variable, fuel %d, family %d", row.fuel, row.family)
                << false << row.fuel << decoy << row.family * 100 + 50
                << QStringLiteral(":/default_%1.set").arg(QLatin1String(row.set));
        }
    }

    // Which built-in set each loader takes, and that it takes it: the mirror
    // ends up holding that set's values.
    void choiceTables()
    {
        QFETCH(bool, whole);
        QFETCH(int, fuel);
        QFETCH(int, hardwareVerC);
        QFETCH(int, hardwareVer);
        QFETCH(QString, expected);

        if (whole)
            QCOMPARE(CCPAgreement::factorySetPath(fuel, hardwareVerC / 100), expected);
        else
            QCOMPARE(CCPAgreement::factorySetPathForVariable(fuel, hardwareVer / 100), expected);

        OfflineLink link;
        CCPAgreement &ccp = *link.ccp;
        ccp.writeVarValue("HardwareVer_C", hardwareVerC);
        ccp.writeVarValue("HardwareVer", hardwareVer);
        const QMap<QString, QByteArray> content = contentOf(expected);
        if (whole) {
            ccp.loadFactoryParamSet_All(fuel);
            for (auto it = content.constBegin(); it != content.constEnd(); ++it)
                QVERIFY2(link.bytes(it.key()) == it.value(), qPrintable(it.key()));
        } else {
            ccp.writeVarValue("Eng_Fuel_Type_C", fuel);
            ccp.writeVarValue("Eng_Speed_Max_C", 4321);
            // Two variables that tell the fuels and the hardware families
            // apart, one call each.
            for (const char *name : {"Gas_Press_Set_C", "Inj_Precharge_Time"}) {
                ccp.loadFactoryParamSet(name);
                QVERIFY2(link.bytes(name) == content.value(name), name);
            }
            // Nothing else of the set was loaded; another fuel type counts as
            // CNG and is written so.
            QCOMPARE(ccp.getVarValue("Eng_Speed_Max_C"), 4321);
            QCOMPARE(ccp.getVarValue("Eng_Fuel_Type_C"), fuel == 0 || fuel == 1 ? fuel : 0);
        }
        QCOMPARE(ccp.getVarValue("HardwareVer_C"), hardwareVerC);
        QCOMPARE(ccp.getVarValue("HardwareVer"), hardwareVer);
    }

    void appDirSet_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("beside the executable") << true;
        QTest::newRow("none") << false;
    }

    // A "default_CNG_1.set" in the application folder goes in first, the
    // built-in set after it; the progress marks are the built-in batch's.
    void appDirSet()
    {
        QFETCH(bool, present);
        if (present)
            QVERIFY(m_dir->writeFile(
                "default_CNG_1.set",
                encode("Milage_oil:1234\nEng_Speed_Min_C:990\n", [](int i) { return quint8(i); })));
        OfflineLink link(true);
        CCPAgreement &ccp = *link.ccp;
        ccp.writeVarValue("HardwareVer_C", 250);
        CcpTestAccess::clearQueue(ccp);
        const qint32 before = CcpTestAccess::counter(ccp);

        ccp.loadFactoryParamSet_All(1);
        const QMap<QString, QByteArray> lpg2 = contentOf(":/default_LPG_2.set");
        QCOMPARE(link.bytes("Eng_Speed_Min_C"), lpg2.value("Eng_Speed_Min_C"));
        QCOMPARE(ccp.getVarValue("Milage_oil"), present ? 1234 : 0);

        const QList<CmdEntry> &queue = CcpTestAccess::queue(ccp);
        const int own = present ? 6 : 0; // two writes and two reads
        QVERIFY(queue.size() > own);
        if (present) {
            const QStringList first = describeAll(CcpTestAccess::queuedCros(ccp).mid(0, own));
            QCOMPARE(first.at(0),
                     QStringLiteral("SET_MTA %1")
                         .arg(link.info("Milage_oil").addr, 8, 16, QLatin1Char('0')));
            QCOMPARE(first.at(1), QStringLiteral("DNLOAD 000004d2"));
            QCOMPARE(first.at(3), QStringLiteral("DNLOAD 03de"));
        }
        QCOMPARE(queue.at(0).ctr, before);
        QCOMPARE(CcpTestAccess::progressStart(ccp), quint32(queue.at(own).ctr));
        QCOMPARE(CcpTestAccess::progressEnd(ccp), quint32(queue.last().ctr));
    }

    // At start, with no ECU data yet, the main window asks for the LPG set:
    // family 0 takes ":/default_LPG_2.set", into the mirror only.
    void startupSet()
    {
        OfflineLink link;
        link.ccp->loadFactoryParamSet_All(1);
        const QMap<QString, QByteArray> lpg2 = contentOf(":/default_LPG_2.set");
        for (auto it = lpg2.constBegin(); it != lpg2.constEnd(); ++it)
            QVERIFY2(link.bytes(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(CcpTestAccess::queue(*link.ccp).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestParamSetFactory)
#include "tst_paramset_factory.moc"
