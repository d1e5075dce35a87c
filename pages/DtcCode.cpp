/*
 * Turns typed text into a number by pattern match, hexadecimal conversion and a range check.
 */
#include "DtcCode.h"

#include <QRegularExpression>

std::optional<quint16> DtcCode::parse(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([Pp]?)([0-9A-Fa-f]{1,4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const uint value = match.captured(2).toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    // "P3FFF" passes and "P4000" does not, while a bare "4000" gives 0x4000.
    if (!match.captured(1).isEmpty() && value > 0x3FFF)
        return std::nullopt;
    return quint16(value);
}
