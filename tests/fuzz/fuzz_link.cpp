// The link object while connected and during the full read, with an ECU
// whose every answer the input decides: answered at once, late, lost, with a
// wrong counter, refused, or the command itself lost on the way; resends
// after the answer time-out, garbage from the cable, and the program's own
// reads and writes of whole variables, elements and map runs in between.
//
// Behind the link stands a model of the ECU that carries out every command
// the link sends, at the moment it is sent (unless the input loses it), as
// the CCP slave does: CONNECT, SET_MTA with its moving transfer address,
// DNLOAD, DNLOAD_6 and SHORT_UP.
//
// Input: byte 0 picks the cable (bit 0: USBCAN) and the table (bit 1: the
// newer layout); then operations, one byte each plus their arguments.
//
// What must hold, after every operation:
// - every queued command is 8 bytes of a known command; reads and writes lie
//   inside the RAM window; a read asks 1 to 5 bytes; each DNLOAD knows the
//   address it writes at and that address follows from the SET_MTA before it;
// - without a connection nothing but CONNECT is queued;
// - a write of a variable changes the mirror only at that variable's bytes
//   (or the element's) and queues commands that write exactly those bytes,
//   once each, with the mirror's values; an answer changes the mirror only at
//   the bytes its read asked for;
// - the model ECU is never written at a byte, or with a value, that no write
//   asked for;
// - a lost link leaves the state at 0, announced, with an empty queue;
// and at the end, once everything queued has been carried out: the mirror
// equals the ECU's memory at every byte it holds.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "FuzzSupport.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QThread>

#include <cmath>

namespace {

constexpr int CroSize = 8;
constexpr int MaxLateAnswers = 16;
constexpr int DrainSteps = 4000;

quint32 address(const QByteArray &cro)
{
    return CmdEntry::croAddress(cro);
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// FUZZ_TRACE=1 prints what happens, for looking into a finding.
void trace(const QString &line)
{
    static const bool on = qEnvironmentVariableIsSet("FUZZ_TRACE");
    if (on)
        fprintf(stderr, "%s\n", qPrintable(line));
}

// What every sending of a command meets on its way.
enum Fate { Answered, AnswerLost, CommandLost, Late, WrongCounter, Refused, FateCount };

// The CCP slave, on a memory whose every byte starts from its address.
class ModelEcu
{
public:
    quint8 at(quint32 addr) const
    {
        const auto it = m_memory.constFind(addr);
        return it != m_memory.constEnd() ? it.value() : quint8((addr * 37u) >> 3);
    }

    // Carries out one command; the answer's 8 bytes (empty: none).
    QByteArray execute(const QByteArray &cro, quint8 tableCode,
                       const QHash<quint32, QSet<quint8>> &requested)
    {
        QByteArray crm(CroSize, '\0');
        crm[0] = char(0xFF);
        crm[2] = cro.at(1);
        switch (quint8(cro.at(0))) {
        case CCPAgreement::CcpConnect:
            crm[4] = char(tableCode);
            break;
        case CCPAgreement::CcpSetMta:
            m_mta = address(cro);
            break;
        case CCPAgreement::CcpDnload:
        case CCPAgreement::CcpDnload6: {
            const bool six = quint8(cro.at(0)) == CCPAgreement::CcpDnload6;
            const int n = six ? 6 : quint8(cro.at(2));
            const int first = six ? 2 : 3;
            FUZZ_CHECK(n >= 1 && first + n <= CroSize, QStringLiteral("DNLOAD %1").arg(hex(cro)));
            for (int i = 0; i < n; ++i) {
                const quint32 a = m_mta + quint32(i);
                const quint8 v = quint8(cro.at(first + i));
                FUZZ_CHECK(requested.value(a).contains(v),
                           QStringLiteral("ECU written at 0x%1 with 0x%2, which no write asked for")
                               .arg(a, 8, 16, QLatin1Char('0'))
                               .arg(v, 2, 16, QLatin1Char('0')));
                m_memory[a] = v;
            }
            m_mta += quint32(n);
            break;
        }
        case CCPAgreement::CcpShortUp: {
            const int n = quint8(cro.at(2));
            for (int i = 0; i < n && i < 5; ++i)
                crm[3 + i] = char(at(address(cro) + quint32(i)));
            break;
        }
        default:
            break;
        }
        return crm;
    }

private:
    QHash<quint32, quint8> m_memory;
    quint32 m_mta = 0;
};

class Harness
{
public:
    // One link object serves every input: it starts each one unconnected,
    // with an empty queue and mirror and nothing half received.
    Harness(bool can, quint8 tableCode) : m_can(can), m_tableCode(tableCode)
    {
        static CCPAgreement *shared = nullptr;
        static int sharedCable = -1;
        if (!shared)
            shared = CcpTestAccess::newIdleLink();
        m_ccp = shared;
        if (sharedCable != int(can)) {
            m_ccp->setConnectInterface(can ? DataProcess::UsbCan : DataProcess::UsbUart);
            sharedCable = int(can);
        }
        m_ccp->m_connected = false;
        CcpTestAccess::clearQueue(*m_ccp);
        CcpTestAccess::clearMirror(*m_ccp);
        CcpTestAccess::setState(*m_ccp, 0);
        CcpTestAccess::link(*m_ccp)->processIncoming(QByteArray(32, '\0'));
        FUZZ_CHECK(CcpTestAccess::link(*m_ccp)->rxBufferSize() == 0,
                   QStringLiteral("bytes left from the last input"));
        QObject::connect(m_ccp, &CCPAgreement::softRunStateChanged, &m_context, [this] {
            if (m_ccp->getSoftRunState() == 0)
                ++m_lostAnnounced;
        });
    }

    // A clock that has been running for longer than the answer time-out.
    static const QElapsedTimer &oldClock()
    {
        static QElapsedTimer clock;
        if (!clock.isValid()) {
            clock.start();
            QThread::msleep(510);
        }
        return clock;
    }

    void connect(Fuzz::Input &in)
    {
        m_ccp->sendConnectCmd();
        for (int i = 0; i < 64 && !m_ccp->m_connected && !m_lost; ++i) {
            if (!step(in.atEnd() ? Answered : Fate(in.byte() % FateCount)))
                makeHeadDue();
        }
        // The state machine takes it from there: state 3, then the full read.
        CcpTestAccess::setState(*m_ccp, 3);
        m_ccp->startSet();
    }

    void run(Fuzz::Input &in)
    {
        while (!in.atEnd() && !m_lost) {
            const int op = in.byte() % 12;
            switch (op) {
            case 0:
            case 1:
            case 2:
                step(Fate(in.byte() % FateCount));
                break;
            case 3:
                deliverLate(in.below(MaxLateAnswers));
                break;
            case 4:
                makeHeadDue();
                step(Fate(in.byte() % FateCount));
                break;
            case 5:
                writeWhole(in, false);
                break;
            case 6:
                writeWhole(in, true);
                break;
            case 7:
                writeElement(in);
                break;
            case 8:
                writeMapRun(in);
                break;
            case 9:
                poll(in);
                break;
            case 10:
                garbage(in.bytes(40));
                break;
            case 11:
                m_ccp->startSet();
                break;
            }
            checkQueue();
            watch(op);
        }
    }

    // FUZZ_WATCH=<hex address> traces the mirror and the ECU at that byte.
    void watch(int op)
    {
        static const quint32 at = qEnvironmentVariable("FUZZ_WATCH").toUInt(nullptr, 16);
        if (at == 0)
            return;
        const int mirror = CcpTestAccess::memory(*m_ccp).contains(at)
            ? CcpTestAccess::memory(*m_ccp).value(at)
            : 0x100;
        const int ecu = m_ecu.at(at);
        if (mirror != m_watchedMirror || ecu != m_watchedEcu)
            trace(QStringLiteral("** op %1: mirror %2, ECU %3")
                      .arg(op)
                      .arg(mirror, 0, 16)
                      .arg(ecu, 0, 16));
        m_watchedMirror = mirror;
        m_watchedEcu = ecu;
    }

    // Carries out everything still queued, every answer arriving.
    void drain()
    {
        // The final comparison covers what each answer did; the queue is
        // looked at now and then.
        m_draining = true;
        for (int i = 0; i < DrainSteps && !m_lost; ++i) {
            if (CcpTestAccess::queue(*m_ccp).isEmpty())
                break;
            if (!step(Answered))
                makeHeadDue();
            if (i % 64 == 0)
                checkQueue();
        }
        if (m_lost || m_tainted)
            return;
        FUZZ_CHECK(CcpTestAccess::queue(*m_ccp).isEmpty(), QStringLiteral("queue never drained"));
        const QMap<quint32, quint8> &mirror = CcpTestAccess::memory(*m_ccp);
        for (auto it = mirror.cbegin(); it != mirror.cend(); ++it) {
            if (!CCPAgreement::inRamWindow(it.key()))
                continue;
            FUZZ_CHECK(it.value() == m_ecu.at(it.key()),
                       QStringLiteral("mirror 0x%1 holds 0x%2, the ECU 0x%3")
                           .arg(it.key(), 8, 16, QLatin1Char('0'))
                           .arg(it.value(), 2, 16, QLatin1Char('0'))
                           .arg(m_ecu.at(it.key()), 2, 16, QLatin1Char('0')));
        }
    }

private:
    struct Sent
    {
        int ctr;
        int code;
        int tries;
        QByteArray cro;
        bool operator==(const Sent &o) const
        {
            return ctr == o.ctr && code == o.code && tries == o.tries && cro == o.cro;
        }
    };
    Sent headNow() const
    {
        const auto &queue = CcpTestAccess::queue(*m_ccp);
        if (queue.isEmpty())
            return {-1, -1, -1, QByteArray()};
        const CmdEntry &head = queue.first();
        return {head.ctr, head.code, head.tries, head.cro};
    }

    // One scheduler tick; a command it sends meets `fate`. False when it sent
    // nothing.
    bool step(Fate fate)
    {
        const Sent before = headNow();
        // A tick comes only when the pause after the last sending is over.
        CcpTestAccess::endSendingGap(*m_ccp);
        m_ccp->sendCmdListData();
        if (afterLinkCall())
            return false;
        const Sent after = headNow();
        if (after.tries <= 0 || after == before)
            return false;
        if (after.ctr == before.ctr && after.code == before.code && after.tries <= before.tries)
            return false;
        sent(after.cro, fate);
        return true;
    }

    void sent(const QByteArray &cro, Fate fate)
    {
        trace(QStringLiteral("sent %1, fate %2").arg(hex(cro)).arg(int(fate)));
        if (fate == CommandLost)
            return;
        QByteArray crm;
        if (fate == Refused) {
            crm = QByteArray(CroSize, '\0');
            crm[0] = char(0xFF);
            crm[1] = char(0x33);
            crm[2] = cro.at(1);
        } else {
            crm = m_ecu.execute(cro, m_tableCode, m_requested);
        }
        switch (fate) {
        case Answered:
        case Refused:
            deliver(crm);
            break;
        case WrongCounter:
            crm[2] = char(quint8(crm.at(2)) + 1);
            deliver(crm);
            break;
        case Late:
            m_late.append(crm);
            if (m_late.size() > MaxLateAnswers)
                m_late.removeFirst(); // later than any ECU answers
            break;
        default:
            break;
        }
    }

    void deliverLate(int index)
    {
        if (m_late.isEmpty())
            return;
        deliver(m_late.takeAt(index % m_late.size()));
    }

    QByteArray frame(const QByteArray &crm) const
    {
        QByteArray f
            = m_can ? QByteArray::fromHex("B11321080000000800 00") : QByteArray::fromHex("B20C21");
        f += crm;
        f.append(char(DataProcess::crc7(f)));
        return f;
    }

    void deliver(const QByteArray &crm)
    {
        trace(QStringLiteral("  answer %1").arg(hex(crm)));
        // Only the answer to the read at the head may change the mirror, and
        // only at the bytes that read asked for.
        const Sent head = headNow();
        quint32 first = 0;
        int n = 0;
        if (head.code == CCPAgreement::CcpShortUp) {
            first = address(head.cro);
            n = quint8(head.cro.at(2));
        }
        const bool checked = !m_draining;
        const Digest before = checked ? digest(CcpTestAccess::memory(*m_ccp), first, n) : Digest();
        CcpTestAccess::link(*m_ccp)->processIncoming(frame(crm));
        if (afterLinkCall() || !checked)
            return;
        checkChanges(before, CcpTestAccess::memory(*m_ccp), first, n,
                     QStringLiteral("answer %1").arg(hex(crm)));
    }

    // The head's answer time-out has passed: the next tick sends it again.
    void makeHeadDue()
    {
        const auto &queue = CcpTestAccess::queue(*m_ccp);
        if (!queue.isEmpty() && queue.first().tries > 0 && queue.first().sent.isValid())
            CcpTestAccess::setHeadSent(*m_ccp, oldClock());
    }

    void garbage(const QByteArray &bytes)
    {
        const Sent head = headNow();
        const int queued = CcpTestAccess::queue(*m_ccp).size();
        const Digest before = digest(CcpTestAccess::memory(*m_ccp), 0, 0);
        const bool connected = m_ccp->m_connected;
        const bool acknowledged = !CcpTestAccess::queue(*m_ccp).isEmpty()
            && CcpTestAccess::queue(*m_ccp).first().status == CmdEntry::Acknowledged;
        CcpTestAccess::link(*m_ccp)->processIncoming(bytes);
        if (afterLinkCall())
            return;
        // Bytes that happen to make an answer the link takes leave the model
        // behind: the mirror can no longer be compared with it.
        const bool nowAcknowledged = !CcpTestAccess::queue(*m_ccp).isEmpty()
            && CcpTestAccess::queue(*m_ccp).first().status == CmdEntry::Acknowledged;
        if (!(headNow() == head) || CcpTestAccess::queue(*m_ccp).size() != queued
            || !(digest(CcpTestAccess::memory(*m_ccp), 0, 0) == before)
            || m_ccp->m_connected != connected || nowAcknowledged != acknowledged)
            m_tainted = true;
    }

    // A variable the table in force knows, picked by the input.
    bool pick(Fuzz::Input &in, QString *name, VarInfo *info) const
    {
        const QMap<QString, VarInfo> &table = CcpTestAccess::table(*m_ccp);
        if (table.isEmpty())
            return false;
        auto it = table.cbegin() + in.below(table.size());
        *name = it.key();
        *info = it.value();
        return info->byte > 0;
    }

    double value(Fuzz::Input &in) const
    {
        switch (in.byte() % 4) {
        case 0:
            return double(in.byte());
        case 1:
            return double(qint16(in.u16()));
        case 2:
            return double(in.u32());
        default:
            return double(qint32(in.u32())) + 0.5;
        }
    }

    // What a write call did: the mirror changed only in [first, first + n),
    // and the commands it queued write exactly those bytes with the mirror's
    // values.
    template<typename Call> void checkWrite(quint32 first, int n, const QString &what, Call call)
    {
        if (!m_ccp->m_connected)
            return; // only the mirror would take it; the full read replaces it
        const Digest before = digest(CcpTestAccess::memory(*m_ccp), first, n);
        QSet<int> oldCounters;
        for (const CmdEntry &e : CcpTestAccess::queue(*m_ccp))
            oldCounters.insert(e.ctr);
        call();
        trace(what);
        const QMap<quint32, quint8> &now = CcpTestAccess::memory(*m_ccp);
        checkChanges(before, now, first, n, what);

        // The new commands, in queue order.
        QList<CmdEntry> added;
        for (const CmdEntry &e : CcpTestAccess::queue(*m_ccp)) {
            if (!oldCounters.contains(e.ctr))
                added.append(e);
        }
        if (added.isEmpty())
            return; // outside the RAM window, or a value refused
        QHash<quint32, int> written;
        for (const Fuzz::WrittenByte &b : Fuzz::writtenBytes(added, what)) {
            ++written[b.addr];
            FUZZ_CHECK(b.value == now.value(b.addr, 0),
                       QStringLiteral("%1 sends 0x%2 for 0x%3, the mirror holds 0x%4")
                           .arg(what)
                           .arg(b.value, 2, 16, QLatin1Char('0'))
                           .arg(b.addr, 8, 16, QLatin1Char('0'))
                           .arg(now.value(b.addr, 0), 2, 16, QLatin1Char('0')));
            m_requested[b.addr].insert(b.value);
        }
        for (int i = 0; i < n; ++i) {
            FUZZ_CHECK(written.value(first + quint32(i)) == 1,
                       QStringLiteral("%1 writes 0x%2 %3 times")
                           .arg(what)
                           .arg(first + quint32(i), 8, 16, QLatin1Char('0'))
                           .arg(written.value(first + quint32(i))));
        }
        FUZZ_CHECK(
            written.size() == n,
            QStringLiteral("%1 writes %2 bytes, not %3").arg(what).arg(written.size()).arg(n));
    }

    void writeWhole(Fuzz::Input &in, bool ahead)
    {
        QString name;
        VarInfo info;
        if (!pick(in, &name, &info))
            return;
        if (info.byte > 4)
            return; // arrays are written by element or as map runs
        const double v = value(in);
        checkWrite(info.addr, info.byte, QStringLiteral("write %1 = %2").arg(name).arg(v), [&] {
            if (ahead)
                m_ccp->writeVarValueAhead(name, v);
            else
                m_ccp->writeVarValue(name, v);
        });
    }

    void writeElement(Fuzz::Input &in)
    {
        QString name;
        VarInfo info;
        if (!pick(in, &name, &info))
            return;
        const int offset = in.below(info.byte);
        const int size = 1 + in.below(qMin(4, info.byte - offset));
        const double v = value(in);
        checkWrite(info.addr + quint32(offset), size,
                   QStringLiteral("write %1[%2..+%3] = %4").arg(name).arg(offset).arg(size).arg(v),
                   [&] { m_ccp->writeVarValue(name, offset, quint8(size), v); });
    }

    void writeMapRun(Fuzz::Input &in)
    {
        QString name;
        VarInfo info;
        if (!pick(in, &name, &info))
            return;
        const int offset = in.below(info.byte);
        const int size = 1 + in.below(qMin(12, info.byte - offset));
        const bool forward = in.byte() & 1;
        const QByteArray bytes = in.bytes(size).leftJustified(size, '\0');
        checkWrite(info.addr + quint32(offset), size,
                   QStringLiteral("map run %1[%2..+%3]").arg(name).arg(offset).arg(size), [&] {
                       for (char b : bytes)
                           m_ccp->saveMapValue(quint8(b));
                       m_ccp->writeMapValue(name, offset, qint8(size), forward ? 1 : 0);
                   });
    }

    void poll(Fuzz::Input &in)
    {
        QString name;
        VarInfo info;
        if (!pick(in, &name, &info))
            return;
        if (in.byte() & 1) {
            m_ccp->addPollingOneVar(name);
        } else {
            const int offset = in.below(info.byte);
            m_ccp->addPollingOneVar(name, offset, quint8(1 + in.below(info.byte - offset)));
        }
    }

    // A digest of the mirror outside [first, first + n): equal before and
    // after a call when the call changed nothing there (the mirror never
    // loses bytes, so a changed or added byte changes the sum or the count).
    struct Digest
    {
        quint64 sum = 0;
        int outside = 0;
        int size = 0;
        bool operator==(const Digest &o) const { return sum == o.sum && outside == o.outside; }
    };
    static Digest digest(const QMap<quint32, quint8> &mirror, quint32 first, int n)
    {
        Digest d;
        d.size = mirror.size();
        for (auto it = mirror.cbegin(); it != mirror.cend(); ++it) {
            if (it.key() - first < quint32(n))
                continue;
            quint64 x = (quint64(it.key()) << 8 | it.value()) * 0x9E3779B97F4A7C15ull;
            d.sum += x ^ (x >> 29);
            ++d.outside;
        }
        return d;
    }
    static void checkChanges(const Digest &before, const QMap<quint32, quint8> &now, quint32 first,
                             int n, const QString &what)
    {
        const Digest after = digest(now, first, n);
        FUZZ_CHECK(after == before,
                   QStringLiteral("%1 changed the mirror outside 0x%2..+%3")
                       .arg(what)
                       .arg(first, 8, 16, QLatin1Char('0'))
                       .arg(n));
        FUZZ_CHECK(after.size >= before.size, QStringLiteral("%1 dropped mirror bytes").arg(what));
    }

    // After any call into the link: a lost link must look like one. True
    // once the link is lost.
    bool afterLinkCall()
    {
        if (m_lost)
            return true;
        if (m_ccp->m_connected) {
            m_wasConnected = true;
            return false;
        }
        if (!m_wasConnected)
            return false;
        m_lost = true;
        FUZZ_CHECK(m_ccp->getSoftRunState() == 0,
                   QStringLiteral("lost link in state %1").arg(int(m_ccp->getSoftRunState())));
        FUZZ_CHECK(m_lostAnnounced > 0, QStringLiteral("lost link not announced"));
        FUZZ_CHECK(CcpTestAccess::queue(*m_ccp).isEmpty(),
                   QStringLiteral("%1 commands queued after a lost link")
                       .arg(CcpTestAccess::queue(*m_ccp).size()));
        return true;
    }

public:
    void checkQueue()
    {
        const QList<CmdEntry> &queue = CcpTestAccess::queue(*m_ccp);
        qint64 mta = -1;
        for (const CmdEntry &e : queue) {
            FUZZ_CHECK(e.cro.size() == CroSize,
                       QStringLiteral("command of %1 bytes: %2").arg(e.cro.size()).arg(hex(e.cro)));
            const quint8 code = quint8(e.cro.at(0));
            FUZZ_CHECK(code == e.code && e.code == qint8(code), hex(e.cro));
            if (!m_ccp->m_connected)
                FUZZ_CHECK(code == CCPAgreement::CcpConnect,
                           QStringLiteral("queued unconnected: %1").arg(hex(e.cro)));
            switch (code) {
            case CCPAgreement::CcpConnect:
            case CCPAgreement::CcpDisconnect:
                break;
            case CCPAgreement::CcpSetMta:
                FUZZ_CHECK(CCPAgreement::inRamWindow(address(e.cro)), hex(e.cro));
                mta = address(e.cro);
                break;
            case CCPAgreement::CcpShortUp: {
                const int n = quint8(e.cro.at(2));
                FUZZ_CHECK(n >= 1 && n <= 5, QStringLiteral("read of %1 bytes").arg(n));
                FUZZ_CHECK(CCPAgreement::inRamWindow(address(e.cro))
                               && CCPAgreement::inRamWindow(address(e.cro) + quint32(n - 1)),
                           QStringLiteral("read outside the RAM window: %1").arg(hex(e.cro)));
                break;
            }
            case CCPAgreement::CcpDnload:
            case CCPAgreement::CcpDnload6: {
                const int n = e.downloadedBytes();
                FUZZ_CHECK(n >= 1 && (code == CCPAgreement::CcpDnload6 ? n == 6 : n <= 5),
                           QStringLiteral("DNLOAD of %1 bytes: %2").arg(n).arg(hex(e.cro)));
                FUZZ_CHECK(e.mta >= 0,
                           QStringLiteral("DNLOAD without an address: %1").arg(hex(e.cro)));
                if (mta >= 0)
                    FUZZ_CHECK(e.mta == mta,
                               QStringLiteral("DNLOAD at 0x%1 after a SET_MTA to 0x%2")
                                   .arg(e.mta, 8, 16, QLatin1Char('0'))
                                   .arg(mta, 8, 16, QLatin1Char('0')));
                FUZZ_CHECK(CCPAgreement::inRamWindow(quint32(e.mta))
                               && CCPAgreement::inRamWindow(quint32(e.mta + n - 1)),
                           QStringLiteral("write outside the RAM window: %1").arg(hex(e.cro)));
                mta = e.mta + n;
                break;
            }
            default:
                FUZZ_CHECK(false, QStringLiteral("unknown command queued: %1").arg(hex(e.cro)));
            }
        }
        // Above 1 once the head is past the batch; never negative or not a
        // number.
        const double progress = m_ccp->getCmdRunProgress();
        FUZZ_CHECK(progress >= 0.0 && std::isfinite(progress),
                   QStringLiteral("progress %1").arg(progress));
    }

private:
    bool m_can;
    quint8 m_tableCode;
    CCPAgreement *m_ccp = nullptr;
    ModelEcu m_ecu;
    QHash<quint32, QSet<quint8>> m_requested;
    QList<QByteArray> m_late;
    QObject m_context;
    int m_lostAnnounced = 0;
    bool m_wasConnected = false;
    bool m_lost = false;
    bool m_tainted = false;
    bool m_draining = false;
    int m_watchedMirror = -1;
    int m_watchedEcu = -1;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Harness::oldClock();
    Fuzz::Input in(data, size);
    const quint8 setup = in.byte();
    Harness harness(setup & 1, (setup & 2) ? CCPAgreement::NewTableCode : 0);
    harness.connect(in);
    harness.checkQueue();
    harness.run(in);
    harness.drain();
    return 0;
}
