#pragma once

#include <QDialog>

namespace Ui {
class fuelprocess;
}

// The progress dialog of an injection-mode change or a cylinder-sequence
// recalculation. It has no timing of its own: the owner steps the bar from
// 0 to 5 and closes the dialog.
class fuelprocess : public QDialog
{
    Q_OBJECT
public:
    explicit fuelprocess(QWidget *parent = nullptr);
    ~fuelprocess() override;

    // Values outside 0..5 leave the bar unchanged.
    void setValue(int value);
    int value() const;

private:
    Ui::fuelprocess *ui;
};
