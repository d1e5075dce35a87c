#pragma once

#include <QByteArray>
#include <QtGlobal>

// One run of firmware data at consecutive flash addresses, as the download
// engine programs it: read from the intermediate image by
// FirmwareFileReader::nextBlock and handed out in pieces by blockData.
struct FirmwareBlock
{
    // Most data bytes one block holds. Longer runs of an S-record file are
    // split into several blocks at consecutive addresses when the image is
    // written, so every byte still lands at its own address.
    static constexpr quint32 Capacity = 0x30000;

    bool valid = false; // the block still has pieces to hand out
    quint32 address = 0; // flash address of the first data byte
    quint32 length = 0; // number of data bytes
    QByteArray data; // the data bytes (length of them)
};
