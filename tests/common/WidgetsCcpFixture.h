#pragma once

// A link object for the widgets' tests whose memory mirror the tests fill
// directly: its timers are stopped (nothing is sent, the queue only grows),
// the small table tests/data/widgets_vartable.ini is loaded, and the ECU
// counts as connected unless a test says otherwise, so writes queue their
// commands. Header-only: only the widgets' tests use it.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "TestSupport.h"

#include <memory>

class WidgetsCcpFixture
{
public:
    static QString tablePath()
    {
        return QStringLiteral(GASECU_TEST_DATA_DIR "/widgets_vartable.ini");
    }

    WidgetsCcpFixture()
    {
        CcpTestAccess::resetRunCounters();
        ccp.reset(CcpTestAccess::newIdleLink());
        loaded = CcpTestAccess::loadTable(*ccp, tablePath());
        ccp->m_connected = true;
    }

    quint32 addr(const QString &var) const { return CcpTestAccess::table(*ccp).value(var).addr; }
    QByteArray bytes(const QString &var, int count) const
    {
        return CcpTestAccess::mirror(*ccp, addr(var), count);
    }
    void setBytes(const QString &var, const QByteArray &data)
    {
        CcpTestAccess::setMirror(*ccp, addr(var), data);
    }
    // A raw value into the mirror, big-endian over the variable's size.
    void setRaw(const QString &var, quint32 value)
    {
        const int n = CcpTestAccess::table(*ccp).value(var).byte;
        QByteArray data;
        for (int i = n - 1; i >= 0; --i)
            data.append(char(quint8(value >> (8 * i))));
        setBytes(var, data);
    }
    const QList<CmdEntry> &queue() const { return CcpTestAccess::queue(*ccp); }
    void clearQueue() { CcpTestAccess::clearQueue(*ccp); }

    TempAppDir appDir;
    std::unique_ptr<CCPAgreement> ccp;
    bool loaded = false;
};
