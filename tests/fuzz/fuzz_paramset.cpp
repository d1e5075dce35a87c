// The parameter-set reader, fed arbitrary set files, while an ECU is
// connected (so that every write reaches the command queue).
//
// Input: byte 0: bit 0 writes the rest as the set's own encoding (Base64 of
// the text with a filler byte after every byte), so the fuzzer works on the
// lines themselves; bit 1 loads only the lines that name one variable,
// picked by byte 1.
//
// What must hold:
// - a refused set changes nothing: not the mirror, not the queue, not the
//   progress marks;
// - a loaded set changes the mirror only at the bytes of variables its lines
//   name, queues well-formed commands that read and write only there, and
//   gives a variable of at most 4 bytes named by one line with a plain
//   decimal number exactly that number;
// - saving what was loaded and loading that file into a second link gives
//   the same bytes for every variable of a set.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "FuzzSupport.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

QByteArray encodeSet(const QByteArray &text)
{
    QByteArray mixed;
    for (char c : text)
        mixed.append(c).append(char(0x5A));
    return mixed.toBase64();
}

// The lines' text, decoded here on its own.
QString innerText(const QByteArray &file)
{
    const QByteArray mixed = QByteArray::fromBase64(file);
    QByteArray inner;
    for (int i = 0; i < mixed.size() && mixed.at(i) != '\0'; i += 2)
        inner.append(mixed.at(i));
    return QString::fromUtf8(inner);
}

// One of two link objects that serve every input, connected, with an empty
// queue and mirror.
CCPAgreement *connectedLink(int which)
{
    static CCPAgreement *links[2] = {nullptr, nullptr};
    if (!links[which])
        links[which] = CcpTestAccess::newIdleLink();
    CCPAgreement *ccp = links[which];
    ccp->m_connected = true;
    CcpTestAccess::clearQueue(*ccp);
    CcpTestAccess::clearMirror(*ccp);
    return ccp;
}

struct Range
{
    quint32 first;
    int n;
    bool holds(quint32 a) const { return a - first < quint32(n); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Fuzz::Input in(data, size);
    const quint8 mode = in.byte();
    const QStringList names = CCPAgreement::paramSetNames();
    const QString only = (mode & 2) ? names.at(in.byte() % names.size()) : QString();
    const QByteArray rest = in.rest();
    const QByteArray file = (mode & 1) ? encodeSet(rest) : rest;
    const QString path = Fuzz::writeFile(QStringLiteral("userdata/in.set"), file);

    CCPAgreement *const ccp = connectedLink(0);
    const QMap<QString, VarInfo> &table = CcpTestAccess::table(*ccp);
    CcpTestAccess::setProgressMarks(*ccp, 7, 9);
    const qint32 counter = CcpTestAccess::counter(*ccp);

    const bool loaded = ccp->loadParamSet(path, only);
    const QList<CmdEntry> &queue = CcpTestAccess::queue(*ccp);
    const QMap<quint32, quint8> &mirror = CcpTestAccess::memory(*ccp);
    if (!loaded) {
        FUZZ_CHECK(queue.isEmpty(),
                   QStringLiteral("a refused set queued %1 commands").arg(queue.size()));
        FUZZ_CHECK(mirror.isEmpty(), QStringLiteral("a refused set changed the mirror"));
        FUZZ_CHECK(CcpTestAccess::progressStart(*ccp) == 7 && CcpTestAccess::progressEnd(*ccp) == 9,
                   QStringLiteral("a refused set moved the progress marks"));
        return 0;
    }
    FUZZ_CHECK(CcpTestAccess::progressStart(*ccp) == quint32(counter),
               QStringLiteral("progress start mark"));

    // The variables the lines name (with the filter, the lines that hold it).
    QList<Range> named;
    QHash<QString, QStringList> values;
    QHash<QString, int> lineCount;
    for (const QString &line : innerText(file).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(':'));
        if (!only.isEmpty() && !fields.contains(only))
            continue;
        const auto it = table.constFind(fields.at(0));
        if (it == table.constEnd())
            continue;
        named.append({it->addr, it->byte});
        values[fields.at(0)] = fields;
        ++lineCount[fields.at(0)];
    }
    const auto isNamed = [&named](quint32 a) {
        for (const Range &r : named) {
            if (r.holds(a))
                return true;
        }
        return false;
    };
    for (auto it = mirror.cbegin(); it != mirror.cend(); ++it)
        FUZZ_CHECK(isNamed(it.key()),
                   QStringLiteral("the set wrote 0x%1, which no line names")
                       .arg(it.key(), 8, 16, QLatin1Char('0')));

    QHash<quint32, quint8> lastWritten;
    for (const CmdEntry &e : queue) {
        FUZZ_CHECK(e.cro.size() == 8, QStringLiteral("command of %1 bytes").arg(e.cro.size()));
        if (e.code == CCPAgreement::CcpShortUp) {
            const int n = quint8(e.cro.at(2));
            FUZZ_CHECK(n >= 1 && n <= 5, QStringLiteral("read of %1 bytes").arg(n));
            for (int i = 0; i < n; ++i)
                FUZZ_CHECK(isNamed(CmdEntry::croAddress(e.cro) + quint32(i)),
                           QStringLiteral("read of a byte no line names"));
        } else {
            FUZZ_CHECK(e.code == CCPAgreement::CcpSetMta || e.downloadedBytes() > 0,
                       QStringLiteral("command 0x%1 queued").arg(e.code, 2, 16));
        }
    }
    for (const Fuzz::WrittenByte &b : Fuzz::writtenBytes(queue, QStringLiteral("the set"))) {
        FUZZ_CHECK(isNamed(b.addr), QStringLiteral("write of a byte no line names"));
        lastWritten[b.addr] = b.value;
    }

    // The ECU ends up with what the mirror shows.
    for (auto it = lastWritten.cbegin(); it != lastWritten.cend(); ++it)
        FUZZ_CHECK(it.value() == mirror.value(it.key()),
                   QStringLiteral("0x%1: last written 0x%2, the mirror holds 0x%3")
                       .arg(it.key(), 8, 16, QLatin1Char('0'))
                       .arg(it.value(), 2, 16, QLatin1Char('0'))
                       .arg(mirror.value(it.key()), 2, 16, QLatin1Char('0')));

    // Plain values of small variables land as they stand.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,9}$"));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const VarInfo info = table.value(it.key());
        if (lineCount.value(it.key()) != 1 || info.byte < 1 || info.byte > 4 || it->size() < 2
            || !plain.match(it->at(1)).hasMatch())
            continue;
        const quint32 v = quint32(it->at(1).toLongLong());
        quint32 got = 0;
        for (int i = 0; i < info.byte; ++i)
            got = got << 8 | mirror.value(info.addr + quint32(i));
        const quint32 mask = info.byte == 4 ? 0xFFFFFFFFu : (1u << (8 * info.byte)) - 1u;
        FUZZ_CHECK(got == (v & mask),
                   QStringLiteral("%1 = %2 holds 0x%3").arg(it.key(), it->at(1)).arg(got, 0, 16));
    }

    // Saved and loaded again, a set carries the same bytes.
    const QString savedPath = Fuzz::appDir() + QStringLiteral("/userdata/saved.set");
    FUZZ_CHECK(ccp->saveParamSet(savedPath), QStringLiteral("the set could not be saved"));
    CCPAgreement *const second = connectedLink(1);
    FUZZ_CHECK(second->loadParamSet(savedPath), QStringLiteral("a saved set does not load"));
    for (const QString &name : names) {
        const auto it = table.constFind(name);
        if (it == table.constEnd())
            continue;
        for (int i = 0; i < it->byte; ++i) {
            const quint32 a = it->addr + quint32(i);
            FUZZ_CHECK(mirror.value(a) == CcpTestAccess::memory(*second).value(a),
                       QStringLiteral("%1 byte %2: 0x%3 saved, 0x%4 loaded")
                           .arg(name)
                           .arg(i)
                           .arg(mirror.value(a), 2, 16, QLatin1Char('0'))
                           .arg(CcpTestAccess::memory(*second).value(a), 2, 16, QLatin1Char('0')));
        }
    }
    return 0;
}
