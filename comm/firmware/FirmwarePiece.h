#pragma once

#include <QByteArray>
#include <QtGlobal>

// The part of a FirmwareBlock that one run of PROGRAM commands sends: at most
// the reader's chunk size of bytes.
struct FirmwarePiece
{
    quint32 address = 0; // flash address of the first data byte
    quint32 size = 0; // number of data bytes, 1 to the chunk size
    QByteArray data; // the data bytes
};
