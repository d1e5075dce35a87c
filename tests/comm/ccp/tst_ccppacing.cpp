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
#include <QtTest>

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
