#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// The parameter pages' plain controls: each stands for exactly one ECU
// variable, which it writes with a fixed conversion when the user changes
// it, and shows again through the inverse conversion when the pages are
// refilled from the ECU. One row per control; the main window's slots that
// the form binds by name hand their value to the row of their control.
//
// Conversions of the numeric kinds:
//     written = shown × mul / div + offset, rounded (to the nearest integer,
//               or toward zero where the row says so)
//     shown   = (raw − offset) × div / mul, whole units for integer boxes
// so that a value shown with one or two decimals is stored exactly
// (0.29 × 100 gives 29, not 28).
struct ParamBinding
{
    enum Kind {
        IntSpin, // QSpinBox, the value
        DoubleSpin, // QDoubleSpinBox, the value as the box rounded it
        Combo, // QComboBox, the index
        Check, // QCheckBox, 1 checked or 0
        Button, // QPushButton, writes the constant offset
        Slider, // QSlider, the value
    };
    enum Rounding { Nearest, TowardZero };

    // A combo whose written values are not its indexes: written[i] for the
    // first count indexes. An index past them writes otherWrites, a raw
    // value none of them has shows the index otherShows; NoValue there
    // means nothing is written, or the combo is left as it is.
    struct IndexMap
    {
        int count;
        std::array<int, 4> written;
        int otherWrites;
        int otherShows;
    };
    static constexpr int NoValue = -1;

    const char *object; // the form's object name
    const char *signal; // the signal its slot takes: "on_" object "_" signal
    const char *variable;
    Kind kind;
    int mul = 1;
    int div = 1;
    int offset = 0;
    Rounding rounding = Nearest;
    const IndexMap *indexMap = nullptr;
    bool refilled = true; // false: the refill never shows a value in it

    // The value written for a control showing `shown` (for a combo its
    // index, for a check box 1 or 0); none when the control writes nothing
    // for it (a combo with no entry chosen, an index without a value).
    std::optional<double> written(double shown) const;
    // What the control shows for the raw ECU value (a combo's index, a check
    // box's 1 or 0); none when the control is left as it is.
    std::optional<double> shown(qint32 raw) const;

    // The slot the form binds: "on_<object>_<signal>".
    QByteArray slotSignature() const;

    static const std::vector<ParamBinding> &table();
    // The row of a control, or nullptr.
    static const ParamBinding *byObject(const char *object);
    // The row that shows a variable in the refill, or nullptr.
    static const ParamBinding *byVariable(const char *variable);
};
