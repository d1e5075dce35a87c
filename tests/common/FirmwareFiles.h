#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtGlobal>

// Firmware files built in a test, for contents too big or too many to keep
// as test data. Both forms are written from their file formats, not with the
// reader's own code.
namespace FirmwareFiles {

// One S-record line (type 1, 2 or 3 for data; no line end) with its count
// and checksum.
QByteArray srecord(int type, quint32 address, const QByteArray &data);
// S3 records of at most perLine bytes each, one a line, for data at address.
QByteArray s3Records(quint32 address, const QByteArray &data, int perLine = 32);
// A line-encoded firmware file: per block, the Base64 form of its header
// line and of its data line, each with its line feed.
QByteArray fwFile(const QList<QPair<quint32, QByteArray>> &blocks);
// length bytes of a pattern that differs at every address of a run.
QByteArray pattern(int length, int seed);

} // namespace FirmwareFiles
