/*
 * Replays a run of command messages as the memory writes they cause, keeping a transfer address
 * that SET_MTA sets and each download piece advances.
 */
#include "MemoryWrite.h"

#include "CCPAgreement.h"

quint32 croAddress(const QByteArray &cro)
{
    // The quint8 casts stop sign extension: a plain signed char 0x93 would widen to ffffff93 and
    // swamp the higher address bytes.
    return quint32(quint8(cro.at(4))) << 24 | quint32(quint8(cro.at(5))) << 16
        | quint32(quint8(cro.at(6))) << 8 | quint32(quint8(cro.at(7)));
}

QList<MemoryWrite> writesIn(const QList<QByteArray> &cros)
{
    QList<MemoryWrite> writes;
    quint32 mta = 0;
    QByteArray previous;
    for (const QByteArray &cro : cros) {
        if (cro == previous)
            continue;
        previous = cro;
        const quint8 code = quint8(cro.at(0));
        if (code == CCPAgreement::CcpSetMta) {
            mta = croAddress(cro);
        } else if (code == CCPAgreement::CcpDnload) {
            const int n = quint8(cro.at(2));
            writes.append({mta, cro.mid(3, n)});
            // A 2-byte DNLOAD at 0x1000 leaves the address at 0x1002 for the next piece.
            mta += quint32(n);
        } else if (code == CCPAgreement::CcpDnload6) {
            writes.append({mta, cro.mid(2, 6)});
            mta += 6;
        }
    }
    return writes;
}

QByteArray describeWrites(const QList<MemoryWrite> &writes)
{
    QByteArray text;
    for (const MemoryWrite &w : writes)
        text += QByteArray::number(w.addr, 16) + ":" + w.bytes.toHex() + " ";
    return text;
}
