#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One of the six correction curves as the ECU keeps it: 12 breakpoints (x)
// and 12 correction values (y), each in an array of its own, with the
// conversions between the raw elements and the numbers the curve's table
// shows, the ranges a typed or dragged value is kept in, and how a dragged
// point becomes raw values. Pure arithmetic, no widget, so every curve's
// numbers can be checked alone.
//
// The curves by number: 1 pulse-width ratio, 2 pulse-width correction,
// 3 gas pressure, 4 gas temperature, 5 coolant temperature, 6 rail pressure.
class CorrectionCurve
{
public:
    static constexpr int CurveCount = 6;
    static constexpr int PointCount = 12;

    // How a dragged coordinate is taken before it is clamped.
    enum class Take { WholePart, OneDecimal };

    struct Axis
    {
        const char *var; // the ECU array of 12 elements
        int elementBytes; // 1 or 2; element i lies at byte offset i * elementBytes
        bool isSigned;
        int divisor; // shown = raw / divisor + offset
        int offset;
        int decimals; // decimals of the shown value in a refilled table
        double low; // a typed value is clamped to [low, high]
        double high;
        Take dragTake;
        bool dragClamped; // a dragged value is clamped to [dragLow, dragHigh]
        double dragLow;
        double dragHigh;

        int offsetOf(int element) const { return element * elementBytes; }
        double shown(qint32 raw) const { return double(raw) / divisor + offset; }
        // The shown value as a refilled table shows it.
        QString text(qint32 raw) const;
        // The shown value with up to six significant digits, so that a typed
        // value shows exactly what was written.
        QString exactText(qint32 raw) const;
        // The raw element for a shown value: the product rounded to the
        // nearest integer, halves upward, and kept within what the element
        // can hold, so nothing wraps into another value.
        qint32 raw(double shown) const;
        double clampTyped(double shown) const { return qBound(low, shown, high); }
        // The raw element for a coordinate of a dragged point.
        qint32 dragRaw(double coordinate) const;
        qint32 minRaw() const;
        qint32 maxRaw() const;
    };

    // Curve n (1 to 6); nullptr for any other n.
    static const CorrectionCurve *curve(int n);

    // A typed number: decimal digits with an optional sign, point and
    // exponent, blanks around it allowed. Anything else, also "inf" and
    // "nan", is no number.
    static std::optional<double> parseNumber(const QString &text);

    // Rounds to the nearest integer, halves upward. The product of a typed
    // decimal and a power of ten is snapped to millionths first, so that
    // 1.005 × 100 rounds as the 100.5 it stands for and not as its binary
    // neighbour below. Values beyond the 32-bit range saturate.
    static qint32 roundHalfUp(double value);

    // Breakpoint i of the gas-pressure curve around the work point p (bar):
    // p + (i − 7) × 0.1, column 7 holding p, formatted with one decimal and
    // read back.
    static double workPointBreakpoint(double p, int i);

    int number;
    const char *enableVar; // 1 byte, 0 off; nullptr for the rail curve
    Axis x;
    Axis y;
};
