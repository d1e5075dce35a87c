// The bootloader download end to end against ecusim, both cable variants.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "DownloadFixture.h"
#include "FirmwareFileReader.h"
#include "FirmwareFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QtTest>

namespace {

enum Code : quint8 {
    Connect = 0x01,
    SetMta = 0x02,
    ClearMemory = 0x10,
    GetSeed = 0x12,
    Unlock = 0x13,
    Program = 0x18,
    Program6 = 0x22,
};

const QString Success = QStringLiteral("下载成功");
const QString NoLink = QStringLiteral("通信失败，请确认设备状态！");

quint32 address(const QByteArray &cro)
{
    return quint32(quint8(cro.at(4))) << 24 | quint32(quint8(cro.at(5))) << 16
        | quint32(quint8(cro.at(6))) << 8 | quint32(quint8(cro.at(7)));
}

// The flash a download of small.s19 leaves: the file's blocks and the end
// marker, as the test data lists them.
QByteArray expectedFlash()
{
    QFile f(QStringLiteral(GASECU_TEST_DATA_DIR "/firmware/small.flash"));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll() + "0017FFF0 " + DownloadFixture::EndMarker + "\n";
}

QList<QPair<quint32, QByteArray>> expectedBlocks()
{
    QList<QPair<quint32, QByteArray>> blocks;
    for (const QByteArray &line : expectedFlash().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 2)
            blocks.append({f.at(0).toUInt(nullptr, 16), QByteArray::fromHex(f.at(1))});
    }
    return blocks;
}

} // namespace

class TestDownload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fullDownload_data();
    void fullDownload();
    void cableBusyResends();
    void damagedImageNeverEndsAsComplete();
    void refusedBeforeAnythingIsSent_data();
    void refusedBeforeAnythingIsSent();
    void edgesOfTheEraseProgrammed_data();
    void edgesOfTheEraseProgrammed();
    void stopRequest_data();
    void stopRequest();
    void noCable_data();
    void noCable();
};

void TestDownload::init()
{
    CcpTestAccess::resetRunCounters();
}

void TestDownload::fullDownload_data()
{
    QTest::addColumn<QString>("cable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<bool>("unlock");
    for (const QString &cable : {QStringLiteral("usbcan"), QStringLiteral("usbuart")}) {
        const QByteArray c = cable.toLatin1();
        QTest::addRow("%s s19", c.constData())
            << cable << QStringLiteral("small.s19") << QStringList() << true;
        QTest::addRow("%s fw", c.constData())
            << cable << QStringLiteral("small.fw") << QStringList() << true;
        QTest::addRow("%s nothing protected", c.constData())
            << cable << QStringLiteral("small.s19")
            << QStringList {QStringLiteral("--bl-unprotected")} << false;
        // Answers slower than the CONNECT period: the first answers to come
        // belong to earlier CONNECTs.
        QTest::addRow("%s slow answers", c.constData())
            << cable << QStringLiteral("small.s19")
            << QStringList {QStringLiteral("--bl-delay"), QStringLiteral("80")} << true;
    }
}

void TestDownload::fullDownload()
{
    QFETCH(QString, cable);
    QFETCH(QString, file);
    QFETCH(QStringList, simArguments);
    QFETCH(bool, unlock);
    DownloadFixture f(cable);
    QVERIFY2(f.start(simArguments), qPrintable(f.errorString()));

    const bool ok = f.download(f.firmware(file));
    QCOMPARE(f.messages().join(QLatin1Char('|')), QStringList().join(QLatin1Char('|')));
    QVERIFY(ok);
    QCOMPARE(f.statuses().last(), Success);
    QCOMPARE(f.highestSent(), 300u + 7u + 240u);
    QCOMPARE(f.ccp()->downloadFileSizeF(), 300u + 7u + 240u);
    // The statuses seen came in the order of the exchange.
    const QStringList order = {QStringLiteral("建立通信中..."),
                               QStringLiteral("建立通信..."),
                               QStringLiteral("建立通信成功"),
                               QStringLiteral("访问权限确认"),
                               QStringLiteral("正在擦除FLASH，请稍等..."),
                               QStringLiteral("正在下载数据..."),
                               QStringLiteral("JIESHU..."),
                               Success};
    int last = -1;
    for (const QString &status : f.statuses()) {
        const int at = order.indexOf(status);
        QVERIFY2(at > last, qPrintable(status));
        last = at;
    }

    // The flash holds exactly the file and the end marker; the old
    // firmware is erased.
    QCOMPARE(f.flashDump(), expectedFlash());

    // The exchange, command by command.
    QList<QByteArray> cmds = f.bootCommands();
    QVERIFY(!cmds.isEmpty());
    int connects = 0;
    while (!cmds.isEmpty() && quint8(cmds.first().at(0)) == Connect) {
        QCOMPARE(cmds.first().mid(2), QByteArray::fromHex("010000000000"));
        cmds.removeFirst();
        ++connects;
    }
    QVERIFY(connects >= 1);
    if (!f.isUsbCan()) {
        // CONNECT goes with counter 0, and the next command with 1.
        QCOMPARE(f.bootFramesRaw().first(), QStringLiteral("A1 0C 13 01 00 01 00 00 00 00 00 58"));
        QCOMPARE(quint8(cmds.first().at(1)), quint8(1));
    }
    // Each command carries the next counter.
    for (int i = 1; i < cmds.size(); ++i) {
        quint8 next = quint8(cmds.at(i - 1).at(1) + 1);
        if (!f.isUsbCan() && next == 0)
            next = 1;
        QCOMPARE(quint8(cmds.at(i).at(1)), next);
    }

    QCOMPARE(cmds.takeFirst().mid(2), QByteArray::fromHex("400000008000"));
    if (unlock) {
        const QByteArray unlockCmd = cmds.takeFirst();
        QCOMPARE(quint8(unlockCmd.at(0)), quint8(Unlock));
        QCOMPARE(unlockCmd.mid(2), QByteArray::fromHex("3F3CD4280000"));
    }
    QList<quint32> mtas;
    for (const QByteArray &c : cmds) {
        if (quint8(c.at(0)) == SetMta) {
            QCOMPARE(c.mid(2, 2), QByteArray::fromHex("0000"));
            mtas.append(address(c));
        }
    }
    QCOMPARE(mtas, (QList<quint32> {0x8000, 0x8000, 0x9000, 0xA000, 0x0017FFF0, 0x8000}));
    QCOMPARE(quint8(cmds.at(0).at(0)), quint8(SetMta));
    QCOMPARE(quint8(cmds.at(1).at(0)), quint8(ClearMemory));
    QCOMPARE(cmds.at(1).mid(2),
             f.isUsbCan() ? QByteArray::fromHex("001600000000")
                          : QByteArray::fromHex("000180000000"));

    // Per block: full pieces in PROGRAM_6, the rest in PROGRAM of five and a
    // last one zero-padded; then the end marker in two PROGRAMs.
    const QList<QPair<quint32, QByteArray>> blocks = expectedBlocks();
    int i = 2;
    for (const auto &block : blocks) {
        QCOMPARE(quint8(cmds.at(i).at(0)), quint8(SetMta));
        QCOMPARE(address(cmds.at(i)), block.first);
        ++i;
        QByteArray data;
        QList<int> kinds;
        while (i < cmds.size() && quint8(cmds.at(i).at(0)) != SetMta) {
            const QByteArray c = cmds.at(i++);
            if (quint8(c.at(0)) == Program6) {
                data += c.mid(2, 6);
                kinds.append(6);
            } else {
                QCOMPARE(quint8(c.at(0)), quint8(Program));
                const int n = quint8(c.at(2));
                QVERIFY(n >= 1 && n <= 5);
                data += c.mid(3, n);
                QCOMPARE(c.mid(3 + n), QByteArray(5 - n, '\0'));
                kinds.append(n);
            }
        }
        QCOMPARE(data, block.second);
        QList<int> expected;
        const int length = block.second.size();
        if (block.first == 0x0017FFF0) {
            expected = {5, 3};
        } else {
            for (int piece = 0; piece < length; piece += 120) {
                const int size = qMin(120, length - piece);
                if (size == 120) {
                    for (int k = 0; k < 20; ++k)
                        expected.append(6);
                } else {
                    for (int left = size; left > 0; left -= 5)
                        expected.append(qMin(5, left));
                }
            }
        }
        QCOMPARE(kinds, expected);
    }
    QCOMPARE(i, cmds.size() - 1);
    QCOMPARE(address(cmds.last()), 0x8000u);

    // Nothing of the normal traffic went out meanwhile, it comes back
    // afterwards, and no image is left.
    QCOMPARE(f.normalFramesDuringDownload(), 0);
    QVERIFY(f.waitReady());
    QVERIFY(f.normalCommandsAfterDownload() > 0);
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

void TestDownload::cableBusyResends()
{
    // The UART cable could not pass the tenth command on: it goes out once
    // more, 50 ms later, and only once, so no byte is programmed twice.
    DownloadFixture f(QStringLiteral("usbuart"));
    QVERIFY2(f.start({QStringLiteral("--bl-cable-busy-at"), QStringLiteral("10")}),
             qPrintable(f.errorString()));
    const bool ok = f.download(f.firmware(QStringLiteral("small.s19")));
    QCOMPARE(f.messages().join(QLatin1Char('|')), QString());
    QVERIFY(ok);
    QCOMPARE(f.flashDump(), expectedFlash());
    const QStringList frames = f.bootFramesRaw();
    int repeats = 0;
    for (int i = 1; i < frames.size(); ++i) {
        if (frames.at(i) == frames.at(i - 1)
            && !frames.at(i).startsWith(QLatin1String("A1 0C 13 01")))
            ++repeats;
    }
    QCOMPARE(repeats, 1);
    QVERIFY(f.waitReady());
}

void TestDownload::damagedImageNeverEndsAsComplete()
{
    // The image loses its last two blocks while the flash is erased: the
    // first block is programmed, then the download ends with a message and
    // without the end marker that would declare the firmware complete.
    DownloadFixture f(QStringLiteral("usbcan"));
    QVERIFY2(f.start({QStringLiteral("--bl-delay"), QStringLiteral("30")}),
             qPrintable(f.errorString()));
    bool damaged = false;
    QTimer damage;
    damage.setInterval(5);
    QObject::connect(&damage, &QTimer::timeout, [&] {
        if (damaged || f.ccp()->downloadStateInfF() != QStringLiteral("正在擦除FLASH，请稍等..."))
            return;
        damaged = true;
        QFile image(FirmwareFileReader::imagePath());
        QByteArray text;
        if (image.open(QIODevice::ReadOnly))
            text = image.readAll();
        image.close();
        if (image.open(QIODevice::WriteOnly | QIODevice::Truncate))
            image.write(text.left(text.indexOf("00009000")));
    });
    damage.start();
    QVERIFY(!f.download(f.firmware(QStringLiteral("small.s19"))));
    QVERIFY(damaged);
    QCOMPARE(f.messages().size(), 1);
    QVERIFY2(f.messages().first().contains(QStringLiteral("不完整")),
             qPrintable(f.messages().first()));
    QVERIFY(!f.statuses().contains(Success));
    QList<quint32> mtas;
    for (const QByteArray &c : f.bootCommands()) {
        if (quint8(c.at(0)) == SetMta)
            mtas.append(address(c));
    }
    QCOMPARE(mtas, (QList<quint32> {0x8000, 0x8000}));
    QVERIFY(f.waitReady());
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

void TestDownload::refusedBeforeAnythingIsSent_data()
{
    using FirmwareFiles::pattern;
    using FirmwareFiles::s3Records;
    QTest::addColumn<QString>("cable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("message");
    const QByteArray good
        = DownloadFixture::settingsFile(DownloadFixture::KeyRule, DownloadFixture::EndMarker);
    for (const QString &cable : {QStringLiteral("usbcan"), QStringLiteral("usbuart")}) {
        const QByteArray c = cable.toLatin1();
        const bool can = cable == QLatin1String("usbcan");
        QTest::addRow("%s checksum", c.constData())
            << cable << QStringLiteral("bad.s19")
            << QByteArray("S107100001020304DE\nS107100401020304DE\n") << good
            << QStringLiteral("第 2 行校验和错误");
        QTest::addRow("%s missing file", c.constData())
            << cable << QStringLiteral("missing.s19") << QByteArray() << good
            << QStringLiteral("无法打开");
        QTest::addRow("%s neither suffix", c.constData())
            << cable << QStringLiteral("firmware.bin") << QByteArray("S107100001020304DE\n") << good
            << QStringLiteral("不支持");
        QTest::addRow("%s no data", c.constData())
            << cable << QStringLiteral("empty.fw") << QByteArray("\n") << good
            << QStringLiteral("没有程序数据");
        QTest::addRow("%s no bootloader settings", c.constData())
            << cable << QStringLiteral("small.s19") << QByteArray() << QByteArray()
            << QStringLiteral("bootloader.ini");
        QTest::addRow("%s bad key rule", c.constData())
            << cable << QStringLiteral("small.s19") << QByteArray()
            << DownloadFixture::settingsFile("xor:0x1 spin", "0011223344556677")
            << QStringLiteral("keyRule");
        // The same address twice would be programmed twice.
        QTest::addRow("%s overlapping records", c.constData())
            << cable << QStringLiteral("overlap.s19")
            << s3Records(0x9000, pattern(16, 1)) + s3Records(0x9008, pattern(8, 2)) << good
            << QStringLiteral("第 2 行的地址与前面的数据重叠");
        QTest::addRow("%s overlapping fw blocks", c.constData())
            << cable << QStringLiteral("overlap.fw")
            << FirmwareFiles::fwFile({{0x9000, pattern(16, 1)}, {0x900F, pattern(4, 2)}}) << good
            << QStringLiteral("第 3 行的地址与前面的数据重叠");
        // Flash that the erase does not clear: the bootloader's own area
        // below 0x8000, and what lies beyond the cable's erase.
        QTest::addRow("%s below the erase", c.constData())
            << cable << QStringLiteral("low.s19")
            << s3Records(0x7FF8, pattern(16, 1)) + s3Records(0x9000, pattern(8, 2)) << good
            << QStringLiteral("地址 0x00007FF8 处的数据不在 FLASH 擦除范围");
        QTest::addRow("%s across the end of the erase", c.constData())
            << cable << QStringLiteral("high.s19")
            << s3Records(can ? 0x167FFC : 0x1FFFC, pattern(8, 1)) << good
            << (can ? QStringLiteral("地址 0x00168000 处的数据不在 FLASH 擦除范围")
                    : QStringLiteral("地址 0x00020000 处的数据不在 FLASH 擦除范围"));
        QTest::addRow("%s at the end marker", c.constData())
            << cable << QStringLiteral("marker.fw")
            << FirmwareFiles::fwFile({{0x8000, pattern(8, 1)}, {0x17FFF0, pattern(8, 2)}}) << good
            << QStringLiteral("地址 0x0017FFF0 处的数据不在 FLASH 擦除范围");
    }
    // Within the CAN cable's erase, beyond the UART cable's.
    QTest::newRow("usbuart near 0x30000")
        << QStringLiteral("usbuart") << QStringLiteral("second.s19")
        << s3Records(0x8000, pattern(8, 1)) + s3Records(0x2FFF0, pattern(32, 2)) << good
        << QStringLiteral(
               "地址 0x0002FFF0 处的数据不在 FLASH 擦除范围（0x00008000 至 0x0001FFFF）");
}

void TestDownload::refusedBeforeAnythingIsSent()
{
    QFETCH(QString, cable);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, settings);
    QFETCH(QString, message);
    DownloadFixture f(cable);
    QVERIFY2(f.start({}, settings), qPrintable(f.errorString()));
    QString path = f.firmware(file);
    if (path.isEmpty())
        path = content.isEmpty() ? f.firmwarePath(file) : f.writeFirmware(file, content);
    QVERIFY(!path.isEmpty());
    const int linesBefore = f.sim().logLines().size();

    QVERIFY(!f.download(path));
    QCOMPARE(f.messages().size(), 1);
    QVERIFY2(f.messages().first().contains(message), qPrintable(f.messages().first()));
    QVERIFY(!f.statuses().contains(Success));
    // Not a byte went to the ECU: no reset, nothing erased or programmed,
    // and the normal link stands as it was.
    QTest::qWait(200);
    QCOMPARE(f.sim().logLines().size(), linesBefore);
    QVERIFY(!f.flashTouched());
    QCOMPARE(int(f.ccp()->getSoftRunState()), 5);
    QVERIFY(f.ccp()->m_connected);
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

void TestDownload::edgesOfTheEraseProgrammed_data()
{
    QTest::addColumn<QString>("cable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<quint32>("last");
    // The last address that each cable's erase clears.
    QTest::newRow("usbcan s19") << QStringLiteral("usbcan") << QStringLiteral("edges.s19")
                                << 0x167FFFu;
    QTest::newRow("usbcan fw") << QStringLiteral("usbcan") << QStringLiteral("edges.fw")
                               << 0x167FFFu;
    QTest::newRow("usbuart s19") << QStringLiteral("usbuart") << QStringLiteral("edges.s19")
                                 << 0x1FFFFu;
    QTest::newRow("usbuart fw") << QStringLiteral("usbuart") << QStringLiteral("edges.fw")
                                << 0x1FFFFu;
}

void TestDownload::edgesOfTheEraseProgrammed()
{
    QFETCH(QString, cable);
    QFETCH(QString, file);
    QFETCH(quint32, last);
    // The first erased byte and the last one, each in a run of its own.
    const QByteArray low = FirmwareFiles::pattern(13, 1);
    const QByteArray high = FirmwareFiles::pattern(11, 2);
    const quint32 highStart = last + 1 - quint32(high.size());
    const QByteArray content = file.endsWith(QLatin1String("fw"))
        ? FirmwareFiles::fwFile({{highStart, high}, {0x8000, low}})
        : FirmwareFiles::s3Records(highStart, high) + FirmwareFiles::s3Records(0x8000, low, 8);

    DownloadFixture f(cable);
    QVERIFY2(f.start(), qPrintable(f.errorString()));
    const QString path = f.writeFirmware(file, content);
    QVERIFY(!path.isEmpty());
    const bool ok = f.download(path);
    QCOMPARE(f.messages().join(QLatin1Char('|')), QString());
    QVERIFY(ok);
    QCOMPARE(f.statuses().last(), Success);
    QCOMPARE(f.highestSent(), uint(low.size() + high.size()));
    // Byte for byte at their addresses, and the end marker.
    const QByteArray expected = "00008000 " + low.toHex().toUpper() + "\n"
        + QByteArray::number(highStart, 16).toUpper().rightJustified(8, '0') + " "
        + high.toHex().toUpper() + "\n0017FFF0 " + DownloadFixture::EndMarker + "\n";
    QCOMPARE(f.flashDump(), expected);
    QVERIFY(f.waitReady());
}

void TestDownload::stopRequest_data()
{
    QTest::addColumn<QString>("cable");
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QString>("stopAt");
    for (const QString &cable : {QStringLiteral("usbcan"), QStringLiteral("usbuart")}) {
        const QByteArray c = cable.toLatin1();
        QTest::addRow("%s while resetting", c.constData()) << cable << QStringList() << QString();
        QTest::addRow("%s while connecting", c.constData())
            << cable << QStringList {QStringLiteral("--bl-silent-after"), QStringLiteral("0")}
            << QStringLiteral("建立通信...");
        QTest::addRow("%s while programming", c.constData())
            << cable << QStringList {QStringLiteral("--bl-delay"), QStringLiteral("20")}
            << QStringLiteral("正在下载数据...");
    }
}

void TestDownload::stopRequest()
{
    QFETCH(QString, cable);
    QFETCH(QStringList, simArguments);
    QFETCH(QString, stopAt);
    DownloadFixture f(cable);
    QVERIFY2(f.start(simArguments), qPrintable(f.errorString()));

    CCPAgreement *ccp = f.ccp();
    QTimer stopper;
    stopper.setInterval(5);
    bool stopped = false;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (!stopped && ccp->downloadStateInfF() == stopAt) {
            stopped = true;
            ccp->s19DownloadStop();
        }
    });
    stopper.start();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!f.download(f.firmware(QStringLiteral("small.s19"))));
    QVERIFY(stopped);
    // Honoured at once and without a message.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(f.messages().join(QLatin1Char('|')), QStringList().join(QLatin1Char('|')));
    QVERIFY(!f.statuses().contains(Success));
    QVERIFY(f.waitReady());
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

void TestDownload::noCable_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("stop while waiting for the port") << true;
    QTest::newRow("the port never opens") << false;
}

void TestDownload::noCable()
{
    QFETCH(bool, stop);
    TempAppDir app;
    QVERIFY(app.writeFile(
        QStringLiteral("AppSysSet/bootloader.ini"),
        DownloadFixture::settingsFile(DownloadFixture::KeyRule, DownloadFixture::EndMarker)));
    QFile source(QStringLiteral(GASECU_TEST_DATA_DIR "/firmware/small.s19"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(app.writeFile(QStringLiteral("Firmware/small.s19"), source.readAll()));
    RecordingNotifier notifier;
    const QByteArray savedPorts = qgetenv("GASECU_PORTS");
    qputenv("GASECU_PORTS", "");
    DataProcess::setSystemPortsListed(false);

    {
        CCPAgreement ccp;
        if (stop)
            QTimer::singleShot(300, &ccp, [&ccp] { ccp.s19DownloadStop(); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ccp.s19DownloadInt(app.path() + QStringLiteral("/Firmware/small.s19"), 99));
        if (stop) {
            QVERIFY(clock.elapsed() < 3000);
            QCOMPARE(notifier.messages().size(), 0);
        } else {
            QCOMPARE(notifier.messages().size(), 1);
            QCOMPARE(notifier.messages().first().text, NoLink);
        }
        // The search goes on in normal mode.
        QVERIFY(CcpTestAccess::stateMachineRunning(ccp));
        QVERIFY(!CcpTestAccess::link(ccp)->rawMode());
        QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
    }

    DataProcess::setSystemPortsListed(true);
    qputenv("GASECU_PORTS", savedPorts);
}

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
