// The variable-table loader, fed arbitrary INI files.
//
// What must hold of whatever table it builds, with an ECU connected: the
// full read queues only well-formed reads of 1 to 5 bytes inside the RAM
// window, each variable's in order and no more of them than its size needs,
// covering exactly the variable's bytes; a whole-variable write of a
// variable of at most 4 bytes changes the mirror only at its bytes and
// queues commands that write exactly those; a table that is not empty
// reports so.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "FuzzSupport.h"

#include <QSet>

namespace {

QString hex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString path = Fuzz::writeFile(
        QStringLiteral("table.ini"), QByteArray(reinterpret_cast<const char *>(data), int(size)));
    // One link object serves every input.
    static CCPAgreement *const ccp = CcpTestAccess::newIdleLink();
    ccp->m_connected = true;
    CcpTestAccess::clearQueue(*ccp);
    CcpTestAccess::clearMirror(*ccp);
    const bool loaded = CcpTestAccess::loadTable(*ccp, path);
    const QMap<QString, VarInfo> table = CcpTestAccess::table(*ccp);
    FUZZ_CHECK(loaded == !table.isEmpty(),
               QStringLiteral("loaded %1 with %2 rows").arg(loaded).arg(table.size()));

    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const VarInfo &v = it.value();
        CcpTestAccess::clearQueue(*ccp);
        ccp->addPollingOneVar(it.key());
        const QList<CmdEntry> &queue = CcpTestAccess::queue(*ccp);
        const bool inWindow = CCPAgreement::inRamWindow(v.addr)
            && quint64(v.addr) + quint64(qMax(v.byte, 1)) - 1 <= CCPAgreement::RamWindowEnd;
        FUZZ_CHECK(queue.size() <= (qMax(v.byte, 0) + 4) / 5,
                   QStringLiteral("%1 (%2 bytes) read in %3 commands")
                       .arg(it.key())
                       .arg(v.byte)
                       .arg(queue.size()));
        quint64 next = v.addr;
        for (const CmdEntry &e : queue) {
            FUZZ_CHECK(e.cro.size() == 8 && e.code == CCPAgreement::CcpShortUp, hex(e.cro));
            const int n = quint8(e.cro.at(2));
            const quint32 a = CmdEntry::croAddress(e.cro);
            FUZZ_CHECK(n >= 1 && n <= 5,
                       QStringLiteral("%1: read of %2 bytes").arg(it.key()).arg(n));
            FUZZ_CHECK(
                CCPAgreement::inRamWindow(a) && CCPAgreement::inRamWindow(a + quint32(n - 1)),
                QStringLiteral("%1: read outside the RAM window: %2").arg(it.key(), hex(e.cro)));
            FUZZ_CHECK(a == next,
                       QStringLiteral("%1: read at 0x%2, expected 0x%3")
                           .arg(it.key())
                           .arg(a, 8, 16, QLatin1Char('0'))
                           .arg(next, 8, 16, QLatin1Char('0')));
            next = quint64(a) + quint64(n);
        }
        if (inWindow && v.byte > 0)
            FUZZ_CHECK(next == quint64(v.addr) + quint64(v.byte),
                       QStringLiteral("%1: %2 of %3 bytes read")
                           .arg(it.key())
                           .arg(next - v.addr)
                           .arg(v.byte));

        if (v.byte < 1 || v.byte > 4)
            continue;
        CcpTestAccess::clearQueue(*ccp);
        const QMap<quint32, quint8> before = CcpTestAccess::memory(*ccp);
        ccp->writeVarValue(it.key(), 0x5A5A5A5A);
        const QMap<quint32, quint8> &after = CcpTestAccess::memory(*ccp);
        for (auto m = after.cbegin(); m != after.cend(); ++m) {
            if (before.value(m.key(), 0xA5) != m.value() || !before.contains(m.key()))
                FUZZ_CHECK(m.key() - v.addr < quint32(v.byte),
                           QStringLiteral("%1: write changed 0x%2")
                               .arg(it.key())
                               .arg(m.key(), 8, 16, QLatin1Char('0')));
        }
        QSet<quint32> written;
        for (const CmdEntry &e : CcpTestAccess::queue(*ccp))
            FUZZ_CHECK(e.cro.size() == 8, hex(e.cro));
        for (const Fuzz::WrittenByte &b :
             Fuzz::writtenBytes(CcpTestAccess::queue(*ccp), it.key())) {
            FUZZ_CHECK(b.addr - v.addr < quint32(v.byte) && !written.contains(b.addr),
                       QStringLiteral("%1: written at 0x%2")
                           .arg(it.key())
                           .arg(b.addr, 8, 16, QLatin1Char('0')));
            written.insert(b.addr);
        }
        FUZZ_CHECK(written.isEmpty() || written.size() == v.byte,
                   QStringLiteral("%1: %2 of %3 bytes written")
                       .arg(it.key())
                       .arg(written.size())
                       .arg(v.byte));
    }
    return 0;
}
