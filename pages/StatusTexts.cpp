/*
 * Stateless conversions of raw readings to display text: two scale by 4095, one reinterprets the
 * bits as unsigned, one looks the count up.
 */
#include "StatusTexts.h"

QString StatusTexts::injectorVoltage(qint32 raw)
{
    // Widened first, because raw * 10000 leaves 32 bits above 214748; 1000 gives 2442 mV.
    const qint64 millivolts = qint64(raw) * 10000 / 4095;
    return QString::number(millivolts * 0.001, 'f', 2);
}

QString StatusTexts::cylinderSequence(qint32 raw)
{
    // Four bytes as the ECU holds them; a sequence is never negative.
    return raw == 0 ? QStringLiteral("--") : QString::number(quint32(raw));
}

bool StatusTexts::crankTeeth(qint32 raw, QString *nominal, QString *physical)
{
    struct Wheel
    {
        qint32 counted;
        const char *nominal;
        const char *physical;
    };
    static const Wheel wheels[] = {
        {58, "60", "58"}, {57, "60", "57"}, {34, "36", "34"},
        {30, "36", "30"}, {16, "36", "32"}, {0, "--", "--"},
    };
    for (const Wheel &w : wheels) {
        // The match is exact: 57 has its own row and 59 has none.
        if (w.counted == raw) {
            *nominal = QString::fromLatin1(w.nominal);
            *physical = QString::fromLatin1(w.physical);
            return true;
        }
    }
    return false;
}

QString StatusTexts::gasLevelVoltage(qint32 raw)
{
    return QString::number(raw * 5.0 / 4095, 'f', 1);
}
