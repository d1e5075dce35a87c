#include "LiveFormat.h"

#include <QCoreApplication>

namespace {
// The raw value of the vehicle speed when the ECU has no OBD speed.
constexpr qint32 NoVehicleSpeed = 255;
// Percent per step of a stored trim byte.
constexpr double TrimStep = 0.78125;
// A trim byte of 0 (-100 %) is the ECU's "no trim".
constexpr double NoTrim = -100.0;
constexpr int ColumnWidth = 5;
} // namespace

QString LiveFormat::notAvailable()
{
    // The panel's labels are the main window's; so is their translation.
    return QCoreApplication::translate("MainGUI", "n.a.");
}

QString LiveFormat::integer(qint32 raw)
{
    return QString::number(raw);
}

QString LiveFormat::hundredths(qint32 raw)
{
    return QString::number(raw * 0.01, 'f', 2);
}

QString LiveFormat::thousandths(qint32 raw)
{
    return QString::number(raw * 0.001, 'f', 2);
}

QString LiveFormat::railVolts(qint32 raw)
{
    return QString::number(raw * 0.001, 'g', 6);
}

QString LiveFormat::battery(qint32 raw)
{
    return QString::number(raw * 0.00585, 'f', 2);
}

QString LiveFormat::advance(qint32 raw)
{
    return QString::number((double(raw) - 600) * 0.01, 'f', 1);
}

QString LiveFormat::adaptive(qint32 raw)
{
    return QString::number(qint64(raw) - 200);
}

QString LiveFormat::vehicleSpeed(qint32 raw)
{
    if (raw == NoVehicleSpeed)
        return QStringLiteral("--");
    return QString::number(raw);
}

QString LiveFormat::trim(qint32 element)
{
    const double percent = element * TrimStep;
    if (percent == NoTrim)
        return notAvailable();
    return QString::number(percent, 'f', 2);
}

QString LiveFormat::rightJustified(const QString &text)
{
    return text.rightJustified(ColumnWidth, QLatin1Char(' '));
}

QString LiveFormat::injectionTime(qint32 raw)
{
    return rightJustified(thousandths(raw));
}

QString LiveFormat::petrolColumn(const QString &text)
{
    return text + QStringLiteral("   ");
}
