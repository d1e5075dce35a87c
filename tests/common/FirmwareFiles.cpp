/*
 * Builds firmware file text in memory from addresses and bytes. s3Records() cuts data into lines
 * through srecord(), while fwFile() encodes whole blocks and pattern() supplies repeatable bytes.
 */
#include "FirmwareFiles.h"

#include <QString>

namespace FirmwareFiles {

QByteArray srecord(int type, quint32 address, const QByteArray &data)
{
    // Types 1, 2 and 3 carry 2, 3 and 4 address bytes, high byte first.
    const int addressBytes = type + 1;
    QByteArray body;
    for (int i = addressBytes - 1; i >= 0; --i)
        body.append(char(address >> (8 * i)));
    body += data;
    // The count covers address, data and checksum, and is summed too. Type 1, address 0, no data:
    // count 3, sum 3, checksum FC, so S1030000FC.
    quint32 sum = quint32(body.size() + 1);
    for (char c : body)
        sum += quint8(c);
    QByteArray record = "S" + QByteArray::number(type);
    record += QByteArray(1, char(body.size() + 1)).toHex().toUpper();
    record += body.toHex().toUpper();
    record += QByteArray(1, char(~sum & 0xFF)).toHex().toUpper();
    return record;
}

QByteArray s3Records(quint32 address, const QByteArray &data, int perLine)
{
    QByteArray text;
    // perLine must be above 0, or the offset never advances.
    for (int off = 0; off < data.size(); off += perLine)
        text += srecord(3, address + quint32(off), data.mid(off, perLine)) + "\n";
    return text;
}

QByteArray fwFile(const QList<QPair<quint32, QByteArray>> &blocks)
{
    QByteArray text;
    for (const auto &block : blocks) {
        const QByteArray header = QStringLiteral("%1  %2\n")
                                      .arg(block.first, 8, 16, QLatin1Char('0'))
                                      .arg(block.second.size(), 8, 16, QLatin1Char('0'))
                                      .toLatin1();
        text += header.toBase64() + "\n";
        text += (block.second.toHex().toUpper() + "\n").toBase64() + "\n";
    }
    return text;
}

QByteArray pattern(int length, int seed)
{
    QByteArray data(length, Qt::Uninitialized);
    // The shift term keeps bytes 256 apart from being equal: they differ by 32.
    for (int i = 0; i < length; ++i)
        data[i] = char(seed + i * 7 + (i >> 3));
    return data;
}

} // namespace FirmwareFiles
