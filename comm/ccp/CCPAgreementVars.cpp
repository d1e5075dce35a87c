// The variable table, the mirror of ECU memory and every read and write by
// name, by element, by address and as map runs.

#include "CCPAgreement.h"
#include "HexDigits.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
const char *const OldTablePath = ":/var.ini";
const char *const NewTablePath = ":/var_new.ini";

// A read or write request covers at most this many bytes.
constexpr int MaxPieceSize = 5;
// Bytes of a text field read by getVarString.
constexpr int TextFieldSize = 20;

// The fuel trims are stored with 128 meaning no correction; the crank-advance
// map with 60 meaning 0 degrees.
constexpr qint32 TrimBias = 128;
constexpr qint32 CrankAdvanceBias = 60;

bool isSingleTrim(const QString &name)
{
    return name == QLatin1String("Bank1_ShortTrim") || name == QLatin1String("Bank1_LongTrim")
        || name == QLatin1String("Bank2_ShortTrim") || name == QLatin1String("Bank2_LongTrim");
}

bool isCombinedTrim(const QString &name)
{
    return name == QLatin1String("Bank1_ShortLongTrim")
        || name == QLatin1String("Bank2_ShortLongTrim");
}

bool isCrankAdvanceMap(const QString &name)
{
    return name == QLatin1String("Crank_Angle_Adv_Map");
}

// 32-bit subtraction that wraps instead of overflowing.
qint32 minus32(qint32 a, qint32 b)
{
    return qint32(quint32(a) - quint32(b));
}

// The sign rule of the reads: an unsigned variable reads as its big-endian
// value; a signed one of 1 or 2 bytes is sign-extended, one of 4 is taken as
// it is, and any other size reads 0.
qint32 withSignRule(qint32 raw, int n, bool isSigned)
{
    if (!isSigned)
        return raw;
    switch (n) {
    case 1:
        return qint8(quint8(raw));
    case 2:
        return raw > 0x7FFF ? raw - 0x10000 : raw;
    case 4:
        return raw;
    default:
        return 0;
    }
}
} // namespace

// ---- Table ----------------------------------------------------------------

void CCPAgreement::loadVarTable(int tableCode)
{
    const bool newLayout = quint8(tableCode) == NewTableCode;
    loadVarTableFile(QString::fromLatin1(newLayout ? NewTablePath : OldTablePath));
}

bool CCPAgreement::loadVarTableFile(const QString &path)
{
    m_varTable.clear();
    QSettings table(path, QSettings::IniFormat);
    const QStringList groups = table.childGroups();
    for (const QString &group : groups) {
        table.beginGroup(group);
        VarInfo info;
        bool ok = false;
        info.addr = table.value(QStringLiteral("addr")).toString().toUInt(&ok, 16);
        if (!ok)
            info.addr = 0;
        info.byte = table.value(QStringLiteral("byte")).toString().toInt();
        info.isSigned = table.value(QStringLiteral("signed")).toBool();
        info.multiple = table.value(QStringLiteral("multiple")).toString().toFloat();
        table.endGroup();
        // A size no ECU memory can hold is no variable: reading it would
        // queue reads of a negative size, or millions of them.
        if (info.byte < 1 || info.byte > int(RamWindowEnd - RamWindowStart + 1))
            continue;
        m_varTable.insert(group.trimmed(), info);
    }
    return !m_varTable.isEmpty();
}

void CCPAgreement::uploadAllVars()
{
    setProgressStartPos();
    for (auto it = m_varTable.constBegin(); it != m_varTable.constEnd(); ++it)
        queueVarReads(it.key(), ReadRepeat::Always);
    setProgressEndPos();
}

// ---- Queueing reads -------------------------------------------------------

// The pages poll on their own timers, each adding its reads. When they ask
// for more than the link carries, the same reads would pile up in the queue
// without end, and the values shown as live would grow ever older. A read
// that is already waiting, not yet sent, brings the same bytes when its turn
// comes; a second one is only needed when a write to those bytes is queued
// after the first. So polling skips reads that are waiting.

void CCPAgreement::addPollingOneVar(const QString &varName)
{
    queueVarReads(varName, ReadRepeat::UnlessWaiting);
}

void CCPAgreement::addPollingOneVar(const QString &varName, qint32 offset, quint8 byteNum)
{
    const auto it = m_varTable.constFind(varName);
    if (it == m_varTable.constEnd())
        return;
    queueReads(it->addr + quint32(offset), byteNum, ReadRepeat::UnlessWaiting);
}

void CCPAgreement::queueVarReads(const QString &varName, ReadRepeat repeat)
{
    const auto it = m_varTable.constFind(varName);
    if (it == m_varTable.constEnd())
        return;
    queueReads(it->addr, it->byte, repeat);
}

void CCPAgreement::queueReads(quint32 base, int n, ReadRepeat repeat)
{
    const auto piece = [&](quint32 addr, int size) {
        if (repeat == ReadRepeat::UnlessWaiting && readWaiting(addr, size))
            return;
        sendShortUploadCmd(addr, qint8(size));
    };
    if (n <= MaxPieceSize) {
        piece(base, n);
        return;
    }
    for (int k = 0; k < n; k += MaxPieceSize)
        piece(base + quint32(k), qMin(MaxPieceSize, n - k));
}

bool CCPAgreement::readWaiting(quint32 addr, int size) const
{
    const qint64 first = addr;
    const qint64 last = first + qMax(1, size);
    for (auto it = m_cmdList.crbegin(); it != m_cmdList.crend(); ++it) {
        // Sent commands stand at the head: no waiting read lies before them.
        if (it->tries > 0)
            return false;
        if (it->code == CcpShortUp) {
            if (CmdEntry::croAddress(it->cro) == addr && qint8(it->cro.at(2)) == size)
                return true;
        } else if (const int n = it->downloadedBytes(); n > 0) {
            // A write queued after the waiting read: the read would bring the
            // bytes as they were before it. Where it writes unknown, it may
            // write anywhere.
            if (it->mta < 0 || (it->mta < last && first < it->mta + n))
                return false;
        }
    }
    return false;
}

// ---- Reading the mirror ---------------------------------------------------

qint32 CCPAgreement::getAdrValue(quint32 addr, qint8 byteNum) const
{
    const int n = byteNum;
    if (n <= 0)
        return 0;
    quint32 sum = 0;
    for (int i = 0; i < n; ++i) {
        const quint32 b = m_ecuMemory.value(addr + quint32(i), 0);
        sum += b << (((n - 1 - i) * 8) % 32);
    }
    return qint32(sum);
}

int CCPAgreement::getVarAdr(const QString &varName) const
{
    return int(m_varTable.value(varName).addr);
}

int CCPAgreement::getVarSize(const QString &varName) const
{
    return m_varTable.value(varName).byte;
}

qint32 CCPAgreement::getVarValue(const QString &varName) const
{
    qint32 value = 0;
    const auto it = m_varTable.constFind(varName);
    if (it != m_varTable.constEnd())
        value = withSignRule(getAdrValue(it->addr, qint8(it->byte)), it->byte, it->isSigned);
    if (isSingleTrim(varName))
        value = minus32(value, TrimBias);
    return value;
}

qint32 CCPAgreement::getVarValue(const QString &varName, qint32 offset, quint8 byte, int indx) const
{
    Q_UNUSED(indx)
    const auto it = m_varTable.constFind(varName);
    if (it == m_varTable.constEnd())
        return 0;
    const quint32 addr = it->addr + quint32(offset);
    qint32 value = withSignRule(getAdrValue(addr, qint8(byte)), byte, it->isSigned);
    if (isCrankAdvanceMap(varName))
        value = minus32(value, CrankAdvanceBias);
    else if (isCombinedTrim(varName))
        value = minus32(value, TrimBias);
    return value;
}

double CCPAgreement::getVarConverValue(const QString &varName) const
{
    const auto it = m_varTable.constFind(varName);
    if (it == m_varTable.constEnd())
        return 0.0;
    const float product = float(getVarValue(varName)) * it->multiple;
    return double(product);
}

// ---- Writing --------------------------------------------------------------

bool CCPAgreement::toRawInteger(double value, qint32 *out) const
{
    // Callers pass raw values; anything that is not a number or does not fit
    // a 32-bit variable, signed or unsigned, is refused rather than turned
    // into some other value.
    if (!std::isfinite(value))
        return false;
    const double whole = std::trunc(value);
    if (whole < -2147483648.0 || whole > 4294967295.0)
        return false;
    if (whole < 0)
        *out = qint32(whole);
    else
        *out = qint32(quint32(whole));
    return true;
}

void CCPAgreement::writeAdrValue(quint32 addr, qint32 value, qint8 byteNum)
{
    const int n = byteNum;
    QByteArray buffer;
    for (int i = 0; i < n; ++i) {
        const int shift = ((n - i) * 8 - 8) % 32;
        const quint8 b = quint8(value >> shift);
        m_ecuMemory[addr + quint32(i)] = b;
        buffer.append(char(b));
    }
    // Only a write that lies wholly inside the RAM window goes on the wire.
    if (!inRamWindow(addr) || !inRamWindow(addr + quint32(qMax(n, 1) - 1)))
        return;
    sendSetMtaCmd(addr);
    if (buffer.size() <= MaxPieceSize)
        sendDownloadCmd(buffer);
    else
        sendDownloadRun(buffer);
}

void CCPAgreement::writeVarValue(const QString &varName, double value)
{
    const auto it = m_varTable.constFind(varName);
    if (it == m_varTable.constEnd())
        return;
    qint32 raw = 0;
    if (!toRawInteger(value, &raw))
        return;
    writeAdrValue(it->addr, raw, qint8(it->byte));
}

void CCPAgreement::writeVarValue(const QString &varName, qint32 offset, quint8 byte, double value)
{
    if (isCrankAdvanceMap(varName))
        value += CrankAdvanceBias;
    qint32 raw = 0;
    if (!toRawInteger(value, &raw))
        return;
    // A name the table lacks counts as address 0: outside the RAM window,
    // so only the mirror takes the bytes.
    const quint32 base = m_varTable.value(varName).addr;
    writeAdrValue(base + quint32(offset), raw, qint8(byte));
}

void CCPAgreement::saveMapValue(quint8 dataBuf)
{
    m_mapBuffer.append(char(dataBuf));
}

void CCPAgreement::writeMapValue(const QString &varName, qint32 offset, qint8 dataNum,
                                 qint8 dataDrc)
{
    const int n = qMax(0, int(dataNum));
    if (m_mapBuffer.size() < n) {
        // Fewer bytes gathered than announced: the run is incomplete and
        // nothing of it is written.
        m_mapBuffer.clear();
        return;
    }
    QByteArray run = m_mapBuffer.left(n);
    if (dataDrc == 0)
        std::reverse(run.begin(), run.end());

    const quint32 addr = m_varTable.value(varName).addr + quint32(offset);
    const bool onWire = inRamWindow(addr) && inRamWindow(addr + quint32(qMax(n, 1) - 1));
    if (onWire)
        sendSetMtaCmd(addr);
    for (int i = 0; i < n; ++i)
        m_ecuMemory[addr + quint32(i)] = quint8(run.at(i));
    if (onWire) {
        if (n < 6)
            sendDownloadCmd(run);
        else if (n == 6)
            sendDownload6Cmd(run);
        else
            sendDownloadRun(run);
    }
    m_mapBuffer.clear();
}

// ---- Text forms -----------------------------------------------------------

QString CCPAgreement::getVarString(const QString &varName) const
{
    QByteArray bytes;
    for (int i = 0; i < TextFieldSize; ++i) {
        const quint8 b = quint8(getVarValue(varName, i, 1));
        if (b == 0)
            break;
        bytes.append(char(b));
    }
    return QString::fromUtf8(bytes);
}

QByteArray CCPAgreement::getVarHexString(int count, const QString &varName) const
{
    QByteArray digits;
    for (int i = 0; i < count; ++i) {
        const qint64 v = getVarValue(varName, i, 1);
        if (v < 0)
            digits += '-' + QByteArray::number(-v, 16);
        else
            digits += QByteArray::number(v, 16);
    }
    // Decoded from the end of the digit string: an odd digit left at the
    // start makes a byte of its own; anything but a hex digit is skipped.
    return QByteArray::fromHex(digits);
}

void CCPAgreement::writeVarHexString(int count, const QByteArray &text, const QString &varName)
{
    for (int i = 0; i < count; ++i) {
        writeVarValue(varName, i, 1, 0);
        if (i < text.size()) {
            const int digit = HexDigits::value(text.at(i));
            if (digit >= 0)
                writeVarValue(varName, i, 1, digit);
        }
    }
}
