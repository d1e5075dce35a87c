/*
 * Shows progress steps set by the owner; a value outside the bar's own range is dropped, so the
 * last valid step stays.
 */
#include "fuelprocess.h"
#include "ui_fuelprocess.h"

fuelprocess::fuelprocess(QWidget *parent) : QDialog(parent), ui(new Ui::fuelprocess)
{
    ui->setupUi(this);
}

fuelprocess::~fuelprocess()
{
    delete ui;
}

void fuelprocess::setValue(int value)
{
    if (value < ui->progressBar->minimum() || value > ui->progressBar->maximum())
        return;
    ui->progressBar->setValue(value);
}

int fuelprocess::value() const
{
    return ui->progressBar->value();
}
