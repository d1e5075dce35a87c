/*
 * Keeps a settled value for each watched control and puts it back when a change is refused. A
 * change signal only marks the control dirty; a zero-length timer then has settle() copy the value
 * shown at that moment into m_settled. Until it fires, m_settled still holds the earlier value, so
 * restore() has to run in the handler of the change, before control returns to the event loop.
 * Values set by restore() raise the same signals and settle the same way.
 */
#include "ShownValues.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <vector>

ShownValues::ShownValues(QObject *parent) : QObject(parent)
{
    // Changes made in one handler, including those it causes in other watched controls, settle
    // together once the event loop runs again.
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(0);
    connect(&m_settleTimer, &QTimer::timeout, this, &ShownValues::settle);
}

// A control of another kind gives an invalid QVariant, by which restore() tells it from one that
// shows a value.
QVariant ShownValues::valueOf(const QWidget *control)
{
    if (auto *box = qobject_cast<const QDoubleSpinBox *>(control))
        return box->value();
    if (auto *box = qobject_cast<const QSpinBox *>(control))
        return box->value();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex();
    if (auto *slider = qobject_cast<const QSlider *>(control))
        return slider->value();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    return QVariant();
}

void ShownValues::setValueOf(QWidget *control, const QVariant &value)
{
    if (auto *box = qobject_cast<QDoubleSpinBox *>(control))
        box->setValue(value.toDouble());
    else if (auto *box = qobject_cast<QSpinBox *>(control))
        box->setValue(value.toInt());
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentIndex(value.toInt());
    else if (auto *slider = qobject_cast<QSlider *>(control))
        slider->setValue(value.toInt());
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setChecked(value.toBool());
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(value.toString());
}

void ShownValues::watch(QWidget *control)
{
    // Watching twice would connect the signals twice and replace the settled value with the one
    // now shown.
    if (!control || m_settled.contains(control))
        return;
    const auto changedSlot = [this, control] { changed(control); };
    if (auto *box = qobject_cast<QDoubleSpinBox *>(control)) {
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, changedSlot);
    } else if (auto *box = qobject_cast<QSpinBox *>(control)) {
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, changedSlot);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, changedSlot);
    } else if (auto *slider = qobject_cast<QSlider *>(control)) {
        connect(slider, &QSlider::valueChanged, this, changedSlot);
        // settle() keeps a held slider dirty without restarting the timer, so the release has to
        // start it even when the value no longer moves.
        connect(slider, &QSlider::sliderReleased, this, changedSlot);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        // A plain push or tool button shows no value to take back.
        if (!button->isCheckable())
            return;
        connect(button, &QAbstractButton::toggled, this, changedSlot);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        connect(edit, &QLineEdit::textChanged, this, changedSlot);
    } else {
        return;
    }
    m_settled.insert(control, valueOf(control));
    // destroyed is emitted when the widget part is already gone, so the pointer serves only as a
    // lookup key. Without the removal settle() would read a deleted control.
    connect(control, &QObject::destroyed, this, [this](QObject *gone) {
        m_settled.remove(gone);
        m_dirty.remove(static_cast<QWidget *>(gone));
    });
}

// Covers the controls that exist below root at the time of the call; one created later needs its
// own watch().
void ShownValues::watchAll(QWidget *root)
{
    if (!root)
        return;
    for (QWidget *control : root->findChildren<QWidget *>()) {
        // Dialogs kept as children (file dialogs, progress windows) manage
        // their own controls.
        if (control->window() != root->window())
            continue;
        // The text editors of spin and combo boxes belong to their box.
        if (qobject_cast<QLineEdit *>(control)
            && (qobject_cast<QAbstractSpinBox *>(control->parentWidget())
                || qobject_cast<QComboBox *>(control->parentWidget())))
            continue;
        watch(control);
    }
}

void ShownValues::changed(QWidget *control)
{
    m_dirty.insert(control);
    if (!m_settleTimer.isActive())
        m_settleTimer.start();
}

void ShownValues::settle()
{
    // A slider dragged from 20 through 35 to 50 keeps 20 in m_settled until it is released, then
    // takes 50; a restore() during the drag puts back 20.
    for (auto it = m_dirty.begin(); it != m_dirty.end();) {
        QWidget *control = *it;
        // A drag under way settles where it ends.
        if (auto *slider = qobject_cast<QSlider *>(control); slider && slider->isSliderDown()) {
            ++it;
            continue;
        }
        // A change already taken back by restore() settles as the old value, since the control is
        // read only now.
        m_settled.insert(control, valueOf(control));
        it = m_dirty.erase(it);
    }
}

void ShownValues::restore(std::initializer_list<QWidget *> controls)
{
    std::vector<std::pair<QWidget *, QVariant>> backs;
    for (QWidget *control : controls) {
        if (!control)
            continue;
        const auto it = m_settled.constFind(control);
        if (it == m_settled.constEnd()) {
            // A control that shows a value but was never watched would keep
            // the refused change: the list of watched controls has fallen
            // behind its handlers.
            const auto *button = qobject_cast<const QAbstractButton *>(control);
            Q_ASSERT_X(!valueOf(control).isValid() || (button && !button->isCheckable()),
                       "ShownValues::restore", qPrintable(control->objectName()));
            continue;
        }
        if (valueOf(control) != it.value())
            backs.emplace_back(control, it.value());
    }
    // A button of an exclusive group cannot be unchecked by itself; checking
    // the one that was checked before unchecks it.
    for (const auto &[control, value] : backs) {
        // Example: A was checked and the user clicks B. Both differ from their settled values, so
        // both are listed; B (false) is skipped, and checking A unchecks B.
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (button && button->autoExclusive() && !value.toBool())
            continue;
        setValueOf(control, value);
    }
}
