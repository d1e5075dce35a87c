// The port search reads the system's list of serial ports through PortWatch:
// asked for seldom while no cable is there, yet a cable plugged in is found
// within a second and a port gone from the list is never opened.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "EcusimFixture.h"
#include "PortWatch.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>

namespace {

// The system's list as a test sets it, counting how often it is asked for.
class FakeSystemPorts
{
public:
    FakeSystemPorts()
    {
        PortWatch::setLister([this] {
            ++m_asked;
            QMutexLocker lock(&m_mutex);
            return m_ports;
        });
    }
    ~FakeSystemPorts() { PortWatch::setLister({}); }
    void set(const QList<PortInfo> &ports)
    {
        QMutexLocker lock(&m_mutex);
        m_ports = ports;
    }
    int asked() const { return m_asked; }

private:
    QMutex m_mutex;
    QList<PortInfo> m_ports;
    std::atomic<int> m_asked {0};
};

// Whether watches built meanwhile listen for hot-plug messages.
class HotPlugWatched
{
public:
    explicit HotPlugWatched(bool on) { PortWatch::setHotPlugWatched(on); }
    ~HotPlugWatched() { PortWatch::setHotPlugWatched(true); }
};

QByteArray fields(const QList<QByteArray> &list)
{
    QByteArray bytes;
    for (const QByteArray &field : list)
        bytes += field + '\0';
    return bytes;
}

} // namespace

class TestPortWatch : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        CcpTestAccess::resetRunCounters();
        // Only the ports a test lists: none from the environment.
        qputenv("GASECU_PORTS", QByteArray());
    }
    void cleanup() { qunsetenv("GASECU_PORTS"); }

    void serialDeviceMessages_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("serial");
        const QByteArray kernelAdd = fields(
            {"add@/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0",
             "ACTION=add", "DEVPATH=/devices/pci0000:00/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0",
             "SUBSYSTEM=tty", "MAJOR=188", "MINOR=0", "DEVNAME=ttyUSB0", "SEQNUM=4711"});
        QTest::newRow("kernel, tty added") << kernelAdd << true;
        QTest::newRow("kernel, usb-serial removed")
            << fields({"remove@/devices/usb1/1-2/1-2:1.0/ttyUSB0", "ACTION=remove",
                       "SUBSYSTEM=usb-serial", "SEQNUM=4712"})
            << true;
        // udev's header: a magic, then binary offsets, then the same fields.
        static const char udevHeader[] = "libudev\0\xfe\xed\xca\xfe\x28\x00\x00\x00\x28\x00\x00\x00";
        QByteArray udev(udevHeader, int(sizeof udevHeader) - 1);
        udev += fields({"ACTION=add", "DEVNAME=/dev/ttyACM0", "SUBSYSTEM=tty",
                        "ID_MODEL_FROM_DATABASE=CP2102 USB to UART Bridge Controller"});
        QTest::newRow("udev, tty added") << udev << true;
        QTest::newRow("usb device, no serial port") << fields(
            {"add@/devices/usb1/1-3", "ACTION=add", "SUBSYSTEM=usb", "DEVTYPE=usb_device"})
                                                    << false;
        QTest::newRow("a longer subsystem name")
            << fields({"add@/devices/x", "ACTION=add", "SUBSYSTEM=tty_extra"}) << false;
        QTest::newRow("the name inside another field")
            << fields({"change@/devices/x", "ACTION=change", "NOTE=SUBSYSTEM=tty"}) << false;
        QTest::newRow("cut off before the field ends")
            << QByteArray("add@/devices/x\0SUBSYSTEM=tt", 27) << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void serialDeviceMessages()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, serial);
        QCOMPARE(PortWatch::isSerialDeviceMessage(message), serial);
    }

    // Searching with no cable asks the system about twice a second without
    // hot-plug messages, and once in SlowRefreshMs with them; a message asks
    // again at once (within FreshForMs of the last time).
    void searchWithoutCableAsksSeldom_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("watched");
        QTest::newRow("usbcan, no hot-plug messages") << int(DataProcess::UsbCan) << false;
        QTest::newRow("usbuart, no hot-plug messages") << int(DataProcess::UsbUart) << false;
        QTest::newRow("usbcan, hot-plug messages") << int(DataProcess::UsbCan) << true;
        QTest::newRow("usbuart, hot-plug messages") << int(DataProcess::UsbUart) << true;
    }
    void searchWithoutCableAsksSeldom()
    {
        QFETCH(int, variant);
        QFETCH(bool, watched);
        TempAppDir dir;
        QVERIFY(dir.writeFile("AppSysSet/interFace.ini",
                              variant == DataProcess::UsbCan ? "[General]\nUSBCNCT=1\n"
                                                             : "[General]\nUSBCNCT=0\n"));
        FakeSystemPorts system;
        HotPlugWatched hotPlug(watched);
        CCPAgreement ccp;
        ccp.dataProcess()->setUsbCnct(variant);
        PortWatch *watch = ccp.dataProcess()->portWatch();
        if (watched && !watch->watchesHotPlug())
            QSKIP("this system delivers no hot-plug messages (no netlink socket)");

        QElapsedTimer clock;
        clock.start();
        QTest::qWait(2000);
        const double seconds = double(clock.elapsed()) / 1000;
        const int expected = watched ? 1 : int(seconds * 1000 / PortWatch::FreshForMs) + 1;
        QVERIFY2(system.asked() <= expected,
                 qPrintable(QStringLiteral("asked %1 times in %2 s, expected at most %3")
                                .arg(system.asked())
                                .arg(seconds)
                                .arg(expected)));
        QVERIFY2(system.asked() >= 1, "the search never looked at the system's ports");
        if (watched) {
            const int before = system.asked();
            watch->hotPlugNotice();
            QTRY_VERIFY_WITH_TIMEOUT(system.asked() > before, PortWatch::FreshForMs + 300);
        }
    }

    // A cable plugged in while the program searches is found (the cable has
    // answered the handshake) within a second, in both framings, with and
    // without the system's hot-plug message.
    void cableAppearsFoundWithinASecond_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<bool>("watched");
        QTest::newRow("usbcan, no hot-plug messages") << "usbcan" << false;
        QTest::newRow("usbuart, no hot-plug messages") << "usbuart" << false;
        QTest::newRow("usbcan, hot-plug message") << "usbcan" << true;
        QTest::newRow("usbuart, hot-plug message") << "usbuart" << true;
    }
    void cableAppearsFoundWithinASecond()
    {
        QFETCH(QString, cable);
        QFETCH(bool, watched);
        TempAppDir dir;
        QVERIFY(
            dir.writeFile("AppSysSet/interFace.ini",
                          cable == "usbcan" ? "[General]\nUSBCNCT=1\n" : "[General]\nUSBCNCT=0\n"));
        EcusimFixture sim;
        QVERIFY2(sim.startInProcess(cable == "usbcan" ? CableSim::UsbCan : CableSim::UsbUart),
                 qPrintable(sim.errorString()));
        // The cable is the system's port; GASECU_PORTS stays empty.
        qputenv("GASECU_PORTS", QByteArray());
        FakeSystemPorts system;
        HotPlugWatched hotPlug(watched);
        CCPAgreement ccp;
        DataProcess *link = ccp.dataProcess();
        if (watched && !link->portWatch()->watchesHotPlug())
            QSKIP("this system delivers no hot-plug messages (no netlink socket)");
        // Searching for a while with nothing there, so the list was read.
        QTest::qWait(1200);
        QVERIFY(system.asked() >= 1);
        QVERIFY(!link->isOpen());

        QElapsedTimer clock;
        clock.start();
        system.set({{sim.portName(), QString::fromLatin1(EcusimFixture::Description)}});
        if (watched)
            link->portWatch()->hotPlugNotice();
        QTRY_VERIFY_WITH_TIMEOUT(link->getSlaveState() == DataProcess::SlaveRunState, 3000);
        QVERIFY2(
            clock.elapsed() <= 1000,
            qPrintable(QStringLiteral("the cable was found after %1 ms").arg(clock.elapsed())));
        QCOMPARE(link->getSerialPort()->portName(), sim.portName());
    }

    // A port that left the system's list is not opened, even when the search
    // still holds the list from before: the list is looked at again before
    // a port is opened unless it is fresh, or at once after a hot-plug
    // message. A listed port whose device is gone is not opened either.
    void vanishedPortNotOpened_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("notice");
        QTest::newRow("usbcan, list older than fresh") << int(DataProcess::UsbCan) << false;
        QTest::newRow("usbuart, list older than fresh") << int(DataProcess::UsbUart) << false;
        QTest::newRow("usbcan, hot-plug message") << int(DataProcess::UsbCan) << true;
        QTest::newRow("usbuart, hot-plug message") << int(DataProcess::UsbUart) << true;
    }
    void vanishedPortNotOpened()
    {
        QFETCH(int, variant);
        QFETCH(bool, notice);
        EcusimFixture sim;
        QVERIFY2(sim.startInProcess(variant == DataProcess::UsbCan ? CableSim::UsbCan
                                                                   : CableSim::UsbUart),
                 qPrintable(sim.errorString()));
        qputenv("GASECU_PORTS", QByteArray());
        FakeSystemPorts system;
        HotPlugWatched hotPlug(false);
        DataProcess link;
        link.setUsbCnct(variant);
        system.set({{sim.portName(), QString::fromLatin1(EcusimFixture::Description)}});
        // The search takes the list with the cable on it ...
        link.startSearch();
        link.stopSearch();
        QCOMPARE(link.isOpen(), false);
        // ... and the cable leaves the system's list (its device still
        // opens: only the list tells it is gone).
        system.set({});
        if (notice)
            link.portWatch()->hotPlugNotice();
        else
            QTest::qWait(PortWatch::FreshForMs + 50);
        for (int step = 0; step < 5; ++step)
            link.devSearch();
        QVERIFY(!link.isOpen());
        QVERIFY(!link.portOpened());
        QTest::qWait(100);
        QVERIFY2(sim.logLines().isEmpty(),
                 qPrintable(QStringLiteral("the cable got: %1").arg(sim.logLines().join("; "))));
    }

    void listedPortWithoutDeviceNotOpened()
    {
        FakeSystemPorts system;
        HotPlugWatched hotPlug(false);
        QTemporaryDir dir;
        const QString gone = dir.path() + QStringLiteral("/ttyGONE0");
        system.set({{gone, QStringLiteral("CP2102 USB to UART Bridge Controller")}});
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbCan);
        const int before = system.asked();
        link.startSearch();
        link.devSearch();
        QVERIFY(!link.isOpen());
        QVERIFY(!link.portOpened());
        // The device missing makes the next look ask the system again.
        link.devSearch();
        QVERIFY(system.asked() > before + 1);
        link.stopSearch();
    }
};

QTEST_MAIN(TestPortWatch)
#include "tst_portwatch.moc"
