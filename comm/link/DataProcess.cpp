#include "DataProcess.h"
#include "Trace.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#endif

Q_LOGGING_CATEGORY(lcSerialFrames, "gasecu.serial.frames", QtInfoMsg)

namespace {

// Start bytes: tool to cable, cable to tool.
constexpr quint8 UsbCanToCable = 0xA1;
constexpr quint8 UsbUartToCable = 0xA2;
constexpr quint8 UsbCanFromCable = 0xB1;
constexpr quint8 UsbUartFromCable = 0xB2;

// Every USBUART frame is 12 bytes long, in both directions.
constexpr int UsbUartFrameLength = 12;
// The CCP answer as the link object reads it from a USBCAN data frame.
constexpr int UsbCanDataPayload = 15;

// Frame types from the cable.
constexpr quint8 TypeStatus = 0x20;
constexpr quint8 TypeCanData = 0x21;
constexpr quint8 TypeCableReport = 0x22; // bootloader exchange only

// Payload types to the cable.
constexpr quint8 PayloadCanMessage = 0x13;
constexpr quint8 PayloadHandshake = 0x12;
constexpr quint8 PayloadMode = 0x15;

// CAN identifier field of every CCP command message.
constexpr quint32 CroIdentifier = 0x00000009;

constexpr qint32 UsbCanBaud = 923076;
constexpr qint32 UsbUartBaud = 115200;
constexpr int UsbCanSearchPeriod = 200;
constexpr int UsbUartSearchPeriod = 600;
constexpr int HandshakePeriod = 200;

quint8 byteAt(const QByteArray &bytes, int i)
{
    return quint8(bytes.at(i));
}

} // namespace

DataProcess::DataProcess()
    : m_serial(new QSerialPort(this)), m_devSearchTimer(new QTimer(this)),
      m_devConnectTimer(new QTimer(this)), m_portWatch(new PortWatch(this))
{
    connect(m_serial, &QSerialPort::readyRead, this, &DataProcess::readData);
    connect(m_serial, &QSerialPort::errorOccurred, this, &DataProcess::serialError);
    connect(m_devSearchTimer, &QTimer::timeout, this, &DataProcess::devSearch);
    connect(m_devConnectTimer, &QTimer::timeout, this, &DataProcess::devConnect);
}

DataProcess::~DataProcess()
{
    // Closing the port may still report an error; it must not reach this
    // half-destroyed object.
    disconnect(m_serial, nullptr, this, nullptr);
    delete m_serial;
    m_serial = nullptr;
}

void DataProcess::setUsbCnct(int usbCnct)
{
    m_usbCnct = usbCnct;
}

bool DataProcess::setBaud(int baud)
{
    m_baud = baud;
    return true;
}

// ---------------------------------------------------------------------------
// Ports

QList<PortInfo> DataProcess::availablePorts()
{
    return PortWatch::askSystem() + environmentPorts();
}

QList<PortInfo> DataProcess::searchPorts()
{
    return m_portWatch->ports() + environmentPorts();
}

bool DataProcess::stillThere(const PortInfo &port)
{
    // The list may be up to half a second old: a port about to be opened is
    // looked up again unless the list is fresh, and its device must exist.
    // Otherwise the step counts as a failed open and the next one goes on
    // with the new list.
    m_portList = m_portWatch->portsBeforeOpening() + environmentPorts();
    if (!portIndexValid() || m_portList.at(m_portIndex).portName != port.portName
        || m_portList.at(m_portIndex).description != port.description)
        return false;
#ifdef Q_OS_WIN
    // A COM port has no device file to look at; the list just read is the
    // system's word for it.
    return true;
#else
    const QString &name = port.portName;
    const bool path = name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./"))
        || name.startsWith(QLatin1String("../"));
    if (QFile::exists(path ? name : QStringLiteral("/dev/") + name))
        return true;
    m_portWatch->invalidate();
    return false;
#endif
}

QList<PortInfo> DataProcess::environmentPorts()
{
    QList<PortInfo> ports;
    const QStringList entries
        = qEnvironmentVariable("GASECU_PORTS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const int eq = entry.indexOf(QLatin1Char('='));
        const QString path = (eq < 0 ? entry : entry.left(eq)).trimmed();
        if (path.isEmpty())
            continue;
        QSerialPort naming;
        naming.setPortName(path);
        ports.append({naming.portName(), eq < 0 ? QString() : entry.mid(eq + 1)});
    }
    return ports;
}

void DataProcess::setSystemPortsListed(bool listed)
{
    PortWatch::setSystemPortsListed(listed);
}

QMap<QString, QString> DataProcess::getPortMap()
{
    m_portList = m_portWatch->refreshNow() + environmentPorts();
    m_portMap.clear();
    for (const PortInfo &port : qAsConst(m_portList))
        m_portMap.insert(port.portName, port.description);
    return m_portMap;
}

bool DataProcess::isOpen() const
{
    return m_serial->isOpen();
}

void DataProcess::closePort()
{
    if (m_serial->isOpen())
        m_serial->close();
    announcePortState();
}

void DataProcess::discardInput()
{
    if (!m_serial->isOpen())
        return;
    m_serial->readAll();
    m_serial->clear(QSerialPort::Input);
}

bool DataProcess::openPort(const QString &name, qint32 baud)
{
    if (m_serial->isOpen())
        m_serial->close();
    m_serial->setPortName(name);
    m_serial->setBaudRate(baud, QSerialPort::AllDirections);
    m_serial->setDataBits(QSerialPort::Data8);
    m_serial->setParity(QSerialPort::NoParity);
    m_serial->setStopBits(QSerialPort::OneStop);
    m_serial->setFlowControl(QSerialPort::NoFlowControl);
    return m_serial->open(QIODevice::ReadWrite);
}

bool DataProcess::selectPort(const QString &name)
{
    bool opened = false;
    if (m_serial->isOpen() && name.isEmpty()) {
        // No port named: open the current one again as it was.
        m_serial->close();
        opened = m_serial->open(QIODevice::ReadWrite);
    } else {
        // The chosen port replaces whatever is open.
        const QString portName = name.isEmpty() ? m_serial->portName() : name;
        bool cp210 = false;
        for (const PortInfo &port : qAsConst(m_portList)) {
            if (port.portName == portName) {
                cp210 = port.description.contains(QLatin1String("CP210"));
                break;
            }
        }
        opened = openPort(portName, cp210 ? UsbCanBaud : UsbUartBaud);
    }
    if (opened && m_usbCnct == UsbCan)
        sendMode(1);
    announcePortState();
    return opened;
}

void DataProcess::setChosenPort(const QString &name)
{
    if (name == m_chosenPort)
        return;
    m_chosenPort = name;
    m_portIndex = 0;
    m_openCount = 0;
}

void DataProcess::stopSearch()
{
    m_devSearchTimer->stop();
    m_devConnectTimer->stop();
    devConnectCnt = 0;
}

bool DataProcess::searchAccepts(const PortInfo &port, const QStringList &patterns) const
{
    if (!m_chosenPort.isEmpty())
        return port.portName == m_chosenPort;
    for (const QString &pattern : patterns) {
        if (port.description.contains(pattern))
            return true;
    }
    return false;
}

void DataProcess::announcePortState()
{
    // Another port opened in place of the one before counts as a change too:
    // the port menu ticks the port in use.
    const bool open = m_serial->isOpen();
    const QString name = open ? m_serial->portName() : QString();
    if (open == m_lastPortOpen && name == m_lastPortName)
        return;
    m_lastPortOpen = open;
    m_lastPortName = name;
    emit portChanged();
}

// ---------------------------------------------------------------------------
// Search and handshake

void DataProcess::startSearch()
{
    if (m_usbCnct == UsbCan) {
        m_portList = searchPorts();
        m_devSearchTimer->start(UsbCanSearchPeriod);
    } else {
        if (m_rawMode)
            return;
        m_portList = searchPorts();
        m_devSearchTimer->start(UsbUartSearchPeriod);
    }
}

bool DataProcess::isSearching() const
{
    return m_devSearchTimer->isActive();
}

bool DataProcess::isHandshaking() const
{
    return m_devConnectTimer->isActive();
}

bool DataProcess::portIndexValid() const
{
    return m_portIndex >= 0 && m_portIndex < m_portList.size();
}

void DataProcess::devSearch()
{
    if (m_searchCalls > 20)
        m_portOpened = false;
    else
        ++m_searchCalls;

    if (m_usbCnct == UsbCan)
        searchUsbCan();
    else
        searchUsbUart();
}

void DataProcess::searchUsbCan()
{
    if (m_slaveState == SlaveRunState) {
        qCDebug(lcTrace) << "已经与数据线握手!";
        m_devSearchTimer->stop();
        m_portIndex = 0;
        return;
    }
    if (!portIndexValid()) {
        m_devSearchTimer->stop();
        m_portIndex = 0;
        return;
    }
    const PortInfo port = m_portList.at(m_portIndex);
    if (!searchAccepts(port, {QStringLiteral("CP210")})) {
        m_portIndex = qint8(m_portIndex + 1);
        return;
    }
    if (!stillThere(port))
        return;
    // Until the cable answers, every step closes, reopens and handshakes the
    // same port again.
    if (openPort(port.portName, UsbCanBaud)) {
        m_portOpened = true;
        m_searchCalls = 0;
        sendHandshake();
        devConnectCnt = 0;
        m_devConnectTimer->start(HandshakePeriod);
    } else {
        qCDebug(lcTrace) << "open serial" << port.portName << "is fail.";
    }
    announcePortState();
}

void DataProcess::searchUsbUart()
{
    if (m_rawMode)
        return;
    m_portList = searchPorts();
    if (m_slaveState == SlaveRunState || !portIndexValid()) {
        m_devSearchTimer->stop();
        m_portIndex = 0;
        return;
    }
    const PortInfo port = m_portList.at(m_portIndex);
    static const QStringList accepted
        = {QStringLiteral("USB-to-Serial"), QStringLiteral("USB Serial"), QStringLiteral("CH34"),
           QStringLiteral("CP210")};
    if (!searchAccepts(port, accepted)) {
        m_portIndex = qint8(m_portIndex + 1);
        return;
    }
    if (!stillThere(port))
        return;
    if (!openPort(port.portName, UsbUartBaud)) {
        announcePortState();
        return;
    }
    m_portOpened = true;
    m_searchCalls = 0;
    sendMode(1);
    announcePortState();
    devConnectCnt = 0;
    // Every seventh successful open moves on to the next port, so a port that
    // opens but never answers does not hold the search.
    if (m_openCount > 5) {
        m_portIndex = qint8(m_portIndex + 1);
        m_openCount = 0;
    } else {
        m_openCount = qint8(m_openCount + 1);
    }
    qCDebug(lcTrace) << "open open serial";
}

void DataProcess::devConnect()
{
    if (m_usbCnct == UsbCan) {
        ++devConnectCnt;
        sendHandshake();
        if (devConnectCnt > 5) {
            startSearch();
            devConnectCnt = 0;
            m_devConnectTimer->stop();
        }
        if (m_slaveState == SlaveRunState) {
            devConnectCnt = 0;
            m_devConnectTimer->stop();
        }
        return;
    }
    if (m_slaveState == SlaveRunState) {
        devConnectCnt = 0;
        m_devConnectTimer->stop();
        qCDebug(lcTrace) << "m_slaveState == SlaveRunState" << devConnectCnt;
        return;
    }
    qCDebug(lcTrace) << "devConnectCnt" << devConnectCnt;
    ++devConnectCnt;
    sendHandshake();
    if (devConnectCnt > 5) {
        startSearch();
        devConnectCnt = 0;
    }
}

// ---------------------------------------------------------------------------
// Serial errors

void DataProcess::serialError(QSerialPort::SerialPortError error)
{
    // An unplugged adapter shows as "device not found" on some systems and as
    // a resource error on Linux; a line that hung up (the device is gone but
    // still open) reads end-of-file, which the port reports as a read error
    // again and again until it is closed. All three mean the cable is gone.
    const bool lineGone = error == QSerialPort::DeviceNotFoundError
        || error == QSerialPort::ResourceError
        || (error == QSerialPort::ReadError && m_serial->isOpen());
    if (!lineGone || m_handlingError)
        return;
    m_handlingError = true;
    // The adapter may be gone: the search looks at the system's list again.
    m_portWatch->invalidate();
    if (m_usbCnct == UsbUart)
        startSearch();
    m_slaveState = 0;
    if (m_serial->isOpen())
        m_serial->close();
    m_serial->clearError();
    m_handlingError = false;
    announcePortState();
}

// ---------------------------------------------------------------------------
// Sending

bool DataProcess::canWrite() const
{
    if (m_serial->isOpen() && m_serial->error() == QSerialPort::NoError)
        return true;
    qCDebug(lcTrace) << "serial error" << m_serial->error();
    return false;
}

void DataProcess::writeToPort(const QByteArray &frame)
{
    // Written to the line now rather than on the next pass of the event
    // loop, so that a frame leaves when it is sent: the command scheduler
    // keeps its sendings a millisecond apart by that moment.
#ifdef Q_OS_UNIX
    // Straight onto the descriptor while nothing waits in the port's own
    // buffer: through the port, every frame would have it watch the line for
    // room and stop watching again, and each change wakes the event loop once
    // more, a few hundred times a second while the live values are polled.
    // What the line does not take at once, or a failing write (the port then
    // reports the error as it always has), goes through the port after it.
    if (m_serial->bytesToWrite() == 0 && m_serial->handle() >= 0) {
        qint64 done = 0;
        while (done < frame.size()) {
            const ssize_t n = ::write(m_serial->handle(), frame.constData() + done,
                                      size_t(frame.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno == EINTR)
                continue;
            else
                break;
        }
        if (done == frame.size())
            return;
        m_serial->write(frame.mid(int(done)));
        m_serial->flush();
        return;
    }
#endif
    m_serial->write(frame);
    m_serial->flush();
}

void DataProcess::writeFrame(const QByteArray &payload)
{
    QByteArray frame;
    if (m_usbCnct == UsbCan) {
        if (payload.size() > 255 - 3) {
            qCDebug(lcTrace) << "payload too long for one frame" << payload.size();
            return;
        }
        frame.append(char(UsbCanToCable)).append(char(payload.size() + 3));
    } else {
        if (payload.size() != UsbUartFrameLength - 3) {
            qCDebug(lcTrace) << "USBUART payload must be 9 bytes, not" << payload.size();
            return;
        }
        frame.append(char(UsbUartToCable)).append(char(UsbUartFrameLength));
    }
    frame.append(payload);
    frame.append(char(crc7(frame)));
    if (!canWrite())
        return;
    qCDebug(lcSerialFrames) << "HMsendData" << frame.toHex(' ');
    writeToPort(frame);
}

void DataProcess::BLcanDataTransmit(const QByteArray &bytes)
{
    if (!canWrite())
        return;
    // Bootloader frames carry the unlock key: their bytes never reach a trace.
    qCDebug(lcSerialFrames) << "BLcanDataTransmit==" << bytes.size() << "bytes";
    writeToPort(bytes);
}

void DataProcess::sendCanData(const QByteArray &cro)
{
    QByteArray payload;
    payload.append(char(PayloadCanMessage));
    if (m_usbCnct == UsbCan) {
        for (int shift = 24; shift >= 0; shift -= 8)
            payload.append(char((CroIdentifier >> shift) & 0xFF));
        payload.append(2, '\0');
        payload.append(char(quint8(cro.size())));
    }
    payload.append(cro);
    writeFrame(payload);
}

void DataProcess::sendHandshake()
{
    if (m_usbCnct == UsbCan)
        writeFrame(QByteArray::fromHex("1201"));
    else
        writeFrame(QByteArray::fromHex("150101010101010102"));
}

void DataProcess::sendMode(uchar m)
{
    QByteArray payload;
    payload.append(char(PayloadMode));
    payload.append(m_usbCnct == UsbCan ? 1 : 8, char(m));
    writeFrame(payload);
}

uchar DataProcess::crc7(uchar init, const uchar *data, int len)
{
    // CRC-7/MMC: x^7 + x^3 + 1, most significant bit first.
    quint8 crc = quint8(init & 0x7F);
    for (int i = 0; i < len; ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool feedback = ((crc >> 6) ^ (data[i] >> bit)) & 1;
            crc = quint8((crc << 1) & 0x7F);
            if (feedback)
                crc ^= 0x09;
        }
    }
    return crc;
}

// ---------------------------------------------------------------------------
// Receiving

void DataProcess::readData()
{
    const QByteArray bytes = m_serial->readAll();
    if (!bytes.isEmpty())
        processIncoming(bytes);
}

void DataProcess::processIncoming(const QByteArray &bytes)
{
    m_rxBuffer.append(bytes);
    if (m_rawMode) {
        m_rawBuffer.append(bytes);
        m_rawDataArrived = true;
    }
    // During a download the bytes include the bootloader's seed.
    if (m_usbCnct == UsbCan && m_rawMode)
        qCDebug(lcSerialFrames) << "readAll" << bytes.size() << "bytes";
    else if (m_usbCnct == UsbCan)
        qCDebug(lcSerialFrames) << "readAll" << bytes.toHex(' ');
    // While a USBUART download runs the bytes gather unsplit; splitting picks
    // them up again afterwards.
    if (m_usbCnct == UsbCan || !m_rawMode)
        splitFrames();
    if (m_rxBuffer.size() > MaxRxBuffer)
        m_rxBuffer.remove(0, m_rxBuffer.size() - MaxRxBuffer);
}

void DataProcess::splitFrames()
{
    const bool can = m_usbCnct == UsbCan;
    for (;;) {
        // Hunt for a header: USBCAN B1 followed by 05 or 13, USBUART B2 0C
        // followed by 20, 21 or 22. Bytes that cannot begin one are dropped;
        // a header whose first bytes have arrived is kept for the rest.
        int pos = 0;
        bool complete = false;
        const int size = m_rxBuffer.size();
        for (; pos < size; ++pos) {
            if (can) {
                if (byteAt(m_rxBuffer, pos) != UsbCanFromCable)
                    continue;
                if (pos + 1 >= size)
                    break;
                const quint8 len = byteAt(m_rxBuffer, pos + 1);
                if (len == 0x05 || len == 0x13) {
                    complete = true;
                    break;
                }
            } else {
                if (byteAt(m_rxBuffer, pos) != UsbUartFromCable)
                    continue;
                if (pos + 1 >= size)
                    break;
                if (byteAt(m_rxBuffer, pos + 1) != UsbUartFrameLength)
                    continue;
                if (pos + 2 >= size)
                    break;
                const quint8 type = byteAt(m_rxBuffer, pos + 2);
                if (type == TypeStatus || type == TypeCanData || type == TypeCableReport) {
                    complete = true;
                    break;
                }
            }
        }
        if (pos > 0)
            m_rxBuffer.remove(0, pos);
        if (!complete)
            return;

        const int length = can ? byteAt(m_rxBuffer, 1) : UsbUartFrameLength;
        if (m_rxBuffer.size() < length)
            return; // wait for the rest of the frame
        const QByteArray frame = m_rxBuffer.left(length);
        m_rxBuffer.remove(0, length);
        onFrame(frame);
    }
}

void DataProcess::onFrame(const QByteArray &frame)
{
    if (m_rawMode)
        qCDebug(lcSerialFrames) << "HMRecData" << frame.size() << "bytes";
    else
        qCDebug(lcSerialFrames) << "HMRecData" << frame.toHex(' ');
    const int last = frame.size() - 1;
    // The CRC is 7 bits: a last byte with bit 7 set never matches.
    if (crc7(0, reinterpret_cast<const uchar *>(frame.constData()), last) != byteAt(frame, last))
        return;

    const quint8 type = byteAt(frame, 2);
    if (m_usbCnct == UsbCan) {
        if (type == TypeStatus) {
            const quint8 status = byteAt(frame, 3);
            if (status == 1) {
                m_slaveState = SlaveRunState;
                emit cableAnswered();
            } else if (status == 0) {
                // The cable is not set up for CAN: set its mode and ask again.
                sendMode(1);
                sendHandshake();
                m_slaveState = 0;
            }
        } else if (type == TypeCanData) {
            const QByteArray payload = frame.mid(3, last - 3);
            // A payload shorter than the answer the link object reads is
            // dropped rather than read past its end.
            if (payload.size() >= UsbCanDataPayload)
                emit revCanData(payload);
        }
        return;
    }

    if (type == TypeStatus) {
        if (byteAt(frame, 3) == 1) {
            m_slaveState = SlaveRunState;
            qCDebug(lcTrace) << "SHUJUXIANWOSHOUCHENGGONG";
            emit cableAnswered();
        }
    } else if (type == TypeCanData) {
        emit revCanData(frame.mid(3, 8));
    }
}
