#pragma once

#include <QColor>
#include <QPointer>
#include <QToolButton>

// A tool button that can show a check mark: a small "√" button placed beside
// it in the same parent. A click on the mark counts as a click on the button.
// The class has no meta-object of its own; to the toolkit it is a plain tool
// button, so forms can promote a QToolButton to it.
class mQToolButton : public QToolButton
{
public:
    explicit mQToolButton(QWidget *parent = nullptr);
    ~mQToolButton() override;

    // Stores the check state, shows the button and shows the mark when both
    // checked and showMark are true. The colour is accepted for the callers'
    // sake; the mark keeps the default palette.
    void setCheckMark(bool checked, QColor color, bool showMark);
    bool getCheckMark() const { return m_checkFlag; }

    // Shows or hides the button; the mark follows while the check state is set.
    void setButtonVisible(bool visible);

    // Places the mark 20 pixels left of the button's top-left corner.
    void updateMarkPos();

    // The mark itself (for the owner's layout code and for tests).
    QToolButton *markButton() const { return m_markBtn; }

private:
    bool m_checkFlag = false;
    QPointer<QToolButton> m_markBtn;
};
