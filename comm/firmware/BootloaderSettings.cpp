#include "BootloaderSettings.h"

#include "AppPaths.h"
#include "HexDigits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

constexpr int MaxSteps = 64;
constexpr quint32 MaxLfsrRounds = 1024;

QString tr(const char *text)
{
    return QCoreApplication::translate("BootloaderSettings", text);
}

// Decimal digits, or "0x" followed by hex digits; 32 bits at most. Nothing
// else: no sign, no second prefix, no blanks, no octal (a leading zero means
// nothing). The digits are checked here, since the toolkit's conversion
// would take a sign or a second "0x" after the prefix.
bool parseNumber(const QString &text, quint32 *value)
{
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const QString digits = hex ? text.mid(2) : text;
    if (digits.isEmpty() || digits.size() > (hex ? 8 : 10))
        return false;
    for (QChar c : digits) {
        const bool digit = hex ? c.unicode() < 0x80 && HexDigits::value(char(c.unicode())) >= 0
                               : c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit)
            return false;
    }
    bool ok = false;
    const quint64 v = digits.toULongLong(&ok, hex ? 16 : 10);
    if (!ok || v > 0xFFFFFFFFull)
        return false;
    *value = quint32(v);
    return true;
}

quint32 rotl(quint32 v, quint32 n)
{
    n &= 31;
    return n == 0 ? v : (v << n) | (v >> (32 - n));
}

} // namespace

QString BootloaderSettings::filePath()
{
    return AppPaths::appDir() + QStringLiteral("/AppSysSet/bootloader.ini");
}

bool BootloaderSettings::load()
{
    return load(filePath());
}

bool BootloaderSettings::load(const QString &path)
{
    m_valid = false;
    m_steps.clear();
    m_endMarker.clear();
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        m_error = tr("未找到引导程序设置文件 %1，无法下载固件。").arg(shown);
        return false;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        m_error = tr("无法读取引导程序设置文件 %1，无法下载固件。").arg(shown);
        return false;
    }
    // A value with commas reads as a list; the rule allows commas between
    // steps, so join it back.
    const auto text = [&ini](const char *key) {
        const QVariant v = ini.value(QLatin1String(key));
        return v.type() == QVariant::StringList ? v.toStringList().join(QLatin1Char(','))
                                                : v.toString();
    };
    const QString rule = text("BOOTLOADER/keyRule");
    const QString marker = text("BOOTLOADER/endMarker");
    for (const auto &[name, value] :
         {std::pair {"keyRule", rule}, std::pair {"endMarker", marker}}) {
        if (value.trimmed().isEmpty()) {
            m_error = tr("引导程序设置文件 %1 中缺少 BOOTLOADER/%2，无法下载固件。")
                          .arg(shown, QLatin1String(name));
            return false;
        }
    }
    if (!setRule(rule, marker)) {
        m_error = tr("引导程序设置文件 %1 无效：%2").arg(shown, m_error);
        return false;
    }
    return true;
}

bool BootloaderSettings::setRule(const QString &keyRule, const QString &endMarker)
{
    m_valid = false;
    m_steps.clear();
    m_endMarker.clear();

    QString badStep;
    if (!parseRule(keyRule, &badStep)) {
        // The rule is a secret of the bootloader: name the step, not its text.
        m_error = badStep.isEmpty() ? tr("密钥规则 keyRule 为空或步骤过多。")
                                    : tr("密钥规则 keyRule 的第 %1 步无效。").arg(badStep);
        return false;
    }
    QString digits = endMarker;
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    const QByteArray marker = QByteArray::fromHex(digits.toLatin1());
    if (digits.size() != 16 || marker.size() != 8
        || !QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{16}$")).match(digits).hasMatch()) {
        m_error = tr("结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。");
        m_steps.clear();
        return false;
    }
    m_endMarker = marker;
    m_valid = true;
    m_error.clear();
    return true;
}

bool BootloaderSettings::parseRule(const QString &rule, QString *badStep)
{
    const QStringList tokens
        = rule.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (tokens.isEmpty() || tokens.size() > MaxSteps)
        return false;
    static const QList<QPair<QString, Op>> withConstant = {
        {QStringLiteral("xor"), Xor}, {QStringLiteral("add"), Add}, {QStringLiteral("sub"), Sub},
        {QStringLiteral("mul"), Mul}, {QStringLiteral("and"), And}, {QStringLiteral("or"), Or},
    };
    for (int i = 0; i < tokens.size(); ++i) {
        *badStep = QString::number(i + 1);
        const QStringList parts = tokens.at(i).toLower().split(QLatin1Char(':'));
        const QString name = parts.at(0);
        Step step {Not, 0, 0};
        bool known = false;
        for (const auto &[opName, op] : withConstant) {
            if (name == opName) {
                if (parts.size() != 2 || !parseNumber(parts.at(1), &step.a))
                    return false;
                step.op = op;
                known = true;
                break;
            }
        }
        if (!known) {
            if (name == QLatin1String("not") || name == QLatin1String("swap")
                || name == QLatin1String("xorseed") || name == QLatin1String("addseed")) {
                if (parts.size() != 1)
                    return false;
                step.op = name == QLatin1String("not") ? Not
                    : name == QLatin1String("swap")    ? Swap
                    : name == QLatin1String("xorseed") ? XorSeed
                                                       : AddSeed;
            } else if (name == QLatin1String("rol") || name == QLatin1String("ror")) {
                if (parts.size() != 2 || !parseNumber(parts.at(1), &step.a) || step.a > 31)
                    return false;
                step.op = name == QLatin1String("rol") ? Rol : Ror;
            } else if (name == QLatin1String("lfsr-left") || name == QLatin1String("lfsr-right")) {
                if (parts.size() != 3 || !parseNumber(parts.at(1), &step.a) || step.a < 1
                    || step.a > MaxLfsrRounds || !parseNumber(parts.at(2), &step.b))
                    return false;
                step.op = name == QLatin1String("lfsr-left") ? LfsrLeft : LfsrRight;
            } else {
                return false;
            }
        }
        m_steps.append(step);
    }
    badStep->clear();
    return true;
}

quint32 BootloaderSettings::computeUnlockKey(quint8 s0, quint8 s1, quint8 s2, quint8 s3) const
{
    const quint32 seed = quint32(s0) << 24 | quint32(s1) << 16 | quint32(s2) << 8 | quint32(s3);
    quint32 v = seed;
    for (const Step &step : m_steps) {
        switch (step.op) {
        case Xor:
            v ^= step.a;
            break;
        case Add:
            v += step.a;
            break;
        case Sub:
            v -= step.a;
            break;
        case Mul:
            v *= step.a;
            break;
        case And:
            v &= step.a;
            break;
        case Or:
            v |= step.a;
            break;
        case Not:
            v = ~v;
            break;
        case Rol:
            v = rotl(v, step.a);
            break;
        case Ror:
            v = rotl(v, 32 - step.a);
            break;
        case Swap:
            v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
            break;
        case LfsrLeft:
            for (quint32 r = 0; r < step.a; ++r) {
                const bool out = v & 0x80000000u;
                v <<= 1;
                if (out)
                    v ^= step.b;
            }
            break;
        case LfsrRight:
            for (quint32 r = 0; r < step.a; ++r) {
                const bool out = v & 1u;
                v >>= 1;
                if (out)
                    v ^= step.b;
            }
            break;
        case XorSeed:
            v ^= seed;
            break;
        case AddSeed:
            v += seed;
            break;
        }
    }
    return v;
}
