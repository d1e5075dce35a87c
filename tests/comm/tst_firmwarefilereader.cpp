/*
 * Runs FirmwareFileReader on .s19 and .fw files and checks both the image it writes and the blocks
 * it hands out. Constructing a reader converts the file to a text image under the app directory;
 * nextBlock then walks that image block by block, and blockData cuts a block into pieces of the
 * chunk size. The helpers collect blocks, load the expected flash runs and build S-records. Tests
 * that expect success compare addresses, bytes and totals, while tests that expect refusal also
 * check that no image is left behind.
 */
#include "FirmwareFileReader.h"
#include "TestSupport.h"

#include <QFile>
#include <QtTest>

namespace {

// GASECU_TEST_DATA_DIR must be a string literal, since it is joined to the subfolder at compile
// time.
QString dataFile(const QString &name)
{
    return QStringLiteral(GASECU_TEST_DATA_DIR "/firmware/") + name;
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller that must
// tell them apart has to check for existence itself.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A plain copy of one block's address and bytes. The comparison lets QCOMPARE check whole lists,
// so order, block borders and content must all match.
struct Block
{
    quint32 address;
    QByteArray data;
    bool operator==(const Block &o) const { return address == o.address && data == o.data; }
};

// Drains the reader from its current position. nextBlock returns false both at the end of the
// firmware and on a damaged image, so tests that care which it was ask imageFailed afterwards.
QList<Block> allBlocks(FirmwareFileReader &reader)
{
    QList<Block> blocks;
    FirmwareBlock block;
    while (reader.nextBlock(&block)) {
        // A block whose stated length differs from its data empties the whole result, which makes
        // the caller's size or content check fail.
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
        // Each line that is not blank needs two fields with a single space between them: the
        // address in hex, then the bytes in hex. Trimming first also drops a CR before the line
        // end.
        const QList<QByteArray> fields = line.trimmed().split(' ');
        runs.append({fields.at(0).toUInt(nullptr, 16), QByteArray::fromHex(fields.at(1))});
    }
    return runs;
}

// One S-record with its checksum, for files too big to keep as test data.
QByteArray srecord(int type, quint32 address, const QByteArray &data)
{
    // Type 1 carries a 2-byte address, type 2 a 3-byte one and type 3 a 4-byte one; other types do
    // not fit this formula.
    const int addressBytes = type + 1;
    QByteArray body;
    // Address bytes go out most significant first: with type 1, 0x1000 becomes 10 00.
    for (int i = addressBytes - 1; i >= 0; --i)
        body.append(char(address >> (8 * i)));
    body += data;
    // The count covers address, data and the checksum byte, hence the + 1, and is itself part of
    // the sum. It has to fit one byte, so a type 3 record can take at most 250 data bytes.
    quint32 sum = quint32(body.size() + 1);
    for (char c : body)
        sum += quint8(c);
    QByteArray record = "S" + QByteArray::number(type);
    record += QByteArray(1, char(body.size() + 1)).toHex().toUpper();
    record += body.toHex().toUpper();
    // The checksum is the inverted low byte of the sum. For S1 with address 1000 and data
    // 01020304: 07+10+00+01+02+03+04 = 21 in hex, inverted DE.
    record += QByteArray(1, char(~sum & 0xFF)).toHex().toUpper();
    return record;
}

} // namespace

// Qt Test runs a slot once per row of the table its _data namesake fills, and QFETCH finds columns
// by name and type, so both slots of a pair must change together.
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
};

void TestFirmwareFileReader::consecutiveRecordsMerge()
{
    // The temporary app directory has to exist before the reader, because the constructor already
    // converts and writes the image below it.
    TempAppDir app;
    FirmwareFileReader reader(dataFile(QStringLiteral("merge.s19")));
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    // 0x20 + 0x10 = 48: the total counts data bytes over all blocks, not records or address range.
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
    // An image header is the address and the length as 8 lowercase hex digits each, two spaces
    // apart, ended by CR LF. 0x12c is the first block's 300 bytes.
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
    // Set after the conversion, so the chunk size shapes what blockData hands out and not the
    // image.
    reader.setChunkSize(120);
    QVERIFY2(reader.isConverted(), qPrintable(reader.errorString()));
    const QList<Block> expected = expectedRuns(QStringLiteral("small.flash"));

    FirmwareBlock block;
    // Reads up to and including the wanted block; the earlier ones are overwritten without their
    // pieces being taken.
    for (int i = 0; i <= blockIndex; ++i)
        QVERIFY(reader.nextBlock(&block));
    QVERIFY(block.valid);
    FirmwarePiece piece;
    int offset = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(block.valid);
        QVERIFY(reader.blockData(&block, &piece));
        QCOMPARE(int(piece.size), sizes.at(i));
        // Each piece carries its own flash address. The third piece of the 300-byte block starts
        // 240 bytes past the block's address.
        QCOMPARE(piece.address, expected.at(blockIndex).address + quint32(offset));
        QCOMPARE(piece.data, expected.at(blockIndex).data.mid(offset, sizes.at(i)));
        offset += sizes.at(i);
        // Only the last piece marks the block done.
        QCOMPARE(block.valid, i + 1 < sizes.size());
    }
    // A finished block gives nothing more. For 240 bytes in chunks of 120 this rules out an empty
    // third piece.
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
    // A reader whose conversion failed can still be asked for blocks; it must refuse and leave the
    // block invalid.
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
    // The content is a good file, so the upper-case suffix alone is what gets it refused.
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
    // The name "-" stands for a file that is not written at all. The message is a fragment that
    // must occur in the error text; where it names a line, lines count from 1.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // Count 07 covers two address bytes, four data bytes and the checksum. The rows below change
    // one thing about this record, or put it beside a bad line to show that one bad line refuses
    // the whole file.
    const QByteArray good = "S107100001020304DE\n";
    QTest::newRow("missing file") << QStringLiteral("-") << QByteArray()
                                  << QStringLiteral("无法打开");
    QTest::newRow("neither suffix") << QStringLiteral("fw.hex") << good << QStringLiteral("不支持");
    QTest::newRow("empty s19") << QStringLiteral("a.s19") << QByteArray()
                               << QStringLiteral("没有程序数据");
    // Count 03 leaves room for the address and checksum alone. The record is well formed, yet adds
    // no bytes, so the file counts as empty.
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
    // Count 08 where seven bytes follow; the next row claims 06 for the same seven. Both are
    // format errors, reported before the checksum is judged.
    QTest::newRow("byte count longer than the line")
        << QStringLiteral("a.s19") << QByteArray("S108100001020304DE\n")
        << QStringLiteral("第 1 行格式错误");
    QTest::newRow("byte count shorter than the line")
        << QStringLiteral("a.s19") << QByteArray("S106100001020304DE\n")
        << QStringLiteral("第 1 行格式错误");
    QTest::newRow("checksum") << QStringLiteral("a.s19") << good + "S107100401020304DE\n"
                              << QStringLiteral("第 2 行校验和错误");
    // Header records are skipped as data but still checked: 03+00+00 needs FC, and FB is one off.
    QTest::newRow("checksum of a header record")
        << QStringLiteral("a.s19") << "S0030000FB\n" + good << QStringLiteral("第 1 行校验和错误");
    // Count 02 leaves one address byte where S1 needs two. The checksum FD is right for these
    // bytes, so the refusal must come from the format check.
    QTest::newRow("count too small for the address")
        << QStringLiteral("a.s19") << QByteArray("S10200FD\n") << QStringLiteral("第 1 行格式错误");
    // Count 25 hex is 37: four address bytes, 32 data bytes and the checksum. Starting at
    // FFFFFFF0, 16 bytes fit below the 32-bit limit and the other 16 would wrap around.
    QTest::newRow("run past the 32-bit address space")
        << QStringLiteral("a.s19")
        << QByteArray(
               "S325FFFFFFF0000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1FFD\n")
        << QStringLiteral("第 1 行的地址超出范围");

    // In a .fw file each line is one image line, line feed included, in base64 of its own. A fault
    // can thus lie in the encoding or in the decoded text, and both report that the line cannot be
    // decoded.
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
    // No data line follows, yet the expected message is about the length: the size check must come
    // before the search for the data line, unlike in the row above.
    QTest::newRow("block too long for a FirmwareBlock")
        << QStringLiteral("a.fw") << QByteArray("MDAwMDEwMDAgIDAwMDMwMDAxCg==\n")
        << QStringLiteral("数据块过长");
    // The empty third line is not itself the error; the fourth is reported because content follows
    // it.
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
    // A refused file must not leave a partial count, even when good records came before the bad
    // line.
    QCOMPARE(reader.total(), 0);
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
    FirmwareBlock block;
    QVERIFY(!reader.nextBlock(&block));
    QVERIFY(!block.valid);
}

void TestFirmwareFileReader::failedConversionRemovesOldImage()
{
    TempAppDir app;
    // A well-formed image at the path the reader writes to, so it could be read back if the failed
    // conversion left it in place.
    QVERIFY(app.writeFile(QStringLiteral("language/lang.qml"), "00001000  00000002\r\n0102\r\n"));
    // The checksum should be DE for this record, so DF makes the conversion fail.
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
    // One full block plus 40 bytes, so the split falls inside a single unbroken run and the second
    // block is short.
    const int length = int(FirmwareBlock::Capacity) + 40;
    QByteArray data(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        data[i] = char(i * 13 + (i >> 9));
    QByteArray file;
    for (int off = 0; off < length; off += 24)
        file += srecord(3, start + quint32(off), data.mid(off, 24)) + "\r\n";
    QVERIFY(app.writeFile(QStringLiteral("Firmware/long.s19"), file));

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
    // One byte over the capacity. Header and data line agree on this length, so the size is the
    // sole reason to refuse. An S19 run this long is split, but a .fw block is not.
    const quint32 length = FirmwareBlock::Capacity + 1;
    const QByteArray header = QStringLiteral("%1  %2\n")
                                  .arg(0x8000, 8, 16, QLatin1Char('0'))
                                  .arg(length, 8, 16, QLatin1Char('0'))
                                  .toLatin1();
    const QByteArray dataLine = QByteArray(int(length), '\x5A').toHex() + "\n";
    QVERIFY(app.writeFile(QStringLiteral("Firmware/long.fw"),
                          header.toBase64() + "\n" + dataLine.toBase64() + "\n"));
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
    // The cuts are located by the headers of the second and third blocks, so small.image must keep
    // these addresses in lowercase hex.
    const int second = good.indexOf("00009000");
    const int third = good.indexOf("0000a000");
    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("ends after the first block") << good.left(second) << 1;
    // Drops the CR LF and the last two hex digits before the third header, then restores the line
    // end: the 7-byte block is left with 6 bytes of data.
    QTest::newRow("data line cut short") << good.left(third - 4) + "\r\n" << 1;
    QTest::newRow("LF line ends") << QByteArray(good).replace("\r\n", "\n") << 0;
    // A header line takes 20 characters with its CR LF, so this offset hits the first hex digit of
    // the second block's data.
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
    // The image is swapped between conversion and the first nextBlock, so the damage is met while
    // reading. An empty row value leaves the file missing.
    QFile::remove(FirmwareFileReader::imagePath());
    if (!image.isEmpty())
        QVERIFY(app.writeFile(QStringLiteral("language/lang.qml"), image));

    // Blocks before the damage are still handed out, so their count alone cannot tell a caller
    // that the firmware is complete.
    QCOMPARE(allBlocks(reader).size(), blocksBefore);
    // The hand-out stopped early, which is not the end of the firmware.
    QVERIFY(reader.imageFailed());
}

QTEST_GUILESS_MAIN(TestFirmwareFileReader)
#include "tst_firmwarefilereader.moc"
