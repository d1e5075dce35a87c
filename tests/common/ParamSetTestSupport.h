#pragma once

// Helpers for the parameter-set tests: the file layers taken apart and put
// together from the file format itself (not through the link object's own
// reader and writer), a readable form of queued commands, and a link object
// with no ECU behind it. Header-only: only the parameter-set tests use it.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ParamSetTest {

// The inner text of a set file: Base64 decoded, every second byte from the
// first, up to the first zero byte.
inline QByteArray innerText(const QByteArray &fileContent)
{
    const QByteArray mixed = QByteArray::fromBase64(fileContent);
    QByteArray inner;
    for (int i = 0; i < mixed.size(); i += 2) {
        if (mixed.at(i) == 0)
            break;
        inner.append(mixed.at(i));
    }
    return inner;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline QByteArray readInner(const QString &path)
{
    return innerText(readFile(path));
}

// The lines of an inner text, without the empty rest after the last line
// feed.
inline QList<QByteArray> lines(const QByteArray &inner)
{
    QList<QByteArray> out = inner.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// A set file for the inner text, with filler(i) after inner byte i.
inline QByteArray encode(const QByteArray &inner, const std::function<quint8(int)> &filler)
{
    QByteArray mixed;
    for (int i = 0; i < inner.size(); ++i) {
        mixed.append(inner.at(i));
        mixed.append(char(filler(i)));
    }
    return mixed.toBase64();
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

inline quint32 croAddress(const QByteArray &cro)
{
    return (quint32(quint8(cro.at(4))) << 24) | (quint32(quint8(cro.at(5))) << 16)
        | (quint32(quint8(cro.at(6))) << 8) | quint32(quint8(cro.at(7)));
}

// A queued command without its counter: "SET_MTA 4000936a", "DNLOAD 031f",
// "SHORT_UP 4000936a 2".
inline QString describe(const QByteArray &cro)
{
    const quint8 code = quint8(cro.at(0));
    if (code == CCPAgreement::CcpSetMta)
        return QStringLiteral("SET_MTA %1").arg(croAddress(cro), 8, 16, QLatin1Char('0'));
    if (code == CCPAgreement::CcpShortUp)
        return QStringLiteral("SHORT_UP %1 %2")
            .arg(croAddress(cro), 8, 16, QLatin1Char('0'))
            .arg(int(cro.at(2)));
    if (code == CCPAgreement::CcpDnload)
        return QStringLiteral("DNLOAD ")
            + QString::fromLatin1(cro.mid(3, quint8(cro.at(2))).toHex());
    return QString::fromLatin1(cro.toHex());
}

inline QStringList describeAll(const QList<QByteArray> &cros)
{
    QStringList out;
    for (const QByteArray &cro : cros)
        out << describe(cro);
    return out;
}

// A link object that never looks for a cable: its timers are stopped, so
// the queue only grows and nothing is sent. While `connected` is false every
// command but CONNECT is dropped and writes reach only the mirror.
class OfflineLink
{
public:
    explicit OfflineLink(bool connected = false)
    {
        CcpTestAccess::resetRunCounters();
        ccp.reset(CcpTestAccess::newIdleLink());
        ccp->m_connected = connected;
    }
    ~OfflineLink() { DataProcess::setSystemPortsListed(true); }

    VarInfo info(const QString &name) const { return CcpTestAccess::table(*ccp).value(name); }
    QByteArray bytes(const QString &name) const
    {
        const VarInfo v = info(name);
        return CcpTestAccess::mirror(*ccp, v.addr, v.byte);
    }

    std::unique_ptr<CCPAgreement> ccp;
};

} // namespace ParamSetTest
