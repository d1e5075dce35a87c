/*
 * Formats raw version numbers as text, and searches the hardware text again to decide which rows
 * exist.
 */
#include "EcuVersionText.h"

namespace {

const QString NoVersion = QStringLiteral("-.-.-");

// 627 gives "0.6.27", 1605 "0.16.05".
QString versionText(int raw)
{
    return QStringLiteral("0.") + QString::number(raw * 0.01, 'f', 2);
}

} // namespace

QString EcuVersionText::hardware(int h, int hardwareC)
{
    // A zero h gives the placeholder even when hardwareC is above 100.
    if (h == 0)
        return NoVersion;
    // For h 1605, hardwareC 627 gives "0.6.27", while 100 leaves "0.16.05".
    return versionText(hardwareC > 100 ? hardwareC : h);
}

QString EcuVersionText::firmware(int s)
{
    return s == 0 ? NoVersion : versionText(s);
}

// The placeholder "-.-.-" holds neither digit, so without a hardware number the answer is false
// for every s.
bool EcuVersionText::hasCutDelayRows(const QString &hardwareText, int s)
{
    // A plain substring test on the whole text: "0.16.05" holds "6." too.
    return (hardwareText.contains(QLatin1String("6.")) && s >= 406)
        || (hardwareText.contains(QLatin1String("9.")) && s >= 345);
}

QString EcuVersionText::versionLine(const QString &hardwareText, const QString &firmwareText)
{
    return QStringLiteral("Tarvik AUTOGAS   Hardware Ver ") + hardwareText
        + QStringLiteral("   Firmware Ver ") + firmwareText + QStringLiteral("   Software Ver ")
        + QStringLiteral(" 0.2.41");
}
