/*
 * Matches the trimmed text against one anchored pattern, converts its digits as hexadecimal, then
 * lets the prefix decide the upper limit.
 */
#include "DtcCode.h"

#include <QRegularExpression>

std::optional<quint16> DtcCode::parse(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([Pp]|0[Xx])?([0-9A-Fa-f]{1,4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const uint value = match.captured(2).toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    // Empty for bare digits, so "4420" gives 0x4420 while "P4420" is refused.
    const QString prefix = match.captured(1);
    if (prefix.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0 && value > 0x3FFF)
        return std::nullopt;
    return quint16(value);
}
