#pragma once

// comm/firmware: a firmware update. FirmwareFileReader turns an S19 or .fw
// file into checked blocks, BootloaderSettings reads the key rule and end
// marker from their settings file, and the download engine
// (CCPAgreementDownload) drives the bootloader exchange.

#include "FirmwareBlock.h"
#include "FirmwarePiece.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class QFile;

// Turns a firmware file into the address blocks that the bootloader download
// programs. Two kinds are read: Motorola S-records (suffix "s19") and our own
// line-encoded files (suffix "fw", each line the Base64 form of one image
// line). Either is converted into an intermediate image, a text file of
// header and data lines at imagePath(), which nextBlock() then reads back one
// block at a time; blockData() cuts a block into pieces of at most the chunk
// size.
//
// The whole source is checked while it is converted: a file that cannot be
// read, a wrong suffix, no data, a malformed line, bad hex digits, a record
// whose checksum does not match, data given twice for one address or a block
// that does not fit a FirmwareBlock leaves no image, isConverted() false and a
// message for the user in errorString(). Only a completely converted file is
// ever programmed, and only once checkRange() has found all of it inside the
// flash that the download erases.
//
// Image format, every line ended by CR LF whatever the platform:
//   header: address and length as 8 lower-case hex digits each, two blanks
//           between them ("00008000  0000012c");
//   data:   the block's bytes as hex text, two digits a byte.
class FirmwareFileReader
{
    Q_DISABLE_COPY(FirmwareFileReader)

public:
    // Converts the file at once (parseS19 or parseFw by its suffix).
    explicit FirmwareFileReader(const QString &file);
    ~FirmwareFileReader();

    bool parseS19();
    bool parseFw();

    // Reads the next block of the image into block. False at the end of the
    // image, or when the image cannot be read or holds a malformed block; the
    // two are told apart by imageFailed().
    bool nextBlock(FirmwareBlock *block);
    // Hands out the next piece of block; the last piece clears block->valid.
    bool blockData(FirmwareBlock *block, FirmwarePiece *piece);
    // Closes the image if it is open.
    void close();

    // True when every data byte of the converted file lies in the size bytes
    // from start. Otherwise the conversion is undone (no image, no blocks)
    // and errorString() names the lowest address outside.
    bool checkRange(quint32 start, quint32 size);

    quint16 chunkSize() const { return m_chunkSize; }
    void setChunkSize(quint16 size) { m_chunkSize = size; }

    // Bytes of firmware data in the file (sum of the block lengths).
    int total() const { return m_total; }
    // Number of blocks the image holds.
    int blockCount() const { return m_blockCount; }
    // The conversion succeeded and the image holds the whole file.
    bool isConverted() const { return m_converted; }
    // Why the conversion failed, for the user (translated).
    QString errorString() const { return m_error; }
    // nextBlock() stopped early: the image could not be read, held a
    // malformed block or ended before every block of the file was read.
    bool imageFailed() const { return m_imageFailed; }

    QString sourcePath() const { return m_sourcePath; }
    // The intermediate image: the application directory + "/language/lang.qml".
    static QString imagePath();

private:
    bool fail(const QString &message);
    bool failImage();
    bool writeImage(const QByteArray &image);
    bool addExtent(quint32 address, quint32 length);

    quint16 m_chunkSize = 128;
    int m_total = 0;
    int m_blockCount = 0;
    QByteArray m_currentLine;
    int m_reads = 0;
    int m_blocksRead = 0;
    quint32 m_pieceIndex = 0;
    QFile *m_image = nullptr;
    QString m_imagePath;
    QString m_sourcePath;
    bool m_converted = false;
    bool m_imageFailed = false;
    QString m_error;
    // The addresses the file gives data for: start -> end (exclusive) of
    // each run, runs that touch joined into one.
    QMap<quint32, quint64> m_extents;
};
