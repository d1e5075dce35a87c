// The parameter pages' plain controls, each bound to the ECU variable it
// writes: one table (ParamBinding) and the two directions through it.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ParamBinding.h"
#include "ui_MainGUI.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

namespace {

// A whole number within a control's range, from a value that may lie far
// outside it.
int clampedInt(double value, int low, int high)
{
    // The bounds are applied while the value is still a double, because converting one outside
    // int's range is undefined: 1e12 against 0 to 100 gives 100.
    return int(std::clamp(value, double(low), double(high)));
}

} // namespace

// False means only that userEditTakes refused the edit. True does not promise a write: it is also
// returned for a control without a row and for a value the row has nothing to write for.
bool MainGUI::paramChanged(const char *object, double value)
{
    const ParamBinding *row = ParamBinding::byObject(object);
    Q_ASSERT(row);
    if (!row)
        return true;
    if (!userEditTakes(findChild<QWidget *>(QLatin1String(object))))
        return false;
    // Tests whether a value exists, not what it is, so a written 0 still goes out.
    if (const std::optional<double> written = row->written(value))
        writeUserVar(QLatin1String(row->variable), *written);
    return true;
}

bool MainGUI::paramChanged(const QObject *control, double value)
{
    Q_ASSERT(control);
    if (!control)
        return true;
    return paramChanged(control->objectName().toLatin1().constData(), value);
}

// Reads the value by the control's class; a control of none of these classes passes 0.
bool MainGUI::paramChanged(const QObject *control)
{
    double value = 0;
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        value = button->isChecked() ? 1 : 0;
    else if (auto *combo = qobject_cast<const QComboBox *>(control))
        value = combo->currentIndex();
    else if (auto *box = qobject_cast<const QDoubleSpinBox *>(control))
        value = box->value();
    else if (auto *spin = qobject_cast<const QSpinBox *>(control))
        value = spin->value();
    else if (auto *slider = qobject_cast<const QSlider *>(control))
        value = slider->value();
    return paramChanged(control, value);
}

// True only once a control has been set, so a caller can tell a variable this table did not show.
bool MainGUI::refillFromTable(const char *variable)
{
    const ParamBinding *row = ParamBinding::byVariable(variable);
    if (!row)
        return false;
    const std::optional<double> shown = row->shown(m_ccp->getVarValue(QLatin1String(variable)));
    if (!shown)
        return false;
    QWidget *control = findChild<QWidget *>(QLatin1String(row->object));
    // Named, so that it lasts until the return and covers whichever setter runs below.
    ProgramSet refill(this);
    switch (row->kind) {
    case ParamBinding::IntSpin:
        if (auto *box = qobject_cast<QSpinBox *>(control)) {
            box->setValue(clampedInt(*shown, box->minimum(), box->maximum()));
            return true;
        }
        break;
    case ParamBinding::DoubleSpin:
        if (auto *box = qobject_cast<QDoubleSpinBox *>(control)) {
            box->setValue(*shown);
            return true;
        }
        break;
    case ParamBinding::Combo:
        // A value past the list leaves no entry chosen.
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // The upper bound is count(), not the last index: with 4 entries a 9 becomes 4, an
            // invalid index that clears the choice, where 3 would show a wrong entry.
            combo->setCurrentIndex(clampedInt(*shown, -1, combo->count()));
            return true;
        }
        break;
    case ParamBinding::Check:
        if (auto *box = qobject_cast<QAbstractButton *>(control)) {
            box->setChecked(*shown != 0);
            return true;
        }
        break;
    case ParamBinding::Slider:
        if (auto *slider = qobject_cast<QSlider *>(control)) {
            slider->setValue(clampedInt(*shown, slider->minimum(), slider->maximum()));
            return true;
        }
        break;
    case ParamBinding::Button:
        break;
    }
    // Reached by a Button row, a missing control or one whose class does not fit the row's kind;
    // without assertions the result is false.
    Q_ASSERT_X(false, "refillFromTable", row->object);
    return false;
}
