#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QtGlobal>

// One queued CCP command. The head of the queue is the command in flight.
struct CmdEntry
{
    enum Status : quint8 { Acknowledged = 0x00, Pending = 0xFF };

    int code = 0; // command code (CRO byte 0), sign-extended
    QByteArray cro; // the 8 CRO bytes as sent
    QElapsedTimer sent; // monotonic clock of the last sending; invalid until the first
    quint8 status = Pending;
    quint8 tries = 0; // sendings so far
    int ctr = 0; // counter written into the CRO; its low byte must come back in the answer
};
