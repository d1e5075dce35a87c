#include "FirmwareFileReader.h"

#include "AppPaths.h"
#include "HexDigits.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <iterator>
#include <limits>

namespace {

// A firmware file is read whole; anything bigger than this is no firmware of
// an ECU whose flash is a few hundred kilobytes.
constexpr qint64 MaxSourceSize = 64 * 1024 * 1024;

QString tr(const char *text)
{
    return QCoreApplication::translate("FirmwareFileReader", text);
}

bool isHexText(const QByteArray &text)
{
    for (char c : text) {
        if (HexDigits::value(c) < 0)
            return false;
    }
    return true;
}

// Value of an even run of hex digits already known to be valid.
quint8 byteAt(const QByteArray &hex, int index)
{
    return quint8(HexDigits::value(hex.at(2 * index)) << 4
                  | HexDigits::value(hex.at(2 * index + 1)));
}

// Splits the source into lines without their line ends (LF or CR LF).
QList<QByteArray> splitLines(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

QByteArray headerLine(quint32 address, quint32 length)
{
    return QStringLiteral("%1  %2")
        .arg(address, 8, 16, QLatin1Char('0'))
        .arg(length, 8, 16, QLatin1Char('0'))
        .toLatin1();
}

// Parses "aaaaaaaa  llllllll" (a header line without its line end).
bool parseHeader(const QByteArray &line, quint32 *address, quint32 *length)
{
    if (line.size() != 18 || line.at(8) != ' ' || line.at(9) != ' ')
        return false;
    const QByteArray a = line.left(8);
    const QByteArray l = line.mid(10, 8);
    if (!isHexText(a) || !isHexText(l))
        return false;
    bool ok = false;
    *address = a.toUInt(&ok, 16);
    if (!ok)
        return false;
    *length = l.toUInt(&ok, 16);
    return ok;
}

bool readSource(const QString &path, QByteArray *content)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        qCDebug(lcTrace) << "reader.open fail";
        return false;
    }
    if (source.size() > MaxSourceSize)
        return false;
    *content = source.readAll();
    return true;
}

} // namespace

FirmwareFileReader::FirmwareFileReader(const QString &file)
    : m_imagePath(imagePath()), m_sourcePath(file)
{
    // An image left from an earlier file must never pass for this one's.
    QFile::remove(m_imagePath);
    if (!QFileInfo(file).isFile()) {
        m_error = tr("无法打开固件文件：%1").arg(QDir::toNativeSeparators(file));
        qCDebug(lcTrace) << "reader.open fail";
    } else if (file.endsWith(QLatin1String("s19"))) {
        if (!parseS19())
            qCDebug(lcTrace)
                << "Parse s19 file error. Maybe it is empty or its format is not correct.";
    } else if (file.endsWith(QLatin1String("fw"))) {
        if (!parseFw())
            qCDebug(lcTrace)
                << "Parse fw file error. Maybe it is empty or its format is not correct.";
    } else {
        m_error = tr("不支持的固件文件类型：%1（只能使用 .s19 或 .fw 文件）")
                      .arg(QDir::toNativeSeparators(file));
        qCDebug(lcTrace) << "Parse pro file error. Maybe it is empty or its format is not correct.";
    }
}

FirmwareFileReader::~FirmwareFileReader()
{
    close();
}

QString FirmwareFileReader::imagePath()
{
    return AppPaths::appDir() + QStringLiteral("/language/lang.qml");
}

bool FirmwareFileReader::fail(const QString &message)
{
    m_error = message;
    m_converted = false;
    m_total = 0;
    m_blockCount = 0;
    m_extents.clear();
    return false;
}

bool FirmwareFileReader::addExtent(quint32 address, quint32 length)
{
    // A second value for an address would be programmed over the first one
    // (the bootloader writes whatever it is sent): refuse it.
    quint64 end = quint64(address) + length;
    const auto next = m_extents.upperBound(address);
    const auto previous = next == m_extents.begin() ? m_extents.end() : std::prev(next);
    if ((next != m_extents.end() && next.key() < end)
        || (previous != m_extents.end() && previous.value() > address))
        return false;
    // Runs that touch become one.
    if (next != m_extents.end() && next.key() == end) {
        end = next.value();
        m_extents.erase(next);
    }
    if (previous != m_extents.end() && previous.value() == address)
        previous.value() = end;
    else
        m_extents.insert(address, end);
    return true;
}

bool FirmwareFileReader::checkRange(quint32 start, quint32 size)
{
    if (!m_converted)
        return false;
    const quint64 end = quint64(start) + size;
    // The runs are in address order, so the first one that leaves the range
    // holds the lowest address outside it.
    for (auto it = m_extents.cbegin(); it != m_extents.cend(); ++it) {
        quint64 outside = 0;
        if (it.key() < start)
            outside = it.key();
        else if (it.value() > end)
            outside = qMax(quint64(it.key()), end);
        else
            continue;
        close();
        QFile::remove(m_imagePath);
        const auto hex = [](quint64 v) {
            return QStringLiteral("0x")
                + QString::number(v, 16).toUpper().rightJustified(8, QLatin1Char('0'));
        };
        return fail(tr("固件文件中地址 %1 处的数据不在 FLASH 擦除范围（%2 至 %3）内。")
                        .arg(hex(outside), hex(start), hex(end - 1)));
    }
    return true;
}

bool FirmwareFileReader::writeImage(const QByteArray &image)
{
    // A failed or interrupted write never leaves a half image behind: the
    // old one is gone already and the new one appears only when complete.
    QDir().mkpath(QFileInfo(m_imagePath).absolutePath());
    QSaveFile out(m_imagePath);
    if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.commit())
        return fail(tr("无法写入中间映像文件：%1").arg(QDir::toNativeSeparators(m_imagePath)));
    return true;
}

bool FirmwareFileReader::parseS19()
{
    m_converted = false;
    m_extents.clear();
    QFile::remove(m_imagePath);
    QByteArray content;
    if (!readSource(m_sourcePath, &content))
        return fail(tr("无法打开固件文件：%1").arg(QDir::toNativeSeparators(m_sourcePath)));

    QByteArray image;
    bool haveBlock = false;
    quint32 blockAddress = 0;
    quint32 blockLength = 0;
    QByteArray blockHex;
    qint64 total = 0;
    int blocks = 0;
    const auto flush = [&]() {
        image += headerLine(blockAddress, blockLength) + "\r\n" + blockHex + "\r\n";
        ++blocks;
    };

    const QList<QByteArray> lines = splitLines(content);
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int lineNo = i + 1;
        if (line.isEmpty())
            continue;
        if (line.at(0) != 'S' || line.size() < 4 || line.at(1) < '0' || line.at(1) > '9')
            return fail(tr("固件文件第 %1 行格式错误。").arg(lineNo));
        const QByteArray hex = line.mid(2);
        if (!isHexText(hex))
            return fail(tr("固件文件第 %1 行含有非十六进制字符。").arg(lineNo));
        const int count = byteAt(hex, 0);
        if (hex.size() != 2 + 2 * count || count < 1)
            return fail(tr("固件文件第 %1 行格式错误。").arg(lineNo));
        quint32 sum = 0;
        for (int b = 0; b <= count; ++b)
            sum += byteAt(hex, b);
        if ((sum & 0xFF) != 0xFF)
            return fail(tr("固件文件第 %1 行校验和错误。").arg(lineNo));

        const int type = line.at(1) - '0';
        if (type < 1 || type > 3)
            continue; // header, count and termination records carry no data
        const int addressBytes = type + 1;
        const int dataLength = count - addressBytes - 1;
        if (dataLength < 0)
            return fail(tr("固件文件第 %1 行格式错误。").arg(lineNo));
        quint32 address = 0;
        for (int b = 0; b < addressBytes; ++b)
            address = address << 8 | byteAt(hex, 1 + b);
        if (quint64(address) + quint64(dataLength) > quint64(1) << 32)
            return fail(tr("固件文件第 %1 行的地址超出范围。").arg(lineNo));
        if (dataLength == 0)
            continue;
        if (!addExtent(address, quint32(dataLength)))
            return fail(tr("固件文件第 %1 行的地址与前面的数据重叠。").arg(lineNo));

        // The data digits as the file gives them; a run longer than a block
        // holds goes on in a new block at the next address.
        const QByteArray dataHex = hex.mid(2 + 2 * addressBytes, 2 * dataLength);
        int offset = 0;
        while (offset < dataLength) {
            const bool extends = haveBlock && blockLength < FirmwareBlock::Capacity
                && quint64(blockAddress) + blockLength == quint64(address);
            if (!extends) {
                if (haveBlock)
                    flush();
                haveBlock = true;
                blockAddress = address;
                blockLength = 0;
                blockHex.clear();
            }
            const quint32 take
                = qMin(quint32(dataLength - offset), FirmwareBlock::Capacity - blockLength);
            blockHex += dataHex.mid(2 * offset, int(2 * take));
            blockLength += take;
            address += take;
            offset += int(take);
            total += take;
        }
        if (total > std::numeric_limits<int>::max())
            return fail(tr("固件文件过大：%1").arg(QDir::toNativeSeparators(m_sourcePath)));
    }
    if (!haveBlock)
        return fail(tr("固件文件中没有程序数据：%1").arg(QDir::toNativeSeparators(m_sourcePath)));
    flush();
    if (!writeImage(image))
        return false;
    m_total = int(total);
    m_blockCount = blocks;
    m_converted = true;
    m_error.clear();
    return true;
}

bool FirmwareFileReader::parseFw()
{
    m_converted = false;
    m_extents.clear();
    QFile::remove(m_imagePath);
    QByteArray content;
    if (!readSource(m_sourcePath, &content))
        return fail(tr("无法打开固件文件：%1").arg(QDir::toNativeSeparators(m_sourcePath)));

    QByteArray image;
    bool expectHeader = true;
    quint32 blockLength = 0;
    qint64 total = 0;
    int blocks = 0;
    int lastLine = 0;

    const QList<QByteArray> lines = splitLines(content);
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int lineNo = i + 1;
        const QString invalid = tr("固件文件第 %1 行无法解码为有效的映像行。").arg(lineNo);
        if (line.isEmpty()) {
            // The file ends at its first empty line; anything after it would
            // be firmware that silently goes missing.
            for (int j = i + 1; j < lines.size(); ++j) {
                if (!lines.at(j).trimmed().isEmpty())
                    return fail(tr("固件文件第 %1 行无法解码为有效的映像行。").arg(j + 1));
            }
            break;
        }
        lastLine = lineNo;
        const auto decoded = QByteArray::fromBase64Encoding(
            line, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
            return fail(invalid);
        QByteArray text = decoded.decoded;
        const int zero = text.indexOf('\0');
        if (zero >= 0)
            text.truncate(zero);
        // Each line carries its own line feed.
        if (!text.endsWith('\n'))
            return fail(invalid);
        text.chop(1);
        if (text.endsWith('\r'))
            text.chop(1);
        if (text.contains('\n') || text.contains('\r'))
            return fail(invalid);

        if (expectHeader) {
            quint32 address = 0;
            if (!parseHeader(text, &address, &blockLength) || blockLength == 0)
                return fail(invalid);
            if (blockLength > FirmwareBlock::Capacity)
                return fail(tr("固件文件第 %1 行的数据块过长（超过 %2 字节）。")
                                .arg(lineNo)
                                .arg(FirmwareBlock::Capacity));
            if (quint64(address) + blockLength > quint64(1) << 32)
                return fail(tr("固件文件第 %1 行的地址超出范围。").arg(lineNo));
            if (!addExtent(address, blockLength))
                return fail(tr("固件文件第 %1 行的地址与前面的数据重叠。").arg(lineNo));
        } else {
            if (quint64(text.size()) != 2 * quint64(blockLength) || !isHexText(text))
                return fail(invalid);
            total += blockLength;
            ++blocks;
            if (total > std::numeric_limits<int>::max())
                return fail(tr("固件文件过大：%1").arg(QDir::toNativeSeparators(m_sourcePath)));
        }
        image += text + "\r\n";
        expectHeader = !expectHeader;
    }
    if (!expectHeader)
        return fail(tr("固件文件第 %1 行之后缺少数据行。").arg(lastLine));
    if (blocks == 0)
        return fail(tr("固件文件中没有程序数据：%1").arg(QDir::toNativeSeparators(m_sourcePath)));
    if (!writeImage(image))
        return false;
    m_total = int(total);
    m_blockCount = blocks;
    m_converted = true;
    m_error.clear();
    return true;
}

bool FirmwareFileReader::failImage()
{
    m_imageFailed = true;
    close();
    return false;
}

bool FirmwareFileReader::nextBlock(FirmwareBlock *block)
{
    block->valid = false;
    if (!m_converted || m_imageFailed)
        return false;
    if (m_reads == 0 && !m_image) {
        m_image = new QFile(m_imagePath);
        if (!m_image->open(QIODevice::ReadOnly))
            return failImage();
    }
    if (!m_image)
        return false; // read to its end already

    m_currentLine = m_image->readLine(64);
    if (m_currentLine.isEmpty()) {
        close();
        // A clean end only when every block of the file has come.
        if (m_blocksRead != m_blockCount)
            m_imageFailed = true;
        return false;
    }
    ++m_reads;
    quint32 address = 0;
    quint32 length = 0;
    if (!m_currentLine.endsWith("\r\n") || !parseHeader(m_currentLine.chopped(2), &address, &length)
        || length == 0 || length > FirmwareBlock::Capacity)
        return failImage();

    const QByteArray data = m_image->readLine(2 * qint64(length) + 3);
    ++m_reads;
    if (quint64(data.size()) != 2 * quint64(length) + 2 || !data.endsWith("\r\n"))
        return failImage();
    const QByteArray hex = data.chopped(2);
    if (!isHexText(hex))
        return failImage();

    block->address = address;
    block->length = length;
    block->data.resize(int(length));
    for (int i = 0; i < int(length); ++i)
        block->data[i] = char(byteAt(hex, i));
    m_pieceIndex = 0;
    ++m_blocksRead;
    block->valid = true;
    return true;
}

bool FirmwareFileReader::blockData(FirmwareBlock *block, FirmwarePiece *piece)
{
    if (!block->valid || m_chunkSize == 0)
        return false;
    const quint64 offset = quint64(m_pieceIndex) * m_chunkSize;
    if (offset >= block->length || quint64(block->data.size()) < block->length) {
        block->valid = false;
        return false;
    }
    piece->address = block->address + quint32(offset);
    if (offset + m_chunkSize < block->length) {
        piece->size = m_chunkSize;
    } else {
        // The block's last piece, also when it is exactly a chunk long.
        piece->size = block->length - quint32(offset);
        block->valid = false;
    }
    piece->data = block->data.mid(int(offset), int(piece->size));
    ++m_pieceIndex;
    return true;
}

void FirmwareFileReader::close()
{
    if (m_image) {
        m_image->close();
        delete m_image;
        m_image = nullptr;
    }
}
