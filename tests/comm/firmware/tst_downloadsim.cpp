// The simulated bootloader of ecusim, checked against the bootloader's wire
// format: frames as the cable carries them, and the commands one by one.

#include "CableSim.h"
#include "SimBootloader.h"
#include "SimEcu.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray cro(const char *text)
{
    const QByteArray b = hex(text);
    return b + QByteArray(8 - b.size(), '\0');
}

const char Rule[] = "xor:0x5A5AA5A5 rol:7 add:0x1234 lfsr-left:8:0x04C11DB7";
const char Marker[] = "A55A0FF0C33C9669";

// An active bootloader with the test rule and seed 0x1A2B3C4D, whose key is
// 0x3F3CD428.
struct Boot
{
    Boot()
    {
        boot.setRule(QLatin1String(Rule), QLatin1String(Marker));
        boot.setSeed(0x1A2B3C4D);
        boot.restartIntoBootloader();
    }
    // The answer to one command (empty when none came).
    QByteArray send(const QByteArray &command)
    {
        QSignalSpy spy(&boot, &EcuPeer::answer);
        boot.receiveCro(command);
        return spy.isEmpty() ? QByteArray() : spy.first().first().toByteArray();
    }
    void unlock()
    {
        send(cro("01000100"));
        send(cro("120140000000 8000"));
        send(cro("13023F3CD428"));
    }
    SimBootloader boot;
};

} // namespace

class TestDownloadSim : public QObject
{
    Q_OBJECT

private slots:
    void framing_data();
    void framing();
    void asleepUntilTheResetWrite();
    void access_data();
    void access();
    void eraseProgramAndEndMarker();
    void wrongEndMarkerRefused();
    void faults();
};

void TestDownloadSim::framing_data()
{
    QTest::addColumn<int>("cable");
    QTest::addColumn<QList<QByteArray>>("fromTool");
    QTest::addColumn<QList<QByteArray>>("toTool");
    // CONNECT, then GET_SEED; the bootloader's seed is 0x12345678. The CAN
    // cable wraps the command for identifier 0x6E8; the UART cable reports
    // the command passed on before the answer.
    QTest::newRow("usbcan")
        << int(CableSim::UsbCan)
        << QList<QByteArray> {hex("A1131300 0006E8 0000 08 0100010000000000 3E"),
                              hex("A1131300 0006E8 0000 08 1201400000008000 77")}
        << QList<QByteArray> {hex("B1132108 000006E9 0000 FF00000000000000 02"),
                              hex("B1132108 000006E9 0000 FF00010112345678 0A")};
    QTest::newRow("usbuart") << int(CableSim::UsbUart)
                             << QList<QByteArray> {hex("A10C13 0100010000000000 58"),
                                                   hex("A10C13 1201400000008000 11")}
                             << QList<QByteArray> {hex("B10C22 0100000000000000 02"),
                                                   hex("B10C21 FF00000000000000 25"),
                                                   hex("B10C22 0100000000000000 02"),
                                                   hex("B10C21 FF00010112345678 2D")};
}

void TestDownloadSim::framing()
{
    QFETCH(int, cable);
    QFETCH(QList<QByteArray>, fromTool);
    QFETCH(QList<QByteArray>, toTool);
    CableSim sim {CableSim::Cable(cable)};
    SimBootloader boot;
    boot.setSeed(0x12345678);
    boot.restartIntoBootloader();
    sim.setBootloaderPeer(&boot);
    QSignalSpy sent(&sim, &CableSim::transmit);
    // In one piece and split in two: the cable reassembles frames.
    sim.receiveBytes(fromTool.at(0));
    sim.receiveBytes(fromTool.at(1).left(5));
    sim.receiveBytes(fromTool.at(1).mid(5));
    QList<QByteArray> frames;
    for (const QList<QVariant> &s : sent)
        frames.append(s.first().toByteArray());
    QCOMPARE(frames, toTool);
}

void TestDownloadSim::asleepUntilTheResetWrite()
{
    CableSim sim(CableSim::UsbUart);
    SimEcu ecu;
    SimBootloader boot;
    sim.setPeer(&ecu);
    sim.setBootloaderPeer(&boot);
    boot.watch(&ecu);
    QSignalSpy sent(&sim, &CableSim::transmit);
    const QByteArray connect = hex("A10C13 0100010000000000 58");
    const QByteArray report = hex("B10C22 0100000000000000 02");
    // The cable passes the command on; nothing answers it.
    sim.receiveBytes(connect);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().first().toByteArray(), report);
    QVERIFY(!boot.isActive());

    // The application is told to restart: 222 into System_Reset_Con.
    const auto var = ecu.variables().value(QStringLiteral("System_Reset_Con"));
    QCOMPARE(var.size, 1);
    QByteArray setMta = cro("02010000");
    for (int i = 0; i < 4; ++i)
        setMta[4 + i] = char(var.addr >> (24 - 8 * i));
    ecu.receiveCro(hex("0100010055555555"));
    ecu.receiveCro(setMta);
    QVERIFY(!boot.isActive());
    ecu.receiveCro(hex("030301DE55555555"));
    QVERIFY(boot.isActive());
    // Its RAM starts over.
    QCOMPARE(ecu.variableValue(QStringLiteral("System_Reset_Con")), 0u);

    sent.clear();
    sim.receiveBytes(connect);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.first().first().toByteArray(), report);
    QCOMPARE(sent.last().first().toByteArray(), hex("B10C21 FF00000000000000 25"));
}

void TestDownloadSim::access_data()
{
    QTest::addColumn<bool>("protectedFlash");
    QTest::addColumn<bool>("wrongKeyFault");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("getSeedAnswer");
    QTest::addColumn<QByteArray>("unlockAnswer");
    QTest::addColumn<QByteArray>("eraseAnswer");
    QTest::newRow("right key") << true << false << hex("3F3CD428") << hex("FF0001011A2B3C4D")
                               << hex("FF00034000000000") << hex("FF00040000000000");
    QTest::newRow("wrong key") << true << false << hex("3F3CD429") << hex("FF0001011A2B3C4D")
                               << hex("FF00030000000000") << hex("FF33040000000000");
    QTest::newRow("no key accepted") << true << true << hex("3F3CD428") << hex("FF0001011A2B3C4D")
                                     << hex("FF00030000000000") << hex("FF33040000000000");
    QTest::newRow("nothing protected") << false << false << QByteArray() << hex("FF0001001A2B3C4D")
                                       << QByteArray() << hex("FF00040000000000");
}

void TestDownloadSim::access()
{
    QFETCH(bool, protectedFlash);
    QFETCH(bool, wrongKeyFault);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, getSeedAnswer);
    QFETCH(QByteArray, unlockAnswer);
    QFETCH(QByteArray, eraseAnswer);
    Boot b;
    b.boot.setProtected(protectedFlash);
    SimBootloader::Faults faults;
    faults.wrongKey = wrongKeyFault;
    b.boot.setFaults(faults);

    // Nothing but CONNECT is answered before CONNECT.
    QCOMPARE(b.send(cro("1200400000008000")), QByteArray());
    QCOMPARE(b.send(cro("01000100")), hex("FF00000000000000"));
    // UNLOCK needs a seed first.
    QCOMPARE(b.send(cro("13013F3CD428")), hex("FF33010000000000"));
    QCOMPARE(b.send(cro("1201400000008000")), getSeedAnswer);
    if (!key.isEmpty())
        QCOMPARE(b.send(hex("1303") + key + hex("0000")), unlockAnswer);
    QCOMPARE(b.send(cro("1004 00160000")), eraseAnswer);
}

void TestDownloadSim::eraseProgramAndEndMarker()
{
    Boot b;
    b.unlock();
    // The older firmware is there until erased.
    QCOMPARE(b.boot.flash().value(SimBootloader::OldFirmwareStart), quint8(0xC3));
    QCOMPARE(b.send(cro("0203000000008000")), hex("FF00030000000000"));
    QCOMPARE(b.send(cro("1004 00018000")), hex("FF00040000000000"));
    QVERIFY(b.boot.flash().isEmpty());

    // The transfer address moves on with every PROGRAM and PROGRAM_6, and
    // each answer reports it.
    QCOMPARE(b.send(cro("0205000000009000")), hex("FF00050000000000"));
    QCOMPARE(b.send(hex("2206 010203040506")), hex("FF00060000009006"));
    QCOMPARE(b.send(hex("1807 02 0708 000000")), hex("FF00070000009008"));
    QCOMPARE(b.boot.flashText(), QByteArray("00009000 0102030405060708\n"));

    // End marker in two PROGRAMs, then the closing SET_MTA ends the session.
    QCOMPARE(b.send(cro("020800000017FFF0")), hex("FF00080000000000"));
    QCOMPARE(b.send(hex("1809 05 A55A0FF0C3")), hex("FF0009000017FFF5"));
    QVERIFY(!b.boot.endMarkerOk());
    QCOMPARE(b.send(hex("180A 03 3C9669 0000")), hex("FF000A000017FFF8"));
    QVERIFY(b.boot.endMarkerOk());
    QVERIFY(b.boot.isActive());
    QCOMPARE(b.send(cro("020B000000008000")), hex("FF000B0000000000"));
    QVERIFY(b.boot.sessionComplete());
    QVERIFY(!b.boot.isActive());
    QCOMPARE(b.boot.flashText(),
             QByteArray("00009000 0102030405060708\n0017FFF0 A55A0FF0C33C9669\n"));
}

void TestDownloadSim::wrongEndMarkerRefused()
{
    Boot b;
    b.unlock();
    b.send(cro("020300000017FFF0"));
    b.send(hex("1804 05 A55A0FF0C3"));
    QCOMPARE(b.send(hex("1805 03 3C9668 0000")), hex("FF31050000000000"));
    QVERIFY(!b.boot.endMarkerOk());
    b.send(cro("0206000000008000"));
    QVERIFY(!b.boot.sessionComplete());
    QVERIFY(b.boot.isActive());
}

void TestDownloadSim::faults()
{
    {
        Boot b;
        SimBootloader::Faults f;
        f.silentAfter = 2;
        b.boot.setFaults(f);
        QVERIFY(!b.send(cro("01000100")).isEmpty());
        QVERIFY(!b.send(cro("1201400000008000")).isEmpty());
        QCOMPARE(b.send(cro("13023F3CD428")), QByteArray());
    }
    {
        Boot b;
        SimBootloader::Faults f;
        f.negativeCode = 0x12;
        b.boot.setFaults(f);
        b.send(cro("01000100"));
        QCOMPARE(b.send(cro("1201400000008000")), hex("FF33010000000000"));
    }
    {
        Boot b;
        SimBootloader::Faults f;
        f.wrongCounterAt = 2;
        b.boot.setFaults(f);
        QCOMPARE(b.send(cro("01000100")), hex("FF00000000000000"));
        QCOMPARE(b.send(cro("1201400000008000")), hex("FF0002011A2B3C4D"));
        QCOMPARE(b.send(cro("13023F3CD428")), hex("FF00024000000000"));
    }
    {
        Boot b;
        SimBootloader::Faults f;
        f.delayMs = 150;
        b.boot.setFaults(f);
        QSignalSpy spy(&b.boot, &EcuPeer::answer);
        QElapsedTimer clock;
        clock.start();
        b.boot.receiveCro(cro("01000100"));
        QVERIFY(spy.isEmpty());
        QVERIFY(spy.wait(2000));
        QVERIFY(clock.elapsed() >= 140);
        QCOMPARE(spy.first().first().toByteArray(), hex("FF00000000000000"));
    }
}

QTEST_GUILESS_MAIN(TestDownloadSim)
#include "tst_downloadsim.moc"
