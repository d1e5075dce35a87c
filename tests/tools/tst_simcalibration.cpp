// The simulated ECU's automatic calibration run, started and stopped by
// writes as the tool makes them (SET_MTA and DNLOAD of Auto_Cal_Start_C),
// on the test's clock.

#include "SimCalibration.h"
#include "SimEcu.h"
#include "SimEcuTalk.h"
#include "SimEngine.h"

#include <QtTest>

namespace {

constexpr int StepMs = 100; // the tool's progress poll

QByteArray ratioMap(const SimEcu &ecu)
{
    const SimEcu::Variable *map = ecu.variable(QStringLiteral("Inj_Gas_Plus_Gain_Map"));
    return map ? ecu.memory(map->addr, map->size) : QByteArray();
}

class CalibrationBench
{
public:
    explicit CalibrationBench(SimEcu::Table table = SimEcu::Var) : ecu(table), tool(ecu)
    {
        ecu.setRealTimeClock(false);
        loaded = ecu.loadParamSet(QStringLiteral(":/default_LPG_2.set"));
    }
    qint64 value(const char *name) const { return ecu.readVariable(QLatin1String(name)); }
    // The progress after each poll, for seconds.
    QList<qint64> poll(double seconds)
    {
        QList<qint64> seen;
        for (double t = 0; t < seconds; t += StepMs / 1000.0) {
            ecu.advance(StepMs);
            seen << value("Auto_Cal_Progress");
        }
        return seen;
    }

    SimEcu ecu;
    SimEcuTalk tool;
    bool loaded = false;
};

} // namespace

class TestSimCalibration : public QObject
{
    Q_OBJECT

private slots:
    // The progress rises to 200 over about twelve seconds; then the ratio
    // map holds every cell times the gain found, which shows once the
    // progress is past 150. A second run finds the map right (gain 100).
    void runsToCompletion_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("fuelType");
        QTest::addColumn<int>("speedType");
        QTest::newRow("LPG at idle") << int(SimEcu::Var) << 1 << 0;
        QTest::newRow("LPG at 2500 to 3000 rpm") << int(SimEcu::Var) << 1 << 1;
        QTest::newRow("CNG at idle, newer layout") << int(SimEcu::VarNew) << 0 << 0;
    }
    void runsToCompletion()
    {
        QFETCH(int, table);
        QFETCH(int, fuelType);
        QFETCH(int, speedType);
        CalibrationBench b {SimEcu::Table(table)};
        QVERIFY(b.loaded);
        QVERIFY(b.tool.write("Eng_Fuel_Type_C", fuelType));
        QVERIFY(b.tool.write("Auto_Cal_Speed_Type_C", speedType));
        QVERIFY(b.tool.write("Auto_Cal_Progress", 0));
        const QByteArray before = ratioMap(b.ecu);
        QCOMPARE(before.size(), 144);

        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        QCOMPARE(b.ecu.calibration().state(), SimCalibration::Running);
        QCOMPARE(b.value("Auto_Cal_Fault"), qint64(0));
        const QList<qint64> progress = b.poll(14);
        int doneAt = -1;
        for (int i = 0; i < progress.size(); ++i) {
            QVERIFY(progress.at(i) >= 0 && progress.at(i) <= 200);
            if (i > 0)
                QVERIFY(progress.at(i) >= progress.at(i - 1));
            if (progress.at(i) >= 200 && doneAt < 0)
                doneAt = i;
        }
        QVERIFY(progress.at(5) > 0 && progress.at(5) < 20);
        // Twelve seconds: the 120th poll.
        QVERIFY2(doneAt >= 118 && doneAt <= 121, qPrintable(QString::number(doneAt)));
        QCOMPARE(b.ecu.calibration().state(), SimCalibration::Complete);
        QCOMPARE(b.value("Auto_Cal_Start_C"), qint64(1)); // the tool's to clear
        QCOMPARE(b.value("Auto_Cal_Fault"), qint64(0));

        const qint64 gain = b.value("Auto_Cal_Gain");
        QVERIFY2(gain >= 50 && gain <= 150 && gain != 100, qPrintable(QString::number(gain)));
        const QByteArray after = ratioMap(b.ecu);
        int changed = 0;
        for (int n = 0; n < 144; ++n) {
            const int expected
                = qBound(0, int(std::lround(quint8(before.at(n)) * gain / 100.0)), 255);
            QCOMPARE(int(quint8(after.at(n))), expected);
            changed += after.at(n) != before.at(n) ? 1 : 0;
        }
        QVERIFY(changed > 100);

        // The tool ends the run, then starts another: the map is right now.
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 0));
        QVERIFY(b.tool.write("Auto_Cal_Progress", 0));
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        b.poll(13);
        QCOMPARE(b.value("Auto_Cal_Progress"), qint64(200));
        QVERIFY(qAbs(b.value("Auto_Cal_Gain") - 100) <= 2);
    }

    // The gain shows from progress 150 on, reaching its value by 190; before
    // that it reads 100.
    void gainShowsLate()
    {
        CalibrationBench b;
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        const int found = b.ecu.calibration().gainFound();
        QVERIFY(found != 100);
        for (double t = 0; t < 12.5; t += 0.1) {
            b.ecu.advance(100);
            const qint64 p = b.value("Auto_Cal_Progress");
            const qint64 g = b.value("Auto_Cal_Gain");
            if (p < 150)
                QCOMPARE(g, qint64(100));
            if (p >= 190)
                QCOMPARE(g, qint64(found));
            QVERIFY(qMin(100, found) <= g && g <= qMax(100, found));
        }
    }

    // A fault option stops the run at its percentage with the code set and
    // the map untouched; the tool's 0 clears the code, and a new start runs.
    void faultStopsTheRun_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("percent");
        QTest::newRow("engine speed at once") << 1 << 0;
        QTest::newRow("gas pressure at 40 %") << 3 << 40;
        QTest::newRow("coolant at 99 %") << 5 << 99;
    }
    void faultStopsTheRun()
    {
        QFETCH(int, code);
        QFETCH(int, percent);
        CalibrationBench b;
        b.ecu.calibration().setFault(code, percent);
        const QByteArray before = ratioMap(b.ecu);
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        const QList<qint64> progress = b.poll(15);
        QCOMPARE(progress.last(), qint64(2 * percent));
        QCOMPARE(b.value("Auto_Cal_Fault"), qint64(code));
        QCOMPARE(b.ecu.calibration().state(), SimCalibration::Failed);
        for (const qint64 p : progress)
            QVERIFY(p <= 2 * percent);
        QVERIFY(ratioMap(b.ecu) == before);
        // Not before its point: about percent x 12 s / 100.
        const int failedAt = int(progress.indexOf(2 * percent));
        QVERIFY2(qAbs(failedAt + 1 - percent * 120 / 100) <= 1,
                 qPrintable(QString::number(failedAt)));

        // A write of 1 while failed starts nothing.
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        QCOMPARE(b.ecu.calibration().state(), SimCalibration::Failed);
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 0));
        QCOMPARE(b.value("Auto_Cal_Fault"), qint64(0));
        QVERIFY(b.tool.write("Auto_Cal_Progress", 0));
        b.ecu.calibration().setFault(0, 0);
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        b.poll(13);
        QCOMPARE(b.value("Auto_Cal_Progress"), qint64(200));
    }

    // The tool's 0 ends a run on the spot: the progress stays where the tool
    // puts it and the map is unchanged; a new start begins at 0.
    void stopEndsTheRun()
    {
        CalibrationBench b;
        const QByteArray before = ratioMap(b.ecu);
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        b.poll(5);
        const qint64 reached = b.value("Auto_Cal_Progress");
        QVERIFY(reached > 70 && reached < 100);
        // A second 1 during the run changes nothing.
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        b.poll(1);
        QVERIFY(b.value("Auto_Cal_Progress") > reached);

        QVERIFY(b.tool.write("Auto_Cal_Start_C", 0));
        QVERIFY(b.tool.write("Auto_Cal_Progress", 0));
        QCOMPARE(b.ecu.calibration().state(), SimCalibration::Idle);
        const QList<qint64> after = b.poll(15);
        QCOMPARE(after.count(qint64(0)), after.size());
        QVERIFY(ratioMap(b.ecu) == before);

        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        QCOMPARE(b.value("Auto_Cal_Progress"), qint64(0));
        b.poll(1);
        QVERIFY(b.value("Auto_Cal_Progress") > 0 && b.value("Auto_Cal_Progress") < 30);
    }

    // With the engine running the driver holds it at the run's operating
    // point while the run is open, and drives on once the tool closes it.
    void holdsTheEngineAtItsPoint_data()
    {
        QTest::addColumn<int>("speedType");
        QTest::addColumn<int>("lowRpm");
        QTest::addColumn<int>("highRpm");
        QTest::newRow("idle") << 0 << 780 << 830;
        QTest::newRow("2500 to 3000 rpm") << 1 << 2500 << 3000;
    }
    void holdsTheEngineAtItsPoint()
    {
        QFETCH(int, speedType);
        QFETCH(int, lowRpm);
        QFETCH(int, highRpm);
        CalibrationBench b;
        b.ecu.setEngineRunning(true);
        QVERIFY(b.tool.write("Auto_Cal_Speed_Type_C", speedType));
        // Into the drive, cruising.
        for (int i = 0; i < 1200 && b.ecu.engine().phase() != SimEngine::Drive; ++i)
            b.ecu.advance(100);
        b.ecu.advance(25000);
        QVERIFY(b.value("OBD_VehicleSp_S") > 50);
        const double driveTime = b.ecu.engine().phaseTime();

        QVERIFY(b.tool.write("Auto_Cal_Start_C", 1));
        b.ecu.advance(4000); // settling
        // Held through the run and after it, until the tool closes it.
        for (int i = 0; i < 100; ++i) {
            b.ecu.advance(100);
            const qint64 rpm = b.value("Eng_EngCircleAver_Speed");
            QVERIFY2(rpm >= lowRpm && rpm <= highRpm, qPrintable(QString::number(rpm)));
        }
        QCOMPARE(b.value("Auto_Cal_Progress"), qint64(200));
        QVERIFY(qAbs(b.ecu.engine().phaseTime() - driveTime) < 0.01);
        QVERIFY(b.tool.write("Auto_Cal_Start_C", 0));
        b.ecu.advance(1000);
        QVERIFY(b.ecu.engine().phaseTime() > driveTime + 0.9);
    }

    // Without the engine and without a test clock the run moves with real
    // time in the event loop.
    void runsOnRealTime()
    {
        SimEcu ecu;
        SimEcuTalk tool(ecu);
        QVERIFY(tool.write("Auto_Cal_Start_C", 1));
        QTRY_VERIFY_WITH_TIMEOUT(ecu.readVariable("Auto_Cal_Progress") >= 17, 3000);
        QVERIFY(tool.write("Auto_Cal_Start_C", 0));
        const qint64 stopped = ecu.readVariable("Auto_Cal_Progress");
        QTest::qWait(300);
        QCOMPARE(ecu.readVariable("Auto_Cal_Progress"), stopped);
    }
};

QTEST_GUILESS_MAIN(TestSimCalibration)
#include "tst_simcalibration.moc"
