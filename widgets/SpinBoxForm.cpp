#include "SpinBoxForm.h"
#include "ui_SpinBoxForm.h"

#include <QString>

namespace {
// The request type of the map editor that adds a value to every selected cell.
constexpr int AddToSelection = 2;

// x cut to `digits` significant digits, as the shortest general notation
// gives them, then multiplied by factor.
double roundSignificant(double x, int digits, double factor)
{
    return QString::number(x, 'g', digits).toDouble() * factor;
}
} // namespace

SpinBoxForm::SpinBoxForm(QWidget *parent) : QWidget(parent), ui(new Ui::SpinBoxForm)
{
    ui->setupUi(this);
}

SpinBoxForm::~SpinBoxForm()
{
    delete ui;
}

void SpinBoxForm::setup(int type, double step, int decimals, double min, double max)
{
    m_type = type;
    ui->spinBox->setSingleStep(step);
    ui->spinBox->setDecimals(decimals);
    ui->spinBox->setRange(min, max);
    ui->spinBox->setValue(step);
}

double SpinBoxForm::step() const
{
    return ui->spinBox->value();
}

double SpinBoxForm::scaleValue(double x) const
{
    switch (m_type) {
    case 1:
        return roundSignificant(x, 2, 10);
    case 2:
        return roundSignificant(x, 3, 1000);
    case 5:
    case 6:
    case 7:
        return roundSignificant(x, 2, 100);
    default:
        return x;
    }
}

void SpinBoxForm::on_up_2_released()
{
    emit changeValSgl(AddToSelection, scaleValue(ui->spinBox->value()));
}

void SpinBoxForm::on_dn_2_released()
{
    emit changeValSgl(AddToSelection, scaleValue(-ui->spinBox->value()));
}
