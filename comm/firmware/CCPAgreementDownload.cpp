// The firmware download engine of the ECU link object: the reset into the
// bootloader, the bootloader exchange in raw mode and the way back to normal
// traffic.

#include "CCPAgreement.h"

#include "DataProcess.h"
#include "FirmwareFileReader.h"
#include "Notifier.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// Bootloader command codes (CRO byte 0).
enum BootCode : quint8 {
    BootConnect = 0x01,
    BootSetMta = 0x02,
    BootClearMemory = 0x10,
    BootGetSeed = 0x12,
    BootUnlock = 0x13,
    BootProgram = 0x18,
    BootProgram6 = 0x22,
};

// Frame types the cable sends back.
constexpr quint8 FrameStatus = 0x20;
constexpr quint8 FrameAnswer = 0x21;
constexpr quint8 FrameReport = 0x22;
constexpr quint8 BootFrameStart = 0xB1;

constexpr quint8 ResourceProgramming = 0x40;
constexpr quint32 FlashStart = 0x00008000u;
constexpr quint32 EndMarkerAddress = 0x0017FFF0u;
constexpr quint32 EraseSizeUsbCan = 0x00160000u;
constexpr quint32 EraseSizeUsbUart = 0x00018000u;

// Value written to "System_Reset_Con" to make the ECU restart into its
// bootloader, and how many times.
constexpr int ResetValue = 222;
constexpr int ResetWrites = 5;

// Limits, in 10 ms ticks since the last sending, for an answer while the
// engine sets up or closes (erasing takes long) and while it programs.
constexpr uint SetupTimeoutTicks = 1500;
constexpr uint ProgramTimeoutTicks = 200;
// How long the bootloader has to answer CONNECT at all.
constexpr uint ConnectTimeoutMs = 10000;
// How long the engine waits for the cable's port to open.
constexpr qint64 PortWaitMs = 10000;

// The flash that CLEAR_MEMORY erases from FlashStart with this cable. A byte
// outside it would be programmed over whatever the flash held before.
quint32 eraseSize(int usbCnct)
{
    return usbCnct == DataProcess::UsbUart ? EraseSizeUsbUart : EraseSizeUsbCan;
}

quint8 byteAt(const QByteArray &bytes, int i)
{
    return quint8(bytes.at(i));
}

QByteArray cro(quint8 b0, quint8 b2 = 0, quint8 b3 = 0, quint8 b4 = 0, quint8 b5 = 0, quint8 b6 = 0,
               quint8 b7 = 0)
{
    const char bytes[8] = {char(b0), 0, char(b2), char(b3), char(b4), char(b5), char(b6), char(b7)};
    return QByteArray(bytes, 8);
}

QByteArray setMtaCro(quint32 address)
{
    return cro(BootSetMta, 0x00, 0x00, quint8(address >> 24), quint8(address >> 16),
               quint8(address >> 8), quint8(address));
}

// PROGRAM with n data bytes (at most five), the rest zero.
QByteArray programCro(const QByteArray &data)
{
    QByteArray c = cro(BootProgram, quint8(data.size()));
    for (int i = 0; i < data.size() && i < 5; ++i)
        c[3 + i] = data.at(i);
    return c;
}

} // namespace

// ---- Operations the update dialog uses -----------------------------------

QString CCPAgreement::downloadStateInfF() const
{
    return m_downloadStatus;
}

uint CCPAgreement::downloadProsessF() const
{
    return m_downloadSent;
}

uint CCPAgreement::downloadFileSizeF() const
{
    return m_downloadSize;
}

bool CCPAgreement::s19DownloadStop()
{
    m_downloadStop = true;
    return true;
}

bool CCPAgreement::s19DownloadClearInf()
{
    m_downloadStatus.clear();
    return true;
}

// ---- The download ---------------------------------------------------------

void CCPAgreement::ensureDownloadTimers()
{
    if (m_auxTimer)
        return;
    const auto make = [this](int interval, const char *slot, bool singleShot) {
        auto *timer = new QTimer(this);
        timer->setInterval(interval);
        timer->setSingleShot(singleShot);
        connect(timer, SIGNAL(timeout()), this, slot);
        return timer;
    };
    m_auxTimer = make(10, SLOT(auxTimerTo()), false);
    m_sciTimer = make(10, SLOT(sciTimerTo()), false);
    m_sciSerTimer = make(100, SLOT(sciSerTimerTo()), false);
    m_closeAllTimer = make(50, SLOT(closeAllTimerTo()), false);
    // One resend for each report of a command the cable could not pass on:
    // a repeating resend could reach the bootloader twice and program the
    // same bytes at the next addresses.
    m_SCIReDoTimer = make(50, SLOT(SCIReDoTimerTo()), true);
}

void CCPAgreement::spinDownloadLoop()
{
    // Waiting for the next event keeps the loop from burning a core; the
    // engine's 10 ms timers wake it at least that often. Bytes still in the
    // raw buffer are read on at once.
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    if (!m_dataProcess->rawMode() || !m_dataProcess->rawDataArrived())
        flags |= QEventLoop::WaitForMoreEvents;
    QCoreApplication::processEvents(flags);
}

void CCPAgreement::downloadWarning(const QString &text)
{
    Notifier::warning(nullptr, tr("警告"), text);
}

bool CCPAgreement::s19DownloadInt(const QString &S19file, int option)
{
    // The dialog passes 99; no step follows a download.
    Q_UNUSED(option)
    if (m_downloadRunning)
        return false;
    QScopedValueRollback<bool> running(m_downloadRunning, true);
    ensureDownloadTimers();
    m_downloadStop = false;
    m_downloadSucceeded = false;
    m_tick50 = false;
    m_downloadSent = 0;
    m_downloadStatus.clear();

    // Everything the bootloader needs is checked before the ECU is touched:
    // a file that cannot be programmed whole, data outside the flash that
    // this cable's erase clears, or no key rule, must leave the ECU running
    // its present firmware.
    if (!m_bootSettings.load()) {
        downloadWarning(m_bootSettings.errorString());
        return false;
    }
    const QString image = FirmwareFileReader::imagePath();
    QFile::remove(image);
    m_reader = new FirmwareFileReader(S19file);
    if (!m_reader->isConverted()
        || !m_reader->checkRange(FlashStart, eraseSize(m_dataProcess->usbCnct()))) {
        const QString error = m_reader->errorString();
        delete m_reader;
        m_reader = nullptr;
        QFile::remove(image);
        downloadWarning(error + QLatin1Char('\n') + tr("未开始下载，ECU 未作任何改动。"));
        return false;
    }
    m_reader->setChunkSize(m_chunkSize);
    m_downloadSize = uint(m_reader->total());

    runDownload();

    // Every way out ends here: the link back in normal mode, the connection
    // started over from the port search, no image left behind.
    m_SCIReDoTimer->stop();
    m_sciTimer->stop();
    m_auxTimer->stop();
    m_sciSerTimer->stop();
    m_closeAllTimer->stop();
    m_resetWrites = 0;
    m_dataProcess->setRawMode(false);
    m_dataProcess->rawBuffer().clear();
    m_dataProcess->clearRawDataArrived();
    restartConnection();
    delete m_reader;
    m_reader = nullptr;
    QFile::remove(image);
    m_downloadStop = false;
    return m_downloadSucceeded;
}

void CCPAgreement::runDownload()
{
    // The ECU restarts into its bootloader on these writes.
    if (m_connected) {
        m_resetWrites = ResetWrites;
        m_closeAllTimer->start();
        while (m_resetWrites > 0 && !m_downloadStop)
            spinDownloadLoop();
        m_closeAllTimer->stop();
        m_downloadStatus = tr("建立通信中...");
    }

    // Normal traffic stops for the whole exchange. The application's session
    // ended with the reset: nothing more is queued for it, and answers of
    // the bootloader can never pass for answers to queued commands.
    stopScheduler();
    if (m_startSetTimer->isActive())
        m_startSetTimer->stop();
    if (m_checkDevConnTimer->isActive())
        m_checkDevConnTimer->stop();
    m_cmdList.clear();
    m_connected = false;
    if (m_downloadStop)
        return;

    if (!m_dataProcess->isOpen()) {
        m_dataProcess->startSearch();
        m_sciSerTimer->start();
        QElapsedTimer waited;
        waited.start();
        while (!m_dataProcess->isOpen()) {
            if (m_downloadStop) {
                m_sciSerTimer->stop();
                return;
            }
            if (waited.elapsed() > PortWaitMs) {
                m_sciSerTimer->stop();
                downloadWarning(tr("通信失败，请确认设备状态！"));
                return;
            }
            spinDownloadLoop();
        }
    }
    m_dataProcess->sendMode(1);
    m_sciSerTimer->stop();

    m_endPhase = false;
    m_downloadDone = false;
    m_downloadSent = 0;
    m_downloadStatus.clear();
    m_downloadClock.start();
    m_msCount = 0;
    restartAnswerClock();
    m_bootCtr = 0;
    m_bootStep = 0;
    m_waitStatus = 0;
    m_bootAnswerOk = false;
    m_bootAnswerMatched = false;
    m_bootFrameSent = false;
    m_bootAnswerArrived = false;
    m_bootFrameStart = false;
    m_transferErrorShown = false;
    m_blocksProgrammed = 0;
    m_lastBootFrame.clear();
    m_auxTimer->start();

    m_dataProcess->discardInput();
    m_dataProcess->setRawMode(true);
    m_dataProcess->rawBuffer().clear();
    m_dataProcess->clearRawDataArrived();

    while (!m_downloadDone) {
        spinDownloadLoop();
        downloadStep();
    }
}

void CCPAgreement::downloadStep()
{
    // Also called from the command scheduler while raw mode lasts, and
    // never again while a message box of an earlier step is open.
    if (!m_downloadRunning || m_downloadDone || m_inDownloadStep || !m_dataProcess->rawMode())
        return;
    QScopedValueRollback<bool> inStep(m_inDownloadStep, true);

    if (m_downloadStop) {
        endDownload();
        return;
    }

    parseBootAnswer();
    if (m_downloadDone)
        return;

    if (m_waitStatus == 3) {
        restartAnswerClock();
        m_waitStatus = 0;
    } else if (m_waitStatus == 2) {
        const bool programming = m_bootStep >= 4 && m_bootStep <= 8;
        if (m_tickCount > (programming ? ProgramTimeoutTicks : SetupTimeoutTicks)) {
            endDownload();
            downloadWarning(tr("下位机响应超时，请重新下载！"));
            return;
        }
    }

    if (!m_bootAnswerOk) {
        if (!m_dataProcess->isOpen() || m_msCount > ConnectTimeoutMs) {
            endDownload();
            downloadWarning(tr("通信失败，请确认设备状态！"));
            return;
        }
        m_downloadStatus = tr("建立通信...");
        if (m_tick50) {
            m_tick50 = false;
            sendBootFrame(cro(BootConnect, 0x01, 0x00));
            m_bootStep = 32;
        }
        return;
    }

    if (m_bootFrameSent) {
        if (!m_bootAnswerMatched)
            return;
        m_bootFrameSent = false;
        m_bootAnswerMatched = false;
    }

    switch (m_bootStep) {
    case 32:
        m_downloadStatus = tr("建立通信成功");
        sendBootFrame(cro(BootGetSeed, ResourceProgramming, 0x00, 0x00, 0x00, 0x80, 0x00));
        m_bootStep = 33;
        break;
    case 33:
        if (byteAt(m_bootCrm, 3) == 0) {
            // Nothing is protected: no key needed.
            m_bootStep = 1;
        } else {
            const quint32 key = computeUnlockKey(byteAt(m_bootCrm, 4), byteAt(m_bootCrm, 5),
                                                 byteAt(m_bootCrm, 6), byteAt(m_bootCrm, 7));
            sendBootFrame(cro(BootUnlock, quint8(key >> 24), quint8(key >> 16), quint8(key >> 8),
                              quint8(key)));
            m_bootStep = 34;
        }
        break;
    case 34:
        if (byteAt(m_bootCrm, 3) == ResourceProgramming) {
            m_downloadStatus = tr("访问权限确认");
            m_bootStep = 1;
        } else {
            endDownload();
            downloadWarning(tr("获取访问权限失败!"));
        }
        break;
    case 1:
        sendBootFrame(setMtaCro(FlashStart));
        m_bootStep = 2;
        break;
    case 2: {
        const quint32 size = eraseSize(m_dataProcess->usbCnct());
        sendBootFrame(cro(BootClearMemory, quint8(size >> 24), quint8(size >> 16),
                          quint8(size >> 8), quint8(size)));
        m_downloadStatus = tr("正在擦除FLASH，请稍等...");
        m_bootStep = 3;
        break;
    }
    case 3:
        m_downloadStatus = tr("正在下载数据...");
        if (m_reader->nextBlock(&m_block)) {
            ++m_blocksProgrammed;
            sendBootFrame(setMtaCro(m_block.address));
        } else if (m_reader->imageFailed() || m_blocksProgrammed == 0) {
            // The end marker declares the firmware complete: never after
            // an image that stopped early.
            endDownload();
            downloadWarning(tr("固件映像读取失败，下载已中止，ECU 中的程序不完整，请重新下载！"));
            break;
        } else {
            sendBootFrame(setMtaCro(EndMarkerAddress));
            m_endPhase = true;
            m_downloadStatus = tr("JIESHU...");
        }
        m_bootStep = 4;
        break;
    case 4:
        if (m_endPhase) {
            m_pieceOffset = 0;
            m_bootStep = 5;
        } else if (m_reader->blockData(&m_block, &m_piece)) {
            m_pieceOffset = 0;
            m_bootStep = 5;
        } else {
            m_bootStep = 3;
        }
        break;
    case 5:
        programStep();
        break;
    case 6:
        sendBootFrame(setMtaCro(FlashStart));
        m_bootStep = 8;
        break;
    case 8:
        endDownload();
        m_downloadStatus = tr("下载成功");
        m_downloadSucceeded = true;
        break;
    default:
        endDownload();
        downloadWarning(tr("数据流程异常！"));
        break;
    }
}

void CCPAgreement::programStep()
{
    if (m_endPhase) {
        const QByteArray marker = m_bootSettings.endMarker();
        if (m_pieceOffset == 0) {
            sendBootFrame(programCro(marker.left(5)));
            m_pieceOffset += 5;
        } else {
            sendBootFrame(programCro(marker.mid(5, 3)));
            m_pieceOffset += 3;
            m_bootStep = 6;
        }
        return;
    }

    const int size = int(m_piece.size);
    const int offset = m_pieceOffset;
    if (size == m_chunkSize) {
        QByteArray c = cro(BootProgram6);
        const QByteArray data = m_piece.data.mid(offset, 6);
        for (int i = 0; i < data.size(); ++i)
            c[2 + i] = data.at(i);
        sendBootFrame(c);
        m_pieceOffset = quint8(offset + 6);
        m_downloadSent += 6;
        m_bootStep = offset + 6 >= size ? 4 : 5;
    } else if (offset + 5 < size) {
        sendBootFrame(programCro(m_piece.data.mid(offset, 5)));
        m_pieceOffset = quint8(offset + 5);
        m_downloadSent += 5;
    } else {
        const QByteArray rest = m_piece.data.mid(offset, size - offset);
        sendBootFrame(programCro(rest));
        m_downloadSent += uint(rest.size());
        m_bootStep = 4;
    }
}

quint32 CCPAgreement::computeUnlockKey(quint8 s0, quint8 s1, quint8 s2, quint8 s3) const
{
    return m_bootSettings.computeUnlockKey(s0, s1, s2, s3);
}

void CCPAgreement::bootTransferError()
{
    // One box per download: a noisy line must not bury the user in them.
    qCDebug(lcTrace) << "bootloader frame dropped";
    if (m_transferErrorShown)
        return;
    m_transferErrorShown = true;
    downloadWarning(tr("数据传输异常！"));
    // The time the box stood open is the user's, not the bootloader's.
    restartAnswerClock();
}

void CCPAgreement::parseBootAnswer()
{
    if (!m_dataProcess->rawDataArrived())
        return;
    QByteArray &buf = m_dataProcess->rawBuffer();
    const bool uart = m_dataProcess->usbCnct() == DataProcess::UsbUart;
    QByteArray frame;

    if (!uart) {
        const int start = buf.indexOf(char(BootFrameStart));
        if (start < 0) {
            buf.clear();
            m_dataProcess->clearRawDataArrived();
            return;
        }
        buf.remove(0, start);
        if (buf.size() < 2) {
            m_dataProcess->clearRawDataArrived();
            return;
        }
        const int length = byteAt(buf, 1);
        if (length != 0x05 && length != 0x13) {
            // No frame has this length: resynchronise on the next start.
            buf.remove(0, 1);
            bootTransferError();
            return;
        }
        if (buf.size() < length) {
            m_dataProcess->clearRawDataArrived();
            return;
        }
        frame = buf.left(length);
    } else {
        if (!m_bootFrameStart) {
            int start = -1;
            for (int i = 0; i + 2 < buf.size(); ++i) {
                const quint8 type = byteAt(buf, i + 2);
                if (byteAt(buf, i) == BootFrameStart && byteAt(buf, i + 1) == 0x0C
                    && (type == FrameStatus || type == FrameAnswer || type == FrameReport)) {
                    start = i;
                    break;
                }
            }
            if (start < 0) {
                // Keep what could still begin a frame.
                if (buf.size() > 2)
                    buf.remove(0, buf.size() - 2);
                m_dataProcess->clearRawDataArrived();
                return;
            }
            buf.remove(0, start);
            m_bootFrameStart = true;
            return;
        }
        if (buf.size() < 12) {
            m_dataProcess->clearRawDataArrived();
            return;
        }
        m_bootFrameStart = false;
        frame = buf.left(12);
    }

    // A frame whose CRC does not match is dropped; only its first byte goes,
    // so a real frame behind a false start is still found.
    if (DataProcess::crc7(frame.left(frame.size() - 1)) != byteAt(frame, frame.size() - 1)) {
        buf.remove(0, 1);
        bootTransferError();
        return;
    }
    buf.remove(0, frame.size());
    if (buf.size() < 5)
        m_dataProcess->clearRawDataArrived();

    if (!checkBootFrame(frame) || !m_bootAnswerArrived)
        return;
    // The answer's 8 CRM bytes.
    if (!uart && frame.size() != 0x13)
        return;
    const QByteArray crm = uart ? frame.mid(3, 8) : frame.mid(10, 8);
    if (byteAt(crm, 0) != 0xFF)
        return; // not a command answer
    // With the CAN cable the application's last answers share this framing;
    // only an answer while a bootloader command awaits one can be its.
    if (!m_bootFrameSent)
        return;
    if (byteAt(crm, 1) == 0) {
        m_bootAnswerOk = true;
        if (m_bootCro.size() == 8 && byteAt(crm, 2) == byteAt(m_bootCro, 1)) {
            // The next step reads this answer: a late answer to an earlier
            // command must not take its place.
            m_bootCrm = crm;
            m_bootAnswerMatched = true;
            // Only the answer to the command in flight stops its clock.
            m_waitStatus = 3;
            if (uart) {
                buf.clear();
                m_dataProcess->clearRawDataArrived();
            }
        }
        return;
    }
    const QString text = tr("下位机提示异常: ") + QString::number(byteAt(crm, 1));
    if (!uart) {
        endDownload();
        downloadWarning(text);
    } else {
        // The exchange then ends by its time-out.
        downloadWarning(text);
        restartAnswerClock();
    }
}

bool CCPAgreement::checkBootFrame(const QByteArray &frame)
{
    if (frame.size() < 4 || byteAt(frame, 0) != BootFrameStart)
        return false;
    const quint8 length = byteAt(frame, 1);
    if (m_dataProcess->usbCnct() == DataProcess::UsbUart ? length != 0x0C
                                                         : (length != 0x05 && length != 0x13))
        return false;
    switch (byteAt(frame, 2)) {
    case FrameStatus:
        m_bootAnswerArrived = false;
        return true;
    case FrameAnswer:
        m_SCIReDoTimer->stop();
        m_bootAnswerArrived = true;
        return true;
    case FrameReport:
        if (byteAt(frame, 3) == 0) {
            // The cable could not pass the command on: send it again.
            m_SCIReDoTimer->start();
            return false;
        }
        m_SCIReDoTimer->stop();
        m_waitStatus = 2;
        m_bootAnswerArrived = false;
        return true;
    default:
        return false;
    }
}

void CCPAgreement::sendBootFrame(const QByteArray &command)
{
    QByteArray c = command;
    const bool isConnect = byteAt(c, 0) == BootConnect && byteAt(c, 2) == 0x01;
    if (m_dataProcess->usbCnct() == DataProcess::UsbUart) {
        // The UART cable takes a CONNECT with counter 0 and no other
        // command with it.
        if (!isConnect) {
            if (m_bootCtr == 0)
                m_bootCtr = 1;
            c[1] = char(m_bootCtr++);
        }
    } else {
        c[1] = char(m_bootCtr++);
    }
    m_bootCro = c;

    QByteArray frame;
    if (m_dataProcess->usbCnct() == DataProcess::UsbUart) {
        frame = QByteArray::fromHex("A10C13");
    } else {
        frame = QByteArray::fromHex("A1 13 13 00 00 06 E8 00 00 08");
    }
    frame += c;
    frame.append(char(DataProcess::crc7(frame)));
    m_bootAnswerMatched = false;
    writeBootFrame(frame);
    m_bootFrameSent = true;
}

void CCPAgreement::writeBootFrame(const QByteArray &frame)
{
    m_dataProcess->BLcanDataTransmit(frame);
    m_lastBootFrame = frame;
    m_waitStatus = 2;
    // The answer's clock runs from the last sending.
    restartAnswerClock();
    m_sciTimer->start();
}

void CCPAgreement::endDownload()
{
    if (m_reader)
        m_reader->close();
    m_bootAnswerMatched = false;
    m_bootCtr = 0;
    m_msCount = 0;
    m_tickCount = 0;
    m_bootAnswerOk = false;
    m_bootStep = 0;
    m_bootAnswerArrived = false;
    m_bootFrameSent = false;
    m_bootFrameStart = false;
    m_waitStatus = 0;
    m_downloadDone = true;
    m_downloadStop = false;
    m_downloadSent = 0;
    m_downloadStatus.clear();
    m_dataProcess->rawBuffer().clear();
    m_dataProcess->clearRawDataArrived();
    m_auxTimer->stop();
    m_SCIReDoTimer->stop();
    m_sciTimer->stop();
}

// ---- Timer slots ----------------------------------------------------------

void CCPAgreement::restartAnswerClock()
{
    m_answerClock.start();
    m_tickCount = 0;
}

// The ticks count time by the clock, not by timer events: a busy machine may
// deliver fewer of those, and the limits are times.
void CCPAgreement::auxTimerTo()
{
    const uint ms = uint(m_downloadClock.elapsed());
    if (ms / 50 != m_msCount / 50)
        m_tick50 = true;
    m_msCount = ms;
}

void CCPAgreement::sciTimerTo()
{
    m_tickCount = uint(m_answerClock.elapsed() / 10);
}

void CCPAgreement::sciSerTimerTo()
{
    m_dataProcess->startSearch();
}

void CCPAgreement::closeAllTimerTo()
{
    if (m_resetWrites > 0) {
        --m_resetWrites;
        writeVarValue(QStringLiteral("System_Reset_Con"), ResetValue);
    }
}

void CCPAgreement::SCIReDoTimerTo()
{
    if (m_downloadRunning && !m_downloadDone && !m_lastBootFrame.isEmpty())
        writeBootFrame(m_lastBootFrame);
}
