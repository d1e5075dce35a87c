// The connection's way to the full read: each state moves on as soon as what
// it waits for has happened, not a state-machine period later, and the line
// carries the same frames in the same order as ever: the cable's handshakes
// (in USBCAN with the handshake timer's request) before the first CONNECT,
// then CONNECT until acknowledged and once more, then the reads.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EcusimFixture.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QtTest>

class TestCcpConnectPhase : public QObject
{
    Q_OBJECT
private slots:
    void reachesTheReadSoonInTheSameOrder_data()
    {
        QTest::addColumn<QString>("cable");
        // The first frames the cable gets, up to the first CONNECT.
        QTest::addColumn<QStringList>("opening");
        // From building the link to the full read (state 4), at most.
        QTest::addColumn<int>("withinMs");
        // USBCAN: the handshake, the mode command and the handshake again
        // after the fresh cable's status 0, and the handshake timer's request
        // 200 ms after the port was opened.
        QTest::newRow("usbcan") << "usbcan"
                                << QStringList {"rx A1 05 12 01 44", "rx A1 05 15 01 75",
                                                "rx A1 05 12 01 44", "rx A1 05 12 01 44"}
                                << 450;
        QTest::newRow("usbuart") << "usbuart"
                                 << QStringList {"rx A2 0C 15 01 01 01 01 01 01 01 01 1D"} << 250;
    }
    void reachesTheReadSoonInTheSameOrder()
    {
        QFETCH(QString, cable);
        QFETCH(QStringList, opening);
        QFETCH(int, withinMs);
        TempAppDir dir;
        QVERIFY(dir.writeFile("AppSysSet/interFace.ini",
                              cable == "usbcan" ? "[General]\r\nUSBCNCT=1\r\n"
                                                : "[General]\r\nUSBCNCT=0\r\n"));
        EcusimFixture sim;
        QVERIFY2(sim.start({"--cable", cable}), qPrintable(sim.errorString()));
        CcpTestAccess::resetRunCounters();

        QElapsedTimer clock;
        clock.start();
        CCPAgreement ccp;
        QList<int> states;
        qint64 readAtMs = -1;
        connect(&ccp, &CCPAgreement::softRunStateChanged, this, [&] {
            states << ccp.getSoftRunState();
            if (ccp.getSoftRunState() == 4 && readAtMs < 0)
                readAtMs = clock.elapsed();
        });
        QVERIFY2(waitUntil([&] { return ccp.getSoftRunState() == 5; }, 20000),
                 qPrintable(QStringLiteral("states %1").arg([&] {
                     QStringList s;
                     for (int x : states)
                         s << QString::number(x);
                     return s.join(' ');
                 }())));
        QCOMPARE(states, (QList<int> {1, 2, 3, 4, 5}));
        QVERIFY2(readAtMs >= 0 && readAtMs <= withinMs,
                 qPrintable(QStringLiteral("the full read began %1 ms in").arg(readAtMs)));

        // What the tool sent, in order: the opening frames, then CONNECT
        // twice (until acknowledged, and on the tick that leaves the state),
        // then only reads.
        const QStringList log = sim.logLines();
        QStringList received;
        for (const QString &line : log) {
            if (line.startsWith("rx "))
                received << line;
        }
        QVERIFY(received.size() > opening.size() + 2);
        QVERIFY2(received.mid(0, opening.size()) == opening,
                 qPrintable(received.mid(0, opening.size() + 2).join("; ")));
        const FrameLog wire = FrameLog::parse(log);
        QVERIFY(wire.commands.size() > 2);
        QCOMPARE(quint8(wire.commands.at(0).at(0)), quint8(CCPAgreement::CcpConnect));
        QCOMPARE(quint8(wire.commands.at(1).at(0)), quint8(CCPAgreement::CcpConnect));
        for (int i = 2; i < wire.commands.size(); ++i)
            QCOMPARE(quint8(wire.commands.at(i).at(0)), quint8(CCPAgreement::CcpShortUp));
    }
};

QTEST_MAIN(TestCcpConnectPhase)
#include "tst_ccpconnectphase.moc"
