// The pace of the command scheduler on a real line: the simulated cable and
// ECU run as their own process on a pseudo-terminal while the link object
// connects and reads everything. Every command frame is timed as the serial
// link hands it to the port, where it is written at once, and every answer
// frame as the link takes it from the port, before anything acts on it: one
// command in flight, at least a millisecond between two sendings, and the
// simulator gets exactly what was sent, in that order.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "EcusimFixture.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

// What crossed the link, in order, on one clock.
struct LinkEvent
{
    qint64 ns;
    bool sending; // false: an answer
    QByteArray message; // the command sent or the answer
};

QElapsedTimer *eventClock = nullptr;
QList<LinkEvent> *events = nullptr;
QtMessageHandler previousHandler = nullptr;

// The serial link traces every frame it writes ("HMsendData" and the bytes)
// just before writing it, and every frame it receives ("HMRecData") before
// acting on it. The CCP messages inside are the commands the scheduler sent
// and the answers to them.
void recordFrames(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QString sentPrefix = QStringLiteral("HMsendData \"");
    static const QString receivedPrefix = QStringLiteral("HMRecData \"");
    const bool sending = message.startsWith(sentPrefix);
    if (!events || (!sending && !message.startsWith(receivedPrefix))) {
        if (type != QtDebugMsg)
            previousHandler(type, context, message);
        return;
    }
    const qint64 ns = eventClock->nsecsElapsed();
    QString bytes = message.mid((sending ? sentPrefix : receivedPrefix).size());
    bytes.chop(1);
    // Framed as the simulator logs them.
    const FrameLog frame = FrameLog::parse(
        {(sending ? QStringLiteral("rx ") : QStringLiteral("tx ")) + bytes.toUpper()});
    if (sending && !frame.commands.isEmpty())
        events->append({ns, true, frame.commands.first()});
    else if (!sending && !frame.answers.isEmpty())
        events->append({ns, false, frame.answers.first()});
}

} // namespace

class TestCcpPacing : public QObject
{
    Q_OBJECT

private slots:
    void fullRead_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("reads");
        for (const char *cable : {"usbcan", "usbuart"}) {
            QTest::addRow("%s, var", cable) << cable << "var" << 937;
            QTest::addRow("%s, var_new", cable) << cable << "var_new" << 762;
        }
    }

    void fullRead()
    {
        QFETCH(QString, cable);
        QFETCH(QString, table);
        QFETCH(int, reads);

        TempAppDir dir;
        QVERIFY(dir.writeFile("AppSysSet/interFace.ini",
                              cable == "usbcan" ? "[General]\r\nUSBCNCT=1\r\n"
                                                : "[General]\r\nUSBCNCT=0\r\n"));
        EcusimFixture sim;
        QVERIFY2(sim.start({"--cable", cable, "--table", table}), qPrintable(sim.errorString()));
        CcpTestAccess::resetRunCounters();

        QElapsedTimer clock;
        clock.start();
        QList<LinkEvent> seen;
        eventClock = &clock;
        events = &seen;
        QLoggingCategory::setFilterRules(QStringLiteral("gasecu.serial.frames.debug=true"));
        previousHandler = qInstallMessageHandler(recordFrames);

        bool ready = false;
        {
            CCPAgreement ccp;
            ready = waitUntil([&] { return ccp.getSoftRunState() == 5; }, 60000);
        }
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::setFilterRules(QString());
        events = nullptr;
        eventClock = nullptr;
        QVERIFY(ready);

        QList<QByteArray> sent;
        int readsSent = 0;
        const LinkEvent *lastSending = nullptr;
        for (int i = 0; i < seen.size(); ++i) {
            const LinkEvent &e = seen.at(i);
            if (!e.sending)
                continue;
            sent << e.message;
            if (quint8(e.message.at(0)) == CCPAgreement::CcpShortUp)
                ++readsSent;
            if (lastSending) {
                // One in flight: the previous command was answered in
                // between, once, with its counter (nothing needed sending
                // twice).
                QVERIFY2(i > 0 && !seen.at(i - 1).sending && seen.at(i - 2).sending,
                         qPrintable(QStringLiteral("command %1").arg(sent.size())));
                QCOMPARE(quint8(seen.at(i - 1).message.at(2)), quint8(lastSending->message.at(1)));
                const qint64 gapNs = e.ns - lastSending->ns;
                QVERIFY2(gapNs >= 1000000,
                         qPrintable(QStringLiteral("command %1 left %2 ns after the one before")
                                        .arg(sent.size())
                                        .arg(gapNs)));
            }
            lastSending = &e;
        }
        QCOMPARE(readsSent, reads);
        // The simulator got exactly these commands, in this order.
        QTRY_COMPARE_WITH_TIMEOUT(FrameLog::parse(sim.logLines()).commands.size(), sent.size(),
                                  5000);
        QCOMPARE(FrameLog::parse(sim.logLines()).commands, sent);
    }

    void queuedWhileTheTickSleeps_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::newRow("usbcan") << "usbcan";
        QTest::newRow("usbuart") << "usbuart";
    }

    // Once everything is read the queue is empty and the scheduler's tick
    // sleeps. Commands queued then, one or several at a time, right after
    // the last answer or after a pause: the first of each leaves within one
    // pacing period of being due (queued, and a millisecond past the sending
    // before), never sooner; the others follow their answers a millisecond
    // apart; the simulator gets exactly these commands, in this order.
    void queuedWhileTheTickSleeps()
    {
        QFETCH(QString, cable);

        TempAppDir dir;
        QVERIFY(dir.writeFile("AppSysSet/interFace.ini",
                              cable == "usbcan" ? "[General]\r\nUSBCNCT=1\r\n"
                                                : "[General]\r\nUSBCNCT=0\r\n"));
        EcusimFixture sim;
        QVERIFY2(sim.start({"--cable", cable}), qPrintable(sim.errorString()));
        CcpTestAccess::resetRunCounters();

        QElapsedTimer clock;
        clock.start();
        QList<LinkEvent> seen;
        eventClock = &clock;
        events = &seen;
        QLoggingCategory::setFilterRules(QStringLiteral("gasecu.serial.frames.debug=true"));
        previousHandler = qInstallMessageHandler(recordFrames);

        // Pause after the answer before (µs) and commands queued together.
        struct Burst
        {
            Burst(int pause, int count) : pauseUs(pause), commands(count) { }
            int pauseUs;
            int commands;
            qint64 queuedNs = -1;
            int firstEvent = -1;
            QList<QByteArray> cros;
        };
        QList<Burst> bursts;
        for (int round = 0; round < 2; ++round) {
            bursts << Burst(0, 1) << Burst(300, 1) << Burst(2000, 1) << Burst(30000, 1)
                   << Burst(0, 3) << Burst(600, 2) << Burst(5000, 4) << Burst(150000, 2);
        }
        bool ready = false;
        bool allAnswered = true;
        QString waited;
        {
            CCPAgreement ccp;
            ready = waitUntil([&] { return ccp.getSoftRunState() == 5; }, 60000)
                && waitUntil([&] { return !CcpTestAccess::schedulerTicking(ccp); }, 5000);
            const QList<CmdEntry> &queue = CcpTestAccess::queue(ccp);
            // The event loop, woken by whatever comes, until the queue is
            // empty or a second has passed.
            const auto untilAnswered = [&] {
                QElapsedTimer waiting;
                waiting.start();
                QTimer deadline;
                deadline.start(1000);
                while (!queue.isEmpty() && waiting.elapsed() < 1000)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                return queue.isEmpty();
            };
            quint32 addr = 0x40000500;
            for (Burst &burst : bursts) {
                if (!ready || !CcpTestAccess::schedulerRunning(ccp)
                    || CcpTestAccess::schedulerTicking(ccp)) {
                    waited = QStringLiteral("the tick did not sleep before a burst");
                    allAnswered = false;
                    break;
                }
                QElapsedTimer pause;
                pause.start();
                while (pause.nsecsElapsed() < qint64(burst.pauseUs) * 1000)
                    QCoreApplication::processEvents();
                burst.firstEvent = seen.size();
                burst.queuedNs = clock.nsecsElapsed();
                for (int i = 0; i < burst.commands; ++i)
                    ccp.sendShortUploadCmd(addr++, 1);
                burst.cros = CcpTestAccess::queuedCros(ccp);
                if (!untilAnswered()) {
                    waited = QStringLiteral("burst after %1 us unanswered, %2 queued")
                                 .arg(burst.pauseUs)
                                 .arg(queue.size());
                    allAnswered = false;
                    break;
                }
            }
        }
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::setFilterRules(QString());
        events = nullptr;
        eventClock = nullptr;
        QVERIFY(ready);
        QVERIFY2(allAnswered, qPrintable(waited));

        // What a busy machine may add to a wake-up now and then; a wake-up
        // that never came would leave the command waiting for good, as
        // nothing else sends in this state, and one that came late every
        // time would put most of them past the period.
        constexpr qint64 PeriodNs = 1000000;
        constexpr qint64 BusyMachineNs = 20000000;
        QList<qint64> lateNs;
        QList<QByteArray> sent;
        const LinkEvent *lastSending = nullptr;
        int burst = -1;
        for (int i = 0; i < seen.size(); ++i) {
            const LinkEvent &e = seen.at(i);
            if (!e.sending)
                continue;
            sent << e.message;
            const bool opensBurst
                = burst + 1 < bursts.size() && i >= bursts.at(burst + 1).firstEvent;
            if (opensBurst)
                ++burst;
            if (!lastSending) {
                lastSending = &e;
                continue;
            }
            QVERIFY2(!seen.at(i - 1).sending && seen.at(i - 2).sending,
                     qPrintable(QStringLiteral("command %1").arg(sent.size())));
            QCOMPARE(quint8(seen.at(i - 1).message.at(2)), quint8(lastSending->message.at(1)));
            QVERIFY2(e.ns - lastSending->ns >= PeriodNs,
                     qPrintable(QStringLiteral("command %1 left %2 ns after the one before")
                                    .arg(sent.size())
                                    .arg(e.ns - lastSending->ns)));
            if (opensBurst) {
                const Burst &b = bursts.at(burst);
                const qint64 dueNs = qMax(b.queuedNs, lastSending->ns + PeriodNs);
                lateNs << e.ns - dueNs;
                QVERIFY2(e.ns - dueNs <= PeriodNs + BusyMachineNs,
                         qPrintable(QStringLiteral("queued %1 us after the answer before: left "
                                                   "%2 ns after it was due")
                                        .arg(b.pauseUs)
                                        .arg(e.ns - dueNs)));
            }
            lastSending = &e;
        }
        // Every burst went out as queued, nothing else with it.
        QCOMPARE(burst, bursts.size() - 1);
        QStringList late;
        for (qint64 ns : qAsConst(lateNs))
            late << QString::number(ns);
        std::sort(lateNs.begin(), lateNs.end());
        QVERIFY2(lateNs.at(lateNs.size() / 2) <= PeriodNs,
                 qPrintable(QStringLiteral("sent this many ns after due: ") + late.join(' ')));
        QList<QByteArray> queued;
        for (const Burst &b : qAsConst(bursts))
            queued << b.cros;
        QVERIFY(sent.size() > queued.size());
        QCOMPARE(sent.mid(sent.size() - queued.size()), queued);
        QTRY_COMPARE_WITH_TIMEOUT(FrameLog::parse(sim.logLines()).commands.size(), sent.size(),
                                  5000);
        QCOMPARE(FrameLog::parse(sim.logLines()).commands, sent);
    }
};

int main(int argc, char *argv[])
{
    // The test environment switches debug output off, which would hide the
    // frame traces; this test decides the rules itself and lets no other
    // debug message through.
    qunsetenv("QT_LOGGING_RULES");
    QCoreApplication app(argc, argv);
    TestCcpPacing test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ccppacing.moc"
