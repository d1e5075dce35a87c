#pragma once

#include <QString>

// One row of the fixed table of calibration maps, one row per map kind (the
// index of the map page's tab bar), and the per-kind rules that go with it:
// how the breakpoint headers are shown, how a shown cell value relates to
// the raw ECU element, the clamp applied before a raw value is written and
// the factor with which callers scale the amounts they send to the editor.
struct MapKindInfo
{
    static constexpr int KindCount = 13;
    static constexpr int GridSize = 12;
    static constexpr int CellCount = GridSize * GridSize;

    QString mapVar; // 144 elements, 12 x 12, row-major
    int size = 1; // element size in bytes, 1 or 2
    int decimals = 0; // display decimals of the cells
    QString xVar; // 12 two-byte breakpoints, one per grid column
    QString yVar; // 12 two-byte breakpoints, one per grid row
    QString liveX; // engine quantity placing the operating point along X
    QString liveY; // ... along Y; empty for kinds 2, 6, 7 until the host sets it

    // The row of a kind; outside 0..12 every name is empty.
    static MapKindInfo forKind(int kind);
    static bool isValidKind(int kind) { return kind >= 0 && kind < KindCount; }
    // Kinds whose live Y quantity depends on the installation's sensors and
    // is therefore chosen by the host.
    static bool takesLiveYFromHost(int kind) { return kind == 2 || kind == 6 || kind == 7; }

    // How a breakpoint is shown: raw / divisor with the given decimals.
    struct AxisFormat
    {
        int divisor;
        int decimals;
    };
    static AxisFormat xAxisFormat(int kind);
    static AxisFormat yAxisFormat(int kind);
    static QString axisText(qint32 raw, AxisFormat format);
    // The ECU keeps the MAP pressure axis as signed 16-bit elements, every
    // other axis unsigned.
    static bool axisIsSigned(const QString &var);

    // The factor with which change amounts arrive (amount in display units,
    // or percent, times this factor).
    static double amountFactor(int kind);

    // Shown value from the element read of the mirror, and the raw element
    // from a shown value; chosen by the map variable's name.
    static double shownFromRaw(const QString &mapVar, double raw);
    static double rawFromShown(const QString &mapVar, double shown);

    // The kind's limits on a raw value about to be written.
    static double clampRaw(int kind, double raw);
};
