/*
 * Turns a real main window into a source of inspectable writes. start() must succeed before the
 * other calls, since they reach the link through the window; it stops the timers before marking
 * the link connected, so nothing drains the queue.
 */
#include "QueuedWindow.h"

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"

bool QueuedWindow::start()
{
    if (!m_fixture.start())
        return false;
    CcpTestAccess::stopTimers(*ccp());
    ccp()->m_connected = true;
    CcpTestAccess::clearQueue(*ccp());
    return true;
}

CCPAgreement *QueuedWindow::ccp() const
{
    return window()->ccp();
}

QList<MemoryWrite> QueuedWindow::takeWrites()
{
    const QList<MemoryWrite> writes = writesIn(CcpTestAccess::queuedCros(*ccp()));
    CcpTestAccess::clearQueue(*ccp());
    return writes;
}

void QueuedWindow::setVar(const QString &name, qint32 value)
{
    ccp()->writeVarValue(name, value);
    CcpTestAccess::clearQueue(*ccp());
}

MemoryWrite QueuedWindow::write(const QString &name, qint32 value) const
{
    const VarInfo v = CcpTestAccess::table(*ccp()).value(name);
    QByteArray bytes;
    // Highest byte first: 900 in a 2-byte variable gives 03 84.
    for (int i = v.byte - 1; i >= 0; --i)
        bytes.append(char(quint32(value) >> (8 * i)));
    return {v.addr, bytes};
}
