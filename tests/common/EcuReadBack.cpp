/*
 * Checks what reached the simulated ECU in two ways: by having the link read bytes back into its
 * mirror, and by parsing the simulator's frame log. The read-back changes the mirror and adds
 * traffic of its own, while the log queries only look.
 */
#include "EcuReadBack.h"

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EcusimFixture.h"
#include "EventLoopWait.h"
#include "FrameLog.h"

bool EcuReadBack::drained() const
{
    // Long enough for a link that was lost on a loaded machine to connect
    // again and read everything anew.
    if (waitUntil([this] { return CcpTestAccess::queue(*m_ccp).isEmpty(); }, 30000))
        return true;
    const QList<QByteArray> cros = CcpTestAccess::queuedCros(*m_ccp);
    qWarning("the link's queue did not drain: state %d, %d commands, the first %s",
             int(m_ccp->getSoftRunState()), int(cros.size()),
             cros.isEmpty() ? "" : cros.first().toHex(' ').constData());
    return false;
}

bool EcuReadBack::holds(const QString &var, int offset, const QByteArray &bytes) const
{
    if (!drained())
        return false;
    const quint32 addr = CcpTestAccess::table(*m_ccp).value(var).addr + quint32(offset);
    // Inverting every bit makes each byte differ from the expected one (0x12 becomes 0xED), so no
    // stale byte can match. The size is cast to quint8 below, so at most 255 bytes can be checked
    // at once.
    QByteArray spoilt = bytes;
    for (char &b : spoilt)
        b = char(~quint8(b));
    CcpTestAccess::setMirror(*m_ccp, addr, spoilt);
    m_ccp->addPollingOneVar(var, offset, quint8(bytes.size()));
    return waitUntil([&] { return CcpTestAccess::mirror(*m_ccp, addr, bytes.size()) == bytes; },
                     10000);
}

bool EcuReadBack::holds(const MemoryWrite &write) const
{
    const QMap<QString, VarInfo> &table = CcpTestAccess::table(*m_ccp);
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // The end is exclusive. A write at 0x104 to an 8-byte variable at 0x100 is checked at
        // offset 4; an address in no variable gives false.
        if (write.addr >= it->addr && write.addr < it->addr + quint32(it->byte))
            return holds(it.key(), int(write.addr - it->addr), write.bytes);
    }
    return false;
}

bool EcuReadBack::holdsAll(const QList<MemoryWrite> &writes) const
{
    for (const MemoryWrite &write : writes) {
        if (!holds(write))
            return false;
    }
    return true;
}

int EcuReadBack::commandsSent() const
{
    return FrameLog::parse(m_sim->logLines()).commands.size();
}

QList<MemoryWrite> EcuReadBack::writesSentSince(int commands) const
{
    // An earlier commandsSent() result serves as the index of the first command to look at.
    return writesIn(FrameLog::parse(m_sim->logLines()).commands.mid(commands));
}
