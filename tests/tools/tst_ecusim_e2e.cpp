// The ecusim executable behind its pseudo-terminal, reached by the real link
// object through its own port search: the factory set in the memory, the
// engine running (or still), the identity and fault memory from the
// options, the clear flags and a calibration run, all over the cable.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EcusimFixture.h"
#include "EventLoopWait.h"
#include "TestSupport.h"

#include <QtTest>

#include <functional>
#include <memory>

class TestEcusimE2e : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempAppDir> m_appDir;
    std::unique_ptr<EcusimFixture> m_sim;
    std::unique_ptr<CCPAgreement> m_ccp;

    // Starts the executable with arguments and a link object, and waits
    // until the link is ready (every variable read).
    bool connect(const QStringList &arguments)
    {
        m_sim = std::make_unique<EcusimFixture>();
        if (!m_sim->start(arguments)) {
            qWarning("%s", qPrintable(m_sim->errorString()));
            return false;
        }
        m_ccp = std::make_unique<CCPAgreement>();
        return waitUntil([this] { return m_ccp->getSoftRunState() == 5; }, 60000);
    }

    // Reads the variable again every 200 ms, as a page poller does, until
    // the answer satisfies done; false when none did within timeoutMs.
    bool pollUntil(const QString &name, const std::function<bool(qint32)> &done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            m_ccp->addPollingOneVar(name);
            waitUntil([] { return false; }, 200);
            if (done(m_ccp->getVarValue(name)))
                return true;
        }
        return false;
    }

private slots:
    void init()
    {
        CcpTestAccess::resetRunCounters();
        m_appDir = std::make_unique<TempAppDir>();
    }
    void cleanup()
    {
        m_ccp.reset();
        m_sim.reset();
        m_appDir.reset();
    }

    // By default the memory holds the built-in LPG factory set and the
    // engine runs; what the tool writes stays.
    void factorySetAndARunningEngine()
    {
        QVERIFY(connect({}));
        QCOMPARE(m_ccp->getVarValue("Eng_Speed_Min_C"), 600);
        QCOMPARE(m_ccp->getVarValue("Gas_Press_Set_C"), 120);
        QCOMPARE(m_ccp->getVarValue("Eng_Fuel_Type_C"), 1);
        QCOMPARE(m_ccp->getVarValue("HardwareVer"), 200);

        // Key-on, then cranking: the speed moves off 0.
        QVERIFY(pollUntil(
            "Eng_EngCircleAver_Speed", [](qint32 rpm) { return rpm > 150; }, 20000));
        QVERIFY(pollUntil(
            "Coolant_Temp", [](qint32 t) { return t >= 21; }, 20000));

        m_ccp->writeVarValue("Coolant_Temp_Min_C", 55);
        m_ccp->writeVarValue("Fuel_State", 0);
        // Read back from the ECU again and again while the engine runs on.
        for (int i = 0; i < 8; ++i) {
            QVERIFY(!pollUntil(
                "Coolant_Temp_Min_C", [](qint32 v) { return v != 55; }, 300));
            QVERIFY(!pollUntil(
                "Fuel_State", [](qint32 v) { return v != 0; }, 300));
        }
    }

    // --engine off --set none: the memory the table gives, standing still.
    void engineOffStandsStill()
    {
        QVERIFY(connect({"--engine", "off", "--set", "none"}));
        QCOMPARE(m_ccp->getVarValue("Eng_Speed_Min_C"), 800);
        const QStringList measured {"Eng_EngCircleAver_Speed", "Coolant_Temp", "Map_Pressure",
                                    "ADInput_VBat_u16", "Gas_Run_Time"};
        QList<qint32> first;
        for (const QString &name : measured)
            first << m_ccp->getVarValue(name);
        QCOMPARE(first.first(), 850);
        waitUntil([] { return false; }, 1500);
        for (int i = 0; i < measured.size(); ++i)
            QVERIFY(pollUntil(
                measured.at(i), [&](qint32 v) { return v == first.at(i); }, 1000));
        waitUntil([] { return false; }, 1000);
        for (int i = 0; i < measured.size(); ++i)
            QCOMPARE(m_ccp->getVarValue(measured.at(i)), first.at(i));
    }

    // The identity and the fault memory of the options, and the ECU's
    // reaction to the tool's clear flags.
    void identityFaultsAndClears()
    {
        QVERIFY(
            connect({"--engine", "off", "--hardware", "627", "--hardware-c", "0", "--software",
                     "410", "--gas-fault", "0x1D", "--gas-fault-old", "7", "--obd-code", "P0420"}));
        QCOMPARE(m_ccp->getVarValue("HardwareVer"), 627);
        QCOMPARE(m_ccp->getVarValue("HardwareVer_C"), 0);
        QCOMPARE(m_ccp->getVarValue("SoftwareVer"), 410);
        QCOMPARE(m_ccp->getVarValue("Gas_Fault_Code_All", 0, 1), 0x1D);
        QCOMPARE(m_ccp->getVarValue("Gas_Fault_Code_All_Old", 0, 1), 7);
        QCOMPARE(m_ccp->getVarValue("obdDiagnosis", 0, 2), 0x0420);

        m_ccp->writeVarValue("en_ClearEOBD_C", 1);
        QVERIFY(pollUntil(
            "obdDiagnosis",
            [this](qint32) { return m_ccp->getVarValue("obdDiagnosis", 0, 2) == 0; }, 5000));
        m_ccp->writeVarValue("en_ClearEOBD_C", 0);
        m_ccp->addPollingOneVar("Gas_Fault_Code_All");
        waitUntil([] { return false; }, 500);
        QCOMPARE(m_ccp->getVarValue("Gas_Fault_Code_All", 0, 1), 0x1D);

        m_ccp->writeVarValue("en_ClearGasFault_C", 1);
        QVERIFY(pollUntil(
            "Gas_Fault_Code_All",
            [this](qint32) { return m_ccp->getVarValue("Gas_Fault_Code_All", 0, 1) == 0; }, 5000));
        QVERIFY(pollUntil(
            "Gas_Fault_Code_All_Old",
            [this](qint32) { return m_ccp->getVarValue("Gas_Fault_Code_All_Old", 0, 1) == 0; },
            5000));
    }

    // A calibration run with its fault option fails at its point.
    void calibrationFault()
    {
        QVERIFY(connect({"--engine", "off", "--calfault", "3@10"}));
        m_ccp->writeVarValue("Auto_Cal_Start_C", 1);
        QVERIFY(pollUntil(
            "Auto_Cal_Fault", [](qint32 code) { return code == 3; }, 6000));
        QVERIFY(pollUntil(
            "Auto_Cal_Progress", [](qint32 p) { return p == 20; }, 2000));
        m_ccp->writeVarValue("Auto_Cal_Start_C", 0);
        QVERIFY(pollUntil(
            "Auto_Cal_Fault", [](qint32 code) { return code == 0; }, 3000));
    }
};

QTEST_MAIN(TestEcusimE2e)
#include "tst_ecusim_e2e.moc"
