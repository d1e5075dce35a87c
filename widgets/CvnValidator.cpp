/*
 * Judges the text by length, then by character, then by value, each check relying on the one
 * before.
 */
#include "CvnValidator.h"

CvnValidator::CvnValidator(QObject *parent) : QValidator(parent) { }

QValidator::State CvnValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    if (input.isEmpty())
        return Intermediate;
    if (input.size() > MaxDigits)
        return Invalid;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    bool ok = false;
    // 4294967296 passes both checks above but overflows here.
    input.toUInt(&ok, 10);
    return ok ? Acceptable : Invalid;
}
