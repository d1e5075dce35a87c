// The simulated cable against the fixed frames of the wire format, byte for
// byte. Frames from the cable carry CRCs worked out by hand from CRC-7/MMC
// (polynomial 0x09, initial 0, check value 0x75 for "123456789").

#include "CableSim.h"
#include "EcuPeer.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Feeds raw frames to a CableSim and compares what it transmits, first in process and then through
// the ecusim executable on a pseudo-terminal. In process, receiveBytes plays the tool's side, a
// QSignalSpy on transmit collects the answers, and EchoEcu takes the ECU's place behind setPeer.
// The answers are emitted during receiveBytes, so a spy has to exist before the bytes go in and
// can be read right after, without an event loop.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Answers every command with a positive answer echoing its counter, and keeps
// what it got.
class EchoEcu : public EcuPeer
{
public:
    void receiveCro(const QByteArray &cro) override
    {
        received.append(cro);
        // Makes eight bytes: FF 00, the command's counter, then five fixed data bytes. Counter 05
        // gives FF 00 05 01 02 03 04 05, the run of bytes found in both expected frames of
        // ccpMessages_data.
        emit answer(hex("FF00") + cro.mid(1, 1) + hex("0102030405"));
    }
    QList<QByteArray> received;
};

QList<QByteArray> sentFrames(const QSignalSpy &spy)
{
    QList<QByteArray> frames;
    for (const auto &args : spy)
        frames.append(args.at(0).toByteArray());
    return frames;
}

} // namespace

class TestEcusimCable : public QObject
{
    Q_OBJECT
private slots:
    void crcCheckValue()
    {
        // The result is the plain seven-bit value, not shifted up by one bit, so it never exceeds
        // 0x7F.
        QCOMPARE(CableSim::crc7("123456789"), quint8(0x75));
        // The CRC covers everything before it, lead byte and length included; 44 completes the
        // frame A1 05 12 01 44 used below.
        QCOMPARE(CableSim::crc7(hex("A1051201")), quint8(0x44));
        QCOMPARE(CableSim::crc7(hex("A2 0C 15 01 01 01 01 01 01 01 01")), quint8(0x1D));
    }

    void exchange_data()
    {
        QTest::addColumn<int>("cable");
        QTest::addColumn<QList<QByteArray>>("fromTool");
        QTest::addColumn<QList<QByteArray>>("toTool");

        // The second byte is the length of the whole frame, lead byte and CRC included: 05 for
        // these five bytes, 0C for the twelve of the usbuart frames.
        const QByteArray canHandshake = hex("A1 05 12 01 44");
        const QByteArray canMode = hex("A1 05 15 01 75");
        // Handshake and mode share the start A2 0C 15 here and differ only in the last data byte,
        // 02 against 01. On usbcan the third byte tells them apart, 12 against 15.
        const QByteArray uartHandshake = hex("A2 0C 15 01 01 01 01 01 01 01 02 06");
        const QByteArray uartMode = hex("A2 0C 15 01 01 01 01 01 01 01 01 1D");

        QTest::newRow("usbcan handshake before the mode: status 0")
            << int(CableSim::UsbCan) << QList<QByteArray> {canHandshake}
            << QList<QByteArray> {hex("B1 05 20 00 20")};
        // The mode frame leaves no answer of its own; its effect shows only in the status byte of
        // the next handshake, 01 instead of 00.
        QTest::newRow("usbcan mode is silent, then the handshake gets status 1")
            << int(CableSim::UsbCan) << QList<QByteArray> {canMode, canHandshake}
            << QList<QByteArray> {hex("B1 05 20 01 29")};
        QTest::newRow("usbuart mode answered with status 1")
            << int(CableSim::UsbUart) << QList<QByteArray> {uartMode}
            << QList<QByteArray> {hex("B2 0C 20 01 00 00 00 00 00 00 00 49")};
        QTest::newRow("usbuart handshake before and after the mode")
            << int(CableSim::UsbUart) << QList<QByteArray> {uartHandshake, uartMode, uartHandshake}
            << QList<QByteArray> {hex("B2 0C 20 00 00 00 00 00 00 00 00 43"),
                                  hex("B2 0C 20 01 00 00 00 00 00 00 00 49"),
                                  hex("B2 0C 20 01 00 00 00 00 00 00 00 49")};
        // The right CRC is 44, so a single wrong bit is enough to have the frame dropped without
        // an answer.
        QTest::newRow("usbcan frame with a wrong CRC ignored")
            << int(CableSim::UsbCan) << QList<QByteArray> {hex("A1 05 12 01 45")}
            << QList<QByteArray> {};
        QTest::newRow("usbuart frame in the other framing ignored")
            << int(CableSim::UsbUart) << QList<QByteArray> {canHandshake} << QList<QByteArray> {};
        // The first A1 is noise too: the frame begins at the second one. A receiver that took the
        // first as a lead byte would read A1 as the length, so it has to try again from the next
        // byte.
        QTest::newRow("usbcan noise before a frame")
            << int(CableSim::UsbCan) << QList<QByteArray> {hex("00 FF A1 A1 05") + hex("12 01 44")}
            << QList<QByteArray> {hex("B1 05 20 00 20")};
    }
    void exchange()
    {
        QFETCH(int, cable);
        QFETCH(QList<QByteArray>, fromTool);
        QFETCH(QList<QByteArray>, toTool);

        // The braces matter: with parentheses this line would declare a function taking a
        // parameter named cable, not an object.
        CableSim sim {CableSim::Cable(cable)};
        QSignalSpy spy(&sim, &CableSim::transmit);
        // All frames of a row go to the same simulator, so a mode set by one frame still holds for
        // the next.
        for (const QByteArray &bytes : fromTool)
            sim.receiveBytes(bytes);
        QCOMPARE(sentFrames(spy), toTool);
    }

    // A frame that arrives a byte at a time is the same frame.
    void byteByByte()
    {
        CableSim sim(CableSim::UsbUart);
        QSignalSpy spy(&sim, &CableSim::transmit);
        // Eleven of the twelve calls deliver an incomplete frame. The single answer expected shows
        // that the bytes are kept between calls and the frame is handled once.
        for (char c : hex("A2 0C 15 01 01 01 01 01 01 01 01 1D"))
            sim.receiveBytes(QByteArray(1, c));
        QCOMPARE(sentFrames(spy), QList<QByteArray> {hex("B2 0C 20 01 00 00 00 00 00 00 00 49")});
    }

    void ccpMessages_data()
    {
        QTest::addColumn<int>("cable");
        QTest::addColumn<QByteArray>("fromTool");
        QTest::addColumn<QByteArray>("toTool");
        // CONNECT to station 1 with counter 5.
        QTest::newRow("usbcan") << int(CableSim::UsbCan)
                                << hex("A1 13 13 00 00 00 09 00 00 08 01 05 01 00 55 55 55 55 6F")
                                << hex("B1 13 21 08 00 00 00 08 00 00 FF 00 05 01 02 03 04 05 22");
        // The usbuart frame carries the same eight CCP bytes directly after 13, without identifier
        // or data length, so the ECU has to receive the same message in both rows.
        QTest::newRow("usbuart") << int(CableSim::UsbUart)
                                 << hex("A2 0C 13 01 05 01 00 55 55 55 55 41")
                                 << hex("B2 0C 21 FF 00 05 01 02 03 04 05 0F");
    }
    void ccpMessages()
    {
        QFETCH(int, cable);
        QFETCH(QByteArray, fromTool);
        QFETCH(QByteArray, toTool);

        CableSim sim {CableSim::Cable(cable)};
        EchoEcu ecu;
        sim.setPeer(&ecu);
        QSignalSpy spy(&sim, &CableSim::transmit);
        sim.receiveBytes(fromTool);
        QCOMPARE(ecu.received, QList<QByteArray> {hex("01 05 01 00 55 55 55 55")});
        QCOMPARE(sentFrames(spy), QList<QByteArray> {toTool});
    }

    // Only CCP messages for the ECU's identifier with 8 bytes go to the ECU.
    void foreignCanMessages()
    {
        CableSim sim(CableSim::UsbCan);
        EchoEcu ecu;
        sim.setPeer(&ecu);
        // Appends a valid CRC, so that only the identifier or the data length can be the reason
        // why a frame is not passed on.
        auto withCrc = [](QByteArray frame) { return frame.append(char(CableSim::crc7(frame))); };
        // Another identifier, 00 00 06 E8, with the full eight data bytes.
        sim.receiveBytes(withCrc(hex("A1 13 13 00 00 06 E8 00 00 08 01 00 01 00 00 00 00 00")));
        // The ECU's identifier, but only seven data bytes. The frame length is lowered to 12 (hex)
        // to match, which keeps the frame itself well formed.
        sim.receiveBytes(withCrc(hex("A1 12 13 00 00 00 09 00 00 07 01 05 01 00 55 55 55")));
        QVERIFY(ecu.received.isEmpty());
    }

    void badCrcEvery()
    {
        CableSim sim(CableSim::UsbUart);
        sim.setBadCrcEvery(2);
        QSignalSpy spy(&sim, &CableSim::transmit);
        const QByteArray mode = hex("A2 0C 15 01 01 01 01 01 01 01 01 1D");
        for (int i = 0; i < 4; ++i)
            sim.receiveBytes(mode);
        const QByteArray good = hex("B2 0C 20 01 00 00 00 00 00 00 00 49");
        // Only the CRC differs, 48 for 49; the data stays intact. The count goes on over the
        // spoiled frame, so answers 2 and 4 are the bad ones.
        const QByteArray bad = hex("B2 0C 20 01 00 00 00 00 00 00 00 48");
        QCOMPARE(sentFrames(spy), (QList<QByteArray> {good, bad, good, bad}));
    }

    void dropLineAfter()
    {
        CableSim sim(CableSim::UsbCan);
        sim.setDropLineAfter(2);
        QSignalSpy sent(&sim, &CableSim::transmit);
        QSignalSpy dropped(&sim, &CableSim::lineDropped);
        const QByteArray handshake = hex("A1 05 12 01 44");
        sim.receiveBytes(handshake);
        QCOMPARE(dropped.count(), 0);
        // The second frame is taken (and answered) before the line drops.
        sim.receiveBytes(handshake + handshake);
        QCOMPARE(dropped.count(), 1);
        QVERIFY(!sim.isLineUp());
        // Three handshakes went in but only two were answered: the third arrived in the same call
        // as the second and is discarded with the line.
        QCOMPARE(sent.count(), 2);
        // Bytes that come after the drop must not bring the line back or cause an answer.
        sim.receiveBytes(handshake);
        QCOMPARE(sent.count(), 2);
    }

    void logFormat()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("log");
        {
            // The inner scope destroys the simulator before the log is read, so the check does not
            // depend on when the log gets flushed.
            CableSim sim(CableSim::UsbCan);
            QVERIFY(sim.setLogFile(path));
            sim.receiveBytes(hex("A1 05 12 01 44"));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("rx A1 05 12 01 44\ntx B1 05 20 00 20\n"));
    }

    // Timed lines: the same frames behind a microsecond count that follows
    // the real clock, so gaps between sendings can be read off the log.
    void logTimes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("log");
        QElapsedTimer between;
        qint64 betweenUs = 0;
        {
            CableSim sim(CableSim::UsbCan);
            QVERIFY(sim.setLogFile(path));
            sim.setLogTimes(true);
            sim.receiveBytes(hex("A1 05 12 01 44"));
            // Started after the first request and read before the second, so it measures the real
            // length of the sleep, which can be well over 20 ms on a busy machine.
            between.start();
            QTest::qSleep(20);
            betweenUs = between.nsecsElapsed() / 1000;
            sim.receiveBytes(hex("A1 05 12 01 44"));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 5); // four lines and the empty rest after the last newline
        QList<qint64> times;
        const QList<QByteArray> frames {"rx A1 05 12 01 44", "tx B1 05 20 00 20"};
        for (int i = 0; i < 4; ++i) {
            // The first blank ends the time. In "1234 rx A1 05" it is at index 4, so left(4) is
            // the number and mid(5) the line as it looks without times.
            const int blank = lines.at(i).indexOf(' ');
            QVERIFY(blank > 0);
            bool ok = false;
            times.append(lines.at(i).left(blank).toLongLong(&ok));
            QVERIFY2(ok, lines.at(i).constData());
            // Each request is logged before its answer, so even lines are rx and odd ones tx.
            QCOMPARE(lines.at(i).mid(blank + 1), frames.at(i % 2));
            if (i > 0)
                QVERIFY(times.at(i) >= times.at(i - 1));
        }
        // The second request came at least the sleep later; the clock is in
        // microseconds, not milliseconds or nanoseconds.
        QVERIFY2(times.at(2) - times.at(0) >= 20000, qPrintable(QString::number(times.at(2))));
        // The limit is the measured sleep plus one second of slack. For 20 ms a count in
        // nanoseconds would give 20000000, far above the roughly 1020000 allowed, and one in
        // milliseconds about 20, below the 20000 required.
        QVERIFY2(times.at(2) - times.at(0) <= betweenUs + 1000000,
                 qPrintable(QString::number(times.at(2) - times.at(0))));
        QVERIFY(times.at(0) >= 0);
    }

    // The executable: device path on the first line, the frames on the
    // pseudo-terminal, the log, and a clean end on SIGTERM.
    void executable_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("usbcan") << "usbcan" << hex("A1 05 12 01 44") << hex("B1 05 20 00 20");
        QTest::newRow("usbuart") << "usbuart" << hex("A2 0C 15 01 01 01 01 01 01 01 01 1D")
                                 << hex("B2 0C 20 01 00 00 00 00 00 00 00 49");
    }
    void executable()
    {
        QFETCH(QString, cable);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);

        QTemporaryDir dir;
        const QString log = dir.filePath("log");
        QProcess sim;
        // Sends the program's error output to the test's own, so that only standard output is read
        // here and its first line can be the device path.
        sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sim.start(ECUSIM_PATH, {"--cable", cable, "--log", log});
        QVERIFY(sim.waitForStarted());
        QDeadlineTimer deadline(10000);
        // waitForReadyRead may return with part of a line, so the loop goes on until a whole line
        // is there or ten seconds are over.
        while (!sim.canReadLine() && !deadline.hasExpired())
            sim.waitForReadyRead(100);
        QVERIFY(sim.canReadLine());
        const QByteArray device = sim.readLine().trimmed();
        QVERIFY2(device.startsWith("/dev/pts/"), device.constData());

        // O_NOCTTY keeps the device from becoming the test's controlling terminal. O_NONBLOCK
        // makes read return at once when nothing has arrived, which the polling below relies on.
        const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        termios tio;
        QCOMPARE(tcgetattr(fd, &tio), 0);
        // Raw mode has to be set before the request is sent: in line mode the terminal would hold
        // the answer back until a line end, and these frames contain none.
        cfmakeraw(&tio);
        QCOMPARE(tcsetattr(fd, TCSANOW, &tio), 0);
        QCOMPARE(::write(fd, request.constData(), size_t(request.size())), ssize_t(request.size()));
        QByteArray got;
        // The macro evaluates the lambda again and again. Each pass adds what has arrived to got,
        // so an answer in several pieces adds up. Surplus bytes also end the wait, and then fail
        // the exact comparison below.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                char buf[64];
                const ssize_t n = ::read(fd, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, int(n));
                return got.size() >= answer.size();
            }(),
            10000);
        ::close(fd);
        QCOMPARE(got, answer);

        // Sends SIGTERM. A process killed by the signal would count as CrashExit, so a normal exit
        // with code 0 means that the program handled it. The wait also ensures that the log is
        // complete before it is read.
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray expected
            = "rx " + request.toHex(' ').toUpper() + "\ntx " + answer.toHex(' ').toUpper() + "\n";
        QCOMPARE(file.readAll(), expected);
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown cable") << QStringList {"--cable", "rs232"};
        QTest::newRow("zero count") << QStringList {"--bad-crc-every", "0"};
        QTest::newRow("not a count") << QStringList {"--drop-line-after", "x"};
        QTest::newRow("engine neither on nor off") << QStringList {"--engine", "idle"};
        QTest::newRow("no such parameter set") << QStringList {"--set", "/no/such.set"};
        QTest::newRow("calibration fault 9") << QStringList {"--calfault", "9"};
        QTest::newRow("bad OBD code") << QStringList {"--obd-code", "Q0420"};
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QProcess sim;
        sim.start(ECUSIM_PATH, arguments);
        // A program that accepted the arguments would go on serving its terminal, and this wait
        // would then fail after ten seconds.
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 2);
        // No device path may be printed, because a caller takes the first line as the sign that
        // the simulator is ready.
        QVERIFY(sim.readAllStandardOutput().isEmpty());
    }

    // --help names the options of the engine, the installation and the
    // fault memory.
    void helpListsTheInstallationOptions()
    {
        QProcess sim;
        sim.start(ECUSIM_PATH, {"--help"});
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 0);
        const QString help = QString::fromLocal8Bit(sim.readAllStandardOutput());
        const QStringList options {"--engine",        "--set",      "--hardware",
                                   "--hardware-c",    "--software", "--gas-fault",
                                   "--gas-fault-old", "--obd-code", "--calfault"};
        // The character after the name has to be a blank, a comma or '<'. Otherwise "--hardware"
        // would be found inside "--hardware-c", and "--gas-fault" inside "--gas-fault-old", even
        // if the shorter option were not listed.
        for (const QString &option : options)
            QVERIFY2(
                help.contains(QRegularExpression(QRegularExpression::escape(option) + "[ ,<]")),
                qPrintable(option));
    }
};

QTEST_GUILESS_MAIN(TestEcusimCable)
#include "tst_ecusim_cable.moc"
