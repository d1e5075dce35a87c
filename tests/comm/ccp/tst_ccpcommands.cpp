// The CCP master: command messages, the queue, the answer dispatcher, the
// resend clock and the batch progress, driven slot by slot.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// An answer: packet id 0xFF, return code, counter echo, data, zeros.
QByteArray crm(quint8 returnCode, quint8 counter, const QByteArray &data = QByteArray())
{
    QByteArray bytes(8, '\0');
    bytes[0] = char(0xFF);
    bytes[1] = char(returnCode);
    bytes[2] = char(counter);
    for (int i = 0; i < data.size() && 3 + i < 8; ++i)
        bytes[3 + i] = data.at(i);
    return bytes;
}

enum Builder { Connect, Disconnect, SetMta, Dnload, Dnload6, ShortUp };

} // namespace

Q_DECLARE_METATYPE(Builder)

class TestCcpCommands : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;
    CCPAgreement *m_ccp = nullptr;

    quint8 headCounter() const { return quint8(CcpTestAccess::queue(*m_ccp).first().ctr); }

    // The scheduler sends at most once a millisecond: a tick that is to
    // send comes at least that long after the previous sending.
    static void waitOutSendingGap() { QTest::qSleep(1); }

    // Answers the command in flight positively and lets the scheduler take
    // it off the queue (and send the next one).
    void acknowledgeHead(const QByteArray &data = QByteArray())
    {
        m_ccp->readCanData(crm(0, headCounter(), data));
        waitOutSendingGap();
        m_ccp->sendCmdListData();
    }

    void connectEcu()
    {
        m_ccp->sendConnectCmd();
        acknowledgeHead();
        QVERIFY(m_ccp->m_connected);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
    }

    void build(Builder builder, quint32 addr, const QByteArray &data)
    {
        switch (builder) {
        case Connect:
            m_ccp->sendConnectCmd();
            break;
        case Disconnect:
            m_ccp->sendDisconnectCmd();
            break;
        case SetMta:
            m_ccp->sendSetMtaCmd(addr);
            break;
        case Dnload:
            m_ccp->sendDownloadCmd(data);
            break;
        case Dnload6:
            m_ccp->sendDownload6Cmd(data);
            break;
        case ShortUp:
            m_ccp->sendShortUploadCmd(addr, qint8(data.isEmpty() ? 0 : data.at(0)));
            break;
        }
    }

private slots:
    void initTestCase() { DataProcess::setSystemPortsListed(false); }

    void init()
    {
        qputenv("GASECU_PORTS", QByteArray());
        m_dir = new TempAppDir;
        CcpTestAccess::resetRunCounters();
        m_ccp = new CCPAgreement;
        CcpTestAccess::stopTimers(*m_ccp);
    }

    void cleanup()
    {
        delete m_ccp;
        m_ccp = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    void croBytes_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<qint32>("counter");
        QTest::addColumn<quint32>("addr");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("CONNECT") << Connect << 0 << 0u << QByteArray() << hex("0100010055555555");
        QTest::newRow("CONNECT carries the counter's low byte")
            << Connect << 0x1FF << 0u << QByteArray() << hex("01FF010055555555");
        QTest::newRow("DISCONNECT")
            << Disconnect << 7 << 0u << QByteArray() << hex("0707015501005555");
        QTest::newRow("SET_MTA") << SetMta << 3 << 0x40009350u << QByteArray()
                                 << hex("0203000040009350");
        QTest::newRow("SET_MTA first RAM byte")
            << SetMta << 4 << 0x40000000u << QByteArray() << hex("0204000040000000");
        QTest::newRow("DNLOAD 2 bytes")
            << Dnload << 5 << 0u << hex("1234") << hex("0305021234555555");
        QTest::newRow("DNLOAD 1 byte") << Dnload << 6 << 0u << hex("AB") << hex("030601AB55555555");
        QTest::newRow("DNLOAD 5 bytes")
            << Dnload << 0x100 << 0u << hex("0102030405") << hex("0300050102030405");
        QTest::newRow("DNLOAD_6") << Dnload6 << 9 << 0u << hex("A1A2A3A4A5A6")
                                  << hex("2309A1A2A3A4A5A6");
        QTest::newRow("SHORT_UP last RAM byte")
            << ShortUp << 0x21 << 0x400167FFu << hex("01") << hex("0F210100400167FF");
        QTest::newRow("SHORT_UP 5 bytes")
            << ShortUp << 2 << 0x40000000u << hex("05") << hex("0F02050040000000");
        QTest::newRow("SHORT_UP size 0")
            << ShortUp << 2 << 0x40001234u << hex("00") << hex("0F02000040001234");
    }

    void croBytes()
    {
        QFETCH(Builder, builder);
        QFETCH(qint32, counter);
        QFETCH(quint32, addr);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, expected);

        connectEcu();
        CcpTestAccess::setCounter(*m_ccp, counter);
        build(builder, addr, data);

        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        QCOMPARE(queue.size(), 1);
        QCOMPARE(queue.first().cro.toHex(' '), expected.toHex(' '));
        QCOMPARE(queue.first().code, int(quint8(expected.at(0))));
        QCOMPARE(queue.first().ctr, counter);
        QCOMPARE(queue.first().tries, quint8(0));
        QCOMPARE(queue.first().status, quint8(CmdEntry::Pending));
        QCOMPARE(CcpTestAccess::counter(*m_ccp), counter + 1);
    }

    // Commands that are never built leave the counter alone; commands built
    // but not queued still use their counter value up.
    void refusedCommands_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<quint32>("addr");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("counterStep");

        QTest::newRow("SET_MTA below the RAM window") << SetMta << 0x3FFFFFFFu << QByteArray() << 0;
        QTest::newRow("SET_MTA past the RAM window") << SetMta << 0x40016800u << QByteArray() << 0;
        QTest::newRow("SET_MTA at address 0") << SetMta << 0u << QByteArray() << 0;
        QTest::newRow("SHORT_UP past the RAM window") << ShortUp << 0x40016800u << hex("01") << 0;
        QTest::newRow("SHORT_UP high address") << ShortUp << 0xFFFFFFFFu << hex("01") << 0;
        QTest::newRow("DNLOAD without data") << Dnload << 0u << QByteArray() << 1;
        QTest::newRow("DNLOAD of 6 bytes") << Dnload << 0u << hex("010203040506") << 1;
        QTest::newRow("DNLOAD_6 of 5 bytes") << Dnload6 << 0u << hex("0102030405") << 1;
    }

    void refusedCommands()
    {
        QFETCH(Builder, builder);
        QFETCH(quint32, addr);
        QFETCH(QByteArray, data);
        QFETCH(int, counterStep);

        connectEcu();
        const qint32 before = CcpTestAccess::counter(*m_ccp);
        build(builder, addr, data);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::counter(*m_ccp), before + counterStep);
    }

    void shortUploadResult()
    {
        connectEcu();
        QVERIFY(m_ccp->sendShortUploadCmd(0x400167FF, 1));
        QVERIFY(!m_ccp->sendShortUploadCmd(0x40016800, 1));
        QVERIFY(!m_ccp->sendShortUploadCmd(0x3FFFFFFF, 1));
        // True also when the queue drops it for want of a connection.
        m_ccp->m_connected = false;
        QVERIFY(m_ccp->sendShortUploadCmd(0x40000000, 1));
        QCOMPARE(CcpTestAccess::queue(*m_ccp).size(), 1);
    }

    void onlyConnectWhileDisconnected()
    {
        QVERIFY(!m_ccp->m_connected);
        m_ccp->sendShortUploadCmd(0x40000010, 2);
        m_ccp->sendDisconnectCmd();
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::counter(*m_ccp), 2);

        m_ccp->sendConnectCmd();
        QCOMPARE(CcpTestAccess::queue(*m_ccp).size(), 1);
        // The dropped commands used counters 0 and 1.
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().cro.at(1), char(2));

        m_ccp->addCmd(hex("0F00010040000000"));
        QCOMPARE(CcpTestAccess::queue(*m_ccp).size(), 1);
    }

    void answersThatDoNotAcknowledge_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("counterDelta");

        QTest::newRow("event message") << QByteArray::fromHex("FE00000102030405") << 0;
        QTest::newRow("negative return code") << QByteArray::fromHex("FF33000102030405") << 0;
        QTest::newRow("busy return code") << QByteArray::fromHex("FF10000102030405") << 0;
        QTest::newRow("wrong counter") << QByteArray::fromHex("FF00000102030405") << 1;
        QTest::newRow("counter of the previous command")
            << QByteArray::fromHex("FF00000102030405") << -1;
        QTest::newRow("seven bytes") << QByteArray::fromHex("FF000001020304") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void answersThatDoNotAcknowledge()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, counterDelta);

        connectEcu();
        m_ccp->sendShortUploadCmd(0x40000100, 5);
        QByteArray reply = answer;
        if (reply.size() > 2)
            reply[2] = char(quint8(headCounter() + counterDelta));
        m_ccp->readCanData(reply);
        m_ccp->sendCmdListData();

        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        QCOMPARE(queue.size(), 1);
        QCOMPARE(queue.first().status, quint8(CmdEntry::Pending));
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, 0x40000100, 5), QByteArray(5, '\0'));
        QVERIFY(!CcpTestAccess::mirrorHas(*m_ccp, 0x40000100));
    }

    void answerWithEmptyQueueIsIgnored()
    {
        connectEcu();
        m_ccp->readCanData(crm(0, 0, hex("0102030405")));
        QCOMPARE(CcpTestAccess::mirrorSize(*m_ccp), 0);
    }

    void shortUploadFillsMirror_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("copied");

        QTest::newRow("1 byte") << 1 << 1;
        QTest::newRow("2 bytes") << 2 << 2;
        QTest::newRow("5 bytes") << 5 << 5;
        QTest::newRow("size 0") << 0 << 0;
        // An answer holds five data bytes at most, whatever was asked.
        QTest::newRow("7 bytes asked") << 7 << 5;
        QTest::newRow("127 bytes asked") << 127 << 5;
        QTest::newRow("negative size") << -3 << 0;
    }

    void shortUploadFillsMirror()
    {
        QFETCH(int, size);
        QFETCH(int, copied);

        connectEcu();
        const quint32 addr = 0x400100FE;
        m_ccp->sendShortUploadCmd(addr, qint8(size));
        acknowledgeHead(hex("A1B2C3D4E5"));
        for (int i = 0; i < 8; ++i) {
            const quint32 a = addr + quint32(i);
            QCOMPARE(CcpTestAccess::mirrorHas(*m_ccp, a), i < copied);
            if (i < copied)
                QCOMPARE(CcpTestAccess::mirrorByte(*m_ccp, a), quint8(hex("A1B2C3D4E5").at(i)));
        }
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
    }

    void counterMatchesOnItsLowByte()
    {
        connectEcu();
        CcpTestAccess::setCounter(*m_ccp, 0x3FE);
        m_ccp->sendShortUploadCmd(0x40000200, 1);
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().ctr, 0x3FE);
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().cro.at(1), char(0xFE));
        m_ccp->readCanData(crm(0, 0xFF, hex("11")));
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().status, quint8(CmdEntry::Pending));
        m_ccp->readCanData(crm(0, 0xFE, hex("22")));
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().status, quint8(CmdEntry::Acknowledged));
        QCOMPARE(CcpTestAccess::mirrorByte(*m_ccp, 0x40000200), quint8(0x22));

        // 256 commands later the counter byte repeats.
        CcpTestAccess::clearQueue(*m_ccp);
        CcpTestAccess::setCounter(*m_ccp, 0x10);
        m_ccp->sendConnectCmd();
        CcpTestAccess::setCounter(*m_ccp, 0x110);
        m_ccp->sendConnectCmd();
        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        QCOMPARE(queue.at(0).cro, queue.at(1).cro);
    }

    void usbCanPayload_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("acknowledged");

        // Message length, CAN identifier and two bytes, then the answer.
        // Byte 9, the counter echo, is filled in by the test.
        QTest::newRow("15 bytes, length 8") << hex("08000000090000FF0000A1B2C3D4E5") << true;
        QTest::newRow("length byte 7") << hex("07000000090000FF0000A1B2C3D4E5") << false;
        QTest::newRow("answer cut short") << hex("08000000090000FF0000A1B2") << false;
        QTest::newRow("length byte only") << hex("08") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void usbCanPayload()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, acknowledged);

        m_ccp->setConnectInterface(DataProcess::UsbCan);
        m_ccp->m_connected = true;
        m_ccp->sendShortUploadCmd(0x40000300, 5);
        if (payload.size() > 9)
            payload[9] = char(headCounter());
        m_ccp->readCanData(payload);
        const CmdEntry &head = CcpTestAccess::queue(*m_ccp).first();
        QCOMPARE(head.status == CmdEntry::Acknowledged, acknowledged);
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, 0x40000300, 5),
                 acknowledged ? hex("A1B2C3D4E5") : QByteArray(5, '\0'));
    }

    void usbUartTakesTheAnswerAsItIs()
    {
        m_ccp->setConnectInterface(DataProcess::UsbUart);
        m_ccp->m_connected = true;
        m_ccp->sendShortUploadCmd(0x40000300, 1);
        QByteArray usbCanStyle = hex("08000000090000FF000077");
        usbCanStyle[9] = char(headCounter());
        m_ccp->readCanData(usbCanStyle);
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().status, quint8(CmdEntry::Pending));
        m_ccp->readCanData(crm(0, headCounter(), hex("77")));
        QCOMPARE(CcpTestAccess::mirrorByte(*m_ccp, 0x40000300), quint8(0x77));
    }

    void connectAnswer()
    {
        QSignalSpy connectSpy(m_ccp, &CCPAgreement::connectStateChanged);
        QSignalSpy stateSpy(m_ccp, &CCPAgreement::softRunStateChanged);
        m_ccp->sendConnectCmd();
        m_ccp->readCanData(crm(0x33, headCounter()));
        QVERIFY(!m_ccp->m_connected);
        QCOMPARE(connectSpy.count(), 0);

        m_ccp->readCanData(crm(0, headCounter()));
        QVERIFY(m_ccp->m_connected);
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(stateSpy.count(), 0);
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().status, quint8(CmdEntry::Acknowledged));
    }

    // Byte 4 of every acknowledged CONNECT answer picks the table.
    void connectAnswerChoosesTable()
    {
        QVERIFY(QFile::exists(":/var.ini"));
        QVERIFY(QFile::exists(":/var_new.ini"));
        QVERIFY(CcpTestAccess::table(*m_ccp).contains("MAP_X_Y"));

        m_ccp->sendConnectCmd();
        acknowledgeHead(hex("00AA"));
        QVERIFY(CcpTestAccess::table(*m_ccp).contains("CALIDcode"));
        QVERIFY(!CcpTestAccess::table(*m_ccp).contains("MAP_X_Y"));
        QCOMPARE(m_ccp->getVarAdr("HardwareVer_C"), 0x40000364);

        m_ccp->sendConnectCmd();
        acknowledgeHead(hex("0055"));
        QVERIFY(!CcpTestAccess::table(*m_ccp).contains("CALIDcode"));
        QVERIFY(CcpTestAccess::table(*m_ccp).contains("MAP_X_Y"));
        QCOMPARE(m_ccp->getVarAdr("HardwareVer_C"), 0x40009364);

        // Only byte 4 decides; 0xAA elsewhere does not.
        m_ccp->sendConnectCmd();
        acknowledgeHead(hex("AA00AA"));
        QVERIFY(CcpTestAccess::table(*m_ccp).contains("MAP_X_Y"));
    }

    void disconnectAnswer()
    {
        connectEcu();
        CcpTestAccess::setState(*m_ccp, 5);
        // As after a restart: the state machine and the port check run.
        m_ccp->restartConnection();
        m_ccp->m_connected = true;
        CcpTestAccess::setState(*m_ccp, 5);
        QVERIFY(CcpTestAccess::stateMachineRunning(*m_ccp));
        QVERIFY(CcpTestAccess::portCheckRunning(*m_ccp));

        QSignalSpy connectSpy(m_ccp, &CCPAgreement::connectStateChanged);
        QSignalSpy stateSpy(m_ccp, &CCPAgreement::softRunStateChanged);
        m_ccp->sendDisconnectCmd();
        m_ccp->sendShortUploadCmd(0x40000000, 1);
        m_ccp->readCanData(crm(0, headCounter()));

        QVERIFY(!m_ccp->m_connected);
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(stateSpy.count(), 1);
        // Announced as no longer ready.
        QCOMPARE(int(m_ccp->getSoftRunState()), 0);
        QVERIFY(!CcpTestAccess::stateMachineRunning(*m_ccp));
        QVERIFY(!CcpTestAccess::portCheckRunning(*m_ccp));
        // Commands queued behind it go: the ECU answers none of them now.
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
    }

    void writeAnswersOnlyAcknowledge()
    {
        connectEcu();
        m_ccp->writeAdrValue(0x40000400, 0x1234, 2);
        QCOMPARE(CcpTestAccess::queue(*m_ccp).size(), 2);
        acknowledgeHead(hex("0102030405"));
        acknowledgeHead(hex("0102030405"));
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, 0x40000400, 3), hex("123400"));
    }

    void schedulerSendsAndResends()
    {
        connectEcu();
        m_ccp->sendShortUploadCmd(0x40000500, 1);
        m_ccp->sendShortUploadCmd(0x40000501, 1);
        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        QCOMPARE(queue.first().tries, quint8(0));
        QVERIFY(!queue.first().sent.isValid());

        m_ccp->sendCmdListData();
        QCOMPARE(queue.first().tries, quint8(1));
        QVERIFY(queue.first().sent.isValid());
        QCOMPARE(queue.at(1).tries, quint8(0));

        // A negative answer changes nothing: the head waits out its 500 ms.
        m_ccp->readCanData(crm(0x33, headCounter(), hex("99")));
        for (int i = 0; i < 5; ++i)
            m_ccp->sendCmdListData();
        QCOMPARE(queue.first().tries, quint8(1));
        QVERIFY(!CcpTestAccess::mirrorHas(*m_ccp, 0x40000500));

        QTest::qWait(450);
        m_ccp->sendCmdListData();
        QCOMPARE(queue.first().tries, quint8(1));
        QTRY_VERIFY_WITH_TIMEOUT(queue.first().sent.elapsed() > 500, 2000);
        m_ccp->sendCmdListData();
        QCOMPARE(queue.first().tries, quint8(2));
        QVERIFY(queue.first().sent.elapsed() < 100);

        // An acknowledged head leaves and the next one goes out on the same
        // tick.
        m_ccp->readCanData(crm(0, headCounter(), hex("42")));
        waitOutSendingGap();
        m_ccp->sendCmdListData();
        QCOMPARE(queue.size(), 1);
        QCOMPARE(queue.first().tries, quint8(1));
        QCOMPARE(CcpTestAccess::mirrorByte(*m_ccp, 0x40000500), quint8(0x42));
    }

    // At most one sending a millisecond, whoever asks: a tick sooner than
    // that after the previous sending sends nothing, the first tick after it
    // sends the head.
    void sendingGap_data()
    {
        QTest::addColumn<bool>("queueEmptiedFirst");
        QTest::newRow("the next command after an answer") << false;
        QTest::newRow("a command queued after the queue ran empty") << true;
    }

    void sendingGap()
    {
        QFETCH(bool, queueEmptiedFirst);
        connectEcu();
        waitOutSendingGap();
        m_ccp->sendShortUploadCmd(0x40000500, 1);
        if (!queueEmptiedFirst)
            m_ccp->sendShortUploadCmd(0x40000501, 1);
        m_ccp->sendCmdListData();
        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        QCOMPARE(queue.first().tries, quint8(1));
        QElapsedTimer previous = queue.first().sent;
        m_ccp->readCanData(crm(0, headCounter(), hex("11")));
        m_ccp->sendCmdListData();
        if (queueEmptiedFirst) {
            QVERIFY(queue.isEmpty());
            m_ccp->sendShortUploadCmd(0x40000501, 1);
            m_ccp->sendCmdListData();
        }
        // The answer was taken, the next command waits (unless a stall of
        // the machine has let the millisecond pass already).
        QCOMPARE(queue.size(), 1);
        QCOMPARE(CcpTestAccess::mirrorByte(*m_ccp, 0x40000500), quint8(0x11));
        if (previous.nsecsElapsed() < 1000000)
            QCOMPARE(queue.first().tries, quint8(0));

        waitOutSendingGap();
        m_ccp->sendCmdListData();
        QCOMPARE(queue.first().tries, quint8(1));
        const qint64 gapNs = previous.nsecsElapsed() - queue.first().sent.nsecsElapsed();
        QVERIFY2(gapNs >= 1000000, qPrintable(QString::number(gapNs)));
    }

    // While the scheduler runs, an answer sends the next command without
    // waiting for a tick: at once when the previous sending is a millisecond
    // old, else at the end of that millisecond. The scheduler's tick is made
    // too slow to come during the test, so only the answer can send. With
    // the scheduler stopped an answer sends nothing.
    void answerSendsTheNext_data()
    {
        QTest::addColumn<bool>("schedulerRunning");
        QTest::addColumn<int>("answerAfterMs");
        QTest::addColumn<bool>("sentAtOnce");
        QTest::addColumn<bool>("sentLater");
        QTest::newRow("answer within the millisecond") << true << 0 << false << true;
        QTest::newRow("answer after the millisecond") << true << 2 << true << true;
        QTest::newRow("scheduler stopped") << false << 2 << false << false;
    }

    void answerSendsTheNext()
    {
        QFETCH(bool, schedulerRunning);
        QFETCH(int, answerAfterMs);
        QFETCH(bool, sentAtOnce);
        QFETCH(bool, sentLater);
        connectEcu();
        waitOutSendingGap();
        m_ccp->sendShortUploadCmd(0x40000500, 1);
        m_ccp->sendShortUploadCmd(0x40000501, 1);
        m_ccp->sendCmdListData();
        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        const QElapsedTimer previous = queue.first().sent;
        if (schedulerRunning)
            CcpTestAccess::runSchedulerWithoutTicks(*m_ccp);
        if (answerAfterMs > 0)
            QTest::qSleep(answerAfterMs);

        m_ccp->readCanData(crm(0, headCounter(), hex("11")));
        const bool withinGap = previous.nsecsElapsed() < 1000000;
        // The running scheduler took the answered command off at once.
        QCOMPARE(queue.size(), schedulerRunning ? 1 : 2);
        const CmdEntry &next = queue.last();
        // (A stall of the machine may have let the millisecond pass already.)
        if (sentAtOnce || withinGap)
            QCOMPARE(next.tries, quint8(sentAtOnce ? 1 : 0));

        if (sentLater) {
            QTRY_COMPARE_WITH_TIMEOUT(next.tries, quint8(1), 1000);
            QCOMPARE(queue.size(), 1);
            const qint64 gapNs = previous.nsecsElapsed() - next.sent.nsecsElapsed();
            QVERIFY2(gapNs >= 1000000, qPrintable(QString::number(gapNs)));
        } else {
            QTest::qWait(20);
            QCOMPARE(next.tries, quint8(0));
        }
    }

    // With nothing queued the tick sleeps while the scheduler stays on; the
    // next command queued wakes it and leaves without a tick from the test.
    // A stopped scheduler is not woken by a command.
    void tickSleepsOnAnEmptyQueue()
    {
        connectEcu();
        CcpTestAccess::startScheduler(*m_ccp);
        QTRY_VERIFY_WITH_TIMEOUT(!CcpTestAccess::schedulerTicking(*m_ccp), 1000);
        QVERIFY(CcpTestAccess::schedulerRunning(*m_ccp));

        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        m_ccp->sendShortUploadCmd(0x40000500, 1);
        QVERIFY(CcpTestAccess::schedulerTicking(*m_ccp));
        QTRY_COMPARE_WITH_TIMEOUT(queue.first().tries, quint8(1), 1000);
        m_ccp->readCanData(crm(0, headCounter(), hex("33")));
        // Taken off at once, and the tick sleeps again.
        QVERIFY(queue.isEmpty());
        QVERIFY(!CcpTestAccess::schedulerTicking(*m_ccp));
        QVERIFY(CcpTestAccess::schedulerRunning(*m_ccp));
        QCOMPARE(CcpTestAccess::mirrorByte(*m_ccp, 0x40000500), quint8(0x33));

        CcpTestAccess::stopTimers(*m_ccp);
        QVERIFY(!CcpTestAccess::schedulerRunning(*m_ccp));
        m_ccp->sendShortUploadCmd(0x40000501, 1);
        QTest::qWait(20);
        QVERIFY(!CcpTestAccess::schedulerTicking(*m_ccp));
        QCOMPARE(queue.first().tries, quint8(0));
    }

    // While the command sent waits for its answer the tick sleeps as well,
    // the scheduler staying on. It wakes when the command is due again, more
    // than the resend interval after the sending, and sends it again; an
    // answer sends the next command without it.
    void tickSleepsWhileAnAnswerIsAwaited()
    {
        connectEcu();
        CcpTestAccess::startScheduler(*m_ccp);
        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        m_ccp->sendShortUploadCmd(0x40000500, 1);
        m_ccp->sendShortUploadCmd(0x40000501, 1);
        QTRY_COMPARE_WITH_TIMEOUT(queue.first().tries, quint8(1), 1000);
        QVERIFY(!CcpTestAccess::schedulerTicking(*m_ccp));
        QVERIFY(CcpTestAccess::schedulerRunning(*m_ccp));

        const QElapsedTimer first = queue.first().sent;
        QTRY_COMPARE_WITH_TIMEOUT(queue.first().tries, quint8(2), 2000);
        // A busy machine may wake the program late, never early.
        const qint64 apartNs = first.nsecsElapsed() - queue.first().sent.nsecsElapsed();
        QVERIFY2(apartNs >= 501000000 && apartNs < 600000000, qPrintable(QString::number(apartNs)));
        QVERIFY(!CcpTestAccess::schedulerTicking(*m_ccp));
        QCOMPARE(queue.size(), 2);
        QCOMPARE(queue.last().tries, quint8(0));

        m_ccp->readCanData(crm(0, headCounter(), hex("44")));
        QTRY_COMPARE_WITH_TIMEOUT(queue.first().tries, quint8(1), 1000);
        QCOMPARE(queue.size(), 1);
        QCOMPARE(CcpTestAccess::mirrorByte(*m_ccp, 0x40000500), quint8(0x44));
        QVERIFY(!CcpTestAccess::schedulerTicking(*m_ccp));
        m_ccp->readCanData(crm(0, headCounter(), hex("55")));
        QVERIFY(queue.isEmpty());
        QVERIFY(!CcpTestAccess::schedulerTicking(*m_ccp));
        QVERIFY(CcpTestAccess::schedulerRunning(*m_ccp));

        // Stopped, it stays stopped: no wake-up sends what is queued then.
        m_ccp->sendShortUploadCmd(0x40000502, 1);
        QTRY_COMPARE_WITH_TIMEOUT(queue.first().tries, quint8(1), 1000);
        CcpTestAccess::stopTimers(*m_ccp);
        QVERIFY(!CcpTestAccess::schedulerRunning(*m_ccp));
        QTest::qWait(600);
        QCOMPARE(queue.first().tries, quint8(1));
    }

    void twentiethSendingLosesTheLink()
    {
        // Process bytes as a cable would: the handshake state is set.
        CcpTestAccess::link(*m_ccp)->setUsbCnct(DataProcess::UsbUart);
        QByteArray status = hex("B20C2001000000000000000000");
        status.resize(11);
        status.append(char(DataProcess::crc7(status)));
        CcpTestAccess::link(*m_ccp)->processIncoming(status);
        QCOMPARE(int(CcpTestAccess::link(*m_ccp)->getSlaveState()), 1);

        connectEcu();
        CcpTestAccess::setState(*m_ccp, 5);
        m_ccp->sendShortUploadCmd(0x40000600, 1);
        m_ccp->sendShortUploadCmd(0x40000601, 1);
        m_ccp->sendCmdListData();
        // Instead of waiting 500 ms before every sending, the head's clock
        // is set back to one started over 500 ms ago.
        QElapsedTimer longAgo;
        longAgo.start();
        QTest::qWait(520);
        for (int tries = 2; tries <= 19; ++tries) {
            m_ccp->readCanData(crm(0x33, headCounter()));
            CcpTestAccess::setHeadSent(*m_ccp, longAgo);
            waitOutSendingGap();
            m_ccp->sendCmdListData();
            QCOMPARE(int(CcpTestAccess::queue(*m_ccp).first().tries), tries);
        }
        // The 20th sending.
        QSignalSpy stateSpy(m_ccp, &CCPAgreement::softRunStateChanged);
        CcpTestAccess::setHeadSent(*m_ccp, longAgo);
        waitOutSendingGap();
        m_ccp->sendCmdListData();
        QCOMPARE(int(CcpTestAccess::queue(*m_ccp).first().tries), 20);
        QVERIFY(m_ccp->m_connected);
        m_ccp->sendCmdListData();
        QVERIFY(m_ccp->m_connected);

        // 500 ms of silence after it.
        CcpTestAccess::setHeadSent(*m_ccp, longAgo);
        m_ccp->sendCmdListData();
        QVERIFY(!m_ccp->m_connected);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(int(m_ccp->getSoftRunState()), 0);
        QCOMPARE(stateSpy.count(), 1);
        QCOMPARE(int(CcpTestAccess::link(*m_ccp)->getSlaveState()), 0);
        QVERIFY(CcpTestAccess::stateMachineRunning(*m_ccp));
        QVERIFY(CcpTestAccess::portCheckRunning(*m_ccp));
    }

    void downloadSentAgainAfterItsAddress_data()
    {
        QTest::addColumn<int>("acknowledgedFirst"); // commands answered before the lost one
        QTest::addColumn<quint32>("rewoundTo");
        // A lone DNLOAD of two bytes at 0x40000800.
        QTest::newRow("dnload") << 1 << 0x40000800u;
        // A map run of 8 bytes: SET_MTA, DNLOAD_6, DNLOAD of the last two;
        // the last one's answer is lost, so the address is that of byte 6.
        QTest::newRow("second piece of a run") << 2 << 0x40000906u;
    }

    // An unanswered DNLOAD may have been carried out: before it goes out
    // again, the transfer address is set back to where it writes. The new
    // SET_MTA has the next counter, not the DNLOAD's (whose late answer must
    // not acknowledge it), and the batch's progress stays.
    void downloadSentAgainAfterItsAddress()
    {
        QFETCH(int, acknowledgedFirst);
        QFETCH(quint32, rewoundTo);

        connectEcu();
        m_ccp->setProgressStartPos();
        if (acknowledgedFirst == 1) {
            m_ccp->writeAdrValue(0x40000800, 0x1234, 2);
        } else {
            for (int i = 0; i < 8; ++i)
                m_ccp->saveMapValue(quint8(i + 1));
            m_ccp->writeMapValue(QStringLiteral("NoSuchName"), 0x40000900, 8, 1);
        }
        m_ccp->setProgressEndPos();

        m_ccp->sendCmdListData();
        for (int i = 0; i < acknowledgedFirst; ++i)
            acknowledgeHead();
        const CmdEntry lost = CcpTestAccess::queue(*m_ccp).first();
        QVERIFY(lost.downloadedBytes() > 0);
        QCOMPARE(lost.tries, quint8(1));
        const double progress = m_ccp->getCmdRunProgress();

        QElapsedTimer longAgo;
        longAgo.start();
        QTest::qWait(520);
        CcpTestAccess::setHeadSent(*m_ccp, longAgo);
        const qint32 next = CcpTestAccess::counter(*m_ccp);
        m_ccp->sendCmdListData();

        QByteArray setMta = hex("0200000000000000");
        setMta[1] = char(quint8(next));
        for (int i = 0; i < 4; ++i)
            setMta[4 + i] = char(quint8(rewoundTo >> (24 - 8 * i)));
        QCOMPARE(CcpTestAccess::queuedCros(*m_ccp), (QList<QByteArray> {setMta, lost.cro}));
        QCOMPARE(m_ccp->getCmdRunProgress(), progress);

        // The SET_MTA goes out; the DNLOAD's late answer does not count for
        // it. Once acknowledged the DNLOAD follows at once as its second
        // sending.
        m_ccp->sendCmdListData();
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().tries, quint8(1));
        m_ccp->readCanData(crm(0, quint8(lost.ctr), QByteArray()));
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().status, quint8(CmdEntry::Pending));
        acknowledgeHead();
        QCOMPARE(CcpTestAccess::queuedCros(*m_ccp), (QList<QByteArray> {lost.cro}));
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().tries, quint8(2));
        QVERIFY(CcpTestAccess::queue(*m_ccp).first().sent.elapsed() < 100);
        acknowledgeHead();
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
    }

    // A write queued ahead of a batch (the gas/petrol switch) carries newer
    // counters; while it is at the head the batch is where it was, not done.
    void writeAheadKeepsTheBatchProgress()
    {
        connectEcu();
        m_ccp->setProgressStartPos();
        for (quint32 i = 0; i < 4; ++i)
            m_ccp->sendShortUploadCmd(0x40000700 + i, 1);
        m_ccp->setProgressEndPos();
        m_ccp->sendCmdListData();
        acknowledgeHead();
        QCOMPARE(m_ccp->getCmdRunProgress(), 0.5);

        m_ccp->writeVarValueAhead(QStringLiteral("Eng_Speed_Min_C"), 800);
        QCOMPARE(CcpTestAccess::queue(*m_ccp).size(), 5);
        QCOMPARE(m_ccp->getCmdRunProgress(), 0.5);
        acknowledgeHead(); // the read in flight
        QCOMPARE(CcpTestAccess::queue(*m_ccp).first().code, int(CCPAgreement::CcpSetMta));
        QCOMPARE(m_ccp->getCmdRunProgress(), 0.75);
        acknowledgeHead();
        acknowledgeHead();
        QCOMPARE(m_ccp->getCmdRunProgress(), 0.75);
        acknowledgeHead();
        acknowledgeHead();
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(m_ccp->getCmdRunProgress(), 1.0);
    }

    void progress_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("end");
        QTest::addColumn<qint32>("head");
        QTest::addColumn<double>("expected");

        QTest::newRow("head before the batch") << 10u << 19u << 5 << 0.0;
        QTest::newRow("first of ten") << 10u << 19u << 10 << 0.1;
        QTest::newRow("middle") << 10u << 19u << 14 << 0.5;
        QTest::newRow("last of ten") << 10u << 19u << 19 << 1.0;
        QTest::newRow("past the batch") << 10u << 19u << 20 << 1.1;
        QTest::newRow("batch of one, low counter")
            << 5u << 5u << 5 << double(0x10000 - 5) / double(0x10000);
        QTest::newRow("batch of one, high counter") << 0x10005u << 0x10005u << 0x10005 << 1.0;
        QTest::newRow("end before start, low head")
            << 100u << 50u << 60 << double(0x10000 - 100) / double(50 - 100 + 0x10000);
        QTest::newRow("end before start, high head")
            << 0x20000u << 0x1FFF0u << 0x20010 << double(0x10 + 0x10001) / double(0x10001 - 0x10);
    }

    void progress()
    {
        QFETCH(quint32, start);
        QFETCH(quint32, end);
        QFETCH(qint32, head);
        QFETCH(double, expected);

        CcpTestAccess::setProgressMarks(*m_ccp, start, end);
        QCOMPARE(m_ccp->getCmdRunProgress(), 1.0);
        CcpTestAccess::setCounter(*m_ccp, head);
        m_ccp->sendConnectCmd();
        QCOMPARE(m_ccp->getCmdRunProgress(), expected);
    }

    void progressOverABatch()
    {
        connectEcu();
        m_ccp->loadParamStartCntSet();
        m_ccp->sendShortUploadCmd(0x40000700, 1);
        m_ccp->sendShortUploadCmd(0x40000701, 1);
        m_ccp->sendShortUploadCmd(0x40000702, 1);
        m_ccp->loadParamStopCntSet();
        QCOMPARE(CcpTestAccess::progressStart(*m_ccp) + 2, CcpTestAccess::progressEnd(*m_ccp));

        QList<double> seen;
        while (!CcpTestAccess::queue(*m_ccp).isEmpty()) {
            seen << m_ccp->getCmdRunProgress();
            m_ccp->sendCmdListData();
            acknowledgeHead();
        }
        seen << m_ccp->getCmdRunProgress();
        QCOMPARE(seen, (QList<double> {1.0 / 3, 2.0 / 3, 1.0, 1.0}));
    }

    // What the shutdown waits for: writes not yet acknowledged, reads never.
    void pendingWrites_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("writes");

        QTest::newRow("two-byte variable between reads")
            << QStringLiteral("Eng_Speed_Min_C") << 2; // SET_MTA, DNLOAD
        QTest::newRow("twelve map bytes between reads")
            << QStringLiteral("Inj_Fuel_Gas_Gain_Learn_Map") << 3; // SET_MTA, 2 DNLOAD_6
        QTest::newRow("reads only") << QString() << 0;
    }

    void pendingWrites()
    {
        QFETCH(QString, written);
        QFETCH(int, writes);
        QCOMPARE(m_ccp->pendingWriteCount(), 0);
        // Not connected: nothing is queued, so nothing is pending.
        if (!written.isEmpty())
            m_ccp->writeVarValue(written, 7);
        QCOMPARE(m_ccp->pendingWriteCount(), 0);

        connectEcu();
        m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
        if (written == QLatin1String("Inj_Fuel_Gas_Gain_Learn_Map")) {
            for (int i = 0; i < 12; ++i)
                m_ccp->saveMapValue(quint8(100 + i));
            m_ccp->writeMapValue(written, 0, 12, 1);
        } else if (!written.isEmpty()) {
            m_ccp->writeVarValue(written, 7);
        }
        m_ccp->addPollingOneVar(QStringLiteral("SoftwareVer"));
        QCOMPARE(m_ccp->pendingWriteCount(), writes);
        // Both are two bytes: one read each side.
        int queued = writes + 2;
        QCOMPARE(m_ccp->queuedCommandCount(), queued);

        // Each acknowledged write counts off; the reads around them never
        // counted. The command in flight counts until it is answered, for
        // the queue's length as well.
        int left = writes;
        while (!CcpTestAccess::queue(*m_ccp).isEmpty()) {
            m_ccp->sendCmdListData();
            const int code = CcpTestAccess::queue(*m_ccp).first().code;
            const bool write = code != CCPAgreement::CcpShortUp;
            QCOMPARE(m_ccp->pendingWriteCount(), left);
            QCOMPARE(m_ccp->queuedCommandCount(), queued);
            m_ccp->readCanData(crm(0, headCounter()));
            --queued;
            if (write)
                --left;
            // Answered, still at the head until the next tick: not counted.
            QCOMPARE(m_ccp->pendingWriteCount(), left);
            QCOMPARE(m_ccp->queuedCommandCount(), queued);
            m_ccp->sendCmdListData();
            QCOMPARE(m_ccp->pendingWriteCount(), left);
            QCOMPARE(m_ccp->queuedCommandCount(), queued);
        }
        QCOMPARE(left, 0);
        QCOMPARE(queued, 0);
    }
};

QTEST_GUILESS_MAIN(TestCcpCommands)
#include "tst_ccpcommands.moc"
