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

// A fixed number of decimals; a value that rounds to zero shows no minus
// sign (an advance of -0.03 degrees is "0.0", not "-0.0").
QString fixed(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 2)
        text.remove(0, 1);
    return text;
}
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
    return fixed(raw * 0.01, 2);
}

QString LiveFormat::thousandths(qint32 raw)
{
    return fixed(raw * 0.001, 2);
}

QString LiveFormat::railVolts(qint32 raw)
{
    return QString::number(raw * 0.001, 'g', 6);
}

QString LiveFormat::battery(qint32 raw)
{
    return fixed(raw * 0.00585, 2);
}

QString LiveFormat::advance(qint32 raw)
{
    return fixed((double(raw) - 600) * 0.01, 1);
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
    return fixed(percent, 2);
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
