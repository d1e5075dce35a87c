// The simulated engine over simulated time: its phases, the ranges and the
// smoothness of what it writes, the changeover to gas, and that it never
// touches what the tool writes. Time is driven by the test (advance()), in
// steps of 50 ms like the ECU's own clock.

#include "SimEcu.h"
#include "SimEcuTalk.h"
#include "SimEngine.h"

#include <QSet>
#include <QtTest>

#include <functional>

namespace {

constexpr int StepMs = 50;
constexpr double TwoDrives = 200.0; // seconds; one drive is about 100

// An installation from the built-in factory set with its engine running on
// the test's clock.
class Bench
{
public:
    explicit Bench(SimEcu::Table table = SimEcu::Var) : ecu(table), tool(ecu)
    {
        ecu.setRealTimeClock(false);
        setLoaded = ecu.loadParamSet(QStringLiteral(":/default_LPG_2.set"));
        ecu.setEngineRunning(true);
    }

    qint64 value(const QString &name) const { return ecu.readVariable(name); }
    quint32 element(const QString &name, int k) const { return ecu.readElement(name, 2 * k, 2); }
    SimEngine::Phase phase() const { return ecu.engine().phase(); }

    // Steps until done() holds (true) or seconds have passed (false);
    // each() runs after every step.
    bool runUntil(const std::function<bool()> &done, double seconds,
                  const std::function<void()> &each = {})
    {
        for (double t = 0; t < seconds && !QTest::currentTestFailed(); t += StepMs / 1000.0) {
            ecu.advance(StepMs);
            elapsed += StepMs / 1000.0;
            if (each)
                each();
            if (done && done())
                return true;
        }
        return false;
    }
    void run(double seconds, const std::function<void()> &each = {})
    {
        runUntil({}, seconds, each);
    }
    bool runUntilPhase(SimEngine::Phase p, double seconds = TwoDrives)
    {
        return runUntil([&] { return phase() == p; }, seconds);
    }

    SimEcu ecu;
    SimEcuTalk tool;
    bool setLoaded = false;
    double elapsed = 0;
};

} // namespace

// What the engine wrote at every step of two drives.
struct Sample
{
    SimEngine::Phase phase;
    double phaseTime;
    double elapsed;
    QHash<QString, qint64> values;
};

class TestSimEngine : public QObject
{
    Q_OBJECT

    QList<Sample> m_drives;

private slots:
    void initTestCase()
    {
        Bench b;
        QVERIFY(b.setLoaded);
        const QStringList names = SimEngine::measuredVariables() + QStringList {"Fuel_State"};
        b.run(TwoDrives, [&] {
            Sample sample {b.phase(), b.ecu.engine().phaseTime(), b.elapsed, {}};
            for (const QString &name : names)
                sample.values.insert(name, b.value(name));
            m_drives << sample;
        });
    }

    void phasesFollowInOrder()
    {
        QList<SimEngine::Phase> seen {SimEngine::KeyOn};
        QList<double> keyOns {0};
        for (const Sample &sample : qAsConst(m_drives)) {
            if (sample.phase == seen.last())
                continue;
            seen << sample.phase;
            if (sample.phase == SimEngine::KeyOn)
                keyOns << sample.elapsed;
        }
        const QList<SimEngine::Phase> expected {
            SimEngine::KeyOn,  SimEngine::Cranking, SimEngine::WarmUp, SimEngine::Drive,
            SimEngine::Idle,   SimEngine::Parked,   SimEngine::KeyOn,  SimEngine::Cranking,
            SimEngine::WarmUp, SimEngine::Drive,    SimEngine::Idle,   SimEngine::Parked,
        };
        QVERIFY2(seen.size() >= expected.size(), qPrintable(QString::number(seen.size())));
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(SimEngine::phaseName(seen.at(i)), SimEngine::phaseName(expected.at(i)));
        // A drive takes a minute or two.
        QVERIFY(keyOns.size() >= 2);
        QVERIFY2(keyOns.at(1) > 60 && keyOns.at(1) < 150,
                 qPrintable(QString::number(keyOns.at(1))));
    }

    // Within a phase (from its second second on, or all the time for
    // "any"), a variable stays within [low, high] and covers [reachLow,
    // reachHigh].
    void staysWithin_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("reachLow");
        QTest::addColumn<double>("reachHigh");

        const double vbat = 1 / 0.00585;
        auto row = [](const char *phase, const char *name, double low, double high, double reachLow,
                      double reachHigh) {
            QTest::addRow("%s %s", phase, name)
                << phase << name << low << high << reachLow << reachHigh;
        };
        row("key-on", "Eng_EngCircleAver_Speed", 0, 0, 0, 0);
        row("key-on", "Map_Pressure", 99, 101, 100, 100);
        row("key-on", "ADInput_VBat_u16", 12.2 * vbat, 12.7 * vbat, 12.5 * vbat, 12.4 * vbat);
        row("key-on", "Inj_Oil_Time_New", 0, 0, 0, 0);
        row("cranking", "Eng_EngCircleAver_Speed", 200, 300, 235, 265);
        row("cranking", "ADInput_VBat_u16", 9.8 * vbat, 11 * vbat, 10.6 * vbat, 10.2 * vbat);
        row("cranking", "Inj_Gas_Time_New", 0, 0, 0, 0);
        row("warm-up", "Eng_EngCircleAver_Speed", 790, 1310, 950, 1250);
        row("warm-up", "Map_Pressure", 30, 40, 34, 32);
        row("warm-up", "Fuel_State", 0, 1, 0, 1);
        row("drive", "Eng_EngCircleAver_Speed", 780, 4000, 850, 3900);
        row("drive", "Map_Pressure", 25, 98, 35, 90);
        row("drive", "OBD_VehicleSp_S", 0, 110, 0, 105);
        row("drive", "Fuel_State", 1, 1, 1, 1);
        row("drive", "Inj_Gas_Time_New", 0, 20000, 0, 12000);
        row("idle", "Eng_EngCircleAver_Speed", 795, 830, 805, 800);
        row("idle", "OBD_VehicleSp_S", 0, 5, 0, 0);
        row("parked", "OBD_State", 0, 0, 0, 0);
        row("parked", "OBD_VehicleSp_S", 255, 255, 255, 255);
        row("parked", "Inj_Oil_Time_New", 0, 0, 0, 0);
        row("parked", "Fuel_State", 0, 0, 0, 0);
        row("any", "Coolant_Temp", 19, 92, 20, 80);
        row("any", "Gas_Temp", 19, 60, 20, 40);
        row("any", "Board_Temp", 19, 50, 20, 35);
        row("any", "Gas_Pressure_Diff", 0, 121, 0, 118);
        row("any", "ADInput_VBat_u16", 9.8 * vbat, 14.3 * vbat, 10.5 * vbat, 14.1 * vbat);
        row("any", "ADInput_O2In_u16", 55, 835, 80, 800);
        row("any", "Bank1_ShortTrim", 115, 141, 124, 132);
        row("any", "Bank1_LongTrim", 120, 136, 126, 130);
        row("any", "Bank2_ShortTrim", 0, 0, 0, 0); // four cylinders, one bank
        row("any", "Crank_Angle_Adv_Used", 550, 900, 600, 800);
        row("any", "OBD_Adaptive_Value", 190, 210, 199, 201);
        row("any", "MAP_X_Y", 0, 143, 5, 130);
        row("any", "ADInput_PresMeter_u16", 0, 3100, 0, 3100);
        row("any", "SwitchPresMeter", 96, 160, 144, 144);
        row("any", "Eng_Pyh_Tooth_Num", 0, 58, 0, 58);
    }
    void staysWithin()
    {
        QFETCH(QString, phase);
        QFETCH(QString, name);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, reachLow);
        QFETCH(double, reachHigh);
        double least = 1e12, most = -1e12;
        for (const Sample &sample : qAsConst(m_drives)) {
            if (phase != QLatin1String("any")
                && (SimEngine::phaseName(sample.phase) != phase || sample.phaseTime < 1))
                continue;
            QVERIFY2(sample.values.contains(name), qPrintable(name));
            const double v = double(sample.values.value(name));
            QVERIFY2(v >= low && v <= high,
                     qPrintable(QStringLiteral("%1 at %2 s (%3)")
                                    .arg(v)
                                    .arg(sample.elapsed)
                                    .arg(SimEngine::phaseName(sample.phase))));
            least = qMin(least, v);
            most = qMax(most, v);
        }
        QVERIFY2(least <= reachLow && most >= reachHigh,
                 qPrintable(QStringLiteral("seen %1 to %2").arg(least).arg(most)));
    }

    // What follows a physical quantity never jumps: the largest change from
    // one 50 ms step to the next.
    void movesSmoothly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("largestStep");
        QTest::newRow("engine speed") << "Eng_EngCircleAver_Speed" << qint64(200);
        // Starting and stopping move it fastest.
        QTest::newRow("manifold pressure") << "Map_Pressure" << qint64(15);
        QTest::newRow("gas pressure") << "Gas_Pressure_Diff" << qint64(8);
        QTest::newRow("coolant") << "Coolant_Temp" << qint64(1);
        QTest::newRow("gas temperature") << "Gas_Temp" << qint64(1);
        QTest::newRow("board temperature") << "Board_Temp" << qint64(1);
        // The alternator cutting in after cranking: 0.64 V.
        QTest::newRow("battery") << "ADInput_VBat_u16" << qint64(110);
        QTest::newRow("vehicle speed") << "OBD_VehicleSp_S" << qint64(3);
        QTest::newRow("long trim") << "Bank1_LongTrim" << qint64(1);
        QTest::newRow("short trim") << "Bank1_ShortTrim" << qint64(4);
    }
    void movesSmoothly()
    {
        QFETCH(QString, name);
        QFETCH(qint64, largestStep);
        qint64 largest = 0;
        // The first step replaces what the memory held before.
        for (int i = 2; i < m_drives.size(); ++i) {
            const Sample &before = m_drives.at(i - 1);
            const Sample &now = m_drives.at(i);
            // The vehicle speed reads 255 while the OBD data are missing.
            if (before.values.value("OBD_State") != now.values.value("OBD_State"))
                continue;
            largest = qMax(largest, qAbs(now.values.value(name) - before.values.value(name)));
        }
        QVERIFY2(largest <= largestStep, qPrintable(QString::number(largest)));
        QVERIFY(largest > 0);
    }

    // The changeover waits for the coolant to reach the changeover
    // temperature and then for the changeover delay; the gas times appear
    // with it, cylinder by cylinder.
    void changeover_data()
    {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("cylinderApartMs");
        QTest::newRow("factory set") << 35 << 5000 << 100;
        QTest::newRow("warmer, no delay") << 50 << 0 << 0;
        QTest::newRow("cold, long delay") << 21 << 12000 << 300;
    }
    void changeover()
    {
        QFETCH(int, temperature);
        QFETCH(int, delayMs);
        QFETCH(int, cylinderApartMs);
        Bench b;
        QVERIFY(b.tool.write("Coolant_Temp_Min_C", temperature));
        QVERIFY(b.tool.write("Fuel_Change_Delay", delayMs));
        QVERIFY(b.tool.write("Fuel_Change_Cyl_C", cylinderApartMs));

        double warmSince = -1;
        const bool changed
            = b.runUntil([&] { return b.value("Fuel_State") == 1; }, 120,
                         [&] {
                             if (warmSince < 0 && b.value("Coolant_Temp") >= temperature
                                 && b.phase() == SimEngine::WarmUp)
                                 warmSince = b.elapsed;
                             if (b.value("Fuel_State") == 0)
                                 QCOMPARE(b.value("Inj_Gas_Time_New"), qint64(0));
                         });
        QVERIFY(changed);
        QCOMPARE(SimEngine::phaseName(b.phase()), SimEngine::phaseName(SimEngine::WarmUp));
        QVERIFY(b.value("Coolant_Temp") >= temperature);
        QVERIFY(warmSince >= 0);
        const double waited = b.elapsed - warmSince;
        // The memory holds whole degrees: 34.6 already reads 35.
        QVERIFY2(waited >= delayMs / 1000.0 - 0.1 && waited <= delayMs / 1000.0 + 1.5,
                 qPrintable(QString::number(waited)));
        if (delayMs >= 5000)
            QVERIFY(b.value("Gas_Pressure_Diff") > 100); // the reducer filled meanwhile

        // Cylinder by cylinder: after each step of cylinderApartMs one more.
        for (int cylinder = 0; cylinder < 4; ++cylinder) {
            int onGas = 0;
            for (int k = 0; k < 4; ++k)
                onGas += b.element("Inj_Gas_Time", k) > 0 ? 1 : 0;
            if (cylinderApartMs > 0)
                QCOMPARE(onGas, qMin(4, cylinder + 1));
            else
                QCOMPARE(onGas, 4);
            b.run(cylinderApartMs / 1000.0);
        }
        for (int k = 0; k < 4; ++k)
            QVERIFY(b.element("Inj_Gas_Time", k) > 0);
    }

    // On gas each cylinder's gas time is its petrol time through the ratio
    // map, the total gain and its own correction; the petrol times stay
    // what the petrol ECU asks for.
    void gasTimesFollowTheSettings_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<int>("totalGain");
        QTest::addColumn<int>("correct2");
        QTest::newRow("uniform map 150") << 150 << 100 << 100;
        QTest::newRow("map 120, cylinder 2 +10 %") << 120 << 100 << 110;
        QTest::newRow("map 100, total gain 80") << 100 << 80 << 100;
    }
    void gasTimesFollowTheSettings()
    {
        QFETCH(int, ratio);
        QFETCH(int, totalGain);
        QFETCH(int, correct2);
        Bench b;
        QVERIFY(b.runUntilPhase(SimEngine::Idle));
        for (int n = 0; n < 144; ++n)
            QVERIFY(b.tool.writeElement("Inj_Gas_Plus_Gain_Map", n, 1, ratio));
        QVERIFY(b.tool.write("Inj_Gas_Total_Gain1_C", totalGain));
        QVERIFY(b.tool.write("INJ2_Correct", correct2));
        QVERIFY(b.tool.write("INJ3_Enable", 0));
        b.run(0.1);

        for (int k = 0; k < 8; ++k) {
            const double petrol = b.element("Inj_Oil_Time", k);
            const double gas = b.element("Inj_Gas_Time", k);
            QCOMPARE(b.value(QStringLiteral("Inj_Oil_Time_New%1").arg(k + 1)), qint64(petrol));
            QCOMPARE(b.value(QStringLiteral("Inj_Gas_Time_New%1").arg(k + 1)), qint64(gas));
            if (k >= 4) { // a four-cylinder engine
                QCOMPARE(petrol, 0.0);
                QCOMPARE(gas, 0.0);
                continue;
            }
            QVERIFY(petrol > 2000 && petrol < 3500);
            if (k == 2) { // its gas injector is switched off
                QCOMPARE(gas, 0.0);
                continue;
            }
            const double expected
                = petrol * ratio / 100.0 * totalGain / 100.0 * (k == 1 ? correct2 : 100) / 100.0;
            QVERIFY2(
                qAbs(gas - expected) <= 2,
                qPrintable(
                    QStringLiteral("cylinder %1: %2, not %3").arg(k + 1).arg(gas).arg(expected)));
        }
    }

    // The model writes the measured quantities and nothing else: every byte
    // outside them keeps what it held or what the tool wrote, over two
    // drives, in both layouts.
    void toolWritesAreNeverOverwritten_data()
    {
        QTest::addColumn<int>("table");
        QTest::newRow("var") << int(SimEcu::Var);
        QTest::newRow("var_new") << int(SimEcu::VarNew);
    }
    void toolWritesAreNeverOverwritten()
    {
        QFETCH(int, table);
        Bench b {SimEcu::Table(table)};
        QSet<quint32> measured;
        QStringList names = SimEngine::measuredVariables();
        names << "Fuel_State";
        // Names sharing the trims' bytes.
        names << "Bank1_ShortLongTrim"
              << "Bank2_ShortLongTrim";
        for (const QString &name : names) {
            if (const SimEcu::Variable *var = b.ecu.variable(name))
                for (int i = 0; i < var->size; ++i)
                    measured.insert(var->addr + quint32(i));
        }

        QByteArray expected = b.ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        auto toolWrite = [&](const QString &name, qint64 value) {
            const SimEcu::Variable *var = b.ecu.variable(name);
            QVERIFY(var);
            QVERIFY(b.tool.write(name, value));
            expected.replace(int(var->addr - SimEcu::RamStart), var->size,
                             SimEcuTalk::bigEndian(value, var->size));
        };
        b.run(20);
        toolWrite("Coolant_Temp_Min_C", 45);
        toolWrite("Gas_Press_Set_C", 140);
        toolWrite("Eng_Speed_Min_C", 650);
        b.run(40);
        toolWrite("INJ1_Enable", 0);
        toolWrite("Auto_Cal_Speed_Type_C", 1);
        b.run(TwoDrives - 60);

        const QByteArray now = b.ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        int checked = 0;
        for (int i = 0; i < now.size(); ++i) {
            const quint32 addr = SimEcu::RamStart + quint32(i);
            if (measured.contains(addr))
                continue;
            ++checked;
            if (now.at(i) != expected.at(i))
                QFAIL(
                    qPrintable(QStringLiteral("0x%1 changed").arg(addr, 8, 16, QLatin1Char('0'))));
        }
        QVERIFY(checked > int(SimEcu::RamSize) - 600);
        // And the settings took effect.
        QVERIFY(b.runUntilPhase(SimEngine::Idle));
        b.run(2);
        QVERIFY(qAbs(b.value("Gas_Pressure_Diff") - 140) <= 2);
        QCOMPARE(b.element("Inj_Gas_Time", 0), 0u);
        QVERIFY(b.element("Inj_Gas_Time", 1) > 0);
    }

    // Once the tool has written Fuel_State, the value is the tool's: the
    // model never writes it again and the engine follows it.
    void fuelStateOfTheTool_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("writtenIn");
        QTest::addColumn<bool>("gasWhenCold");
        QTest::addColumn<bool>("gasWhenWarm");
        QTest::newRow("petrol, written at idle on gas")
            << 0 << int(SimEngine::Idle) << false << false;
        QTest::newRow("forced gas, written at key-on")
            << 3 << int(SimEngine::KeyOn) << true << true;
        QTest::newRow("gas, written while parked") << 1 << int(SimEngine::Parked) << false << true;
    }
    void fuelStateOfTheTool()
    {
        QFETCH(int, written);
        QFETCH(int, writtenIn);
        QFETCH(bool, gasWhenCold);
        QFETCH(bool, gasWhenWarm);
        Bench b;
        if (writtenIn == SimEngine::KeyOn)
            b.run(1);
        else
            QVERIFY(b.runUntilPhase(SimEngine::Phase(writtenIn)));
        QVERIFY(b.tool.write("Fuel_State", written));
        QVERIFY(b.ecu.engine().fuelStateByTool());

        bool gasCold = false, gasWarm = false;
        b.run(TwoDrives, [&] {
            QCOMPARE(b.value("Fuel_State"), qint64(written));
            if (b.value("Inj_Gas_Time_New") == 0)
                return;
            if (b.value("Coolant_Temp") < 35)
                gasCold = true;
            else
                gasWarm = true;
        });
        QCOMPARE(gasCold, gasWhenCold);
        QCOMPARE(gasWarm, gasWhenWarm);
    }

    // The run-time counters count on from what the memory holds: a clear by
    // the tool starts them from 0; gas and petrol seconds go to their own.
    void runTimeCounters()
    {
        Bench b;
        for (const char *name : {"Gas_Run_Time", "Gas_Run_Time_Dy", "Gas_Run_Time_Service_Dy",
                                 "Fuel_Run_Time", "Fuel_Run_Time_Dy"})
            QVERIFY(b.tool.write(name, 0));
        // Key-on and cranking count nothing; the warm-up on petrol counts.
        QVERIFY(b.runUntil([&] { return b.value("Fuel_State") == 1; }, 60));
        const qint64 petrol = b.value("Fuel_Run_Time");
        const double warmUp = b.ecu.engine().phaseTime();
        QVERIFY2(qAbs(petrol - warmUp) <= 1, qPrintable(QString::number(petrol)));
        QCOMPARE(b.value("Fuel_Run_Time_Dy"), petrol);
        QCOMPARE(b.value("Gas_Run_Time"), qint64(0));

        b.run(30);
        QVERIFY(qAbs(b.value("Gas_Run_Time") - 30) <= 1);
        QCOMPARE(b.value("Gas_Run_Time_Dy"), b.value("Gas_Run_Time"));
        QCOMPARE(b.value("Gas_Run_Time_Service_Dy"), b.value("Gas_Run_Time"));
        QCOMPARE(b.value("Fuel_Run_Time"), petrol);

        QVERIFY(b.tool.write("Gas_Run_Time_Service_Dy", 0));
        b.run(10);
        QVERIFY(qAbs(b.value("Gas_Run_Time_Service_Dy") - 10) <= 1);
        QVERIFY(qAbs(b.value("Gas_Run_Time") - 40) <= 1);
    }

    // Bank 2 exists with six or eight cylinders or a cylinder given to it;
    // without it its trims read 0, "no value".
    void secondBank_data()
    {
        QTest::addColumn<int>("cylinders");
        QTest::addColumn<int>("bankOfCylinder3");
        QTest::addColumn<bool>("secondBank");
        QTest::newRow("four cylinders") << 4 << 0 << false;
        QTest::newRow("four, cylinder 3 on bank 2") << 4 << 1 << true;
        QTest::newRow("six cylinders") << 6 << 0 << true;
        QTest::newRow("eight cylinders") << 8 << 0 << true;
    }
    void secondBank()
    {
        QFETCH(int, cylinders);
        QFETCH(int, bankOfCylinder3);
        QFETCH(bool, secondBank);
        Bench b;
        QVERIFY(b.tool.write("Cylinder_Type_C", cylinders));
        QVERIFY(b.tool.write("Cylinder3_Bank_Sel", bankOfCylinder3));
        for (int i = 5; i <= 8; ++i)
            QVERIFY(b.tool.write(QStringLiteral("INJ%1_Enable").arg(i), 1));
        QVERIFY(b.runUntilPhase(SimEngine::Idle));
        b.run(3);
        if (secondBank) {
            QVERIFY(b.value("Bank2_ShortTrim") > 100);
            QVERIFY(b.value("Bank2_LongTrim") > 100);
        } else {
            QCOMPARE(b.value("Bank2_ShortTrim"), qint64(0));
            QCOMPARE(b.value("Bank2_LongTrim"), qint64(0));
        }
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(b.element("Inj_Oil_Time", k) > 0, k < cylinders);
            QCOMPARE(b.element("Inj_Gas_Time", k) > 0, k < cylinders);
        }
    }

    // At a warm idle the O2 input swings lean and rich about once a second
    // or two, and the short trim swings with it around 0.
    void o2SwitchesAtIdle()
    {
        Bench b;
        QVERIFY(b.runUntilPhase(SimEngine::Idle));
        int crossings = 0;
        bool rich = b.value("ADInput_O2In_u16") > 450;
        double trimSum = 0;
        int samples = 0;
        b.run(7, [&] {
            const bool nowRich = b.value("ADInput_O2In_u16") > 450;
            crossings += nowRich != rich ? 1 : 0;
            rich = nowRich;
            trimSum += (b.value("Bank1_ShortTrim") - 128) * 0.78125;
            ++samples;
        });
        QVERIFY2(crossings >= 6 && crossings <= 14, qPrintable(QString::number(crossings)));
        QVERIFY(qAbs(trimSum / samples) < 1.0);
    }

    // MAP_X_Y names the ratio map's cell the engine runs in: the breakpoints
    // nearest to its speed (the row) and petrol time (the line).
    void mapCellFollowsTheOperatingPoint()
    {
        Bench b;
        // The nearest breakpoint, or -1 when two are (almost) as near.
        auto nearest = [&](const QString &axis, double v) {
            QList<double> distances;
            for (int i = 0; i < 12; ++i)
                distances << qAbs(b.element(axis, i) - v);
            const int best
                = int(std::min_element(distances.begin(), distances.end()) - distances.begin());
            for (int i = 0; i < 12; ++i)
                if (i != best && distances.at(i) - distances.at(best) < 3)
                    return -1;
            return best;
        };
        int rows = 0, lines = 0;
        QSet<qint64> cells;
        QVERIFY(b.runUntilPhase(SimEngine::Drive));
        b.run(47, [&] {
            const qint64 cell = b.value("MAP_X_Y");
            const int row = nearest("Inj_Rmp_Values", b.value("Eng_EngCircleAver_Speed"));
            const int line = nearest("Inj_Oil_Plus_Wide_Values", b.value("Inj_Oil_Time_Main"));
            if (row >= 0) {
                QCOMPARE(int(cell % 12), row);
                ++rows;
            }
            if (line >= 0) {
                QCOMPARE(int(cell / 12), line);
                ++lines;
            }
            cells.insert(cell);
        });
        QVERIFY(rows > 800 && lines > 800);
        QVERIFY(cells.size() > 15);
    }

    // Off, the engine leaves the memory as it is; switched off while
    // running, everything stays where it was.
    void engineOffKeepsMemoryStill()
    {
        SimEcu ecu;
        ecu.setRealTimeClock(false);
        QVERIFY(!ecu.engineRunning());
        const QByteArray before = ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        ecu.advance(60000);
        QVERIFY(ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize)) == before);

        ecu.setEngineRunning(true);
        ecu.advance(30000);
        const QByteArray running = ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        QVERIFY(running != before);
        ecu.setEngineRunning(false);
        ecu.advance(30000);
        QVERIFY(ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize)) == running);
    }

    // On its own clock in the event loop the engine moves with real time.
    void realTimeClock()
    {
        SimEcu ecu;
        QElapsedTimer clock;
        clock.start();
        ecu.setEngineRunning(true);
        // Key-on lasts three seconds, then it cranks.
        QTRY_VERIFY_WITH_TIMEOUT(ecu.engine().phase() == SimEngine::Cranking, 8000);
        QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(ecu.readVariable("Eng_EngCircleAver_Speed") > 150, 2000);
    }
};

QTEST_GUILESS_MAIN(TestSimEngine)
#include "tst_simengine.moc"
