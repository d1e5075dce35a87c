#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <initializer_list>

class QWidget;

// What each watched control showed before the action of the user now being
// handled, so that a change which cannot be written is taken back. A
// control's value is settled each time the event loop is reached again; a
// slider's only once its handle is let go, so a refused drag returns to
// where it began. Kinds: spin boxes, combo boxes, checkable buttons, sliders
// and line edits.
class ShownValues : public QObject
{
    Q_OBJECT
public:
    explicit ShownValues(QObject *parent = nullptr);

    // Starts remembering control's value; controls of other kinds are left
    // out.
    void watch(QWidget *control);
    // Every control of those kinds in root's window (the editors inside
    // spin and combo boxes, and dialogs of its own, excepted).
    void watchAll(QWidget *root);

    // Puts the settled values back into the controls, computed for all of
    // them before any is set: a control set back can move another (radio
    // buttons of one group). The caller marks the setting as the program's
    // own, so nothing it causes is written.
    void restore(std::initializer_list<QWidget *> controls);
    void restore(QWidget *control) { restore({control}); }

private:
    static QVariant valueOf(const QWidget *control);
    static void setValueOf(QWidget *control, const QVariant &value);
    void changed(QWidget *control);
    void settle();

    QHash<const QObject *, QVariant> m_settled;
    QSet<QWidget *> m_dirty;
    QTimer m_settleTimer;
};
