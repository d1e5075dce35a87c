#pragma once

// For tests of the parameter pages' bound controls (the rows of
// ParamBinding): what a control shows, a value it can show that its
// conversion stores exactly, and which rows the page refresh fills only on
// ECUs with the newer parameters.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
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

// How a variable is kept: its size in bytes and its sign.
struct VarShape
{
    int bytes;
    bool isSigned;
};
// What a row none of whose tried values fits its variable does: fail, or
// go without a value.
enum class NoFit { Fail, Skip };
// The values stored, or the row that stopped it described (and no values).
struct StoredRows
{
    QList<Stored> values;
    QString failure;
};
// Picks a value (pickStored, from the seed) for the control in `window` of
// every row the page refill fills, of the variables shapeOf knows (the rows
// of the newer parameters only if `newerParams`), and hands each raw value
// to store, in the order of the binding table. A row without its control
// stops it; a row without a value does with NoFit::Fail.
StoredRows storeEveryRow(QWidget *window, bool newerParams, quint32 seed,
                         const std::function<std::optional<VarShape>(const QString &var)> &shapeOf,
                         const std::function<void(const QString &var, qint64 raw)> &store,
                         NoFit noFit);

// The first control that does not show its value, described; empty when
// every one does.
QString firstMismatch(const QList<Stored> &values);

// The rows the page variant fills, only on ECUs with the newer parameters.
bool isVariantRow(const char *variable);

} // namespace BoundControls
