// The memory test window: writes by address become SET_MTA and DNLOAD, reads
// become SHORT_UP and the value field follows the mirror for half a second;
// text that is not a number is refused before anything is queued. The last
// tests run the window against the simulated ECU.

#include "CCPAgreement.h"
#include "CCPTestW.h"
#include "CcpTestAccess.h"
#include "ConnectedLink.h"
#include "EventLoopWait.h"
#include "SimEcu.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray setMta(quint8 ctr, quint32 addr)
{
    QByteArray cro = hex("0200000000000000");
    cro[1] = char(ctr);
    for (int i = 0; i < 4; ++i)
        cro[4 + i] = char(quint8(addr >> (24 - 8 * i)));
    return cro;
}

QByteArray dnload(quint8 ctr, const QByteArray &data)
{
    QByteArray cro = hex("03");
    cro.append(char(ctr));
    cro.append(char(data.size()));
    cro.append(data);
    while (cro.size() < 8)
        cro.append(char(0x55));
    return cro;
}

QByteArray shortUp(quint8 ctr, int size, quint32 addr)
{
    QByteArray cro = hex("0F00000000000000");
    cro[1] = char(ctr);
    cro[2] = char(size);
    for (int i = 0; i < 4; ++i)
        cro[4 + i] = char(quint8(addr >> (24 - 8 * i)));
    return cro;
}

QList<QByteArray> hexList(const QList<QByteArray> &cros)
{
    QList<QByteArray> out;
    for (const QByteArray &cro : cros)
        out << cro.toHex(' ');
    return out;
}

} // namespace

class TestCcpTestW : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;
    RecordingNotifier *m_notes = nullptr;
    CCPAgreement *m_ccp = nullptr;
    CCPTestW *m_window = nullptr;
    // The simulated cable and ECU of the end-to-end test; m_ccp is then its
    // link object.
    ConnectedLink *m_link = nullptr;

    template<typename T> T *child(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }

    // A link object whose timers are stopped: commands stay in the queue
    // where the test reads them.
    void createIdleLink()
    {
        m_ccp = CcpTestAccess::newIdleLink();
        m_ccp->m_connected = true;
        m_window = new CCPTestW(nullptr, m_ccp);
    }

    void fillWrite(bool hexMode, int bytes, const QString &addr, const QString &value)
    {
        child<QCheckBox>("ccpWriteHexCon")->setChecked(hexMode);
        child<QSpinBox>("ccpWriteByteCnt")->setValue(bytes);
        child<QLineEdit>("ccpWriteAddr")->setText(addr);
        child<QLineEdit>("ccpWriteData")->setText(value);
    }

    void fillRead(bool hexMode, int bytes, const QString &addr)
    {
        child<QCheckBox>("ccpReadHexCon")->setChecked(hexMode);
        child<QSpinBox>("ccpReadByteCnt")->setValue(bytes);
        child<QLineEdit>("ccpReadAddr")->setText(addr);
    }

    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    // One refresh tick, as the window's timer gives it.
    void tick() { QVERIFY(QMetaObject::invokeMethod(m_window, "UpdateReadInfTo")); }

    QString readField() const { return m_window->findChild<QLineEdit *>("ccpReadData")->text(); }

private slots:
    void init()
    {
        CcpTestAccess::resetRunCounters();
        m_dir = new TempAppDir;
        m_notes = new RecordingNotifier;
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        if (!m_link)
            delete m_ccp;
        m_ccp = nullptr;
        delete m_link;
        m_link = nullptr;
        delete m_notes;
        m_notes = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    void isATopLevelWindow()
    {
        m_ccp = CcpTestAccess::newIdleLink();
        QWidget owner;
        m_window = new CCPTestW(&owner, m_ccp);
        QVERIFY(m_window->isWindow());
        QCOMPARE(m_window->parentWidget(), nullptr);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("调试"));
        QCOMPARE(m_window->objectName(), QStringLiteral("CCPTestW"));
        QVERIFY(child<QCheckBox>("ccpWriteHexCon")->isChecked());
        QVERIFY(child<QCheckBox>("ccpReadHexCon")->isChecked());
    }

    // The byte counts are those of a value up to 32 bits.
    void byteCountIsOneToFour()
    {
        createIdleLink();
        for (const char *name : {"ccpWriteByteCnt", "ccpReadByteCnt"}) {
            QSpinBox *box = child<QSpinBox>(name);
            QCOMPARE(box->value(), 1);
            box->setValue(0);
            QCOMPARE(box->value(), 1);
            box->setValue(5);
            QCOMPARE(box->value(), 4);
        }
    }

    void writeQueuesSetMtaAndDnload_data()
    {
        QTest::addColumn<bool>("hexMode");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("addr");
        QTest::addColumn<QString>("value");
        QTest::addColumn<quint32>("at");
        QTest::addColumn<QByteArray>("data");

        QTest::newRow("hex 1A is 26") << true << 1 << "40000010"
                                      << "1A" << 0x40000010u << hex("1A");
        QTest::newRow("hex, lower case") << true << 2 << "4000001a"
                                         << "beef" << 0x4000001Au << hex("BEEF");
        QTest::newRow("hex with prefix") << true << 3 << "0x40000030"
                                         << "0xABCDEF" << 0x40000030u << hex("ABCDEF");
        QTest::newRow("hex, top bit set") << true << 4 << "400167FC"
                                          << "80000001" << 0x400167FCu << hex("80000001");
        QTest::newRow("decimal 26") << false << 2 << "40000020"
                                    << "26" << 0x40000020u << hex("001A");
        QTest::newRow("decimal, largest 32-bit") << false << 4 << "40000020"
                                                 << "4294967295" << 0x40000020u << hex("FFFFFFFF");
        QTest::newRow("decimal, largest byte") << false << 1 << "400167FF"
                                               << "255" << 0x400167FFu << hex("FF");
        QTest::newRow("largest of three bytes") << true << 3 << "40000100"
                                                << "FFFFFF" << 0x40000100u << hex("FFFFFF");
        QTest::newRow("zero") << false << 4 << "40000100"
                              << "0" << 0x40000100u << hex("00000000");
    }

    void writeQueuesSetMtaAndDnload()
    {
        QFETCH(bool, hexMode);
        QFETCH(int, bytes);
        QFETCH(QString, addr);
        QFETCH(QString, value);
        QFETCH(quint32, at);
        QFETCH(QByteArray, data);

        createIdleLink();
        const quint8 ctr = quint8(CcpTestAccess::counter(*m_ccp));
        fillWrite(hexMode, bytes, addr, value);
        click("ccpWriteBtn");

        QVERIFY(m_notes->messages().isEmpty());
        QCOMPARE(hexList(CcpTestAccess::queuedCros(*m_ccp)),
                 hexList({setMta(ctr, at), dnload(quint8(ctr + 1), data)}));
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, at, bytes).toHex(' '), data.toHex(' '));
        // Nothing is shown back.
        QCOMPARE(child<QLineEdit>("ccpWriteData")->text(), value);
    }

    // Outside the RAM window only the mirror takes the bytes.
    void writeOutsideTheRamWindow()
    {
        createIdleLink();
        fillWrite(true, 2, "10", "1234");
        click("ccpWriteBtn");
        QVERIFY(m_notes->messages().isEmpty());
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, 0x10, 2), hex("1234"));
    }

    void badInputIsRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("hexMode");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("addr");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");

        const QString badAddr = QStringLiteral("地址必须是 0 到 FFFFFFFF 的十六进制数。");
        const QString badHex = QStringLiteral("数值必须是 0 到 FFFFFFFF 的十六进制数。");
        const QString badDec = QStringLiteral("数值必须是 0 到 4294967295 的十进制数。");

        QTest::newRow("write: empty address") << "ccpWriteBtn" << true << 1 << ""
                                              << "1" << badAddr;
        QTest::newRow("write: blank address") << "ccpWriteBtn" << true << 1 << "  "
                                              << "1" << badAddr;
        QTest::newRow("write: address not hex") << "ccpWriteBtn" << true << 1 << "4000001G"
                                                << "1" << badAddr;
        QTest::newRow("write: address with a blank inside")
            << "ccpWriteBtn" << true << 1 << "4000 0010"
            << "1" << badAddr;
        QTest::newRow("write: negative address") << "ccpWriteBtn" << true << 1 << "-1"
                                                 << "1" << badAddr;
        QTest::newRow("write: address above 32 bits") << "ccpWriteBtn" << true << 1 << "140000010"
                                                      << "1" << badAddr;
        QTest::newRow("write: empty hex value") << "ccpWriteBtn" << true << 1 << "40000010"
                                                << "" << badHex;
        QTest::newRow("write: value not hex") << "ccpWriteBtn" << true << 1 << "40000010"
                                              << "1G" << badHex;
        QTest::newRow("write: hex value above 32 bits") << "ccpWriteBtn" << true << 4 << "40000010"
                                                        << "100000000" << badHex;
        // Read as decimal, 1A is not a number: refused, not written as 0.
        QTest::newRow("write: 1A as decimal") << "ccpWriteBtn" << false << 1 << "40000010"
                                              << "1A" << badDec;
        QTest::newRow("write: negative decimal") << "ccpWriteBtn" << false << 1 << "40000010"
                                                 << "-1" << badDec;
        QTest::newRow("write: decimal above 32 bits") << "ccpWriteBtn" << false << 4 << "40000010"
                                                      << "4294967296" << badDec;
        QTest::newRow("write: empty decimal value") << "ccpWriteBtn" << false << 4 << "40000010"
                                                    << "" << badDec;
        QTest::newRow("write: 1FF into one byte")
            << "ccpWriteBtn" << true << 1 << "40000010"
            << "1FF" << QStringLiteral("数值超出 1 个字节的范围（最大 FF）。");
        QTest::newRow("write: 65536 into two bytes")
            << "ccpWriteBtn" << false << 2 << "40000010"
            << "65536" << QStringLiteral("数值超出 2 个字节的范围（最大 65535）。");
        QTest::newRow("write: 1000000 hex into three bytes")
            << "ccpWriteBtn" << true << 3 << "40000010"
            << "1000000" << QStringLiteral("数值超出 3 个字节的范围（最大 FFFFFF）。");
        QTest::newRow("read: empty address") << "ccpReadBtn" << true << 1 << ""
                                             << "" << badAddr;
        QTest::newRow("read: address not hex") << "ccpReadBtn" << true << 2 << "address"
                                               << "" << badAddr;
        QTest::newRow("read: address above 32 bits") << "ccpReadBtn" << true << 2 << "100000000"
                                                     << "" << badAddr;
    }

    // A refused entry leaves the queue, the counter and the mirror as they
    // were, and says why.
    void badInputIsRefused()
    {
        QFETCH(QString, button);
        QFETCH(bool, hexMode);
        QFETCH(int, bytes);
        QFETCH(QString, addr);
        QFETCH(QString, value);
        QFETCH(QString, message);

        createIdleLink();
        const qint32 counter = CcpTestAccess::counter(*m_ccp);
        const int mirrorSize = CcpTestAccess::mirrorSize(*m_ccp);
        if (button == "ccpWriteBtn")
            fillWrite(hexMode, bytes, addr, value);
        else
            fillRead(hexMode, bytes, addr);
        click(qPrintable(button));

        QCOMPARE(m_notes->messages().size(), 1);
        const Notifier::Message note = m_notes->messages().first();
        QCOMPARE(note.kind, Notifier::Warning);
        QCOMPARE(note.title, QStringLiteral("调试"));
        QCOMPARE(note.text, message);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::counter(*m_ccp), counter);
        QCOMPARE(CcpTestAccess::mirrorSize(*m_ccp), mirrorSize);
        // A refused read starts no refresh.
        child<QLineEdit>("ccpReadData")->setText("untouched");
        QTest::qWait(50);
        QCOMPARE(readField(), QStringLiteral("untouched"));
    }

    void readShowsTheMirror_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QByteArray>("memory");
        QTest::addColumn<bool>("hexMode");
        QTest::addColumn<QString>("shown");

        QTest::newRow("2 bytes, hex") << 2 << hex("1234") << true << "1234";
        QTest::newRow("2 bytes, decimal") << 2 << hex("1234") << false << "4660";
        QTest::newRow("1 byte, lower-case hex, no zero") << 1 << hex("0A") << true << "a";
        QTest::newRow("3 bytes, decimal") << 3 << hex("0000FF") << false << "255";
        QTest::newRow("4 bytes, top bit set, hex") << 4 << hex("80000001") << true << "80000001";
        QTest::newRow("4 bytes, top bit set, decimal")
            << 4 << hex("80000001") << false << "-2147483647";
        QTest::newRow("never read") << 4 << QByteArray() << true << "0";
    }

    // The read queues SHORT_UP for the address and shows what the mirror
    // holds there, big-endian.
    void readShowsTheMirror()
    {
        QFETCH(int, bytes);
        QFETCH(QByteArray, memory);
        QFETCH(bool, hexMode);
        QFETCH(QString, shown);

        createIdleLink();
        CcpTestAccess::setMirror(*m_ccp, 0x40000010, memory);
        const quint8 ctr = quint8(CcpTestAccess::counter(*m_ccp));
        fillRead(hexMode, bytes, "40000010");
        click("ccpReadBtn");

        QVERIFY(m_notes->messages().isEmpty());
        QCOMPARE(hexList(CcpTestAccess::queuedCros(*m_ccp)),
                 hexList({shortUp(ctr, bytes, 0x40000010)}));
        // The refresh timer shows the value without any help.
        QTRY_COMPARE(readField(), shown);
    }

    // For 50 ticks after a read the field follows the mirror, then it stays.
    void refreshLastsFiftyTicks()
    {
        createIdleLink();
        fillRead(true, 2, "40000200");
        click("ccpReadBtn");
        // Driven tick by tick: no event loop runs until the 50th.
        for (int i = 1; i <= 50; ++i) {
            CcpTestAccess::setMirror(*m_ccp, 0x40000200,
                                     QByteArray(1, char(0)) + QByteArray(1, char(i)));
            tick();
            QCOMPARE(readField(), QString::number(i, 16));
        }
        CcpTestAccess::setMirror(*m_ccp, 0x40000200, hex("FFFF"));
        QTest::qWait(150);
        QCOMPARE(readField(), QStringLiteral("32"));

        // A new read gives another 50 ticks, and the fields are read anew on
        // each: the hex box now unchecked.
        click("ccpReadBtn");
        child<QCheckBox>("ccpReadHexCon")->setChecked(false);
        QTRY_COMPARE(readField(), QStringLiteral("65535"));
    }

    // Outside the RAM window nothing is queued; the field shows the mirror.
    void readOutsideTheRamWindow()
    {
        createIdleLink();
        CcpTestAccess::setMirror(*m_ccp, 0x20, hex("BEEF"));
        fillRead(true, 2, "20");
        click("ccpReadBtn");
        QVERIFY(m_notes->messages().isEmpty());
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QTRY_COMPARE(readField(), QStringLiteral("beef"));
    }

    // Against the simulated ECU: the write lands in its memory and the read
    // brings its bytes back, with the CCP messages the window promises.
    void endToEnd()
    {
        m_link = new ConnectedLink(CableSim::UsbUart, SimEcu::VarNew);
        QVERIFY2(m_link->connect(), qPrintable(m_link->errorString()));
        m_ccp = m_link->ccp();
        RecordingEcu *ecu = m_link->ecu();
        m_window = new CCPTestW(nullptr, m_ccp);

        ecu->cros.clear();
        fillWrite(true, 2, "40010000", "BEEF");
        click("ccpWriteBtn");
        QVERIFY(waitUntil([this] { return CcpTestAccess::queue(*m_ccp).isEmpty(); }, 10000));
        QCOMPARE(ecu->memory(0x40010000, 2), hex("BEEF"));
        QCOMPARE(ecu->cros.size(), 2);
        const quint8 ctr = quint8(ecu->cros.at(0).at(1));
        QCOMPARE(hexList(ecu->cros),
                 hexList({setMta(ctr, 0x40010000), dnload(ctr + 1, hex("BEEF"))}));

        ecu->cros.clear();
        ecu->setMemory(0x40010004, hex("12345678"));
        fillRead(true, 4, "40010004");
        click("ccpReadBtn");
        waitUntil([this] { return readField() == QLatin1String("12345678"); }, 5000);
        QCOMPARE(readField(), QStringLiteral("12345678"));
        QCOMPARE(ecu->cros.size(), 1);
        QCOMPARE(ecu->cros.at(0).toHex(' '),
                 shortUp(quint8(ecu->cros.at(0).at(1)), 4, 0x40010004).toHex(' '));
    }
};

QTEST_MAIN(TestCcpTestW)
#include "tst_ccptestw.moc"
