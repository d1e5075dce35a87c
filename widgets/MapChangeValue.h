#pragma once

#include <QDialog>

namespace Ui {
class MapChangeValue;
}

// The value dialog of the calibration-map editor: an amount and how to apply
// it (set, add, percent) to the selected cells. The amount goes out scaled by
// the map kind's factor, as every change request to the editor does.
class MapChangeValue : public QDialog
{
    Q_OBJECT
public:
    explicit MapChangeValue(QWidget *parent);
    ~MapChangeValue() override;

    // The map kind, and the range hint shown beside the input.
    void setRangeLabel(int kind);

signals:
    // type 1 set, 2 add, 3 percent, 0 none; val is the scaled amount.
    void changeValue(int type, double val);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    Ui::MapChangeValue *ui;
    int m_kind = 0;
};
