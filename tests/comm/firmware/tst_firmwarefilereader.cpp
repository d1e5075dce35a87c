#include "FirmwareFileReader.h"
#include "FirmwareFiles.h"
#include "TestSupport.h"

#include <QFile>
#include <QtTest>

namespace {

QString dataFile(const QString &name)
{
    return QStringLiteral(GASECU_TEST_DATA_DIR "/firmware/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

struct Block
{
    quint32 address;
    QByteArray data;
    bool operator==(const Block &o) const { return address == o.address && data == o.data; }
};

QList<Block> allBlocks(FirmwareFileReader &reader)
{
    QList<Block> blocks;
    FirmwareBlock block;
    while (reader.nextBlock(&block)) {
        if (quint32(block.data.size()) != block.length)
            return {};
        blocks.append({block.address, block.data});
    }
    return blocks;
}

// The flash runs a download must leave, as the test data lists them.
QList<Block> expectedRuns(const QString &name)
{
    QList<Block> runs;
    for (const QByteArray &line : readAll(dataFile(name)).split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.trimmed().split(' ');
        runs.append({fields.at(0).toUInt(nullptr, 16), QByteArray::fromHex(fields.at(1))});
    }
    return runs;
}

} // namespace

class TestFirmwareFileReader : public QObject
{
    Q_OBJECT

private slots:
    void consecutiveRecordsMerge();
    void headerLine();
    void pieces_data();
    void pieces();
    void noDataRecordFails();
    void countAndTerminationRecordsSkipped();
    void suffixIsCaseSensitive();
    void s19AndFwTwinsAgree_data();
    void s19AndFwTwinsAgree();
    void badFileRefused_data();
    void badFileRefused();
    void failedConversionRemovesOldImage();
    void longRunSplitsIntoBlocks();
    void longFwBlockRefused();
    void damagedImageStopsEarly_data();
    void damagedImageStopsEarly();
    void addressGivenOnce_data();
    void addressGivenOnce();
    void dataOutsideTheRangeRefused_data();
    void dataOutsideTheRangeRefused();
};

void TestFirmwareFileReader::consecutiveRecordsMerge()
{
    TempAppDir app;
    FirmwareFileReader reader(dataFile(QStringLiteral("merge.s19")));
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    QCOMPARE(reader.total(), 48);
    const QList<Block> blocks = allBlocks(reader);
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks.at(0).address, 0x00008000u);
    QCOMPARE(blocks.at(0).data.size(), 0x20);
    QCOMPARE(blocks.at(1).address, 0x00009000u);
    QCOMPARE(blocks.at(1).data.size(), 0x10);
    QVERIFY(!reader.imageFailed());
    // The second record's bytes follow the first one's.
    QCOMPARE(quint8(blocks.at(0).data.at(16)), quint8(0x02));
}

void TestFirmwareFileReader::headerLine()
{
    TempAppDir app;
    FirmwareFileReader reader(dataFile(QStringLiteral("small.s19")));
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    const QByteArray image = readAll(FirmwareFileReader::imagePath());
    QVERIFY(image.startsWith("00008000  0000012c\r\n"));
}

void TestFirmwareFileReader::pieces_data()
{
    QTest::addColumn<int>("blockIndex");
    QTest::addColumn<QList<int>>("sizes");
    // small.s19 holds blocks of 300, 7 and 240 bytes.
    QTest::newRow("300 bytes") << 0 << QList<int> {120, 120, 60};
    QTest::newRow("7 bytes") << 1 << QList<int> {7};
    QTest::newRow("240 bytes, last piece exactly a chunk") << 2 << QList<int> {120, 120};
}

void TestFirmwareFileReader::pieces()
{
    QFETCH(int, blockIndex);
    QFETCH(QList<int>, sizes);
    TempAppDir app;
    FirmwareFileReader reader(dataFile(QStringLiteral("small.s19")));
    reader.setChunkSize(120);
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    const QList<Block> expected = expectedRuns(QStringLiteral("small.flash"));

    FirmwareBlock block;
    for (int i = 0; i <= blockIndex; ++i)
        QVERIFY(reader.nextBlock(&block));
    QVERIFY(block.valid);
    FirmwarePiece piece;
    int offset = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(block.valid);
        QVERIFY(reader.blockData(&block, &piece));
        QCOMPARE(int(piece.size), sizes.at(i));
        QCOMPARE(piece.address, expected.at(blockIndex).address + quint32(offset));
        QCOMPARE(piece.data, expected.at(blockIndex).data.mid(offset, sizes.at(i)));
        offset += sizes.at(i);
        // Only the last piece marks the block done.
        QCOMPARE(block.valid, i + 1 < sizes.size());
    }
    QVERIFY(!reader.blockData(&block, &piece));
}

void TestFirmwareFileReader::noDataRecordFails()
{
    TempAppDir app;
    FirmwareFileReader reader(dataFile(QStringLiteral("only_header.s19")));
    QVERIFY(!reader.isConverted());
    QVERIFY(!reader.errorString().isEmpty());
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
    FirmwareBlock block;
    QVERIFY(!reader.nextBlock(&block));
    QVERIFY(!block.valid);
}

void TestFirmwareFileReader::countAndTerminationRecordsSkipped()
{
    TempAppDir app;
    FirmwareFileReader reader(dataFile(QStringLiteral("skip_s5_s9.s19")));
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    const QList<Block> blocks = allBlocks(reader);
    // The S5 record between the two S1 records neither adds data nor breaks
    // the run; the S9 record is not taken for data at its address.
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks.at(0).address, 0x1000u);
    QCOMPARE(blocks.at(0).data.size(), 16);
    QCOMPARE(reader.total(), 16);
}

void TestFirmwareFileReader::suffixIsCaseSensitive()
{
    TempAppDir app;
    const QByteArray content = readAll(dataFile(QStringLiteral("small.s19")));
    QVERIFY(app.writeFile(QStringLiteral("Firmware/firmware.S19"), content));
    FirmwareFileReader reader(app.path() + QStringLiteral("/Firmware/firmware.S19"));
    QVERIFY(!reader.isConverted());
    QVERIFY(reader.errorString().contains(QStringLiteral("firmware.S19")));
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

void TestFirmwareFileReader::s19AndFwTwinsAgree_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("s19") << QStringLiteral("small.s19");
    QTest::newRow("fw") << QStringLiteral("small.fw");
}

void TestFirmwareFileReader::s19AndFwTwinsAgree()
{
    QFETCH(QString, file);
    TempAppDir app;
    FirmwareFileReader reader(dataFile(file));
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    // The image is the same text byte for byte, CR LF line ends included.
    QCOMPARE(readAll(FirmwareFileReader::imagePath()),
             readAll(dataFile(QStringLiteral("small.image"))));
    QCOMPARE(reader.total(), 300 + 7 + 240);
    QCOMPARE(reader.blockCount(), 3);
    QCOMPARE(allBlocks(reader), expectedRuns(QStringLiteral("small.flash")));
    QVERIFY(!reader.imageFailed());
}

void TestFirmwareFileReader::badFileRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    const QByteArray good = "S107100001020304DE\n";
    QTest::newRow("missing file") << QStringLiteral("-") << QByteArray()
                                  << QStringLiteral("无法打开");
    QTest::newRow("neither suffix") << QStringLiteral("fw.hex") << good << QStringLiteral("不支持");
    QTest::newRow("empty s19") << QStringLiteral("a.s19") << QByteArray()
                               << QStringLiteral("没有程序数据");
    QTest::newRow("only a zero-length data record")
        << QStringLiteral("a.s19") << QByteArray("S1032000DC\n") << QStringLiteral("没有程序数据");
    QTest::newRow("line without S") << QStringLiteral("a.s19") << good + "hello\n"
                                    << QStringLiteral("第 2 行格式错误");
    QTest::newRow("record too short") << QStringLiteral("a.s19") << good + "S1\n"
                                      << QStringLiteral("第 2 行格式错误");
    QTest::newRow("type not a digit") << QStringLiteral("a.s19") << "SX07100001020304DE\n" + good
                                      << QStringLiteral("第 1 行格式错误");
    QTest::newRow("bad hex") << QStringLiteral("a.s19") << QByteArray("S107100001020G04DE\n")
                             << QStringLiteral("第 1 行含有非十六进制字符");
    QTest::newRow("byte count longer than the line")
        << QStringLiteral("a.s19") << QByteArray("S108100001020304DE\n")
        << QStringLiteral("第 1 行格式错误");
    QTest::newRow("byte count shorter than the line")
        << QStringLiteral("a.s19") << QByteArray("S106100001020304DE\n")
        << QStringLiteral("第 1 行格式错误");
    QTest::newRow("checksum") << QStringLiteral("a.s19") << good + "S107100401020304DE\n"
                              << QStringLiteral("第 2 行校验和错误");
    QTest::newRow("checksum of a header record")
        << QStringLiteral("a.s19") << "S0030000FB\n" + good << QStringLiteral("第 1 行校验和错误");
    QTest::newRow("count too small for the address")
        << QStringLiteral("a.s19") << QByteArray("S10200FD\n") << QStringLiteral("第 1 行格式错误");
    QTest::newRow("run past the 32-bit address space")
        << QStringLiteral("a.s19")
        << QByteArray(
               "S325FFFFFFF0000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1FFD\n")
        << QStringLiteral("第 1 行的地址超出范围");

    QTest::newRow("empty fw") << QStringLiteral("a.fw") << QByteArray()
                              << QStringLiteral("没有程序数据");
    QTest::newRow("not base64") << QStringLiteral("a.fw")
                                << QByteArray("MDAwMDEwMDAgIDAwMDAwMDAyCg==\n!!!!\n")
                                << QStringLiteral("第 2 行无法解码");
    QTest::newRow("not an image line")
        << QStringLiteral("a.fw") << QByteArray("aGVsbG8K\n") << QStringLiteral("第 1 行无法解码");
    QTest::newRow("line without its line feed")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDAwMDAy\nMDEwMgo=\n")
        << QStringLiteral("第 1 行无法解码");
    QTest::newRow("two image lines in one")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDAwMDAyCjAxMDIK\n")
        << QStringLiteral("第 1 行无法解码");
    QTest::newRow("header with a short length field")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDAwMDIK\nMDEwMgo=\n")
        << QStringLiteral("第 1 行无法解码");
    QTest::newRow("zero-length block")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDAwMDAwCg==\nCg==\n")
        << QStringLiteral("第 1 行无法解码");
    QTest::newRow("data line of the wrong length")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDAwMDAyCg==\nMDEwMjAzCg==\n")
        << QStringLiteral("第 2 行无法解码");
    QTest::newRow("data line not hex")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDAwMDAyCg==\nMEcwMgo=\n")
        << QStringLiteral("第 2 行无法解码");
    QTest::newRow("header without data line")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDAwMDAyCg==\n")
        << QStringLiteral("第 1 行之后缺少数据行");
    QTest::newRow("block too long for a FirmwareBlock")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDMwMDAxCg==\n")
        << QStringLiteral("数据块过长");
    QTest::newRow("data after an empty line")
        << QStringLiteral("a.fw")
        << QByteArray(
               "MDAwMDEwMDAgIDAwMDAwMDAyCg==\nMDEwMgo=\n\nMDAwMDEwMDAgIDAwMDAwMDAyCg==\nMDEwMgo=\n")
        << QStringLiteral("第 4 行无法解码");
}

void TestFirmwareFileReader::badFileRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    TempAppDir app;
    QString path = app.path() + QStringLiteral("/Firmware/missing.s19");
    if (name != QLatin1String("-")) {
        path = app.path() + QStringLiteral("/Firmware/") + name;
        QVERIFY(app.writeFile(QStringLiteral("Firmware/") + name, content));
    }
    FirmwareFileReader reader(path);
    QVERIFY(!reader.isConverted());
    QVERIFY2(reader.errorString().contains(message), qPrintable(reader.errorString()));
    QCOMPARE(reader.total(), 0);
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
    FirmwareBlock block;
    QVERIFY(!reader.nextBlock(&block));
    QVERIFY(!block.valid);
}

void TestFirmwareFileReader::failedConversionRemovesOldImage()
{
    TempAppDir app;
    QVERIFY(app.writeFile(QStringLiteral("language/lang.qml"), "00001000  00000002\r\n0102\r\n"));
    QVERIFY(app.writeFile(QStringLiteral("Firmware/bad.s19"), "S107100001020304DF\n"));
    FirmwareFileReader reader(app.path() + QStringLiteral("/Firmware/bad.s19"));
    QVERIFY(!reader.isConverted());
    // An image left from before must not pass for this file's.
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

void TestFirmwareFileReader::longRunSplitsIntoBlocks()
{
    TempAppDir app;
    const quint32 start = 0x00010000;
    const int length = int(FirmwareBlock::Capacity) + 40;
    const QByteArray data = FirmwareFiles::pattern(length, 13);
    QVERIFY(app.writeFile(QStringLiteral("Firmware/long.s19"),
                          FirmwareFiles::s3Records(start, data, 24).replace("\n", "\r\n")));

    FirmwareFileReader reader(app.path() + QStringLiteral("/Firmware/long.s19"));
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    QCOMPARE(reader.total(), length);
    // Every byte lands at its own address, in blocks that fit.
    const QList<Block> blocks = allBlocks(reader);
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks.at(0).address, start);
    QCOMPARE(quint32(blocks.at(0).data.size()), FirmwareBlock::Capacity);
    QCOMPARE(blocks.at(1).address, start + FirmwareBlock::Capacity);
    QCOMPARE(blocks.at(0).data + blocks.at(1).data, data);
    QVERIFY(!reader.imageFailed());
}

void TestFirmwareFileReader::longFwBlockRefused()
{
    TempAppDir app;
    const int length = int(FirmwareBlock::Capacity) + 1;
    QVERIFY(app.writeFile(QStringLiteral("Firmware/long.fw"),
                          FirmwareFiles::fwFile({{0x8000, QByteArray(length, '\x5A')}})));
    FirmwareFileReader reader(app.path() + QStringLiteral("/Firmware/long.fw"));
    QVERIFY(!reader.isConverted());
    QVERIFY2(reader.errorString().contains(QStringLiteral("数据块过长")),
             qPrintable(reader.errorString()));
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

void TestFirmwareFileReader::damagedImageStopsEarly_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("blocksBefore");
    const QByteArray good = readAll(dataFile(QStringLiteral("small.image")));
    const int second = good.indexOf("00009000");
    const int third = good.indexOf("0000a000");
    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("ends after the first block") << good.left(second) << 1;
    QTest::newRow("data line cut short") << good.left(third - 4) + "\r\n" << 1;
    QTest::newRow("LF line ends") << QByteArray(good).replace("\r\n", "\n") << 0;
    QTest::newRow("bad hex in the second block")
        << QByteArray(good).replace(second + 20, 1, "X") << 1;
}

void TestFirmwareFileReader::damagedImageStopsEarly()
{
    QFETCH(QByteArray, image);
    QFETCH(int, blocksBefore);
    TempAppDir app;
    FirmwareFileReader reader(dataFile(QStringLiteral("small.s19")));
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    QFile::remove(FirmwareFileReader::imagePath());
    if (!image.isEmpty())
        QVERIFY(app.writeFile(QStringLiteral("language/lang.qml"), image));

    QCOMPARE(allBlocks(reader).size(), blocksBefore);
    // The hand-out stopped early, which is not the end of the firmware.
    QVERIFY(reader.imageFailed());
}

void TestFirmwareFileReader::addressGivenOnce_data()
{
    using FirmwareFiles::pattern;
    using FirmwareFiles::srecord;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // The line named in the refusal; 0: the file is taken.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("total");

    const QByteArray head = srecord(0, 0, "t") + "\n";
    const QByteArray first = srecord(3, 0x9000, pattern(16, 1)) + "\n";
    QTest::newRow("second record over the end of the first")
        << QStringLiteral("a.s19") << head + first + srecord(3, 0x9008, pattern(8, 2)) + "\n"
        << 3 << 0;
    QTest::newRow("record given twice")
        << QStringLiteral("a.s19") << head + first + first << 3 << 0;
    QTest::newRow("one byte over the start of an earlier run")
        << QStringLiteral("a.s19") << first + srecord(1, 0x8FF9, pattern(8, 2)) + "\n"
        << 2 << 0;
    QTest::newRow("over a run the file gave earlier but at a higher address")
        << QStringLiteral("a.s19")
        << srecord(3, 0xA000, pattern(4, 1)) + "\n" + srecord(3, 0x9000, pattern(4, 2)) + "\n"
            + srecord(2, 0x9FFF, pattern(2, 3)) + "\n"
        << 3 << 0;
    QTest::newRow("inside two runs that joined") << QStringLiteral("a.s19")
                                                 << srecord(3, 0x9000, pattern(4, 1)) + "\n"
            + srecord(3, 0x9004, pattern(4, 2)) + "\n" + srecord(3, 0x9003, pattern(2, 3)) + "\n"
                                                 << 3 << 0;
    QTest::newRow("fw block over an earlier one")
        << QStringLiteral("a.fw")
        << FirmwareFiles::fwFile({{0x9000, pattern(16, 1)}, {0x9008, pattern(16, 2)}}) << 3 << 0;

    // Runs that only touch are no overlap, in whatever order they come.
    QTest::newRow("adjacent records in reverse order")
        << QStringLiteral("a.s19")
        << srecord(3, 0x9008, pattern(8, 1)) + "\n" + srecord(3, 0x9000, pattern(8, 2)) + "\n"
        << 0 << 16;
    QTest::newRow("record that fills the gap between two")
        << QStringLiteral("a.s19")
        << srecord(3, 0x9000, pattern(4, 1)) + "\n" + srecord(3, 0x9008, pattern(4, 2)) + "\n"
            + srecord(3, 0x9004, pattern(4, 3)) + "\n" + srecord(3, 0x900C, pattern(1, 4)) + "\n"
        << 0 << 13;
    QTest::newRow("fw blocks that touch")
        << QStringLiteral("a.fw")
        << FirmwareFiles::fwFile({{0x9010, pattern(16, 1)}, {0x9000, pattern(16, 2)}}) << 0 << 32;
}

void TestFirmwareFileReader::addressGivenOnce()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QFETCH(int, total);
    TempAppDir app;
    QVERIFY(app.writeFile(QStringLiteral("Firmware/") + name, content));
    FirmwareFileReader reader(app.path() + QStringLiteral("/Firmware/") + name);
    if (line == 0) {
        QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
        QCOMPARE(reader.total(), total);
        return;
    }
    QVERIFY(!reader.isConverted());
    QCOMPARE(reader.errorString(),
             QStringLiteral("固件文件第 %1 行的地址与前面的数据重叠。").arg(line));
    QCOMPARE(reader.total(), 0);
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

void TestFirmwareFileReader::dataOutsideTheRangeRefused_data()
{
    using FirmwareFiles::pattern;
    using FirmwareFiles::s3Records;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("size");
    // The refusal; empty: the file is taken.
    QTest::addColumn<QString>("message");

    // The two erases of the download: from 0x8000, 0x18000 or 0x160000 bytes.
    const quint32 uart = 0x18000;
    const quint32 can = 0x160000;
    const auto outside = [](const char *address, const char *last) {
        return QStringLiteral(
                   "固件文件中地址 %1 处的数据不在 FLASH 擦除范围（0x00008000 至 %2）内。")
            .arg(QLatin1String(address), QLatin1String(last));
    };
    const auto outsideUart = [&](const char *address) { return outside(address, "0x0001FFFF"); };
    const auto outsideCan = [&](const char *address) { return outside(address, "0x00167FFF"); };
    QTest::newRow("fills the range exactly")
        << QStringLiteral("a.s19") << s3Records(0x8000, pattern(int(uart), 1)) << 0x8000u << uart
        << QString();
    QTest::newRow("first and last byte of the range")
        << QStringLiteral("a.s19")
        << s3Records(0x8000, pattern(1, 1)) + s3Records(0x167FFF, pattern(1, 2)) << 0x8000u << can
        << QString();
    QTest::newRow("fw at both edges")
        << QStringLiteral("a.fw")
        << FirmwareFiles::fwFile({{0x1FFF0, pattern(16, 1)}, {0x8000, pattern(16, 2)}}) << 0x8000u
        << uart << QString();
    QTest::newRow("one byte below")
        << QStringLiteral("a.s19")
        << s3Records(0x8000, pattern(64, 1)) + s3Records(0x7FFF, pattern(1, 2)) << 0x8000u << uart
        << outsideUart("0x00007FFF");
    QTest::newRow("run across the start")
        << QStringLiteral("a.s19") << s3Records(0x7FFC, pattern(8, 1)) << 0x8000u << uart
        << outsideUart("0x00007FFC");
    QTest::newRow("run across the end")
        << QStringLiteral("a.s19") << s3Records(0x1FFFC, pattern(8, 1)) << 0x8000u << uart
        << outsideUart("0x00020000");
    QTest::newRow("wholly above") << QStringLiteral("a.s19") << s3Records(0x30000, pattern(8, 1))
                                  << 0x8000u << uart << outsideUart("0x00030000");
    QTest::newRow("above first in the file, below later: the lowest named")
        << QStringLiteral("a.s19")
        << s3Records(0x30000, pattern(8, 1)) + s3Records(0x9000, pattern(8, 2))
            + s3Records(0x1000, pattern(8, 3))
        << 0x8000u << uart << outsideUart("0x00001000");
    QTest::newRow("at the end marker's address")
        << QStringLiteral("a.s19") << s3Records(0x17FFF0, pattern(8, 1)) << 0x8000u << can
        << outsideCan("0x0017FFF0");
    QTest::newRow("fw block across the end")
        << QStringLiteral("a.fw") << FirmwareFiles::fwFile({{0x167FF0, pattern(32, 1)}}) << 0x8000u
        << can << outsideCan("0x00168000");
}

void TestFirmwareFileReader::dataOutsideTheRangeRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(quint32, start);
    QFETCH(quint32, size);
    QFETCH(QString, message);
    TempAppDir app;
    QVERIFY(app.writeFile(QStringLiteral("Firmware/") + name, content));
    FirmwareFileReader reader(app.path() + QStringLiteral("/Firmware/") + name);
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    const int total = reader.total();
    if (message.isEmpty()) {
        QVERIFY2(reader.checkRange(start, size), qPrintable(reader.errorString()));
        QVERIFY(reader.isConverted());
        QCOMPARE(reader.total(), total);
        int bytes = 0;
        for (const Block &block : allBlocks(reader))
            bytes += block.data.size();
        QCOMPARE(bytes, total);
        QVERIFY(!reader.imageFailed());
        return;
    }
    QVERIFY(!reader.checkRange(start, size));
    QCOMPARE(reader.errorString(), message);
    // Nothing of the file is handed out any more.
    QVERIFY(!reader.isConverted());
    QCOMPARE(reader.total(), 0);
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
    FirmwareBlock block;
    QVERIFY(!reader.nextBlock(&block));
}

QTEST_GUILESS_MAIN(TestFirmwareFileReader)
#include "tst_firmwarefilereader.moc"
