// The link object end to end: the real CCPAgreement and DataProcess with the
// real serial port, against the simulated cable and ECU on a pseudo-terminal,
// in both cable variants.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "EcusimFixture.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "SimEcu.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray shortUp(quint32 addr, int size)
{
    QByteArray cro = hex("0F00000000000000");
    cro[2] = char(size);
    for (int i = 0; i < 4; ++i)
        cro[4 + i] = char(quint8(addr >> (24 - 8 * i)));
    return cro;
}

// The same message with the counter left out.
QByteArray withoutCounter(QByteArray cro)
{
    if (cro.size() > 1)
        cro[1] = 0;
    return cro;
}

// An ECU that notes when each command arrived and how far the tool's
// command in flight had got at that moment.
class RecordingEcu : public SimEcu
{
public:
    struct Arrival
    {
        QByteArray cro;
        int tries;
        qint64 sentMs; // the tool's clock of that sending
    };

    RecordingEcu(const CCPAgreement *const *ccp, SimEcu::Table table)
        : SimEcu(table), m_ccp(ccp) { }

    void receiveCro(const QByteArray &cro) override
    {
        Arrival arrival {cro, -1, -1};
        if (*m_ccp && !CcpTestAccess::queue(**m_ccp).isEmpty()) {
            const CmdEntry &head = CcpTestAccess::queue(**m_ccp).first();
            if (head.cro == cro) {
                arrival.tries = head.tries;
                arrival.sentMs = head.sent.msecsSinceReference();
            }
        }
        arrivals << arrival;
        SimEcu::receiveCro(cro);
    }

    QList<Arrival> arrivals;

private:
    const CCPAgreement *const *m_ccp;
};

} // namespace

class TestCcpEndToEnd : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;
    EcusimFixture *m_sim = nullptr;
    CCPAgreement *m_ccp = nullptr;
    QList<int> m_states;
    QList<qint64> m_stateTimes;
    QElapsedTimer m_clock;

    void writeCableSetting(const QString &cable)
    {
        QVERIFY(m_dir->writeFile("AppSysSet/interFace.ini",
                                 cable == "usbcan" ? "[General]\r\nUSBCNCT=1\r\n"
                                                   : "[General]\r\nUSBCNCT=0\r\n"));
    }

    void createLink()
    {
        m_ccp = new CCPAgreement;
        m_clock.start();
        connect(m_ccp, &CCPAgreement::softRunStateChanged, this, [this] {
            m_states << m_ccp->getSoftRunState();
            m_stateTimes << m_clock.elapsed();
        });
    }

    static CableSim::Cable cableOf(const QString &name)
    {
        return name == "usbcan" ? CableSim::UsbCan : CableSim::UsbUart;
    }

    bool waitForReady(int timeoutMs = 15000)
    {
        return waitUntil([this] { return m_ccp->getSoftRunState() == 5; }, timeoutMs);
    }

    static void cableRows()
    {
        QTest::addColumn<QString>("cable");
        QTest::newRow("usbcan") << "usbcan";
        QTest::newRow("usbuart") << "usbuart";
    }

    // The link ready on the simulator with that cable, the start-up time-out
    // out of the way and the states announced so far forgotten.
    bool startReady(const QString &cable)
    {
        writeCableSetting(cable);
        if (QTest::currentTestFailed() || !m_sim->start({"--cable", cable}))
            return false;
        createLink();
        if (!waitForReady())
            return false;
        CcpTestAccess::markTimeoutFired();
        m_states.clear();
        return true;
    }

    // Nothing reaches the simulated cable for ms, once what was on its way
    // has arrived.
    bool simQuietFor(int ms)
    {
        waitUntil([] { return false; }, 300);
        const int from = m_sim->logLines().size();
        waitUntil([] { return false; }, ms);
        return m_sim->logLines().size() == from;
    }

    // What went on, for a failure message: the states announced and the end
    // of the frame log.
    QByteArray progressReport() const
    {
        QStringList states;
        for (int i = 0; i < m_states.size(); ++i)
            states << QStringLiteral("%1@%2ms").arg(m_states.at(i)).arg(m_stateTimes.at(i));
        const QStringList log = m_sim->logLines();
        return QStringLiteral("states %1, queue %2, last frames:\n%3")
            .arg(states.join(' '))
            .arg(CcpTestAccess::queue(*m_ccp).size())
            .arg(log.mid(qMax(0, log.size() - 8)).join('\n'))
            .toLocal8Bit();
    }

private slots:
    void init()
    {
        m_dir = new TempAppDir;
        m_sim = new EcusimFixture;
        CcpTestAccess::resetRunCounters();
        m_states.clear();
        m_stateTimes.clear();
    }

    void cleanup()
    {
        delete m_ccp;
        m_ccp = nullptr;
        delete m_sim;
        m_sim = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    void connectsAndReadsEverything_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("onlyInTable");
        QTest::addColumn<QString>("notInTable");
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("bytes");

        for (const char *cable : {"usbcan", "usbuart"}) {
            QTest::addRow("%s, var", cable) << cable << int(SimEcu::Var) << "MAP_X_Y"
                                            << "CALIDcode" << 937 << 3697;
            QTest::addRow("%s, var_new", cable) << cable << int(SimEcu::VarNew) << "CALIDcode"
                                                << "MAP_X_Y" << 762 << 2870;
        }
    }

    // States 1 to 5 in order; one run of reads per name in the table's
    // order; afterwards the mirror holds what the ECU holds.
    void connectsAndReadsEverything()
    {
        QFETCH(QString, cable);
        QFETCH(int, table);
        QFETCH(QString, onlyInTable);
        QFETCH(QString, notInTable);
        QFETCH(int, reads);
        QFETCH(int, bytes);

        writeCableSetting(cable);
        auto *ecu = new SimEcu(SimEcu::Table(table));
        QVERIFY2(m_sim->startInProcess(cableOf(cable), ecu), qPrintable(m_sim->errorString()));
        createLink();
        QCOMPARE(m_ccp->getConnectInterface(), cable == "usbcan" ? 1 : 0);

        QVERIFY2(waitForReady(), progressReport().constData());
        QCOMPARE(m_states, (QList<int> {1, 2, 3, 4, 5}));
        QVERIFY(m_ccp->m_connected);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(m_ccp->getCmdRunProgress(), 1.0);

        // The CONNECT answer chose the table.
        const QMap<QString, VarInfo> &vars = CcpTestAccess::table(*m_ccp);
        QVERIFY(vars.contains(onlyInTable));
        QVERIFY(!vars.contains(notInTable));

        // After the last CONNECT: exactly the reads of every name, in order.
        QList<QByteArray> expected;
        int expectedBytes = 0;
        for (auto it = vars.constBegin(); it != vars.constEnd(); ++it) {
            const quint32 addr = it->addr;
            if (!CCPAgreement::inRamWindow(addr))
                continue;
            for (int k = 0; k < qMax(1, it->byte); k += 5) {
                const int size = it->byte <= 5 ? it->byte : qMin(5, it->byte - k);
                expected << shortUp(addr + quint32(k), size);
                expectedBytes += size;
            }
        }
        QCOMPARE(expected.size(), reads);
        QCOMPARE(expectedBytes, bytes);

        const FrameLog wire = FrameLog::parse(m_sim->logLines());
        int firstRead = 0;
        for (int i = 0; i < wire.commands.size(); ++i) {
            if (quint8(wire.commands.at(i).at(0)) == 0x01)
                firstRead = i + 1;
        }
        QList<QByteArray> sentReads;
        for (int i = firstRead; i < wire.commands.size(); ++i)
            sentReads << withoutCounter(wire.commands.at(i));
        QCOMPARE(sentReads.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(sentReads.at(i).toHex(' '), expected.at(i).toHex(' '));
        // Every answer acknowledged its command: no resends.
        QCOMPARE(wire.answers.size(), wire.commands.size());

        for (auto it = vars.constBegin(); it != vars.constEnd(); ++it) {
            if (!CCPAgreement::inRamWindow(it->addr))
                continue;
            QVERIFY2(CcpTestAccess::mirror(*m_ccp, it->addr, it->byte)
                         == ecu->memory(it->addr, it->byte),
                     qPrintable(it.key()));
        }
        QCOMPARE(m_ccp->getVarValue("HardwareVer_C"), qint32(ecu->variableValue("HardwareVer_C")));
        QCOMPARE(m_ccp->getVarValue("Eng_Speed_Min_C"), 800);
        QCOMPARE(m_ccp->getVarValue("Bank1_ShortTrim"), 0);
        QCOMPARE(m_ccp->getVarValue("Coolant_Temp"), 85);
        QCOMPARE(m_ccp->getVarValue("Crank_Angle_Adv_Map", 0, 1), 10);
    }

    void writeReachesTheEcu_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::newRow("usbcan") << "usbcan";
        QTest::newRow("usbuart") << "usbuart";
    }

    void writeReachesTheEcu()
    {
        QFETCH(QString, cable);
        writeCableSetting(cable);
        QVERIFY2(m_sim->start({"--cable", cable, "--table", "var"}),
                 qPrintable(m_sim->errorString()));
        createLink();
        QVERIFY2(waitForReady(), progressReport().constData());

        const int before = FrameLog::parse(m_sim->logLines()).commands.size();
        const quint32 addr = quint32(m_ccp->getVarAdr("Eng_Speed_Min_C"));
        QVERIFY(CCPAgreement::inRamWindow(addr));
        m_ccp->writeVarValue("Eng_Speed_Min_C", 799.9);
        QCOMPARE(m_ccp->getVarValue("Eng_Speed_Min_C"), 799);

        QVERIFY(waitUntil(
            [&] { return FrameLog::parse(m_sim->logLines()).answers.size() >= before + 2; }, 5000));
        const FrameLog wire = FrameLog::parse(m_sim->logLines());
        QCOMPARE(wire.commands.size(), before + 2);
        const QByteArray setMta = wire.commands.at(before);
        const QByteArray dnload = wire.commands.at(before + 1);
        QByteArray expectedMta = hex("0200000000000000");
        expectedMta[1] = setMta.at(1);
        for (int i = 0; i < 4; ++i)
            expectedMta[4 + i] = char(quint8(addr >> (24 - 8 * i)));
        QCOMPARE(setMta.toHex(' '), expectedMta.toHex(' '));
        QByteArray expectedDnload = hex("030002031F555555");
        expectedDnload[1] = char(quint8(setMta.at(1) + 1));
        QCOMPARE(dnload.toHex(' '), expectedDnload.toHex(' '));
        for (int i = before; i < before + 2; ++i) {
            QCOMPARE(quint8(wire.answers.at(i).at(1)), quint8(0));
            QCOMPARE(wire.answers.at(i).at(2), wire.commands.at(i).at(1));
        }

        // Read it back from the ECU into a cleared mirror.
        CcpTestAccess::setMirror(*m_ccp, addr, hex("0000"));
        m_ccp->addPollingOneVar("Eng_Speed_Min_C");
        QVERIFY(waitUntil([this] { return m_ccp->getVarValue("Eng_Speed_Min_C") == 799; }, 5000));
    }

    // Answers that get lost while the ECU carries the command out: every
    // write still lands exactly where it belongs.
    void lostAnswersDoNotShiftWrites()
    {
        writeCableSetting("usbuart");
        auto *ecu = new SimEcu(SimEcu::Var);
        QVERIFY2(m_sim->startInProcess(CableSim::UsbUart, ecu), qPrintable(m_sim->errorString()));
        createLink();
        QVERIFY2(waitForReady(), progressReport().constData());

        SimEcu::Faults faults;
        faults.wrongCounterEvery = 3;
        ecu->setFaults(faults);

        const QString map = QStringLiteral("Crank_Angle_Adv_Map");
        const quint32 mapAddr = quint32(m_ccp->getVarAdr(map));
        // Per row a run of 6 (DNLOAD_6) and one of 4 (DNLOAD), each behind
        // its SET_MTA, and a longer run of 12 that takes two DNLOAD_6 behind
        // one SET_MTA.
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i < 6; ++i)
                m_ccp->saveMapValue(quint8(100 + row * 24 + i));
            m_ccp->writeMapValue(map, row * 24, 6, 1);
            for (int i = 6; i < 10; ++i)
                m_ccp->saveMapValue(quint8(100 + row * 24 + i));
            m_ccp->writeMapValue(map, row * 24 + 6, 4, 1);
            for (int i = 12; i < 24; ++i)
                m_ccp->saveMapValue(quint8(100 + row * 24 + i));
            m_ccp->writeMapValue(map, row * 24 + 12, 12, 1);
        }
        m_ccp->writeVarValue("Eng_Speed_Min_C", 850);
        m_ccp->writeVarValue("Eng_Speed_Max_C", 6500);

        QVERIFY2(waitUntil([this] { return CcpTestAccess::queue(*m_ccp).isEmpty(); }, 60000),
                 progressReport().constData());
        QVERIFY(m_ccp->m_connected);
        QCOMPARE(ecu->memory(mapAddr, 72).toHex(' '),
                 CcpTestAccess::mirror(*m_ccp, mapAddr, 72).toHex(' '));
        for (const char *name : {"Eng_Speed_Min_C", "Eng_Speed_Max_C"})
            QCOMPARE(ecu->variableValue(name), quint32(m_ccp->getVarValue(name)));
    }

    void silentEcu_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::newRow("usbcan") << "usbcan";
        QTest::newRow("usbuart") << "usbuart";
    }

    // The cable answers, the ECU never does: the first CONNECT goes out 20
    // times, 500 ms apart, then the link counts as lost (state 0) and the
    // search starts over. The start-up time-out passes on the way.
    void silentEcu()
    {
        QFETCH(QString, cable);
        writeCableSetting(cable);
        auto *ecu = new RecordingEcu(&m_ccp, SimEcu::Var);
        SimEcu::Faults faults;
        faults.silentAfter = 0;
        ecu->setFaults(faults);
        QVERIFY2(m_sim->startInProcess(cableOf(cable), ecu), qPrintable(m_sim->errorString()));
        createLink();

        // When the link is given up: the tool's clock and what the ECU got.
        qint64 lostAtMs = -1;
        int arrivalsWhenLost = -1;
        QObject scope;
        connect(m_ccp, &CCPAgreement::softRunStateChanged, &scope, [&] {
            if (m_ccp->getSoftRunState() != 0 || lostAtMs >= 0)
                return;
            QElapsedTimer now;
            now.start();
            lostAtMs = now.msecsSinceReference();
            arrivalsWhenLost = ecu->arrivals.size();
        });

        QVERIFY(waitUntil([this] { return m_states.contains(0); }, 15000));
        QCOMPARE(m_states, (QList<int> {1, 2, 6, 1, 2, 0}));
        // State 6 came with the 32nd tick, about 3.2 s in.
        QVERIFY2(m_stateTimes.at(2) >= 3000 && m_stateTimes.at(2) < 4500,
                 qPrintable(QString::number(m_stateTimes.at(2))));
        QVERIFY(!m_ccp->m_connected);

        const QList<RecordingEcu::Arrival> sendings = ecu->arrivals.mid(0, arrivalsWhenLost);
        // Nothing else reached the ECU before the link was given up.
        QCOMPARE(sendings.size(), 20);
        const QByteArray first = sendings.first().cro;
        QCOMPARE(quint8(first.at(0)), quint8(0x01));
        // Each in the first millisecond past the interval, which a busy
        // machine may make a little later, never sooner.
        const auto dueAgain = [](qint64 apartMs) { return apartMs > 500 && apartMs < 600; };
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(sendings.at(i).cro.toHex(' '), first.toHex(' '));
            QCOMPARE(sendings.at(i).tries, i + 1);
            if (i > 0)
                QVERIFY2(
                    dueAgain(sendings.at(i).sentMs - sendings.at(i - 1).sentMs),
                    qPrintable(QString::number(sendings.at(i).sentMs - sendings.at(i - 1).sentMs)));
        }
        QVERIFY2(dueAgain(lostAtMs - sendings.last().sentMs),
                 qPrintable(QString::number(lostAtMs - sendings.last().sentMs)));

        // The search starts again and finds the cable: new CONNECTs follow.
        QVERIFY(waitUntil([&] { return m_states.size() >= 8; }, 5000));
        QCOMPARE(m_states.mid(6, 2), (QList<int> {1, 2}));
        QVERIFY(waitUntil([&] { return ecu->arrivals.size() > 20; }, 5000));
        QCOMPARE(quint8(ecu->arrivals.at(20).cro.at(0)), quint8(0x01));
        QVERIFY(ecu->arrivals.at(20).cro != first);
    }

    void noCable_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::newRow("usbcan") << "usbcan";
        QTest::newRow("usbuart") << "usbuart";
    }

    void noCable()
    {
        QFETCH(QString, cable);
        writeCableSetting(cable);
        DataProcess::setSystemPortsListed(false);
        qunsetenv("GASECU_PORTS");
        createLink();
        waitUntil([] { return false; }, 5000);
        DataProcess::setSystemPortsListed(true);
        QCOMPARE(m_states, (QList<int> {6}));
        QVERIFY2(m_stateTimes.first() >= 3000 && m_stateTimes.first() < 4500,
                 qPrintable(QString::number(m_stateTimes.first())));
        QCOMPARE(int(m_ccp->getSoftRunState()), 0);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
    }

    // Closed, the link stays closed: nothing reopens the port or talks to
    // the cable until the connection is started over.
    void closeConnectionKeepsItClosed_data() { cableRows(); }
    void closeConnectionKeepsItClosed()
    {
        QFETCH(QString, cable);
        QVERIFY2(startReady(cable), progressReport().constData());

        m_ccp->writeVarValue(QStringLiteral("Eng_Speed_Min_C"), 1000);
        m_ccp->closeConnection();
        QCOMPARE(m_states, QList<int> {0});
        QVERIFY(!m_ccp->m_connected);
        QVERIFY(!m_ccp->dataProcess()->isOpen());
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
        QVERIFY(simQuietFor(1500));
        QVERIFY(!m_ccp->dataProcess()->isOpen());
        QCOMPARE(m_states, QList<int> {0});

        m_ccp->restartConnection();
        QVERIFY2(waitForReady(8000), progressReport().constData());
        QCOMPARE(m_states, (QList<int> {0, 1, 2, 3, 4, 5}));
    }

    // A port chosen by hand: the one the ECU is ready on keeps the
    // connection; any other starts it over on that port alone, and the ECU's
    // port is left alone until the search may choose again.
    void chosenPort_data() { cableRows(); }
    void chosenPort()
    {
        QFETCH(QString, cable);
        QVERIFY2(startReady(cable), progressReport().constData());

        m_ccp->setPortName(m_sim->portName());
        QCOMPARE(m_ccp->chosenPort(), m_sim->portName());
        waitUntil([] { return false; }, 300);
        QVERIFY(m_states.isEmpty());
        QCOMPARE(int(m_ccp->getSoftRunState()), 5);

        // A port that is not there.
        const QString missing = QStringLiteral("pts/9999");
        m_ccp->setPortName(missing);
        QCOMPARE(m_ccp->chosenPort(), missing);
        QVERIFY(!m_ccp->m_connected);
        QVERIFY(!m_ccp->dataProcess()->isOpen());
        QVERIFY(simQuietFor(1500));
        QVERIFY(!m_ccp->dataProcess()->isOpen());
        QVERIFY(!m_states.contains(1));

        m_ccp->setAutomaticPort();
        QVERIFY(m_ccp->chosenPort().isEmpty());
        QVERIFY2(waitForReady(8000), progressReport().constData());
        QCOMPARE(m_ccp->getPortName(), m_sim->portName());
    }

    void restartReconnects_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<bool>("disconnectFirst");
        for (const char *cable : {"usbcan", "usbuart"}) {
            QTest::addRow("%s, connected", cable) << cable << false;
            QTest::addRow("%s, after DISCONNECT", cable) << cable << true;
        }
    }

    // "Connect" starts over from the port search, whether the ECU is still
    // connected or was disconnected by hand.
    void restartReconnects()
    {
        QFETCH(QString, cable);
        QFETCH(bool, disconnectFirst);
        writeCableSetting(cable);
        QVERIFY2(m_sim->start({"--cable", cable}), qPrintable(m_sim->errorString()));
        createLink();
        QVERIFY2(waitForReady(), progressReport().constData());

        if (disconnectFirst) {
            QSignalSpy connectSpy(m_ccp, &CCPAgreement::connectStateChanged);
            m_ccp->sendDisconnectCmd();
            // Queued behind it: the ECU will never answer it.
            m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
            QVERIFY(waitUntil([&] { return connectSpy.count() == 1; }, 5000));
            QVERIFY(!m_ccp->m_connected);
            QCOMPARE(int(m_ccp->getSoftRunState()), 0);
            QCOMPARE(m_states.last(), 0);
            // Nothing is sent again, nothing searches or connects until the
            // connection is started over.
            QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
            QVERIFY(simQuietFor(1000));
            QCOMPARE(int(m_ccp->getSoftRunState()), 0);
        }

        // The start-up time-out may not come in between: it has its own test.
        CcpTestAccess::markTimeoutFired();
        m_states.clear();
        const int linesBefore = m_sim->logLines().size();
        m_ccp->restartConnection();
        QCOMPARE(int(m_ccp->getSoftRunState()), 0);
        QVERIFY(!m_ccp->m_connected);
        QVERIFY2(waitForReady(8000), progressReport().constData());
        QCOMPARE(m_states, (QList<int> {1, 2, 3, 4, 5}));

        // The port was searched for and opened again before the next CONNECT
        // went out.
        const QStringList after = m_sim->logLines().mid(linesBefore);
        // What the search sends on opening the port: the handshake request
        // (USBCAN) or the mode command (USBUART).
        const QString opening
            = cable == "usbcan" ? "rx A1 05 12 01 44" : "rx A2 0C 15 01 01 01 01 01 01 01 01 1D";
        const int openedAt = after.indexOf(opening);
        QVERIFY2(openedAt >= 0, qPrintable(after.mid(0, 5).join('\n')));
        QVERIFY(FrameLog::parse(after.mid(0, openedAt)).commands.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCcpEndToEnd)
#include "tst_ccp_e2e.moc"
