#pragma once

// For tests of the parameter pages' bound controls (the rows of
// ParamBinding): what a control shows, a value it can show that its
// conversion stores exactly, and which rows the page refresh fills only on
// ECUs with the newer parameters.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

struct ParamBinding;
class QRandomGenerator;
class QWidget;

namespace BoundControls {

// What a control shows, as the binding table counts it: a box's value, a
// combo's index, a check box's 1 or 0, a slider's value; NaN for another
// kind of widget.
double shownBy(QWidget *control);

// A value within the control's range (an entry of a combo), on the grid its
// row's conversion stores exactly; none for a combo without entries.
std::optional<double> pickShown(const ParamBinding &row, QWidget *control, QRandomGenerator &rng);

// Whether a raw value survives a variable of `bytes` bytes (at most 4
// count) and that sign unchanged.
bool fits(int bytes, bool isSigned, qint64 raw);

// A value a control is to show and the raw value its conversion stores for
// it.
struct Stored
{
    const ParamBinding *row;
    QWidget *control;
    double shown;
    qint64 raw;
};
// A value of the control's range whose raw value fits the variable; none
// when a hundred tries found none.
std::optional<Stored> pickStored(const ParamBinding &row, QWidget *control, int bytes,
                                 bool isSigned, QRandomGenerator &rng);
// The first control that does not show its value, described; empty when
// every one does.
QString firstMismatch(const QList<Stored> &values);

// The rows the page variant fills, only on ECUs with the newer parameters.
bool isVariantRow(const char *variable);

} // namespace BoundControls
