// The serial link end to end: DataProcess with the real QSerialPort finds the
// simulated cable through GASECU_PORTS, shakes hands with it in each framing,
// passes CCP messages through it and notices when the line drops.

#include "DataProcess.h"
#include "EcuPeer.h"
#include "EcusimFixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Answers every command positively, echoing its counter.
class EchoEcu : public EcuPeer
{
public:
    void receiveCro(const QByteArray &cro) override
    {
        emit answer(QByteArray::fromHex("FF00") + cro.mid(1, 1)
                    + QByteArray::fromHex("0A0B0C0D0E"));
    }
};

} // namespace

class TestDataProcessE2e : public QObject
{
    Q_OBJECT
private slots:
    // The executable, found by the search: USBCAN opens with the handshake,
    // the fresh cable answers status 0, the link sends the mode command and
    // the handshake again, and the cable answers status 1. USBUART opens with
    // the mode command, which the cable answers with status 1.
    void handshake_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("exchange");
        QTest::newRow("usbcan") << "usbcan" << int(DataProcess::UsbCan)
                                << QStringList {"rx A1 05 12 01 44", "tx B1 05 20 00 20",
                                                "rx A1 05 15 01 75", "rx A1 05 12 01 44",
                                                "tx B1 05 20 01 29"};
        QTest::newRow("usbuart") << "usbuart" << int(DataProcess::UsbUart)
                                 << QStringList {"rx A2 0C 15 01 01 01 01 01 01 01 01 1D",
                                                 "tx B2 0C 20 01 00 00 00 00 00 00 00 49"};
    }
    void handshake()
    {
        QFETCH(QString, cable);
        QFETCH(int, variant);
        QFETCH(QStringList, exchange);

        EcusimFixture sim;
        QVERIFY2(sim.start({"--cable", cable}), qPrintable(sim.errorString()));
        DataProcess link;
        QSignalSpy changed(&link, &DataProcess::portChanged);
        link.setUsbCnct(variant);
        link.startSearch();
        QTRY_COMPARE_WITH_TIMEOUT(int(link.getSlaveState()), int(DataProcess::SlaveRunState),
                                  10000);
        QVERIFY(link.isOpen());
        QCOMPARE(link.getSerialPort()->portName(), sim.portName());
        QVERIFY(link.portOpened());
        QVERIFY(changed.count() >= 1);
        QTRY_VERIFY_WITH_TIMEOUT(!link.isSearching(), 5000);

        // The first exchange on the line, in order.
        QVERIFY(sim.waitForLog(exchange.last()));
        QCOMPARE(sim.logLines().mid(0, exchange.size()), exchange);
    }

    // A CCP command goes through the cable to the ECU and its answer comes
    // back as revCanData, in the layout of each framing.
    void ccpRoundTrip_data()
    {
        QTest::addColumn<int>("cable");
        QTest::addColumn<QByteArray>("payload");
        const QByteArray crm = QByteArray::fromHex("FF 00 07 0A 0B 0C 0D 0E");
        QTest::newRow("usbcan") << int(CableSim::UsbCan)
                                << QByteArray::fromHex("08 00 00 00 08 00 00") + crm;
        QTest::newRow("usbuart") << int(CableSim::UsbUart) << crm;
    }
    void ccpRoundTrip()
    {
        QFETCH(int, cable);
        QFETCH(QByteArray, payload);

        EcusimFixture sim;
        QVERIFY2(sim.startInProcess(CableSim::Cable(cable), new EchoEcu),
                 qPrintable(sim.errorString()));
        DataProcess link;
        link.setUsbCnct(cable == CableSim::UsbCan ? DataProcess::UsbCan : DataProcess::UsbUart);
        link.startSearch();
        QTRY_COMPARE_WITH_TIMEOUT(int(link.getSlaveState()), 1, 10000);

        QSignalSpy answers(&link, &DataProcess::revCanData);
        link.sendCanData(QByteArray::fromHex("01 07 01 00 55 55 55 55"));
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(answers.first().first().toByteArray(), payload);
    }

    // The adapter is unplugged: the port closes, the handshake is forgotten
    // and the port menu hears of it.
    void lineDrops_data()
    {
        QTest::addColumn<int>("cable");
        QTest::newRow("usbcan") << int(CableSim::UsbCan);
        QTest::newRow("usbuart") << int(CableSim::UsbUart);
    }
    void lineDrops()
    {
        QFETCH(int, cable);
        EcusimFixture sim;
        QVERIFY2(sim.startInProcess(CableSim::Cable(cable)), qPrintable(sim.errorString()));
        DataProcess link;
        link.setUsbCnct(cable == CableSim::UsbCan ? DataProcess::UsbCan : DataProcess::UsbUart);
        link.startSearch();
        QTRY_COMPARE_WITH_TIMEOUT(int(link.getSlaveState()), 1, 10000);
        QTRY_VERIFY(!link.isSearching());

        QSignalSpy changed(&link, &DataProcess::portChanged);
        sim.cable()->dropLine();
        QTRY_VERIFY(!link.isOpen());
        QCOMPARE(int(link.getSlaveState()), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(link.getSerialPort()->error(), QSerialPort::NoError);
    }

    // The executable drops the line on its own after a number of frames.
    void executableDropsTheLine()
    {
        EcusimFixture sim;
        QVERIFY2(sim.start({"--cable", "usbuart", "--drop-line-after", "1"}),
                 qPrintable(sim.errorString()));
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbUart);
        QVERIFY(link.selectPort(sim.portName()));
        link.sendMode(1);
        QTRY_VERIFY_WITH_TIMEOUT(!link.isOpen(), 10000);
        QCOMPARE(sim.logLines(),
                 QStringList({"rx A2 0C 15 01 01 01 01 01 01 01 01 1D",
                              "tx B2 0C 20 01 00 00 00 00 00 00 00 49"}));
    }

    // A cable whose every frame has a wrong CRC is never taken as answered.
    void badCrcNeverCompletesTheHandshake()
    {
        EcusimFixture sim;
        QVERIFY2(sim.start({"--cable", "usbcan", "--bad-crc-every", "1"}),
                 qPrintable(sim.errorString()));
        DataProcess link;
        link.setUsbCnct(DataProcess::UsbCan);
        link.startSearch();
        // Each handshake is answered, with a CRC one off.
        QVERIFY(sim.waitForLog("tx B1 05 20 00 21"));
        QTest::qWait(1000);
        QCOMPARE(int(link.getSlaveState()), 0);
        QVERIFY(!sim.logLines().contains("rx A1 05 15 01 75"));
    }
};

QTEST_GUILESS_MAIN(TestDataProcessE2e)
#include "tst_dataprocess_e2e.moc"
