/*
 * Builds the writes a test expects from the variable table and reads the actual ones back from the
 * link's queue, both as MemoryWrite values that compare directly.
 */
#include "VarWrites.h"

#include "CCPAgreement.h"
#include "CcpTestAccess.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

quint32 varAddress(const CCPAgreement &ccp, const QString &name)
{
    return CcpTestAccess::table(ccp).value(name).addr;
}

MemoryWrite varWrite(const CCPAgreement &ccp, const QString &name, qint64 value, int offset,
                     int bytes)
{
    const VarInfo info = CcpTestAccess::table(ccp).value(name);
    const int n = bytes > 0 ? bytes : info.byte;
    QByteArray data(n, '\0');
    // Fills from the last byte backwards: -2 over 2 bytes gives ff fe.
    for (int i = 0; i < n; ++i)
        data[n - 1 - i] = char(quint8(quint64(value) >> (8 * i)));
    return {info.addr + quint32(offset), data};
}

QList<MemoryWrite> queuedWrites(const CCPAgreement &ccp)
{
    return writesIn(CcpTestAccess::queuedCros(ccp));
}

QList<quint32> queuedReads(const CCPAgreement &ccp)
{
    QList<quint32> reads;
    for (const QByteArray &cro : CcpTestAccess::queuedCros(ccp)) {
        if (quint8(cro.at(0)) == CCPAgreement::CcpShortUp)
            reads.append(croAddress(cro));
    }
    return reads;
}

bool iconShows(const QIcon &icon, const QString &path)
{
    const QSize size(20, 20);
    // Both icons are rendered at the same size and compared by pixels. A null icon never matches,
    // even if path yields no picture either.
    return !icon.isNull() && icon.pixmap(size).toImage() == QIcon(path).pixmap(size).toImage();
}
