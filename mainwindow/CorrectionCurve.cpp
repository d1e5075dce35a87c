/*
 * Holds the constant table of the six curves and converts between raw ECU elements and shown
 * numbers. Towards the ECU, typed and dragged values meet in Axis::raw, which removes the offset,
 * scales, rounds and bounds to the element's width; dragRaw first trims the coordinate, while a
 * typed value is clamped by the caller. The way back goes through Axis::shown, formatted by text
 * or exactText.
 */
#include "CorrectionCurve.h"

#include <cmath>
#include <limits>

namespace {

using Take = CorrectionCurve::Take;

// The pulse-width axis that curves 1 and 2 share, in microseconds.
constexpr CorrectionCurve::Axis pulseAxis(bool clamped)
{
    return {"Inj_Time_Gain_x", 2, false, 1000, 0, 1, 0, 35, Take::OneDecimal, clamped, 0.5, 30};
}

// A ratio in percent stored as a signed byte 178 below it.
constexpr CorrectionCurve::Axis ratioAxis(const char *var)
{
    // The low end is exactly the byte's minimum: 50 % is stored as -128, 100 % as -78 and 200 % as
    // 22.
    return {var, 1, true, 1, 178, 0, 50, 200, Take::WholePart, true, 50, 200};
}

// A temperature in degrees, stored as it is in a signed byte.
constexpr CorrectionCurve::Axis temperatureAxis(const char *var)
{
    // Drags are not clamped here, so the two closing zeros go unread and only the signed byte's
    // range, -128 to 127, bounds them.
    return {var, 1, true, 1, 0, 0, -50, 100, Take::WholePart, false, 0, 0};
}

// A correction in percent stored as an unsigned byte 100 above it.
constexpr CorrectionCurve::Axis percentAxis(const char *var, double low, double high)
{
    return {var, 1, false, 1, -100, 0, low, high, Take::WholePart, true, low, high};
}

// Entry n must stay at index n - 1, because curve() looks it up by position and not by its number.
const CorrectionCurve kCurves[CorrectionCurve::CurveCount] = {
    {1, "Inj_Time_RatioCorrect_EN_C", pulseAxis(false), ratioAxis("Inj_Time_RatioGain_Values")},
    {2,
     "Inj_Time_Correct_EN_C",
     pulseAxis(true),
     {"Inj_Time_Gain_Values", 1, true, 10, 0, 1, 0, 5, Take::OneDecimal, true, -3, 5}},
    {3,
     "GasDiff_Correct_En_C",
     {"Press_Gain_x", 1, false, 100, 0, 1, 0.8, 2.1, Take::OneDecimal, false, 0, 0},
     percentAxis("Press_Gain_Values", -30, 50)},
    {4, "Gas_Temp_Correct_EN_C", temperatureAxis("GasTemp_Gain_x"),
     percentAxis("GasTemp_Gain_Values", -50, 30)},
    {5, "Coolant_Temp_Correct_EN_C", temperatureAxis("CoolantTemp_Gain_x"),
     percentAxis("CoolantTemp_Gain_Values", -50, 30)},
    {6,
     nullptr,
     {"Inj_Oil_Press_AD_Values", 2, false, 1000, 0, 2, 0, 5, Take::OneDecimal, true, 0, 5},
     ratioAxis("Inj_Speed_Gain_Values")},
};

double oneDecimal(double v)
{
    // Going through text yields the double nearest to the written decimal, so sums such as 0.1 +
    // 0.2 come back as plain 0.3.
    return QString::number(v, 'f', 1).toDouble();
}

} // namespace

const CorrectionCurve *CorrectionCurve::curve(int n)
{
    if (n < 1 || n > CurveCount)
        return nullptr;
    return &kCurves[n - 1];
}

std::optional<double> CorrectionCurve::parseNumber(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

qint32 CorrectionCurve::roundHalfUp(double value)
{
    // NaN would fail both limit comparisons below and reach the integer cast, which is undefined
    // for it.
    if (std::isnan(value))
        return 0;
    const double snapped = std::round(value * 1e6) / 1e6;
    // Floor after adding a half sends negative halves upward too: -2.5 becomes -2, where
    // std::round alone would give -3.
    const double r = std::floor(snapped + 0.5);
    if (r <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (r >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(r);
}

double CorrectionCurve::workPointBreakpoint(double p, int i)
{
    // With p = 1.5, column 0 holds 0.8 and column 11 holds 1.9.
    return oneDecimal(p + (i - 7) * 0.1);
}

QString CorrectionCurve::Axis::text(qint32 raw) const
{
    return QString::number(shown(raw), 'f', decimals);
}

QString CorrectionCurve::Axis::exactText(qint32 raw) const
{
    return QString::number(shown(raw), 'g', 6);
}

qint32 CorrectionCurve::Axis::minRaw() const
{
    if (!isSigned)
        return 0;
    return elementBytes == 1 ? -128 : -32768;
}

qint32 CorrectionCurve::Axis::maxRaw() const
{
    if (isSigned)
        return elementBytes == 1 ? 127 : 32767;
    return elementBytes == 1 ? 255 : 65535;
}

qint32 CorrectionCurve::Axis::raw(double shownValue) const
{
    // For a pressure of 1.5 bar this is (1.5 - 0) * 100 = 150; for a ratio of 120 % it is 120 -
    // 178 = -58.
    return qBound(minRaw(), roundHalfUp((shownValue - offset) * divisor), maxRaw());
}

qint32 CorrectionCurve::Axis::dragRaw(double coordinate) const
{
    // Truncation goes towards zero, so -3.7 becomes -3. Clamping follows, so a pulse width of 0.44
    // is taken as 0.4 and then raised to 0.5 on curve 2.
    double v = dragTake == Take::WholePart ? std::trunc(coordinate) : oneDecimal(coordinate);
    if (dragClamped)
        v = qBound(dragLow, v, dragHigh);
    return raw(v);
}
