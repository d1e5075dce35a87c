/*
 * Acts out a bootloader session on a sparse map of flash bytes. watch() wakes it, and from then on
 * receiveCro() counts each full-size command, applies the configured faults and lets execute()
 * change the state and build the answer, which send() emits now or later. CONNECT opens the
 * session, GET_SEED arms a single UNLOCK, and erasing or programming a protected flash needs that
 * unlock. Writes advance m_mta, and the write that reaches the end of the marker decides whether
 * the next SET_MTA puts the bootloader back to sleep.
 */
#include "SimBootloader.h"

#include "SimEcu.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

// Command codes (CRO byte 0).
constexpr quint8 Connect = 0x01;
constexpr quint8 SetMta = 0x02;
constexpr quint8 ClearMemory = 0x10;
constexpr quint8 GetSeed = 0x12;
constexpr quint8 Unlock = 0x13;
constexpr quint8 Program = 0x18;
constexpr quint8 Program6 = 0x22;

constexpr quint8 PacketId = 0xFF;
constexpr int MessageSize = 8;
constexpr quint16 StationAddress = 1;
constexpr int ResetCommand = 222;

quint8 at(const QByteArray &b, int i)
{
    return quint8(b.at(i));
}

quint32 bigEndian32(const QByteArray &b, int pos)
{
    return quint32(at(b, pos)) << 24 | quint32(at(b, pos + 1)) << 16 | quint32(at(b, pos + 2)) << 8
        | quint32(at(b, pos + 3));
}

QByteArray bigEndianBytes(quint32 v)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(v >> (24 - 8 * i));
    return bytes;
}

// Accepts 0x with up to 8 hex digits, or plain decimal, where "010" is ten and not octal. Ten
// decimal digits can exceed 32 bits, so 4294967296 matches the pattern but is refused by the range
// test. On failure *value is left as it was.
bool number(const QString &text, quint32 *value)
{
    static const QRegularExpression hex(QStringLiteral("^0[xX][0-9A-Fa-f]{1,8}$"));
    static const QRegularExpression dec(QStringLiteral("^[0-9]{1,10}$"));
    bool ok = false;
    quint64 v = 0;
    if (hex.match(text).hasMatch())
        v = text.mid(2).toULongLong(&ok, 16);
    else if (dec.match(text).hasMatch())
        v = text.toULongLong(&ok, 10);
    if (!ok || v > 0xFFFFFFFFull)
        return false;
    *value = quint32(v);
    return true;
}

quint32 rotateLeft(quint32 v, quint32 n)
{
    n %= 32;
    // Zero needs its own way out, because shifting a 32-bit value by 32 is undefined in C++.
    if (n == 0)
        return v;
    return (v << n) | (v >> (32 - n));
}

} // namespace

SimBootloader::SimBootloader(QObject *parent) : EcuPeer(parent)
{
    for (int i = 0; i < OldFirmwareSize; ++i)
        m_flash.insert(OldFirmwareStart + quint32(i), quint8(0xC3 ^ i));
}

bool SimBootloader::loadSettings(const QString &path, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no bootloader settings file %1").arg(path);
        return false;
    }
    QSettings ini(path, QSettings::IniFormat);
    const auto text = [&ini](const char *key) {
        const QVariant v = ini.value(QLatin1String(key));
        // An unquoted comma in an INI value makes QSettings return a list. Joining it with blanks
        // gives setRule() a form that it splits the same way.
        return v.type() == QVariant::StringList ? v.toStringList().join(QLatin1Char(' '))
                                                : v.toString();
    };
    if (!setRule(text("BOOTLOADER/keyRule"), text("BOOTLOADER/endMarker"))) {
        *error = QStringLiteral("bootloader settings in %1 are not valid").arg(path);
        return false;
    }
    return true;
}

// Parses a rule such as "rol:8, xor:0x55" into steps and turns the end marker, 16 hex digits with
// optional blanks, into 8 bytes. The old rule is dropped first and the new one stored only after
// both texts have passed, so a failed call leaves no rule and no marker, and UNLOCK then accepts
// no key.
bool SimBootloader::setRule(const QString &keyRule, const QString &endMarker)
{
    m_rule.clear();
    m_endMarker.clear();
    QList<RuleStep> steps;
    const QStringList tokens = keyRule.toLower().split(
        QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return false;
    const QStringList unary = {QStringLiteral("not"), QStringLiteral("swap"),
                               QStringLiteral("xorseed"), QStringLiteral("addseed")};
    const QStringList binary = {QStringLiteral("xor"), QStringLiteral("add"), QStringLiteral("sub"),
                                QStringLiteral("mul"), QStringLiteral("and"), QStringLiteral("or"),
                                QStringLiteral("rol"), QStringLiteral("ror")};
    for (const QString &token : tokens) {
        const QStringList f = token.split(QLatin1Char(':'));
        RuleStep step;
        step.op = f.at(0);
        if (unary.contains(step.op)) {
            if (f.size() != 1)
                return false;
        } else if (binary.contains(step.op)) {
            if (f.size() != 2 || !number(f.at(1), &step.a))
                return false;
            if ((step.op == QLatin1String("rol") || step.op == QLatin1String("ror")) && step.a > 31)
                return false;
        } else if (step.op == QLatin1String("lfsr-left")
                   || step.op == QLatin1String("lfsr-right")) {
            // The first number is the count of rounds, limited to 1024 to bound the loop in
            // expectedKey(); the second is the mask XORed in.
            if (f.size() != 3 || !number(f.at(1), &step.a) || !number(f.at(2), &step.b)
                || step.a < 1 || step.a > 1024)
                return false;
        } else {
            return false;
        }
        steps.append(step);
    }
    QString digits = endMarker;
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    if (!QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{16}$")).match(digits).hasMatch())
        return false;
    m_rule = steps;
    m_endMarker = QByteArray::fromHex(digits.toLatin1());
    return true;
}

void SimBootloader::setSeed(quint32 seed)
{
    m_fixedSeed = true;
    m_seed = seed;
}

// Runs the seed through the steps from left to right, each working on the result of the one
// before, modulo 2^32. Only xorseed and addseed go back to the original seed: "rol:8 xorseed"
// turns 0x11223344 into 0x22334411 and then into 0x33117755. An empty rule would return the seed
// itself, so execute() tests for that case before it compares.
quint32 SimBootloader::expectedKey(quint32 seed) const
{
    quint32 v = seed;
    for (const RuleStep &s : m_rule) {
        if (s.op == QLatin1String("xor")) {
            v ^= s.a;
        } else if (s.op == QLatin1String("add")) {
            v += s.a;
        } else if (s.op == QLatin1String("sub")) {
            v -= s.a;
        } else if (s.op == QLatin1String("mul")) {
            v *= s.a;
        } else if (s.op == QLatin1String("and")) {
            v &= s.a;
        } else if (s.op == QLatin1String("or")) {
            v |= s.a;
        } else if (s.op == QLatin1String("not")) {
            v = ~v;
        } else if (s.op == QLatin1String("rol")) {
            v = rotateLeft(v, s.a);
        } else if (s.op == QLatin1String("ror")) {
            v = rotateLeft(v, 32 - s.a);
        } else if (s.op == QLatin1String("swap")) {
            QByteArray b = bigEndianBytes(v);
            std::reverse(b.begin(), b.end());
            v = bigEndian32(b, 0);
        } else if (s.op == QLatin1String("lfsr-left")) {
            // Each round shifts one bit out at the top and XORs the mask in if that bit was 1:
            // with mask 0x1D, 0x80000001 is shifted to 0x02 and ends as 0x1F.
            for (quint32 r = 0; r < s.a; ++r)
                v = (v & 0x80000000u) ? (v << 1) ^ s.b : v << 1;
        } else if (s.op == QLatin1String("lfsr-right")) {
            for (quint32 r = 0; r < s.a; ++r)
                v = (v & 1u) ? (v >> 1) ^ s.b : v >> 1;
        } else if (s.op == QLatin1String("xorseed")) {
            v ^= seed;
        } else if (s.op == QLatin1String("addseed")) {
            v += seed;
        }
    }
    return v;
}

// Checks the reset variable on each answer the application sends, so the first answer after 222 is
// stored triggers the restart. The ECU must know the variable with a size of 1 to 4 bytes;
// otherwise nothing happens.
void SimBootloader::watch(SimEcu *ecu)
{
    connect(ecu, &EcuPeer::answer, this, [this, ecu] {
        const auto it = ecu->variables().constFind(QStringLiteral("System_Reset_Con"));
        if (it == ecu->variables().constEnd() || it->size < 1 || it->size > 4)
            return;
        if (ecu->variableValue(it.key()) != quint32(ResetCommand))
            return;
        // The application restarts: its RAM starts over, the bootloader runs.
        ecu->setMemory(it->addr, QByteArray(it->size, '\0'));
        // By now the variable has been zeroed; left at 222, it would restart the bootloader on
        // each further answer and wipe the session.
        restartIntoBootloader();
    });
}

// Clears the session and both counters but keeps the flash, the transfer address, the rule and the
// seed generator, so a repeated download meets what the last one left.
void SimBootloader::restartIntoBootloader()
{
    m_active = true;
    m_connected = false;
    m_unlocked = false;
    m_seedIssued = false;
    m_markerOk = false;
    m_complete = false;
    m_commands = 0;
    m_answers = 0;
}

void SimBootloader::receiveCro(const QByteArray &cro)
{
    if (!m_active || cro.size() != MessageSize)
        return;
    ++m_commands;
    // Messages beyond the limit are counted but not executed, so they change neither flash nor
    // session. With silentAfter = 3 the fourth command is the first to be ignored.
    if (m_faults.silentAfter >= 0 && m_commands > m_faults.silentAfter)
        return;
    QByteArray crm;
    // A fault code of -1 matches no command byte. Before CONNECT, only CONNECT itself can be
    // refused aloud, since execute() leaves everything else unanswered then.
    if (m_faults.negativeCode == int(at(cro, 0)) && (m_connected || at(cro, 0) == Connect))
        crm = reply(AccessDenied, at(cro, 1));
    else
        crm = execute(cro);
    if (crm.isEmpty())
        return;
    // Counts only commands that produced an answer, starting at 1, so a setting of 0 never
    // matches. The cast wraps a counter of 255 to 0.
    if (++m_answers == m_faults.wrongCounterAt)
        crm[2] = char(quint8(crm.at(2) + 1));
    send(crm);
}

void SimBootloader::send(const QByteArray &crm)
{
    if (m_faults.delayMs <= 0) {
        emit answer(crm);
        return;
    }
    QTimer::singleShot(m_faults.delayMs, this, [this, crm] { emit answer(crm); });
}

QByteArray SimBootloader::reply(quint8 code, quint8 counter, const QByteArray &data) const
{
    QByteArray crm(MessageSize, '\0');
    crm[0] = char(PacketId);
    crm[1] = char(code);
    crm[2] = char(counter);
    for (int i = 0; i < data.size() && 3 + i < MessageSize; ++i)
        crm[3 + i] = data.at(i);
    return crm;
}

QByteArray SimBootloader::execute(const QByteArray &cro)
{
    const quint8 code = at(cro, 0);
    const quint8 counter = at(cro, 1);
    if (code == Connect) {
        // Station address, low byte first; other stations stay silent.
        if ((at(cro, 2) | at(cro, 3) << 8) != StationAddress)
            return QByteArray();
        m_connected = true;
        m_unlocked = false;
        m_seedIssued = false;
        return reply(Acknowledge, counter);
    }
    if (!m_connected)
        return QByteArray();

    switch (code) {
    case GetSeed: {
        if (at(cro, 2) != ResourceProgramming)
            return reply(OutOfRange, counter);
        if (!m_fixedSeed) {
            m_seedState = m_seedState * 1664525u + 1013904223u;
            m_seed = m_seedState;
        }
        m_seedIssued = true;
        const bool locked = m_protected && !m_unlocked;
        return reply(Acknowledge, counter,
                     QByteArray(1, char(locked ? 1 : 0)) + bigEndianBytes(m_seed));
    }
    case Unlock: {
        if (!m_seedIssued)
            return reply(AccessDenied, counter);
        // A seed serves one attempt, right or wrong; the next UNLOCK needs a new GET_SEED.
        m_seedIssued = false;
        const quint32 key = bigEndian32(cro, 2);
        const bool good = !m_faults.wrongKey && !m_rule.isEmpty() && key == expectedKey(m_seed);
        if (good)
            m_unlocked = true;
        // A wrong key is still acknowledged; only the resource byte, 0 instead of 0x40, tells the
        // tool that it failed.
        return reply(Acknowledge, counter, QByteArray(1, char(good ? ResourceProgramming : 0)));
    }
    case SetMta:
        if (at(cro, 2) != 0)
            return reply(OutOfRange, counter);
        m_mta = bigEndian32(cro, 4);
        if (m_markerOk && !m_complete) {
            // The firmware is complete: the application starts again.
            m_complete = true;
            // The answer to this SET_MTA still goes out, as receiveCro() tests m_active only on
            // entry. Later commands get no answer until the next restart.
            m_active = false;
        }
        return reply(Acknowledge, counter);
    case ClearMemory: {
        if (m_protected && !m_unlocked)
            return reply(AccessDenied, counter);
        // 64 bits keep the end from wrapping: 0xFFFFFFF0 plus 0x20 is 0x100000010 and erases up to
        // the top address instead of nothing.
        const quint64 end = quint64(m_mta) + bigEndian32(cro, 2);
        auto it = m_flash.lowerBound(m_mta);
        while (it != m_flash.end() && it.key() < end)
            it = m_flash.erase(it);
        m_markerOk = false;
        dump();
        return reply(Acknowledge, counter);
    }
    case Program:
    case Program6: {
        if (m_protected && !m_unlocked)
            return reply(AccessDenied, counter);
        // PROGRAM carries its length in byte 2 and has room for 5 bytes after it; PROGRAM_6 has no
        // length and fills bytes 2 to 7.
        const int n = code == Program6 ? 6 : at(cro, 2);
        if (n > 5 && code == Program)
            return reply(OutOfRange, counter);
        const quint32 start = m_mta;
        program(cro.mid(code == Program6 ? 2 : 3, n));
        dump();
        const quint32 last = EndMarkerAddress + quint32(m_endMarker.size()) - 1;
        // True only for a write that covers the last marker byte, 0x17FFF7, as the marker is
        // checked once its end is written. Six bytes at 0x17FFF0 end at 0x17FFF5 and are not
        // checked; two more at 0x17FFF6 are.
        if (!m_endMarker.isEmpty() && start <= last && quint64(start) + quint64(n) > last) {
            QByteArray written;
            for (int i = 0; i < m_endMarker.size(); ++i)
                written.append(char(m_flash.value(EndMarkerAddress + quint32(i), 0xFF)));
            m_markerOk = written == m_endMarker;
            if (!m_markerOk)
                return reply(CommandSyntax, counter);
        }
        return reply(Acknowledge, counter, QByteArray(1, '\0') + bigEndianBytes(m_mta));
    }
    default:
        return reply(UnknownCommand, counter);
    }
}

// Overwrites without needing an erase first, and leaves m_mta behind the last byte for the next
// command.
void SimBootloader::program(const QByteArray &data)
{
    for (char c : data)
        m_flash.insert(m_mta++, quint8(c));
}

// Relies on QMap iterating in address order, where a gap starts a new line. Bytes C3 C2 at 0x8000
// and FF at 0x8010 give "00008000 C3C2" and "00008010 FF".
QByteArray SimBootloader::flashText() const
{
    QByteArray text;
    bool open = false;
    quint32 next = 0;
    for (auto it = m_flash.constBegin(); it != m_flash.constEnd(); ++it) {
        if (!open || it.key() != next) {
            if (open)
                text += '\n';
            text += QByteArray::number(it.key(), 16).rightJustified(8, '0').toUpper() + ' ';
            open = true;
        }
        text += QByteArray(1, char(it.value())).toHex().toUpper();
        next = it.key() + 1;
    }
    if (open)
        text += '\n';
    return text;
}

void SimBootloader::dump() const
{
    if (m_dumpPath.isEmpty())
        return;
    QSaveFile out(m_dumpPath);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(flashText());
        out.commit();
    }
}

void SimBootloader::addOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("bl-settings"),
                      QStringLiteral("Bootloader settings file (group BOOTLOADER: keyRule, "
                                     "endMarker) whose key and end marker the bootloader "
                                     "expects; without one it accepts no key."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("bl-seed"),
                      QStringLiteral("Seed that GET_SEED hands out (hex); default: a new one "
                                     "each time."),
                      QStringLiteral("hex")});
    parser.addOption({QStringLiteral("bl-unprotected"),
                      QStringLiteral("GET_SEED reports nothing protected (no UNLOCK needed).")});
    parser.addOption(
        {QStringLiteral("bl-wrong-key"), QStringLiteral("The bootloader accepts no key.")});
    parser.addOption({QStringLiteral("bl-negative"),
                      QStringLiteral("Refuse bootloader commands with code <code> (e.g. 0x10) "
                                     "with a negative answer."),
                      QStringLiteral("code")});
    parser.addOption({QStringLiteral("bl-silent-after"),
                      QStringLiteral("The bootloader answers only the first <n> commands."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("bl-wrong-counter"),
                      QStringLiteral("The <n>-th bootloader answer echoes a wrong command "
                                     "counter."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("bl-delay"),
                      QStringLiteral("Send each bootloader answer <ms> milliseconds after its "
                                     "command."),
                      QStringLiteral("ms")});
    parser.addOption({QStringLiteral("flash-dump"),
                      QStringLiteral("Rewrite <file> with the flash contents after every "
                                     "change (one line per run: address, bytes in hex)."),
                      QStringLiteral("file")});
}

SimBootloader *SimBootloader::fromOptions(const QCommandLineParser &parser, QObject *parent,
                                          QString *error)
{
    // Leaves the default in place if the option is absent. The upper limit keeps the value within
    // int, so the cast cannot turn it negative.
    const auto count = [&parser, error](const char *name, int min, int *value) {
        const QString option = QLatin1String(name);
        if (!parser.isSet(option))
            return true;
        quint32 v = 0;
        if (!number(parser.value(option), &v) || v > 0x7FFFFFFF || int(v) < min) {
            *error = QStringLiteral("--%1 needs a number of %2 or more").arg(option).arg(min);
            return false;
        }
        *value = int(v);
        return true;
    };
    Faults faults;
    faults.wrongKey = parser.isSet(QStringLiteral("bl-wrong-key"));
    if (!count("bl-negative", 0, &faults.negativeCode)
        || !count("bl-silent-after", 0, &faults.silentAfter)
        || !count("bl-wrong-counter", 1, &faults.wrongCounterAt)
        || !count("bl-delay", 0, &faults.delayMs))
        return nullptr;
    if (faults.negativeCode > 0xFF) {
        *error = QStringLiteral("--bl-negative needs a command code of 0 to 0xFF");
        return nullptr;
    }

    auto *boot = new SimBootloader(parent);
    boot->setFaults(faults);
    boot->setProtected(!parser.isSet(QStringLiteral("bl-unprotected")));
    if (parser.isSet(QStringLiteral("bl-seed"))) {
        quint32 seed = 0;
        // The digits are expected without 0x, which is put in front to make number() read them as
        // hex.
        if (!number(QStringLiteral("0x") + parser.value(QStringLiteral("bl-seed")), &seed)) {
            *error = QStringLiteral("--bl-seed needs up to 8 hex digits");
            delete boot;
            return nullptr;
        }
        boot->setSeed(seed);
    }
    if (parser.isSet(QStringLiteral("bl-settings"))
        && !boot->loadSettings(parser.value(QStringLiteral("bl-settings")), error)) {
        // loadSettings() has already filled *error. Deleting keeps the half-configured object from
        // staying with the parent.
        delete boot;
        return nullptr;
    }
    boot->setDumpPath(parser.value(QStringLiteral("flash-dump")));
    return boot;
}
