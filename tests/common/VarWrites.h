#pragma once

#include "MemoryWrite.h"

#include <QList>
#include <QString>

class CCPAgreement;
class QIcon;

// What the window tests expect to see queued on the link object (its timers
// stopped and marked connected, so every command stays in the queue):
//
//     CcpTestAccess::stopTimers(*ccp);
//     ccp->m_connected = true;
//     ...                                   // the user's action
//     QCOMPARE(queuedWrites(*ccp), {varWrite(*ccp, "Cylinder_Type_C", 8)});
//
// varWrite is the memory write that giving `value` to `bytes` bytes at byte
// `offset` of the named variable makes, big-endian, taken from the
// variable table alone; bytes 0 stands for the variable's own size.
MemoryWrite varWrite(const CCPAgreement &ccp, const QString &name, qint64 value, int offset = 0,
                     int bytes = 0);
QList<MemoryWrite> queuedWrites(const CCPAgreement &ccp);
// The addresses of the reads (SHORT_UP) queued, in order.
QList<quint32> queuedReads(const CCPAgreement &ccp);
// The address of a variable's first byte, from the table.
quint32 varAddress(const CCPAgreement &ccp, const QString &name);

// Whether an icon shows the picture at path.
bool iconShows(const QIcon &icon, const QString &path);
