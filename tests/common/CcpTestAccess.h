#pragma once

#include "CCPAgreement.h"
#include "DataProcess.h"

#include <QByteArray>
#include <QList>
#include <QTimer>

// A look inside the link object for its tests: the queue, the mirror, the
// timers and the process-wide counters of the connection state machine.
struct CcpTestAccess
{
    // Stops the three timers so a test drives the slots itself.
    static void stopTimers(CCPAgreement &ccp)
    {
        ccp.stopScheduler();
        ccp.m_startSetTimer->stop();
        ccp.m_checkDevConnTimer->stop();
    }
    // A new link object that never looks for a cable: no port is listed to
    // it (neither the system's, which stay unlisted for the rest of the
    // process, nor GASECU_PORTS) and its timers are stopped, so commands stay
    // in the queue and nothing is sent.
    static CCPAgreement *newIdleLink()
    {
        DataProcess::setSystemPortsListed(false);
        qputenv("GASECU_PORTS", QByteArray());
        auto *ccp = new CCPAgreement;
        stopTimers(*ccp);
        return ccp;
    }
    // The scheduler is on (its tick may sleep on an empty queue).
    static bool schedulerRunning(const CCPAgreement &ccp) { return ccp.schedulerRunning(); }
    static bool schedulerTicking(const CCPAgreement &ccp) { return ccp.m_cmdListTimer->isActive(); }
    static void startScheduler(CCPAgreement &ccp) { ccp.startScheduler(); }
    // The scheduler counts as running, but its tick never comes within a
    // test: what it sends then, an answer made it send.
    static void runSchedulerWithoutTicks(CCPAgreement &ccp)
    {
        ccp.m_cmdListTimer->start(24 * 3600 * 1000);
    }
    static bool stateMachineRunning(const CCPAgreement &ccp)
    {
        return ccp.m_startSetTimer->isActive();
    }
    static bool portCheckRunning(const CCPAgreement &ccp)
    {
        return ccp.m_checkDevConnTimer->isActive();
    }

    // The start-up time-out fires once per process; each test starts afresh.
    static void resetRunCounters()
    {
        CCPAgreement::m_timeoutTicks = 0;
        CCPAgreement::m_timeoutFired = false;
        CCPAgreement::m_timeoutStateTicks = 0;
    }
    static void markTimeoutFired() { CCPAgreement::m_timeoutFired = true; }

    static bool loadTable(CCPAgreement &ccp, const QString &path)
    {
        return ccp.loadVarTableFile(path);
    }
    static const QMap<QString, VarInfo> &table(const CCPAgreement &ccp) { return ccp.m_varTable; }

    static const QList<CmdEntry> &queue(const CCPAgreement &ccp) { return ccp.m_cmdList; }
    static QList<QByteArray> queuedCros(const CCPAgreement &ccp)
    {
        QList<QByteArray> cros;
        for (const CmdEntry &e : ccp.m_cmdList)
            cros.append(e.cro);
        return cros;
    }
    static void clearQueue(CCPAgreement &ccp) { ccp.m_cmdList.clear(); }
    static void setHeadSent(CCPAgreement &ccp, const QElapsedTimer &sent)
    {
        ccp.m_cmdList.first().sent = sent;
    }
    // The pause the link keeps after each sending is over, as if the time
    // had passed.
    static void endSendingGap(CCPAgreement &ccp) { ccp.m_lastSending.invalidate(); }
    static qint32 counter(const CCPAgreement &ccp) { return ccp.m_cmdCounter; }
    static void setCounter(CCPAgreement &ccp, qint32 value) { ccp.m_cmdCounter = value; }
    static quint32 progressStart(const CCPAgreement &ccp) { return ccp.m_progressStart; }
    static quint32 progressEnd(const CCPAgreement &ccp) { return ccp.m_progressEnd; }
    static void setProgressMarks(CCPAgreement &ccp, quint32 start, quint32 end)
    {
        ccp.m_progressStart = start;
        ccp.m_progressEnd = end;
    }

    static bool mirrorHas(const CCPAgreement &ccp, quint32 addr)
    {
        return ccp.m_ecuMemory.contains(addr);
    }
    static quint8 mirrorByte(const CCPAgreement &ccp, quint32 addr)
    {
        return ccp.m_ecuMemory.value(addr, 0);
    }
    static QByteArray mirror(const CCPAgreement &ccp, quint32 addr, int size)
    {
        QByteArray bytes;
        for (int i = 0; i < size; ++i)
            bytes.append(char(ccp.m_ecuMemory.value(addr + quint32(i), 0)));
        return bytes;
    }
    static void setMirror(CCPAgreement &ccp, quint32 addr, const QByteArray &bytes)
    {
        for (int i = 0; i < bytes.size(); ++i)
            ccp.m_ecuMemory[addr + quint32(i)] = quint8(bytes.at(i));
    }
    static int mirrorSize(const CCPAgreement &ccp) { return ccp.m_ecuMemory.size(); }
    static const QMap<quint32, quint8> &memory(const CCPAgreement &ccp) { return ccp.m_ecuMemory; }
    static void clearMirror(CCPAgreement &ccp) { ccp.m_ecuMemory.clear(); }

    static int state(const CCPAgreement &ccp) { return ccp.m_softRunState; }
    static void setState(CCPAgreement &ccp, int state) { ccp.m_softRunState = state; }
    static DataProcess *link(const CCPAgreement &ccp) { return ccp.m_dataProcess; }
};
