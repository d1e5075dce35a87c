#pragma once

// What the parameter-set tests share: the window joined to the simulated
// ECU, the memory of the set's variables in an ECU, and waiting for the
// window's commands to go through.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MemoryWrite.h"
#include "SimWindowFixture.h"

#include <QMap>
#include <QStringList>

#include <memory>

class SetWindow
{
public:
    // The window, ready, with nothing left in its queue.
    bool start()
    {
        m_f = std::make_unique<SimWindowFixture>();
        if (!m_f->start() || !m_f->waitForReady()) {
            m_error = m_f->errorString();
            return false;
        }
        if (!settle()) {
            m_error = QStringLiteral("the first read did not finish");
            return false;
        }
        return true;
    }
    void stop() { m_f.reset(); }
    QString errorString() const { return m_error; }

    SimWindowFixture &fixture() { return *m_f; }
    MainGUI *window() const { return m_f->window(); }
    CCPAgreement *ccp() const { return window()->ccp(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*window()); }
    RecordingEcu *ecu() const { return m_f->ecu(); }
    RecordingNotifier &notifier() { return m_f->notifier(); }

    // Waits until the window's queue is empty and its progress window, if
    // any, has gone.
    bool settle(int timeoutMs = 30000)
    {
        return waitUntil(
            [this] {
                return MainGUITestAccess::procDisplay(*window()).isNull()
                    && CcpTestAccess::queue(*ccp()).isEmpty();
            },
            timeoutMs);
    }

    // The set's variables that the ECU holds in its RAM window.
    QStringList setVariables() const
    {
        QStringList names;
        for (const QString &name : CCPAgreement::paramSetNames()) {
            const SimEcu::Variable *v = ecu()->variable(name);
            if (v && v->size > 0 && CCPAgreement::inRamWindow(v->addr) && !names.contains(name))
                names << name;
        }
        return names;
    }
    // Their memory in an ECU, by name.
    QMap<QString, QByteArray> setMemory(const SimEcu &from) const
    {
        QMap<QString, QByteArray> memory;
        for (const QString &name : setVariables()) {
            const SimEcu::Variable *v = from.variable(name);
            memory.insert(name, from.memory(v->addr, v->size));
        }
        return memory;
    }
    // The names whose memory differs.
    static QStringList differing(const QMap<QString, QByteArray> &a,
                                 const QMap<QString, QByteArray> &b)
    {
        QStringList names;
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            if (b.value(it.key()) != it.value())
                names << it.key();
        }
        return names;
    }

    // The memory writes the ECU received from command number `from` on.
    QList<MemoryWrite> writesSince(int from) const { return writesIn(ecu()->cros.mid(from)); }

private:
    std::unique_ptr<SimWindowFixture> m_f;
    QString m_error;
};
