#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>

// One write into the ECU's memory: the bytes and where they go.
struct MemoryWrite
{
    quint32 addr;
    QByteArray bytes;
    bool operator==(const MemoryWrite &o) const { return addr == o.addr && bytes == o.bytes; }
};

Q_DECLARE_METATYPE(QList<MemoryWrite>)

// The address of a command message that carries one (SET_MTA, SHORT_UP):
// bytes 4 to 7, big-endian.
quint32 croAddress(const QByteArray &cro);

// The memory writes a run of command messages makes: each SET_MTA followed
// by DNLOAD or DNLOAD_6 pieces at the moving transfer address. A command
// sent again (the same message, counter included, right after itself)
// counts once, as it does for the ECU.
QList<MemoryWrite> writesIn(const QList<QByteArray> &cros);

// "addr:bytes addr:bytes ...", for failure messages.
QByteArray describeWrites(const QList<MemoryWrite> &writes);
