// The CCP master: command messages, the queue with one command in flight,
// resends, the answer dispatcher and the batch progress.

#include "CCPAgreement.h"

#include "DataProcess.h"
#include "PreciseWake.h"

#include <QTimer>

namespace {
constexpr char Filler = char(0x55);
constexpr int CroSize = 8;
constexpr quint8 StationAddress = 0x01;
// A command unanswered this long is sent again.
constexpr qint64 ResendIntervalMs = 500;
// After this many sendings without an acknowledgement the link is lost.
constexpr int MaxTries = 20;
// At most one sending per millisecond.
constexpr qint64 SendingGapNs = 1000000;
// CRM layout: packet id, return code, counter echo, then data.
constexpr quint8 CrmPacketId = 0xFF;
constexpr int CrmDataOffset = 3;
constexpr int CrmMaxData = CroSize - CrmDataOffset;
// USBCAN payloads: message length, then the CAN fields, then the message.
constexpr quint8 UsbCanMessageLength = 8;
constexpr int UsbCanHeaderSize = 7;

void appendAddress(QByteArray *cro, quint32 addr)
{
    cro->append(char(quint8(addr >> 24)));
    cro->append(char(quint8(addr >> 16)));
    cro->append(char(quint8(addr >> 8)));
    cro->append(char(quint8(addr)));
}
} // namespace

quint32 CCPAgreement::nextCounter()
{
    // The counter goes up with every built command, queued or not; it wraps
    // in 32 bits and only its low byte travels.
    const quint32 current = quint32(m_cmdCounter);
    m_cmdCounter = qint32(current + 1u);
    return current;
}

void CCPAgreement::addCmd(const QByteArray &cro)
{
    if (cro.isEmpty())
        return;
    if (!takesCommands() && quint8(cro.at(0)) != CcpConnect)
        return;
    CmdEntry entry;
    entry.code = qint8(cro.at(0));
    entry.cro = cro;
    entry.status = CmdEntry::Pending;
    entry.tries = 0;
    entry.ctr = qint32(quint32(m_cmdCounter) - 1u);
    if (entry.code == CcpSetMta) {
        m_queuedMta = CmdEntry::croAddress(cro);
    } else if (const int n = entry.downloadedBytes(); n > 0) {
        entry.mta = m_queuedMta;
        if (m_queuedMta >= 0)
            m_queuedMta += n;
    }
    m_cmdList.append(entry);
    if (m_schedulerIdle) {
        // The tick slept on an empty queue: it runs again, and the command
        // leaves on the next pass of the event loop once a millisecond has
        // passed since the last sending.
        startScheduler();
        m_sendingDueWake->start(nsUntilSendingDue());
    }
}

bool CCPAgreement::schedulerRunning() const
{
    return m_cmdListTimer->isActive() || m_resendDueTimer->isActive() || m_schedulerIdle;
}

void CCPAgreement::startScheduler()
{
    m_schedulerIdle = false;
    m_resendDueTimer->stop();
    m_cmdListTimer->start();
}

void CCPAgreement::stopScheduler()
{
    m_schedulerIdle = false;
    m_resendDueTimer->stop();
    m_cmdListTimer->stop();
    m_sendingDueWake->stop();
}

void CCPAgreement::resumeTick()
{
    m_cmdListTimer->start();
    sendNextWhenDue();
}

int CCPAgreement::pendingWriteCount() const
{
    int n = 0;
    for (const CmdEntry &entry : m_cmdList) {
        const bool write
            = entry.code == CcpSetMta || entry.code == CcpDnload || entry.code == CcpDnload6;
        if (write && entry.status == CmdEntry::Pending)
            ++n;
    }
    return n;
}

int CCPAgreement::queuedCommandCount() const
{
    int n = 0;
    for (const CmdEntry &entry : m_cmdList) {
        if (entry.status == CmdEntry::Pending)
            ++n;
    }
    return n;
}

void CCPAgreement::sendConnectCmd()
{
    QByteArray cro;
    cro.append(char(CcpConnect));
    cro.append(char(quint8(nextCounter())));
    cro.append(char(StationAddress)); // station address, low byte first
    cro.append(char(0x00));
    cro.append(QByteArray(4, Filler));
    addCmd(cro);
}

void CCPAgreement::sendDisconnectCmd()
{
    QByteArray cro;
    cro.append(char(CcpDisconnect));
    cro.append(char(quint8(nextCounter())));
    cro.append(char(0x01)); // end of session
    cro.append(Filler);
    cro.append(char(StationAddress));
    cro.append(char(0x00));
    cro.append(QByteArray(2, Filler));
    addCmd(cro);
}

void CCPAgreement::sendSetMtaCmd(quint32 addr)
{
    if (!inRamWindow(addr))
        return;
    QByteArray cro;
    cro.append(char(CcpSetMta));
    cro.append(char(quint8(nextCounter())));
    cro.append(char(0x00)); // MTA number 0
    cro.append(char(0x00)); // address extension
    appendAddress(&cro, addr);
    addCmd(cro);
}

void CCPAgreement::sendDownloadCmd(const QByteArray &data)
{
    QByteArray cro;
    cro.append(char(CcpDnload));
    cro.append(char(quint8(nextCounter())));
    cro.append(char(quint8(data.size())));
    cro.append(data);
    // A DNLOAD carries 1 to 5 bytes; anything else never goes out.
    if (data.isEmpty() || data.size() > CrmMaxData)
        return;
    cro.append(QByteArray(CroSize - cro.size(), Filler));
    addCmd(cro);
}

void CCPAgreement::sendDownload6Cmd(const QByteArray &data)
{
    QByteArray cro;
    cro.append(char(CcpDnload6));
    cro.append(char(quint8(nextCounter())));
    cro.append(data);
    if (cro.size() != CroSize)
        return;
    addCmd(cro);
}

void CCPAgreement::sendDownloadRun(const QByteArray &data)
{
    // The ECU moves its transfer address on with every piece, so pieces of
    // six and a last shorter one write the run in order.
    int pos = 0;
    while (data.size() - pos >= 6) {
        sendDownload6Cmd(data.mid(pos, 6));
        pos += 6;
    }
    if (pos < data.size())
        sendDownloadCmd(data.mid(pos));
}

bool CCPAgreement::sendShortUploadCmd(quint32 startAddr, qint8 dataSize)
{
    // The ECU refuses a read that runs past the end of its RAM window, and
    // a refused command is never acknowledged: the link would count as lost.
    if (!inRamWindow(startAddr) || !inRamWindow(startAddr + quint32(qMax<int>(dataSize, 1) - 1)))
        return false;
    QByteArray cro;
    cro.append(char(CcpShortUp));
    cro.append(char(quint8(nextCounter())));
    cro.append(char(dataSize));
    cro.append(char(0x00)); // address extension
    appendAddress(&cro, startAddr);
    addCmd(cro);
    return true;
}

void CCPAgreement::sendCmdListData()
{
    if (m_dataProcess->rawMode()) {
        // The download engine owns the link while a firmware download runs.
        downloadStep();
        return;
    }
    sendQueuedCommand();
}

qint64 CCPAgreement::nsUntilSendingDue() const
{
    if (!m_lastSending.isValid())
        return 0;
    return qMax<qint64>(0, SendingGapNs - m_lastSending.nsecsElapsed());
}

void CCPAgreement::sendQueuedCommand()
{
    while (!m_cmdList.isEmpty() && m_cmdList.first().status == CmdEntry::Acknowledged)
        m_cmdList.removeFirst();
    if (m_cmdList.isEmpty()) {
        // States 3 and 4 wait for the queue to empty.
        if (m_softRunState == 3 || m_softRunState == 4)
            stepConnectionSoon();
        // Nothing to send: the tick sleeps until a command is queued, rather
        // than wake the program a thousand times a second for nothing.
        if (m_cmdListTimer->isActive() || m_resendDueTimer->isActive()) {
            m_cmdListTimer->stop();
            m_resendDueTimer->stop();
            m_schedulerIdle = true;
        }
        return;
    }

    CmdEntry &head = m_cmdList.first();
    // Not sent yet, or due at once after its transfer address was set again.
    const bool firstSending = head.tries == 0 || !head.sent.isValid();
    if (!firstSending) {
        if (head.sent.elapsed() <= ResendIntervalMs)
            return;
        if (head.tries >= MaxTries) {
            declareLinkLost();
            return;
        }
        if (head.mta >= 0 && head.downloadedBytes() > 0) {
            rewindTransferAddress();
            return;
        }
    }
    if (const qint64 wait = nsUntilSendingDue(); wait > 0) {
        if (schedulerRunning() && !m_sendingDueWake->isActive())
            m_sendingDueWake->start(wait);
        return;
    }
    if (m_sendingDueWake->isActive())
        m_sendingDueWake->stop();
    ++head.tries;
    head.sent.start();
    m_dataProcess->sendCanData(head.cro);
    // Taken once the frame is on the line: the next one then leaves at least
    // a millisecond after it, whatever delayed this one.
    m_lastSending.start();
    // Until the answer comes, which sends the next command itself, the tick
    // would only find that the command is not due again yet: it sleeps until
    // the first millisecond in which it is (more than the resend interval
    // after this sending), as its tick would have found it.
    if (m_cmdListTimer->isActive() || m_resendDueTimer->isActive()) {
        m_cmdListTimer->stop();
        m_resendDueTimer->start(int(ResendIntervalMs + 1));
    }
}

void CCPAgreement::sendNextWhenDue()
{
    // With the scheduler stopped (a restart under way, or a test driving the
    // slots) the tick alone sends, and never into a firmware download, whose
    // steps the tick counts.
    if (!schedulerRunning() || m_dataProcess->rawMode())
        return;
    sendQueuedCommand();
}

void CCPAgreement::rewindTransferAddress()
{
    // An unanswered DNLOAD may still have been carried out: only its answer
    // may have been lost. The ECU then moved its transfer address on, and the
    // same DNLOAD sent again would write its bytes after the ones it already
    // wrote. So the address is set again first. The SET_MTA has a counter of
    // its own: the DNLOAD's late answer, still on its way, must not pass for
    // the SET_MTA's, or a SET_MTA the ECU never carried out would count as
    // done and the DNLOAD would land after its bytes. It is no part of any
    // batch, so the batch's progress stays where the DNLOAD has it.
    CmdEntry &download = m_cmdList.first();
    download.sent.invalidate();
    const quint32 ctr = nextCounter();

    CmdEntry setMta;
    setMta.code = CcpSetMta;
    setMta.cro.append(char(CcpSetMta));
    setMta.cro.append(char(quint8(ctr)));
    setMta.cro.append(char(0x00)); // MTA number 0
    setMta.cro.append(char(0x00)); // address extension
    appendAddress(&setMta.cro, quint32(download.mta));
    setMta.status = CmdEntry::Pending;
    setMta.tries = 0;
    setMta.ctr = qint32(ctr);
    setMta.outOfBatch = true;
    m_cmdList.prepend(setMta);
}

void CCPAgreement::declareLinkLost()
{
    m_dataProcess->clearSlaveState();
    m_connected = false;
    m_softRunState = 0;
    emit softRunStateChanged();
    m_startSetTimer->start();
    m_cmdList.clear();
    m_checkDevConnTimer->start();
}

void CCPAgreement::readCanData(QByteArray data)
{
    QByteArray crm = data;
    if (m_connectInterface != DataProcess::UsbUart) {
        if (crm.isEmpty() || quint8(crm.at(0)) != UsbCanMessageLength)
            return;
        crm.remove(0, UsbCanHeaderSize);
    }
    // Every answer field read below lies within the 8 answer bytes; a
    // shorter one is not an answer.
    if (crm.size() < CroSize)
        return;
    if (quint8(crm.at(0)) != CrmPacketId)
        return;
    if (m_cmdList.isEmpty())
        return;

    CmdEntry &head = m_cmdList.first();
    if (crm.at(1) != 0 || quint8(crm.at(2)) != quint8(head.ctr))
        return;
    head.status = CmdEntry::Acknowledged;

    switch (head.code) {
    case CcpConnect:
        m_connected = true;
        loadVarTable(quint8(crm.at(4)));
        emit connectStateChanged();
        if (m_softRunState == 2)
            stepConnectionSoon();
        break;
    case CcpDisconnect:
        // The session is over: the link no longer reports itself ready, so
        // nothing above it goes on presenting the ECU as connected. The port
        // stays open and nothing searches or connects until the connection is
        // started over. What was queued behind the DISCONNECT goes: the ECU
        // answers none of it now, and its resends would end in a lost link,
        // whose handling connects again on its own.
        m_connected = false;
        emit connectStateChanged();
        m_startSetTimer->stop();
        m_cmdList.clear();
        m_softRunState = 0;
        emit softRunStateChanged();
        m_checkDevConnTimer->stop();
        break;
    case CcpShortUp: {
        const QByteArray &cro = head.cro;
        if (cro.size() < CroSize)
            break;
        // An answer carries at most five data bytes whatever size was asked.
        const int n = qMin(int(qint8(cro.at(2))), CrmMaxData);
        const quint32 addr = (quint32(quint8(cro.at(4))) << 24) | (quint32(quint8(cro.at(5))) << 16)
            | (quint32(quint8(cro.at(6))) << 8) | quint32(quint8(cro.at(7)));
        // A write queued behind this read has put its value into the mirror
        // already and will put it into the ECU once it runs: the older value
        // the ECU answers with must not take its place.
        quint8 writtenLater = 0; // bit i: byte i of the answer
        for (auto it = m_cmdList.cbegin() + 1; it != m_cmdList.cend(); ++it) {
            const int k = it->downloadedBytes();
            if (k <= 0 || it->mta < 0)
                continue;
            for (int i = 0; i < n; ++i) {
                const qint64 a = qint64(addr) + i;
                if (a >= it->mta && a < it->mta + k)
                    writtenLater |= quint8(1u << i);
            }
        }
        for (int i = 0; i < n; ++i) {
            if (!(writtenLater & (1u << i)))
                m_ecuMemory[addr + quint32(i)] = quint8(crm.at(CrmDataOffset + i));
        }
        break;
    }
    default:
        break;
    }
    sendNextWhenDue();
}

void CCPAgreement::setProgressStartPos()
{
    m_progressStart = quint32(m_cmdCounter);
}

void CCPAgreement::setProgressEndPos()
{
    m_progressEnd = quint32(m_cmdCounter) - 1u;
}

double CCPAgreement::getCmdRunProgress() const
{
    // Commands queued ahead of the batch carry newer counters; the batch
    // stands where its own first queued command stands.
    auto head = m_cmdList.cbegin();
    while (head != m_cmdList.cend() && head->outOfBatch)
        ++head;
    if (head == m_cmdList.cend())
        return 1.0;
    const quint32 s = m_progressStart;
    const quint32 e = m_progressEnd;
    const quint32 h = quint32(head->ctr);
    if (s < e) {
        if (h < s)
            return 0.0;
        return double(h - s + 1u) / double(e - s + 1u);
    }
    if (h <= 0xFFFFu)
        return double(0x10000u - s) / double(e - s + 0x10000u);
    return double(h - s + 0x10001u) / double(e - s + 0x10001u);
}
