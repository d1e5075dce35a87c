#pragma once

#include <QWidget>

namespace Ui {
class SpinBoxForm;
}

// The map page's step editor: an up button, a number field holding the step
// and a down button. Each release of up or down asks the map editor to add
// (or subtract) the step, scaled to the map kind's raw units, to the selected
// cells. Changing the field itself only changes the step.
class SpinBoxForm : public QWidget
{
    Q_OBJECT
public:
    explicit SpinBoxForm(QWidget *parent = nullptr);
    ~SpinBoxForm() override;

    // Configures the field for a map kind; the first step offered is `step`.
    void setup(int type, double step, int decimals, double min, double max);

    // The display value x in the raw units of the configured map kind.
    double scaleValue(double x) const;

    int type() const { return m_type; }
    double step() const;

signals:
    // type 2: add num to every selected cell.
    void changeValSgl(int type, double num);

private slots:
    void on_up_2_released();
    void on_dn_2_released();

private:
    int m_type = 0;
    Ui::SpinBoxForm *ui;
};
