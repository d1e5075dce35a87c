#include "SpinBoxForm.h"
#include "ui_SpinBoxForm.h"

#include "MapKindInfo.h"

namespace {
// The request type of the map editor that adds a value to every selected cell.
constexpr int AddToSelection = 2;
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
    // The step is sent exactly as shown: cutting it to a few significant
    // digits would add an amount the user never set (12.3 would become 12).
    return x * MapKindInfo::amountFactor(m_type);
}

void SpinBoxForm::on_up_2_released()
{
    emit changeValSgl(AddToSelection, scaleValue(ui->spinBox->value()));
}

void SpinBoxForm::on_dn_2_released()
{
    emit changeValSgl(AddToSelection, scaleValue(-ui->spinBox->value()));
}
