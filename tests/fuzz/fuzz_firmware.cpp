// The firmware file reader, fed arbitrary files of both kinds: Motorola
// S-records (".s19") and the line-encoded ".fw".
//
// Input: byte 0 picks the kind (bit 0: ".fw"), bytes 1 and 2 the chunk size,
// bytes 3 to 10 a flash range for checkRange(); the rest is the file.
//
// What must hold:
// - a refused file leaves an error text for the user, no image, no blocks;
// - a converted file leaves no error text, and its image reads back into
//   blocks of 1 to FirmwareBlock::Capacity bytes that never overlap, as many
//   as blockCount() says and total() bytes in all, holding exactly the bytes
//   the file gives at exactly their addresses (decoded here on their own,
//   from the two formats);
// - the pieces of a block cover it in order, none longer than the chunk size;
// - checkRange() accepts exactly when every byte lies in the range, and a
//   refusal undoes the conversion with an error text.

#include "FirmwareFileReader.h"
#include "FuzzSupport.h"

#include <QFile>
#include <QMap>

namespace {

using ByteMap = QMap<quint32, quint8>;

// The data bytes of an S-record file whose records are all well formed.
bool decodeS19(const QByteArray &file, ByteMap *bytes)
{
    for (QByteArray line : file.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.size() < 4 || line.at(0) != 'S')
            return false;
        const int type = line.at(1) - '0';
        const QByteArray body = QByteArray::fromHex(line.mid(2));
        if (body.size() < 1 || body.toHex().toUpper() != line.mid(2).toUpper()
            || quint8(body.at(0)) != body.size() - 1)
            return false;
        if (type < 1 || type > 3)
            continue;
        quint32 address = 0;
        for (int i = 1; i <= type + 1; ++i)
            address = address << 8 | quint8(body.at(i));
        for (int i = type + 2; i < body.size() - 1; ++i)
            bytes->insert(address + quint32(i - type - 2), quint8(body.at(i)));
    }
    return true;
}

// The data bytes of a line-encoded file: Base64 lines alternating a header
// "aaaaaaaa  llllllll" and the hex digits of the block.
bool decodeFw(const QByteArray &file, ByteMap *bytes)
{
    bool header = true;
    quint32 address = 0;
    for (QByteArray line : file.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            break;
        QByteArray text = QByteArray::fromBase64(line);
        if (text.contains('\0'))
            text.truncate(text.indexOf('\0'));
        text = text.trimmed();
        if (header) {
            bool ok = false;
            address = text.left(8).toUInt(&ok, 16);
            if (!ok)
                return false;
        } else {
            const QByteArray data = QByteArray::fromHex(text);
            for (int i = 0; i < data.size(); ++i)
                bytes->insert(address + quint32(i), quint8(data.at(i)));
        }
        header = !header;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Fuzz::Input in(data, size);
    const bool fw = in.byte() & 1;
    const quint16 chunk = in.u16();
    const quint32 rangeStart = in.u32();
    const quint32 rangeSize = in.u32();
    const QByteArray content = in.rest();
    const QString path = Fuzz::writeFile(
        fw ? QStringLiteral("Firmware/in.fw") : QStringLiteral("Firmware/in.s19"), content);

    FirmwareFileReader reader(path);
    if (!reader.isConverted()) {
        FUZZ_CHECK(!reader.errorString().isEmpty(), QStringLiteral("refused without a reason"));
        FUZZ_CHECK(!QFile::exists(FirmwareFileReader::imagePath()),
                   QStringLiteral("a refused file left an image"));
        FUZZ_CHECK(reader.total() == 0 && reader.blockCount() == 0, QStringLiteral("blocks left"));
        FirmwareBlock block;
        FUZZ_CHECK(!reader.nextBlock(&block), QStringLiteral("a block from a refused file"));
        return 0;
    }
    FUZZ_CHECK(reader.errorString().isEmpty(), reader.errorString());

    ByteMap expected;
    FUZZ_CHECK(fw ? decodeFw(content, &expected) : decodeS19(content, &expected),
               QStringLiteral("a file accepted that does not decode"));

    reader.setChunkSize(chunk);
    ByteMap image;
    int blocks = 0;
    qint64 total = 0;
    FirmwareBlock block;
    while (reader.nextBlock(&block)) {
        ++blocks;
        total += block.length;
        FUZZ_CHECK(block.length >= 1 && block.length <= FirmwareBlock::Capacity,
                   QStringLiteral("block of %1 bytes").arg(block.length));
        FUZZ_CHECK(quint32(block.data.size()) == block.length, QStringLiteral("block data size"));
        for (quint32 i = 0; i < block.length; ++i) {
            const quint32 a = block.address + i;
            FUZZ_CHECK(!image.contains(a),
                       QStringLiteral("0x%1 in two blocks").arg(a, 8, 16, QLatin1Char('0')));
            image.insert(a, quint8(block.data.at(int(i))));
        }
        // The pieces, in order.
        quint32 covered = 0;
        FirmwarePiece piece;
        while (reader.blockData(&block, &piece)) {
            FUZZ_CHECK(chunk > 0 && piece.size >= 1 && piece.size <= chunk,
                       QStringLiteral("piece of %1 bytes, chunk %2").arg(piece.size).arg(chunk));
            FUZZ_CHECK(piece.address == block.address + covered,
                       QStringLiteral("piece out of order"));
            FUZZ_CHECK(piece.data == block.data.mid(int(covered), int(piece.size)),
                       QStringLiteral("piece data"));
            covered += piece.size;
        }
        FUZZ_CHECK(chunk == 0 || covered == block.length,
                   QStringLiteral("pieces cover %1 of %2 bytes").arg(covered).arg(block.length));
    }
    FUZZ_CHECK(!reader.imageFailed(), QStringLiteral("the image of a converted file failed"));
    FUZZ_CHECK(blocks == reader.blockCount(),
               QStringLiteral("%1 blocks read, %2 counted").arg(blocks).arg(reader.blockCount()));
    FUZZ_CHECK(total == reader.total(),
               QStringLiteral("%1 bytes read, %2 counted").arg(total).arg(reader.total()));
    FUZZ_CHECK(image == expected,
               QStringLiteral("the image holds %1 bytes, the file %2")
                   .arg(image.size())
                   .arg(expected.size()));

    bool inside = true;
    const quint64 end = quint64(rangeStart) + rangeSize;
    for (auto it = image.cbegin(); it != image.cend() && inside; ++it)
        inside = it.key() >= rangeStart && it.key() < end;
    const bool accepted = reader.checkRange(rangeStart, rangeSize);
    FUZZ_CHECK(accepted == inside,
               QStringLiteral("checkRange(0x%1, 0x%2) said %3")
                   .arg(rangeStart, 0, 16)
                   .arg(rangeSize, 0, 16)
                   .arg(accepted));
    if (!accepted) {
        FUZZ_CHECK(!reader.isConverted() && !reader.errorString().isEmpty(),
                   QStringLiteral("a refused range left the conversion"));
        FUZZ_CHECK(!QFile::exists(FirmwareFileReader::imagePath()),
                   QStringLiteral("a refused range left the image"));
    }
    return 0;
}
