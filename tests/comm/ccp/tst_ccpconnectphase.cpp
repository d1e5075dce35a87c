// The connection's way to the full read: each state moves on as soon as what
// it waits for has happened, not a state-machine period later, and the line
// carries the same frames in the same order as ever: the cable's handshakes
// (in USBCAN with the handshake timer's request) before the first CONNECT,
// then CONNECT until acknowledged and once more, then the reads.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "EcusimFixture.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

namespace {

// The log's lines without the times that --log-times puts in front.
QStringList untimed(const QStringList &log)
{
    QStringList lines;
    for (const QString &line : log)
        lines << (!line.isEmpty() && line.at(0).isDigit() ? line.mid(line.indexOf(' ') + 1) : line);
    return lines;
}

// The frames the cable got ("rx ..." lines) and when, in microseconds of
// the log's clock (-1 without times).
struct Received
{
    QStringList frames;
    QList<qint64> atUs;
};

Received receivedFrames(const QStringList &log)
{
    Received r;
    for (const QString &line : log) {
        const int rx = line.indexOf(QLatin1String("rx "));
        if (rx < 0)
            continue;
        r.frames << line.mid(rx);
        r.atUs << (rx > 0 ? line.left(rx).trimmed().toLongLong() : -1);
    }
    return r;
}

// Whether the line carried the opening frames and nothing else before the
// first command, then CONNECT until acknowledged and once more, then only
// reads; what it carried otherwise.
QString wireMismatch(const QStringList &log, const QStringList &opening)
{
    const Received received = receivedFrames(log);
    if (received.frames.size() <= opening.size() + 2
        || received.frames.mid(0, opening.size()) != opening)
        return QStringLiteral("opening: ") + received.frames.mid(0, opening.size() + 2).join("; ");
    const FrameLog wire = FrameLog::parse(untimed(log));
    // The frame after the opening is the first command: no handshake, mode
    // command or second opening of the port in between.
    if (FrameLog::message(received.frames.at(opening.size())).isEmpty())
        return QStringLiteral("after the opening: ") + received.frames.at(opening.size());
    if (wire.commands.size() <= 2)
        return QStringLiteral("%1 commands").arg(wire.commands.size());
    for (int i = 0; i < wire.commands.size(); ++i) {
        const quint8 expected = i < 2 ? CCPAgreement::CcpConnect : CCPAgreement::CcpShortUp;
        if (quint8(wire.commands.at(i).at(0)) != expected)
            return QStringLiteral("command %1: %2")
                .arg(i)
                .arg(QString(wire.commands.at(i).toHex(' ')));
    }
    return QString();
}

QString joined(const QList<int> &states)
{
    QStringList s;
    for (int x : states)
        s << QString::number(x);
    return s.join(' ');
}

} // namespace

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
                 qPrintable(QStringLiteral("states %1").arg(joined(states))));
        QCOMPARE(states, (QList<int> {1, 2, 3, 4, 5}));
        QVERIFY2(readAtMs >= 0 && readAtMs <= withinMs,
                 qPrintable(QStringLiteral("the full read began %1 ms in").arg(readAtMs)));

        // What the tool sent, in order: the opening frames, then CONNECT
        // twice (until acknowledged, and on the tick that leaves the state),
        // then only reads.
        const QString mismatch = wireMismatch(sim.logLines(), opening);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The search's first step taken at once, as the main window takes it
    // before building its form, and the caller then busy for a while before
    // the event loop runs: the line carries the same frames in the same
    // order (the port opened once, since a second opening would handshake
    // again; CONNECT twice, not once more for a tick that met another), and
    // with USBCAN the handshake timer's request still goes out 200 ms after
    // the port was opened, before CONNECT. The read begins as soon after the
    // step as when the timers take it, not after the caller's work. (A
    // caller busy past the handshake timer's 200 ms delays its request: the
    // cable then gets one handshake more before CONNECT.)
    void searchNowKeepsTheOrder_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<int>("busyMs");
        QTest::addColumn<int>("withinMs");
        const QStringList usbcan {"rx A1 05 12 01 44", "rx A1 05 15 01 75", "rx A1 05 12 01 44",
                                  "rx A1 05 12 01 44"};
        const QStringList usbuart {"rx A2 0C 15 01 01 01 01 01 01 01 01 1D"};
        // Busy past the port check's period, past the state machine's, and
        // where their next ticks would meet the handshake timer's.
        for (int busyMs : {0, 50, 70, 100, 150}) {
            QTest::addRow("usbcan, busy %d ms", busyMs) << "usbcan" << usbcan << busyMs << 450;
            QTest::addRow("usbuart, busy %d ms", busyMs)
                << "usbuart" << usbuart << busyMs << busyMs + 250;
        }
        QTest::addRow("usbuart, busy 400 ms") << "usbuart" << usbuart << 400 << 650;
    }
    void searchNowKeepsTheOrder()
    {
        QFETCH(QString, cable);
        QFETCH(QStringList, opening);
        QFETCH(int, busyMs);
        QFETCH(int, withinMs);
        TempAppDir dir;
        QVERIFY(dir.writeFile("AppSysSet/interFace.ini",
                              cable == "usbcan" ? "[General]\r\nUSBCNCT=1\r\n"
                                                : "[General]\r\nUSBCNCT=0\r\n"));
        EcusimFixture sim;
        QVERIFY2(sim.start({"--cable", cable, "--log-times"}), qPrintable(sim.errorString()));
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
        int portChanges = 0;
        connect(ccp.dataProcess(), &DataProcess::portChanged, this, [&] { ++portChanges; });
        ccp.searchNow();
        // The port is open now, before any event has been processed (the
        // port menu has heard of it), and no state has been announced.
        QVERIFY(ccp.dataProcess()->isOpen());
        QCOMPARE(portChanges, 1);
        QVERIFY(states.isEmpty());
        if (busyMs > 0)
            QThread::msleep(ulong(busyMs));

        QVERIFY2(waitUntil([&] { return ccp.getSoftRunState() == 5; }, 20000),
                 qPrintable(QStringLiteral("states %1").arg(joined(states))));
        QCOMPARE(states, (QList<int> {1, 2, 3, 4, 5}));
        QVERIFY2(readAtMs >= 0 && readAtMs <= withinMs,
                 qPrintable(QStringLiteral("the full read began %1 ms in").arg(readAtMs)));
        const QStringList log = sim.logLines();
        const QString mismatch = wireMismatch(log, opening);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        if (cable == "usbcan") {
            // The handshake timer's request (the fourth frame) 200 ms after
            // the first handshake, as a coarse timer keeps it (within 5 %,
            // early or late) and the line's delay allows.
            const Received received = receivedFrames(log);
            const qint64 waitedUs = received.atUs.at(3) - received.atUs.at(0);
            QVERIFY2(waitedUs >= 180000,
                     qPrintable(QStringLiteral("the handshake timer's request %1 us after the "
                                               "first handshake")
                                    .arg(waitedUs)));
        }
    }
};

QTEST_MAIN(TestCcpConnectPhase)
#include "tst_ccpconnectphase.moc"
