/*
 * Limits text by its UTF-8 size instead of its character count. validate shortens the input in
 * place and always accepts the result, so typing is never blocked, only cut.
 */
#include "Utf8LengthValidator.h"

#include <QVector>

namespace {
int utf8Length(uint codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    return 4;
}
} // namespace

Utf8LengthValidator::Utf8LengthValidator(int maxBytes, QObject *parent)
    : QValidator(parent), m_maxBytes(maxBytes)
{ }

QValidator::State Utf8LengthValidator::validate(QString &input, int &pos) const
{
    const QString fitted = fit(input, m_maxBytes);
    if (fitted.size() != input.size()) {
        input = fitted;
        // The cursor may have stood in the part that was cut off.
        pos = qMin(pos, input.size());
    }
    return Acceptable;
}

QString Utf8LengthValidator::fit(const QString &text, int maxBytes)
{
    int bytes = 0;
    int units = 0; // UTF-16 code units taken
    const QVector<uint> codePoints = text.toUcs4();
    for (uint cp : codePoints) {
        const int len = utf8Length(cp);
        if (bytes + len > maxBytes)
            break;
        bytes += len;
        // QString counts UTF-16 units, and code points from 0x10000 take two. With a limit of 5,
        // "aé€" needs 1 + 2 + 3 bytes, so the cut comes after two units.
        units += cp >= 0x10000 ? 2 : 1;
    }
    return text.left(units);
}
