// The serial link: frame writers, the CRC, the stream splitter, the search by
// port description, hand-chosen ports, port state announcements and serial
// errors. Ports are pseudo-terminals listed through GASECU_PORTS; the
// machine's own ports are left out. Expected frames come from the wire
// format; CRCs of frames from the cable were worked out by hand.

#include "DataProcess.h"
#include "Pty.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Frames from the cable.
const char UartData[] = "B2 0C 21 FF 00 05 11 22 33 44 55 47";
const char UartStatus1[] = "B2 0C 20 01 00 00 00 00 00 00 00 49";
const char UartStatus0[] = "B2 0C 20 00 00 00 00 00 00 00 00 43";
const char UartReport[] = "B2 0C 22 00 00 00 00 00 00 00 00 39";
const char CanData[] = "B1 13 21 08 00 00 00 08 00 00 FF 00 05 11 22 33 44 55 6A";
const char CanShortData[] = "B1 05 21 08 63";
const char CanStatus1[] = "B1 05 20 01 29";
const char CanStatus0[] = "B1 05 20 00 20";

// Frames to the cable.
const char CanHandshake[] = "A1 05 12 01 44";
const char CanMode[] = "A1 05 15 01 75";
const char UartHandshake[] = "A2 0C 15 01 01 01 01 01 01 01 02 06";
const char UartMode[] = "A2 0C 15 01 01 01 01 01 01 01 01 1D";

const QByteArray Crm = QByteArray::fromHex("FF 00 05 11 22 33 44 55");
const QByteArray CanPayload = QByteArray::fromHex("08 00 00 00 08 00 00") + Crm;

// One adapter: a pseudo-terminal that collects what the link writes.
class FakeAdapter
{
public:
    explicit FakeAdapter(QString description) : m_description(std::move(description))
    {
        m_ok = m_pty.open();
        QObject::connect(&m_pty, &Pty::received, &m_pty,
                         [this](const QByteArray &bytes) { received += bytes; });
    }
    bool isOk() const { return m_ok; }
    QString path() const { return m_path.isEmpty() ? m_pty.devicePath() : m_path; }
    // How the port list names it.
    QString name() const { return path().mid(int(strlen("/dev/"))); }
    QString entry() const { return path() + QLatin1Char('=') + m_description; }
    void send(const QByteArray &bytes) { m_pty.write(bytes); }
    void unplug()
    {
        m_path = m_pty.devicePath();
        m_pty.close();
    }
    QByteArray received;

private:
    Pty m_pty;
    QString m_description;
    QString m_path;
    bool m_ok = false;
};

// GASECU_PORTS for the life of the object, with the system's ports left out.
class PortList
{
public:
    explicit PortList(const QStringList &entries)
    {
        qputenv("GASECU_PORTS", entries.join(QLatin1Char(';')).toLocal8Bit());
        DataProcess::setSystemPortsListed(false);
    }
    ~PortList()
    {
        qunsetenv("GASECU_PORTS");
        DataProcess::setSystemPortsListed(true);
    }
};

QList<QByteArray> payloads(const QSignalSpy &spy)
{
    QList<QByteArray> list;
    for (const auto &args : spy)
        list.append(args.at(0).toByteArray());
    return list;
}

} // namespace

class TestDataProcess : public QObject
{
    Q_OBJECT
private slots:
    void crc7_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("crc");
        QTest::newRow("check value") << QByteArray("123456789") << 0x75;
        QTest::newRow("usbcan handshake") << hex("A1 05 12 01") << 0x44;
        QTest::newRow("usbcan mode") << hex("A1 05 15 01") << 0x75;
        QTest::newRow("usbuart handshake") << hex("A2 0C 15 01 01 01 01 01 01 01 02") << 0x06;
        QTest::newRow("usbuart mode") << hex("A2 0C 15 01 01 01 01 01 01 01 01") << 0x1D;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void crc7()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, crc);
        QCOMPARE(int(DataProcess::crc7(bytes)), crc);
    }

    void writers_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("expected");
        const int can = DataProcess::UsbCan;
        const int uart = DataProcess::UsbUart;
        QTest::newRow("usbcan handshake") << can << "handshake" << hex(CanHandshake);
        QTest::newRow("usbcan mode") << can << "mode" << hex(CanMode);
        QTest::newRow("usbcan command")
            << can << "command" << hex("A1 13 13 00 00 00 09 00 00 08 01 05 01 00 55 55 55 55 6F");
        QTest::newRow("usbuart handshake") << uart << "handshake" << hex(UartHandshake);
        QTest::newRow("usbuart mode") << uart << "mode" << hex(UartMode);
        QTest::newRow("usbuart command")
            << uart << "command" << hex("A2 0C 13 01 05 01 00 55 55 55 55 41");
        QTest::newRow("raw bytes pass unchanged")
            << uart << "raw" << hex("A1 0C 13 01 00 01 00 00 00 00 00 58");
    }
    void writers()
    {
        QFETCH(int, variant);
        QFETCH(QString, action);
        QFETCH(QByteArray, expected);

        FakeAdapter adapter("USB Serial Port");
        QVERIFY(adapter.isOk());
        DataProcess link;
        link.setUsbCnct(variant);
        QVERIFY(link.selectPort(adapter.path()));
        if (variant == DataProcess::UsbCan) // a hand-chosen port gets the mode first
            QTRY_COMPARE(adapter.received, hex(CanMode));
        adapter.received.clear();

        if (action == "handshake")
            link.sendHandshake();
        else if (action == "mode")
            link.sendMode(1);
        else if (action == "command")
            link.sendCanData(hex("01 05 01 00 55 55 55 55"));
        else
            link.BLcanDataTransmit(expected);
        QTRY_COMPARE(adapter.received, expected);
    }

    void splitter_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QByteArray>>("delivered");
        QTest::addColumn<int>("slaveState");
        const int can = DataProcess::UsbCan;
        const int uart = DataProcess::UsbUart;
        using L = QList<QByteArray>;
        const QByteArray uartData = hex(UartData);
        const QByteArray canData = hex(CanData);
        QByteArray uartBit7 = uartData;
        uartBit7[11] = char(uartBit7[11] | 0x80);
        QByteArray canBit7 = canData;
        canBit7[18] = char(canBit7[18] | 0x80);

        QTest::newRow("usbuart frame") << uart << L {uartData} << L {Crm} << 0;
        QTest::newRow("usbuart garbage before the header")
            << uart << L {hex("00 B2 11 B2 0C") + uartData} << L {Crm} << 0;
        QTest::newRow("usbuart two frames in one chunk")
            << uart << L {uartData + hex(UartStatus1) + uartData} << L {Crm, Crm} << 1;
        QTest::newRow("usbuart frame split over chunks")
            << uart << L {uartData.left(2), uartData.mid(2, 5), uartData.mid(7)} << L {Crm} << 0;
        QTest::newRow("usbuart B2 0C 23 is no header")
            << uart << L {hex("B2 0C 23 FF 00 05 11 22 33 44 55 47") + uartData} << L {Crm} << 0;
        QTest::newRow("usbuart bad CRC")
            << uart << L {hex("B2 0C 21 FF 00 05 11 22 33 44 55 46")} << L {} << 0;
        QTest::newRow("usbuart CRC byte with bit 7 set") << uart << L {uartBit7} << L {} << 0;
        QTest::newRow("usbuart status 1") << uart << L {hex(UartStatus1)} << L {} << 1;
        QTest::newRow("usbuart status 0 leaves the state")
            << uart << L {hex(UartStatus1), hex(UartStatus0)} << L {} << 1;
        QTest::newRow("usbuart cable report ignored") << uart << L {hex(UartReport)} << L {} << 0;
        QTest::newRow("usbuart ignores usbcan frames") << uart << L {canData} << L {} << 0;

        QTest::newRow("usbcan frame") << can << L {canData} << L {CanPayload} << 0;
        QTest::newRow("usbcan garbage, then a frame over three chunks")
            << can << L {hex("55 B1 B1") + canData.left(1), canData.mid(1, 9), canData.mid(10)}
            << L {CanPayload} << 0;
        QTest::newRow("usbcan two frames in one chunk")
            << can << L {canData + canData} << L {CanPayload, CanPayload} << 0;
        QTest::newRow("usbcan length 07 is never a header")
            << can << L {hex("B1 07 21 08 00 00 00"), canData} << L {CanPayload} << 0;
        QTest::newRow("usbcan bad CRC")
            << can << L {hex("B1 13 21 08 00 00 00 08 00 00 FF 00 05 11 22 33 44 55 6B")} << L {}
            << 0;
        QTest::newRow("usbcan CRC byte with bit 7 set") << can << L {canBit7} << L {} << 0;
        QTest::newRow("usbcan short data payload dropped")
            << can << L {hex(CanShortData), canData} << L {CanPayload} << 0;
        QTest::newRow("usbcan status 1") << can << L {hex(CanStatus1)} << L {} << 1;
        QTest::newRow("usbcan long status frame")
            << can << L {hex("B1 13 20 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 60")} << L {}
            << 1;
        QTest::newRow("usbcan status 0 clears the state")
            << can << L {hex(CanStatus1) + hex(CanStatus0)} << L {} << 0;
    }
    void splitter()
    {
        QFETCH(int, variant);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QByteArray>, delivered);
        QFETCH(int, slaveState);

        DataProcess link;
        link.setUsbCnct(variant);
        QSignalSpy spy(&link, &DataProcess::revCanData);
        for (const QByteArray &chunk : chunks)
            link.processIncoming(chunk);
        QCOMPARE(payloads(spy), delivered);
        QCOMPARE(int(link.getSlaveState()), slaveState);
    }

    // A frame is delivered only once its last byte is there.
    void splitFrameWaitsForItsEnd()
    {
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbCan);
        QSignalSpy spy(&link, &DataProcess::revCanData);
        const QByteArray frame = hex(CanData);
        link.processIncoming(frame.left(frame.size() - 1));
        QCOMPARE(spy.count(), 0);
        link.processIncoming(frame.right(1));
        QCOMPARE(spy.count(), 1);
    }

    // USBCAN status 0: the link sends the mode command, then the handshake.
    void statusZeroResendsModeAndHandshake()
    {
        FakeAdapter adapter("CP2102 USB to UART Bridge Controller");
        QVERIFY(adapter.isOk());
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbCan);
        QVERIFY(link.selectPort(adapter.path()));
        QTRY_COMPARE(adapter.received, hex(CanMode));
        adapter.received.clear();
        adapter.send(hex(CanStatus1));
        QTRY_COMPARE(int(link.getSlaveState()), 1);
        adapter.send(hex(CanStatus0));
        QTRY_COMPARE(adapter.received, hex(CanMode) + hex(CanHandshake));
        QCOMPARE(int(link.getSlaveState()), 0);
    }

    // USBUART status 0 changes nothing and sends nothing.
    void usbUartStatusZeroIsIgnored()
    {
        FakeAdapter adapter("USB Serial Port");
        QVERIFY(adapter.isOk());
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbUart);
        QVERIFY(link.selectPort(adapter.path()));
        QSignalSpy spy(&link, &DataProcess::revCanData);
        adapter.send(hex(UartStatus1) + hex(UartStatus0) + hex(UartData));
        QTRY_COMPARE(spy.count(), 1); // everything before the data frame has been handled
        QCOMPARE(int(link.getSlaveState()), 1);
        link.sendHandshake(); // the first thing the adapter gets
        QTRY_COMPARE(adapter.received, hex(UartHandshake));
    }

    void rawMode_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("splitWhileRaw");
        QTest::newRow("usbuart gathers unsplit")
            << int(DataProcess::UsbUart) << hex(UartData) << Crm << false;
        QTest::newRow("usbcan splits as well")
            << int(DataProcess::UsbCan) << hex(CanData) << CanPayload << true;
    }
    void rawMode()
    {
        QFETCH(int, variant);
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, payload);
        QFETCH(bool, splitWhileRaw);

        DataProcess link;
        link.setUsbCnct(variant);
        QSignalSpy spy(&link, &DataProcess::revCanData);
        link.setRawMode(true);
        const QByteArray bytes = hex("00 11") + frame;
        link.processIncoming(bytes);
        QCOMPARE(link.rawBuffer(), bytes);
        QVERIFY(link.rawDataArrived());
        QCOMPARE(spy.count(), splitWhileRaw ? 1 : 0);

        link.rawBuffer().clear();
        link.clearRawDataArrived();
        link.setRawMode(false);
        link.processIncoming(frame);
        QVERIFY(link.rawBuffer().isEmpty());
        QVERIFY(!link.rawDataArrived());
        QCOMPARE(payloads(spy), (QList<QByteArray> {payload, payload}));
    }

    // Noise never piles up in the receive buffer, and a long unsplit stretch
    // is capped.
    void receiveBufferStaysBounded_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<int>("left");
        QTest::newRow("usbcan noise")
            << int(DataProcess::UsbCan) << false << QByteArray(20000, char(0x55)) << 0;
        QTest::newRow("usbcan noise of start bytes")
            << int(DataProcess::UsbCan) << false << QByteArray(20000, char(0xB1)) << 1;
        QTest::newRow("usbuart noise ending in a partial header")
            << int(DataProcess::UsbUart) << false << QByteArray(20000, char(0xB2)) + hex("B2 0C")
            << 2;
        QTest::newRow("usbuart raw") << int(DataProcess::UsbUart) << true
                                     << QByteArray(20000, char(0x55)) << DataProcess::MaxRxBuffer;
    }
    void receiveBufferStaysBounded()
    {
        QFETCH(int, variant);
        QFETCH(bool, raw);
        QFETCH(QByteArray, noise);
        QFETCH(int, left);

        DataProcess link;
        link.setUsbCnct(variant);
        link.setRawMode(raw);
        for (int i = 0; i < noise.size(); i += 1000)
            link.processIncoming(noise.mid(i, 1000));
        QCOMPARE(link.rxBufferSize(), left);

        link.setRawMode(false);
        QSignalSpy spy(&link, &DataProcess::revCanData);
        link.processIncoming(variant == DataProcess::UsbCan ? hex(CanData) : hex(UartData));
        QCOMPARE(spy.count(), 1);
    }

    void environmentPorts()
    {
        PortList ports({"/dev/a=First port", "", "/dev/b=desc=with=equals", "=no path", " /tmp/c ",
                        "/dev/d="});
        const QList<PortInfo> list = DataProcess::availablePorts();
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0).portName, QString("a"));
        QCOMPARE(list.at(0).description, QString("First port"));
        QCOMPARE(list.at(1).description, QString("desc=with=equals"));
        QCOMPARE(list.at(2).portName, QString("/tmp/c"));
        QCOMPARE(list.at(2).description, QString());
        QCOMPARE(list.at(3).portName, QString("d"));

        DataProcess link;
        const QMap<QString, QString> map = link.getPortMap();
        QCOMPARE(map.keys(), (QStringList {"/tmp/c", "a", "b", "d"}));
        QCOMPARE(map.value("b"), QString("desc=with=equals"));
    }

    void searchAcceptsByDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("accepted");
        const int can = DataProcess::UsbCan;
        const int uart = DataProcess::UsbUart;
        const struct
        {
            const char *description;
            bool can, uart;
        } rows[] = {
            {"CP2102 USB to UART Bridge Controller", true, true},
            {"Silicon Labs CP210x", true, true},
            {"USB-SERIAL CH340", false, true},
            {"USB Serial Port", false, true},
            {"Prolific USB-to-Serial Comm Port", false, true},
            {"cp2102 usb to uart bridge", false, false},
            {"usb-serial ch340", false, false},
            {"", false, false},
        };
        for (const auto &row : rows) {
            QTest::addRow("usbcan: %s", row.description) << row.description << can << row.can;
            QTest::addRow("usbuart: %s", row.description) << row.description << uart << row.uart;
        }
    }
    void searchAcceptsByDescription()
    {
        QFETCH(QString, description);
        QFETCH(int, variant);
        QFETCH(bool, accepted);

        FakeAdapter adapter(description);
        QVERIFY(adapter.isOk());
        PortList ports({adapter.entry()});
        DataProcess link;
        link.setUsbCnct(variant);
        link.startSearch();
        link.devSearch();
        QCOMPARE(link.isOpen(), accepted);
        if (!accepted)
            return;
        QCOMPARE(link.getSerialPort()->portName(), adapter.name());
        QCOMPARE(link.getSerialPort()->baudRate(),
                 variant == DataProcess::UsbCan ? 923076 : 115200);
        QVERIFY(link.portOpened());
        // USBCAN opens with the handshake, USBUART with the mode command.
        QTRY_COMPARE(adapter.received,
                     variant == DataProcess::UsbCan ? hex(CanHandshake) : hex(UartMode));
    }

    void searchOrder_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("chosen");
        QTest::newRow("usbcan") << int(DataProcess::UsbCan) << 2;
        QTest::newRow("usbuart") << int(DataProcess::UsbUart) << 1;
    }
    void searchOrder()
    {
        QFETCH(int, variant);
        QFETCH(int, chosen);

        std::unique_ptr<FakeAdapter> adapters[] = {
            std::make_unique<FakeAdapter>("cp2102 usb to uart bridge"),
            std::make_unique<FakeAdapter>("USB-SERIAL CH340"),
            std::make_unique<FakeAdapter>("CP2102 USB to UART Bridge Controller"),
        };
        QStringList entries {"/nonexistent/ttyS9=Communications Port"};
        for (const auto &adapter : adapters) {
            QVERIFY(adapter->isOk());
            entries << adapter->entry();
        }
        PortList ports(entries);
        DataProcess link;
        link.setUsbCnct(variant);
        link.startSearch();
        for (int i = 0; i < 4 && !link.isOpen(); ++i)
            link.devSearch();
        QVERIFY(link.isOpen());
        QCOMPARE(link.getSerialPort()->portName(), adapters[chosen]->name());
        QTRY_VERIFY(!adapters[chosen]->received.isEmpty());
        for (int i = 0; i < 3; ++i) {
            if (i != chosen)
                QVERIFY(adapters[i]->received.isEmpty());
        }
    }

    void searchStops_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("withPorts");
        QTest::newRow("usbcan, empty list") << int(DataProcess::UsbCan) << false;
        QTest::newRow("usbuart, empty list") << int(DataProcess::UsbUart) << false;
        QTest::newRow("usbcan, nothing accepted") << int(DataProcess::UsbCan) << true;
        QTest::newRow("usbuart, nothing accepted") << int(DataProcess::UsbUart) << true;
    }
    void searchStops()
    {
        QFETCH(int, variant);
        QFETCH(bool, withPorts);
        PortList ports(withPorts ? QStringList {"/dev/x=Communications Port", "/dev/y=Modem"}
                                 : QStringList {});
        DataProcess link;
        link.setUsbCnct(variant);
        link.startSearch();
        QVERIFY(link.isSearching());
        for (int i = 0; i < 3; ++i)
            link.devSearch();
        QVERIFY(!link.isSearching());
        QVERIFY(!link.isOpen());
        // The next search starts over from the first port.
        link.startSearch();
        QVERIFY(link.isSearching());
    }

    // The USBUART search moves on to the next port after seven opens of one
    // that never answers.
    void usbUartMovesOnAfterSevenOpens()
    {
        FakeAdapter first("USB Serial Port");
        FakeAdapter second("USB Serial Port");
        QVERIFY(first.isOk() && second.isOk());
        PortList ports({first.entry(), second.entry()});
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbUart);
        link.startSearch();
        for (int i = 1; i <= 7; ++i) {
            link.devSearch();
            QTRY_COMPARE(first.received.size(), 12 * i); // one mode command per open
        }
        link.devSearch();
        QCOMPARE(link.getSerialPort()->portName(), second.name());
        QTRY_COMPARE(second.received, hex(UartMode));
        QCOMPARE(first.received.size(), 12 * 7);
    }

    // Once the cable has answered, the search stops.
    void searchStopsOnceTheCableAnswered()
    {
        FakeAdapter adapter("CP2102 USB to UART Bridge Controller");
        QVERIFY(adapter.isOk());
        PortList ports({adapter.entry()});
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbCan);
        link.startSearch();
        link.devSearch();
        adapter.send(hex(CanStatus1));
        QTRY_COMPARE(int(link.getSlaveState()), 1);
        link.devSearch();
        QVERIFY(!link.isSearching());
        QVERIFY(link.isOpen());
    }

    // A port chosen by hand is the only one the search opens, whatever its
    // description says; no choice gives the search its whole list again,
    // from the top.
    void chosenPortAlone_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("usbcan") << int(DataProcess::UsbCan);
        QTest::newRow("usbuart") << int(DataProcess::UsbUart);
    }
    void chosenPortAlone()
    {
        QFETCH(int, variant);
        FakeAdapter fitting("CP2102 USB to UART Bridge Controller");
        FakeAdapter chosen("Bluetooth serial link");
        QVERIFY(fitting.isOk() && chosen.isOk());
        PortList ports({fitting.entry(), chosen.entry()});
        DataProcess link;
        link.setUsbCnct(variant);
        link.setChosenPort(chosen.name());
        QCOMPARE(link.chosenPort(), chosen.name());
        link.startSearch();
        // More steps than the USBUART search takes before it moves on.
        for (int i = 0; i < 10; ++i)
            link.devSearch();
        QVERIFY(link.isOpen());
        QCOMPARE(link.getSerialPort()->portName(), chosen.name());
        QCOMPARE(link.getSerialPort()->baudRate(),
                 variant == DataProcess::UsbCan ? 923076 : 115200);
        QTRY_VERIFY(!chosen.received.isEmpty());
        QTest::qWait(50);
        QVERIFY(fitting.received.isEmpty());

        link.setChosenPort(QString());
        QVERIFY(link.chosenPort().isEmpty());
        link.startSearch();
        link.devSearch();
        QCOMPARE(link.getSerialPort()->portName(), fitting.name());
        QTRY_VERIFY(!fitting.received.isEmpty());
    }

    // The search stopped stays stopped until it is started again.
    void stopSearch()
    {
        FakeAdapter adapter("CP2102 USB to UART Bridge Controller");
        QVERIFY(adapter.isOk());
        PortList ports({adapter.entry()});
        DataProcess link;
        link.startSearch();
        link.devSearch(); // opens, handshakes and starts the handshake timer
        QTRY_COMPARE(adapter.received, hex(CanHandshake));
        link.stopSearch();
        link.closePort();
        QVERIFY(!link.isSearching());
        QTest::qWait(700); // three handshake periods, three search periods
        QVERIFY(!link.isOpen());
        QCOMPARE(adapter.received, hex(CanHandshake));
    }

    void handChosenPort_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QByteArray>("opening");
        QTest::newRow("usbcan, CP210 adapter")
            << int(DataProcess::UsbCan) << "CP2102 USB to UART Bridge Controller" << 923076
            << hex(CanMode);
        QTest::newRow("usbcan, other adapter")
            << int(DataProcess::UsbCan) << "USB Serial Port" << 115200 << hex(CanMode);
        QTest::newRow("usbuart, CP210 adapter")
            << int(DataProcess::UsbUart) << "CP2102 USB to UART Bridge Controller" << 923076
            << QByteArray();
        QTest::newRow("usbuart, other adapter")
            << int(DataProcess::UsbUart) << "USB-SERIAL CH340" << 115200 << QByteArray();
    }
    void handChosenPort()
    {
        QFETCH(int, variant);
        QFETCH(QString, description);
        QFETCH(int, baud);
        QFETCH(QByteArray, opening);

        FakeAdapter current("USB Serial Port");
        FakeAdapter chosen(description);
        QVERIFY(current.isOk() && chosen.isOk());
        PortList ports({current.entry(), chosen.entry()});
        DataProcess link;
        link.setUsbCnct(variant);
        link.getPortMap(); // as the port menu does
        QVERIFY(link.selectPort(current.path()));

        // Another port is open: the chosen one replaces it.
        QVERIFY(link.selectPort(chosen.name()));
        QVERIFY(link.isOpen());
        QCOMPARE(link.getSerialPort()->portName(), chosen.name());
        QCOMPARE(link.getSerialPort()->baudRate(), baud);
        link.sendHandshake();
        const QByteArray handshake
            = hex(variant == DataProcess::UsbCan ? CanHandshake : UartHandshake);
        QTRY_COMPARE(chosen.received, opening + handshake);
    }

    void handChosenPortMissing()
    {
        FakeAdapter current("USB Serial Port");
        QVERIFY(current.isOk());
        PortList ports({current.entry()});
        DataProcess link;
        QVERIFY(link.selectPort(current.path()));
        QSignalSpy changed(&link, &DataProcess::portChanged);
        QVERIFY(!link.selectPort("/nonexistent/ttyUSB7"));
        QVERIFY(!link.isOpen());
        QCOMPARE(changed.count(), 1);
    }

    // portChanged follows every change of the open state, and only changes.
    void portChangedOnEveryChange_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("usbcan") << int(DataProcess::UsbCan);
        QTest::newRow("usbuart") << int(DataProcess::UsbUart);
    }
    void portChangedOnEveryChange()
    {
        QFETCH(int, variant);
        FakeAdapter adapter("CP2102 USB to UART Bridge Controller");
        QVERIFY(adapter.isOk());
        PortList ports({adapter.entry()});
        DataProcess link;
        link.setUsbCnct(variant);
        QSignalSpy changed(&link, &DataProcess::portChanged);

        link.startSearch();
        link.devSearch(); // opened by the search
        QCOMPARE(changed.count(), 1);
        link.devSearch(); // closed and reopened within the step: no change
        QCOMPARE(changed.count(), 1);
        link.closePort();
        QCOMPARE(changed.count(), 2);
        link.closePort();
        QCOMPARE(changed.count(), 2);
        QVERIFY(link.selectPort(adapter.path()));
        QCOMPARE(changed.count(), 3);
        adapter.unplug();
        QTRY_VERIFY(!link.isOpen());
        QCOMPARE(changed.count(), 4);
    }

    // Another port opened in place of the one before is announced too.
    void portChangedOnAnotherPort()
    {
        FakeAdapter first("USB Serial Port");
        FakeAdapter second("USB Serial Port");
        QVERIFY(first.isOk() && second.isOk());
        PortList ports({first.entry(), second.entry()});
        DataProcess link;
        link.getPortMap();
        QSignalSpy changed(&link, &DataProcess::portChanged);
        QVERIFY(link.selectPort(first.path()));
        QCOMPARE(changed.count(), 1);
        QVERIFY(link.selectPort(second.name()));
        QCOMPARE(changed.count(), 2);
        QVERIFY(link.selectPort(second.name()));
        QCOMPARE(changed.count(), 2);
    }

    // Unplugging the adapter closes the port, clears the handshake and the
    // port's error; with USBUART a new search starts at once.
    void unplug_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("searching");
        QTest::newRow("usbcan") << int(DataProcess::UsbCan) << hex(CanStatus1) << false;
        QTest::newRow("usbuart") << int(DataProcess::UsbUart) << hex(UartStatus1) << true;
    }
    void unplug()
    {
        QFETCH(int, variant);
        QFETCH(QByteArray, status);
        QFETCH(bool, searching);

        FakeAdapter adapter("CP2102 USB to UART Bridge Controller");
        QVERIFY(adapter.isOk());
        PortList ports({adapter.entry()});
        DataProcess link;
        link.setUsbCnct(variant);
        QVERIFY(link.selectPort(adapter.path()));
        adapter.send(status);
        QTRY_COMPARE(int(link.getSlaveState()), 1);

        adapter.unplug();
        QTRY_VERIFY(!link.isOpen());
        QCOMPARE(int(link.getSlaveState()), 0);
        QCOMPARE(link.getSerialPort()->error(), QSerialPort::NoError);
        QCOMPARE(link.isSearching(), searching);
    }

    void serialErrors_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("lineGone");
        QTest::newRow("device not found") << int(QSerialPort::DeviceNotFoundError) << true;
        QTest::newRow("resource") << int(QSerialPort::ResourceError) << true;
        QTest::newRow("read") << int(QSerialPort::ReadError) << true;
        QTest::newRow("parity") << int(QSerialPort::ParityError) << false;
        QTest::newRow("framing") << int(QSerialPort::FramingError) << false;
        QTest::newRow("write") << int(QSerialPort::WriteError) << false;
        QTest::newRow("timeout") << int(QSerialPort::TimeoutError) << false;
        QTest::newRow("unknown") << int(QSerialPort::UnknownError) << false;
    }
    void serialErrors()
    {
        QFETCH(int, error);
        QFETCH(bool, lineGone);

        FakeAdapter adapter("CP2102 USB to UART Bridge Controller");
        QVERIFY(adapter.isOk());
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbCan);
        QVERIFY(link.selectPort(adapter.path()));
        adapter.send(hex(CanStatus1));
        QTRY_COMPARE(int(link.getSlaveState()), 1);

        link.serialError(QSerialPort::SerialPortError(error));
        QCOMPARE(link.isOpen(), !lineGone);
        QCOMPARE(int(link.getSlaveState()), lineGone ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestDataProcess)
#include "tst_dataprocess.moc"
