/*
 * Plays an interface cable between a tool and an ECU peer. Incoming bytes are collected, cut into
 * frames and checked against their CRC; a frame then either changes the cable's mode, draws a
 * status frame, or hands its eight-byte command to the ordinary or the bootloader peer. A peer
 * replies through its answer signal, which is wrapped in the framing of the chosen cable type, and
 * everything outgoing passes through one function that adds the CRC, injects faults, logs and
 * sends. The line state gates both directions: while it is down, nothing is taken in or sent out.
 */
#include "CableSim.h"

#include "EcuPeer.h"
#include "Pty.h"
#include "SilentEcu.h"

#include <QDebug>

#include <array>

namespace {

// Start bytes: tool to cable, cable to tool.
constexpr quint8 UsbCanToCable = 0xA1;
constexpr quint8 UsbUartToCable = 0xA2;
constexpr quint8 UsbCanToTool = 0xB1;
constexpr quint8 UsbUartToTool = 0xB2;
// 12 bytes: start, length, type, eight data bytes and the CRC.
constexpr quint8 UsbUartFrameLength = 0x0C;

// Payload types from the tool.
constexpr quint8 TypeCanMessage = 0x13;
constexpr quint8 TypeHandshake = 0x12; // USBCAN only
constexpr quint8 TypeMode = 0x15; // USBUART: also the handshake, ending in 02

// Frame types towards the tool.
constexpr quint8 TypeStatus = 0x20;
constexpr quint8 TypeCanData = 0x21;
// USBUART, bootloader exchange only: whether the cable passed a command on
// (byte 3: 1 passed on, 0 not).
constexpr quint8 TypeReport = 0x22;

// CAN identifier of CCP command messages, and the one the cable reports for
// the ECU's answers.
constexpr quint32 CroIdentifier = 0x00000009;
constexpr quint32 CrmIdentifier = 0x00000008;
// The same for the bootloader's commands and answers.
constexpr quint32 BootCroIdentifier = 0x000006E8;
constexpr quint32 BootCrmIdentifier = 0x000006E9;

// A USBCAN frame from the tool is at least start, length, type and CRC.
constexpr int UsbCanMinLength = 4;
constexpr int UsbCanMaxLength = 64;

// CRC-7, polynomial x^7 + x^3 + 1, initial value 0, most significant bit
// first. The table holds each byte's remainder, kept in the top 7 bits.
constexpr std::array<quint8, 256> makeCrc7Table()
{
    std::array<quint8, 256> table {};
    // Only bit 7 decides each step, so bits shifted beyond it do no harm and are masked off at the
    // end. Byte 0x01 is shifted up to 0x80 in seven steps, and the eighth gives 0x100 ^ 0x12,
    // stored as 0x12.
    for (int i = 0; i < 256; ++i) {
        unsigned r = unsigned(i);
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 0x80) ? ((r << 1) ^ (0x09 << 1)) : (r << 1);
        table[size_t(i)] = quint8(r & 0xFF);
    }
    return table;
}
constexpr std::array<quint8, 256> Crc7Table = makeCrc7Table();

// The cast keeps bytes from 0x80 up positive where char is signed. The index is not checked here,
// so callers must know the length first.
quint8 at(const QByteArray &bytes, int i)
{
    return quint8(bytes.at(i));
}

} // namespace

// The remainder stays in the top 7 bits while the table is applied and is moved down only at the
// end: the single byte 0x01 gives 0x12 in the table and a CRC of 0x09.
quint8 CableSim::crc7(const QByteArray &bytes)
{
    quint8 r = 0; // remainder << 1
    for (char c : bytes)
        r = Crc7Table[size_t(r ^ quint8(c))];
    return quint8(r >> 1);
}

CableSim::CableSim(Cable cable, QObject *parent)
    : QObject(parent), m_cable(cable), m_silent(new SilentEcu(this))
{
    setPeer(nullptr);
}

CableSim::~CableSim() = default;

// The old peer is disconnected first, so its late answers no longer reach the tool, and setting
// the same peer twice does not send each answer twice. A replaced peer must still exist at this
// point.
void CableSim::setPeer(EcuPeer *peer)
{
    if (m_peer)
        disconnect(m_peer, &EcuPeer::answer, this, &CableSim::sendAnswer);
    m_peer = peer ? peer : m_silent;
    connect(m_peer, &EcuPeer::answer, this, &CableSim::sendAnswer);
}

void CableSim::setBootloaderPeer(EcuPeer *peer)
{
    if (m_bootPeer)
        disconnect(m_bootPeer, &EcuPeer::answer, this, &CableSim::sendBootAnswer);
    m_bootPeer = peer;
    if (m_bootPeer)
        connect(m_bootPeer, &EcuPeer::answer, this, &CableSim::sendBootAnswer);
}

bool CableSim::setLogFile(const QString &path)
{
    // QFile must be closed before it is given another name. A file already at the path is emptied.
    m_log.close();
    m_log.setFileName(path);
    return m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

bool CableSim::openPty()
{
    // The terminal object is made and connected once and then reused, so opening again after a
    // drop does not deliver received bytes twice.
    if (!m_pty) {
        m_pty = new Pty(this);
        connect(m_pty, &Pty::received, this, &CableSim::receiveBytes);
    }
    if (!m_pty->open()) {
        m_error = m_pty->errorString();
        return false;
    }
    m_lineUp = true;
    return true;
}

QString CableSim::devicePath() const
{
    return m_pty ? m_pty->devicePath() : QString();
}

void CableSim::dropLine()
{
    if (!m_lineUp)
        return;
    // Cleared before closing and signalling, so a nested call returns at once and lineDropped is
    // emitted once per drop.
    m_lineUp = false;
    if (m_pty)
        m_pty->close();
    emit lineDropped();
}

void CableSim::receiveBytes(const QByteArray &bytes)
{
    if (!m_lineUp)
        return;
    m_in.append(bytes);
    const quint8 start = m_cable == UsbCan ? UsbCanToCable : UsbUartToCable;
    // Handling a frame can drop the line, so the line state is tested again before each further
    // frame.
    while (m_lineUp && !m_in.isEmpty()) {
        int s = m_in.indexOf(char(start));
        if (m_cable == UsbUart) {
            // The bootloader exchange starts its frames with A1 here too.
            const int boot = m_in.indexOf(char(UsbCanToCable));
            // The earlier start byte wins, which keeps frames of both kinds in the order they
            // arrived.
            if (boot >= 0 && (s < 0 || boot < s))
                s = boot;
        }
        if (s < 0) {
            m_in.clear();
            break;
        }
        m_in.remove(0, s);
        if (m_in.size() < 2)
            break;
        const int length = at(m_in, 1);
        const bool lengthOk = m_cable == UsbCan
            ? length >= UsbCanMinLength && length <= UsbCanMaxLength
            : length == UsbUartFrameLength;
        if (!lengthOk) {
            // Only the false start byte is dropped, as the real one may follow directly: in A2 A2
            // 0C the first A2 is discarded because A2 is no valid length, and the second begins a
            // frame.
            m_in.remove(0, 1);
            continue;
        }
        if (m_in.size() < length)
            break;
        const QByteArray frame = m_in.left(length);
        // The frame leaves the buffer before it is handled, so bytes arriving during the handling
        // cannot make it run twice.
        m_in.remove(0, length);
        handleFrame(frame);
    }
}

void CableSim::handleFrame(const QByteArray &frame)
{
    log("rx", frame);
    ++m_framesReceived;
    const QByteArray body = frame.left(frame.size() - 1);
    if (crc7(body) != at(frame, frame.size() - 1)) {
        qDebug() << "cable: frame with a wrong CRC dropped" << frame.toHex(' ');
    } else {
        // Start and length are cut off. The length check in receiveBytes() leaves at least the
        // type byte here, and exactly nine bytes on USBUART.
        const QByteArray payload = body.mid(2);
        if (m_cable == UsbCan)
            handleUsbCan(payload);
        else if (at(frame, 0) == UsbCanToCable)
            handleUsbUartBoot(payload);
        else
            handleUsbUart(payload);
    }
    // Tested after the handling, so a reply sent during it still gets out. Frames with a wrong CRC
    // count too.
    if (m_dropLineAfter > 0 && m_framesReceived >= m_dropLineAfter)
        dropLine();
}

void CableSim::handleUsbCan(const QByteArray &payload)
{
    const quint8 type = at(payload, 0);
    if (type == TypeHandshake && payload.size() == 2 && at(payload, 1) == 0x01) {
        sendStatus(isConfigured() ? 1 : 0);
    } else if (type == TypeMode && payload.size() == 2) {
        m_mode = at(payload, 1);
    } else if (type == TypeCanMessage && payload.size() >= 8) {
        // The identifier is sent high byte first. A full command has 16 payload bytes: type, four
        // of identifier, two unused here, the count and eight of data.
        const quint32 id = quint32(at(payload, 1)) << 24 | quint32(at(payload, 2)) << 16
            | quint32(at(payload, 3)) << 8 | quint32(at(payload, 4));
        const int n = at(payload, 7);
        const QByteArray message = payload.mid(8);
        if (id == CroIdentifier && n == 8 && message.size() == n)
            m_peer->receiveCro(message);
        else if (id == BootCroIdentifier && n == 8 && message.size() == n && m_bootPeer)
            m_bootPeer->receiveCro(message);
        else
            qDebug() << "cable: CAN message not for the ECU" << payload.toHex(' ');
    }
}

void CableSim::handleUsbUart(const QByteArray &payload)
{
    const quint8 type = at(payload, 0);
    const QByteArray data = payload.mid(1, 8);
    if (type == TypeCanMessage) {
        m_peer->receiveCro(data);
    } else if (type == TypeMode) {
        if (data == QByteArray::fromHex("0101010101010102")) {
            // Eight equal bytes set the mode to their value; the status is sent afterwards and so
            // already reflects the new mode.
            sendStatus(isConfigured() ? 1 : 0);
        } else if (data.count(data.at(0)) == data.size()) {
            m_mode = at(data, 0);
            sendStatus(isConfigured() ? 1 : 0);
        }
    }
}

void CableSim::handleUsbUartBoot(const QByteArray &payload)
{
    if (at(payload, 0) != TypeCanMessage || !m_bootPeer)
        return;
    // The cable reports whether it passed the command on; the answer follows.
    const bool passedOn = ++m_bootCommands != m_bootBusyAt;
    QByteArray report;
    report.append(char(UsbCanToTool)).append(char(UsbUartFrameLength)).append(char(TypeReport));
    report.append(char(passedOn ? 1 : 0)).append(7, '\0');
    // Sent before the command is passed on, since a peer may answer within receiveCro() and the
    // report has to come first.
    sendFrame(report, true);
    if (passedOn)
        m_bootPeer->receiveCro(payload.mid(1, 8));
}

void CableSim::sendBootAnswer(const QByteArray &crm)
{
    if (crm.size() != 8) {
        qDebug() << "cable: bootloader answer of" << crm.size() << "bytes dropped";
        return;
    }
    QByteArray frame;
    frame.append(char(UsbCanToTool));
    if (m_cable == UsbCan) {
        // 0x13 is the frame length here, not a type: ten header bytes, eight of answer and the CRC
        // make 19.
        frame.append(char(0x13)).append(char(TypeCanData)).append(char(8));
        for (int shift = 24; shift >= 0; shift -= 8)
            frame.append(char((BootCrmIdentifier >> shift) & 0xFF));
        frame.append(2, '\0');
    } else {
        frame.append(char(UsbUartFrameLength)).append(char(TypeCanData));
    }
    frame.append(crm);
    sendFrame(frame, true);
}

void CableSim::sendStatus(quint8 value)
{
    QByteArray frame;
    if (m_cable == UsbCan) {
        frame.append(char(UsbCanToTool)).append(char(0x05)).append(char(TypeStatus));
        frame.append(char(value));
    } else {
        frame.append(char(UsbUartToTool)).append(char(UsbUartFrameLength));
        frame.append(char(TypeStatus)).append(char(value)).append(7, '\0');
    }
    sendFrame(frame);
}

void CableSim::sendAnswer(const QByteArray &crm)
{
    if (crm.size() != 8) {
        qDebug() << "cable: ECU answer of" << crm.size() << "bytes dropped";
        return;
    }
    QByteArray frame;
    if (m_cable == UsbCan) {
        frame.append(char(UsbCanToTool)).append(char(0x13)).append(char(TypeCanData));
        frame.append(char(8));
        for (int shift = 24; shift >= 0; shift -= 8)
            frame.append(char((CrmIdentifier >> shift) & 0xFF));
        frame.append(2, '\0');
    } else {
        frame.append(char(UsbUartToTool)).append(char(UsbUartFrameLength));
        frame.append(char(TypeCanData));
    }
    frame.append(crm);
    sendFrame(frame);
}

void CableSim::sendFrame(QByteArray frame, bool bootloader)
{
    if (!m_lineUp)
        return;
    ++m_framesSent;
    quint8 crc = crc7(frame);
    // Frames are counted from 1, so a setting of 3 spoils the 3rd, 6th and 9th. Flipping the
    // lowest bit is enough to make the CRC wrong.
    if (m_badCrcEvery > 0 && m_framesSent % m_badCrcEvery == 0)
        crc ^= 0x01;
    // The increment comes last in the condition, so bootloader frames are counted only while this
    // fault is switched on.
    if (bootloader && m_bootBadCrcEvery > 0 && ++m_bootFramesSent % m_bootBadCrcEvery == 0)
        crc ^= 0x01;
    frame.append(char(crc));
    log("tx", frame);
    if (m_pty)
        m_pty->write(frame);
    emit transmit(frame);
}

void CableSim::setLogTimes(bool on)
{
    if (on)
        m_logClock.start();
    else
        m_logClock.invalidate();
}

void CableSim::log(const char *direction, const QByteArray &frame)
{
    if (!m_log.isOpen())
        return;
    // A valid clock doubles as the switch for time stamps.
    if (m_logClock.isValid()) {
        m_log.write(QByteArray::number(m_logClock.nsecsElapsed() / 1000));
        m_log.write(" ");
    }
    m_log.write(direction);
    m_log.write(" ");
    m_log.write(frame.toHex(' ').toUpper());
    m_log.write("\n");
    // Flushed per frame, so the file can be followed while the simulation runs.
    m_log.flush();
}
