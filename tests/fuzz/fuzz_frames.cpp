// The serial link's stream splitter and frame handler, fed arbitrary bytes
// from the cable in arbitrary chunks, for both cable types.
//
// Input: byte 0 picks the cable (bit 0: USBCAN); then chunks, each a length
// byte and that many bytes (a length byte of 0xFF switches the download's
// raw mode instead).
//
// What must hold:
// - every CCP answer handed on comes out of one whole frame of the stream
//   with a matching CRC: USBCAN "B1 13 21" + 15 bytes + CRC, USBUART
//   "B2 0C 21" + 8 bytes + CRC, and is exactly that long;
// - the cable counts as having answered the handshake only after a status
//   frame saying so, with a matching CRC, was in the stream;
// - the receive buffer never holds more than its bound.

#include "DataProcess.h"
#include "FuzzSupport.h"

#include <QObject>

namespace {

// The whole frame that carries `payload`, as the cable would have sent it.
QByteArray frameFor(bool can, const QByteArray &payload)
{
    QByteArray frame = can ? QByteArray::fromHex("B11321") : QByteArray::fromHex("B20C21");
    frame += payload;
    frame.append(char(DataProcess::crc7(frame)));
    return frame;
}

bool holdsStatusOne(bool can, const QByteArray &stream)
{
    const QByteArray head = can ? QByteArray::fromHex("B1052001") : QByteArray::fromHex("B20C2001");
    const int length = can ? 5 : 12;
    for (int at = stream.indexOf(head); at >= 0; at = stream.indexOf(head, at + 1)) {
        if (at + length > stream.size())
            break;
        const QByteArray frame = stream.mid(at, length);
        if (quint8(frame.at(length - 1)) == DataProcess::crc7(frame.left(length - 1)))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Fuzz::Input in(data, size);
    const bool can = in.byte() & 1;

    DataProcess link;
    link.setUsbCnct(can ? DataProcess::UsbCan : DataProcess::UsbUart);
    QList<QByteArray> answers;
    QObject::connect(&link, &DataProcess::revCanData,
                     [&answers](const QByteArray &payload) { answers.append(payload); });

    QByteArray stream;
    QByteArray rawExpected;
    while (!in.atEnd()) {
        const int n = in.byte();
        if (n == 0xFF) {
            link.setRawMode(!link.rawMode());
            continue;
        }
        const QByteArray chunk = in.bytes(n);
        const bool raw = link.rawMode();
        stream += chunk;
        if (raw)
            rawExpected += chunk;
        link.processIncoming(chunk);
        FUZZ_CHECK(link.rxBufferSize() <= DataProcess::MaxRxBuffer,
                   QStringLiteral("%1 bytes buffered").arg(link.rxBufferSize()));
        FUZZ_CHECK(link.rawBuffer() == rawExpected,
                   QStringLiteral("raw buffer %1 bytes, %2 received in raw mode")
                       .arg(link.rawBuffer().size())
                       .arg(rawExpected.size()));
    }

    for (const QByteArray &payload : qAsConst(answers)) {
        FUZZ_CHECK(payload.size() == (can ? 15 : 8),
                   QStringLiteral("answer of %1 bytes: %2")
                       .arg(payload.size())
                       .arg(QString::fromLatin1(payload.toHex(' '))));
        FUZZ_CHECK(stream.contains(frameFor(can, payload)),
                   QStringLiteral("answer %1 is no frame of the stream")
                       .arg(QString::fromLatin1(payload.toHex(' '))));
    }
    if (link.getSlaveState() == DataProcess::SlaveRunState)
        FUZZ_CHECK(holdsStatusOne(can, stream), QStringLiteral("handshake without a status frame"));
    return 0;
}
