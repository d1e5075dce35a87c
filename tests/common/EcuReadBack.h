#pragma once

#include "MemoryWrite.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CCPAgreement;
class EcusimFixture;

// For tests of a window joined to ecusim: what reached the simulated ECU.
//
// holds() reads the bytes back from the ECU into a mirror spoilt
// beforehand, so a match can only have come over the cable. The link's
// queue is drained first (false, with the queue described, when it does
// not drain within 30 s).
class EcuReadBack
{
public:
    EcuReadBack(CCPAgreement *ccp, const EcusimFixture *sim) : m_ccp(ccp), m_sim(sim) { }

    bool drained() const;
    bool holds(const QString &var, int offset, const QByteArray &bytes) const;
    // The write's bytes at its address, found in the variable table.
    bool holds(const MemoryWrite &write) const;
    bool holdsAll(const QList<MemoryWrite> &writes) const;

    // Commands the cable has carried so far, and the memory writes among
    // those after the first `commands`.
    int commandsSent() const;
    QList<MemoryWrite> writesSentSince(int commands) const;

private:
    CCPAgreement *m_ccp;
    const EcusimFixture *m_sim;
};
