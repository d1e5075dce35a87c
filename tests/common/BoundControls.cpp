/*
 * Drives a window's bound controls with random values and checks later that they show them.
 * storeEveryRow walks the binding table; for a row it does not skip, a value is drawn from the
 * control's own range, converted by the row, tested against the variable's size and passed to the
 * caller's store. The resulting list then goes to firstMismatch, which reads the controls back, so
 * the window has to be refreshed from the stored values in between. One seeded generator serves
 * all rows, so an extra draw for one row shifts the values of the rows after it.
 */
#include "BoundControls.h"

#include "ParamBinding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRandomGenerator>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include <cmath>

namespace BoundControls {

double shownBy(QWidget *control)
{
    if (auto *b = qobject_cast<QDoubleSpinBox *>(control))
        return b->value();
    if (auto *b = qobject_cast<QSpinBox *>(control))
        return b->value();
    if (auto *c = qobject_cast<QComboBox *>(control))
        return c->currentIndex();
    if (auto *b = qobject_cast<QAbstractButton *>(control))
        return b->isChecked() ? 1 : 0;
    if (auto *s = qobject_cast<QSlider *>(control))
        return s->value();
    return std::nan("");
}

std::optional<double> pickShown(const ParamBinding &row, QWidget *control, QRandomGenerator &rng)
{
    // Both ends are included, hence the + 1, as bounded() excludes its limit. Needs low <= high
    // and a span that fits 32 bits.
    const auto between = [&rng](qint64 low, qint64 high) {
        return low + qint64(rng.bounded(quint32(high - low + 1)));
    };
    if (auto *b = qobject_cast<QDoubleSpinBox *>(control)) {
        const double scale = std::pow(10.0, b->decimals());
        // Counts in steps of the last decimal. The 1e-9 absorbs rounding: with two decimals, 0.07
        // * 100 comes out just above 7, and a bare ceil would lose that end of the range.
        const qint64 k = between(qint64(std::ceil(b->minimum() * scale - 1e-9)),
                                 qint64(std::floor(b->maximum() * scale + 1e-9)));
        return k / scale;
    }
    if (auto *b = qobject_cast<QSpinBox *>(control)) {
        // Boxes that store tenths of their unit show whole tens.
        const int grid = row.div;
        // Rounds inwards so that the multiple stays in range: with div 10 and a box from 5 to 255,
        // low is 1 and high 25, giving 10 to 250.
        const qint64 low = qint64(std::ceil(double(b->minimum()) / grid));
        const qint64 high = qint64(std::floor(double(b->maximum()) / grid));
        return double(between(low, high) * grid);
    }
    if (auto *c = qobject_cast<QComboBox *>(control))
        return c->count() > 0 ? std::optional<double>(between(0, c->count() - 1)) : std::nullopt;
    if (qobject_cast<QAbstractButton *>(control))
        return double(between(0, 1));
    if (auto *s = qobject_cast<QSlider *>(control))
        return double(between(s->minimum(), s->maximum()));
    return std::nullopt;
}

bool fits(int bytes, bool isSigned, qint64 raw)
{
    // One byte gives -128 to 127 signed or 0 to 255 unsigned. The shifts are done in 64 bits, so
    // four bytes do not overflow.
    const int bits = 8 * qBound(1, bytes, 4);
    if (isSigned)
        return raw >= -(qint64(1) << (bits - 1)) && raw < (qint64(1) << (bits - 1));
    return raw >= 0 && raw < (qint64(1) << bits);
}

std::optional<Stored> pickStored(const ParamBinding &row, QWidget *control, int bytes,
                                 bool isSigned, QRandomGenerator &rng)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::optional<double> value = pickShown(row, control, rng);
        // No value here depends on the control, not on the draw, so another try would not help.
        if (!value)
            return std::nullopt;
        const std::optional<double> written = row.written(*value);
        // The cast drops any fraction, and the range test sees the same whole number that is
        // stored.
        if (written && fits(bytes, isSigned, qint64(*written)))
            return Stored {&row, control, *value, qint64(*written)};
    }
    return std::nullopt;
}

StoredRows storeEveryRow(QWidget *window, bool newerParams, quint32 seed,
                         const std::function<std::optional<VarShape>(const QString &var)> &shapeOf,
                         const std::function<void(const QString &var, qint64 raw)> &store,
                         NoFit noFit)
{
    StoredRows stored;
    QRandomGenerator rng(seed);
    // Drops the values gathered so far, but raw values already handed to store are not taken back.
    const auto stop = [](const ParamBinding &row, const char *why) {
        return StoredRows {
            {},
            QStringLiteral("%1 (%2): %3")
                .arg(QLatin1String(row.object), QLatin1String(row.variable), QLatin1String(why))};
    };
    for (const ParamBinding &row : ParamBinding::table()) {
        const QString var = QLatin1String(row.variable);
        if (!row.refilled || row.kind == ParamBinding::Button
            || (!newerParams && isVariantRow(row.variable)))
            continue;
        const std::optional<VarShape> shape = shapeOf(var);
        // Comes before the control lookup, so a variable unknown to shapeOf is passed over even if
        // its control is missing.
        if (!shape)
            continue;
        QWidget *control = window->findChild<QWidget *>(QLatin1String(row.object));
        if (!control)
            return stop(row, "no such control");
        const std::optional<Stored> value
            = pickStored(row, control, shape->bytes, shape->isSigned, rng);
        if (!value) {
            if (noFit == NoFit::Fail)
                return stop(row, "no value of the control's range fits the variable");
            continue;
        }
        store(var, value->raw);
        // The entry points to the row and the control without owning them, so both must outlive
        // the list.
        stored.values.append(*value);
    }
    return stored;
}

QString firstMismatch(const QList<Stored> &values)
{
    for (const Stored &v : values) {
        const double actual = shownBy(v.control);
        // Written as a negated "less than" so that the NaN of an unsupported widget counts as a
        // mismatch.
        if (!(std::abs(actual - v.shown) < 1e-9))
            return QStringLiteral("%1 (%2) shows %3, the ECU holds %4")
                .arg(QLatin1String(v.row->object), QLatin1String(v.row->variable))
                .arg(actual)
                .arg(v.shown);
    }
    return QString();
}

bool isVariantRow(const char *variable)
{
    // Compared by exact spelling. A variable left out here is treated as present on every ECU, and
    // storeEveryRow then picks a value for it even without newerParams.
    static const char *const rows[] = {
        "Eng_Rail_Hot_E_C",    "Inj_Gas_Time_Max_C", "ACC_Fuel_Rich_Fuel_Wide_C",
        "ACC_Fuel_Rich_Ct_C",  "Dece_Change_Map",    "Dece_Change_Rpm_Min",
        "Dece_Change_Rpm_Max", "OBD_Adaptive_En_C",  "OBDEnabletime_C",
        "OBD_Clear_Type",
    };
    for (const char *v : rows) {
        if (qstrcmp(v, variable) == 0)
            return true;
    }
    return false;
}

} // namespace BoundControls
