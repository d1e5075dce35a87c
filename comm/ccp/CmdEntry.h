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
    // For DNLOAD and DNLOAD_6: the ECU address this command writes at, where
    // the transfer address will stand when it runs; -1 when no SET_MTA was
    // queued before it.
    qint64 mta = -1;
    // Set on commands queued ahead of a batch: they are not part of it.
    bool outOfBatch = false;

    // The bytes this command writes at the transfer address: the size byte of
    // a DNLOAD, 6 for a DNLOAD_6, 0 for every other command.
    int downloadedBytes() const
    {
        if (code == 0x03 && cro.size() > 2)
            return quint8(cro.at(2));
        if (code == 0x23)
            return 6;
        return 0;
    }
    // The big-endian address in bytes 4 to 7 of a SET_MTA or SHORT_UP.
    static quint32 croAddress(const QByteArray &cro)
    {
        if (cro.size() < 8)
            return 0;
        return (quint32(quint8(cro.at(4))) << 24) | (quint32(quint8(cro.at(5))) << 16)
            | (quint32(quint8(cro.at(6))) << 8) | quint32(quint8(cro.at(7)));
    }
};
