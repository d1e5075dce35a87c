#include "BtnForm.h"
#include "ui_BtnForm.h"

BtnForm::BtnForm(int index, QString text, QWidget *parent)
    : QWidget(parent), m_index(index), m_text(text), ui(new Ui::BtnForm)
{
    ui->setupUi(this);
    ui->btn->setText(m_text);
}

BtnForm::~BtnForm()
{
    delete ui;
}

void BtnForm::setText(QString text)
{
    m_text = text;
    ui->btn->setText(text);
}

void BtnForm::setChecked(bool checked)
{
    ui->btn->setChecked(checked);
}

bool BtnForm::isChecked() const
{
    return ui->btn->isChecked();
}

void BtnForm::setBtnHeight(int h)
{
    ui->btn->setFixedHeight(h);
}

QToolButton *BtnForm::button() const
{
    return ui->btn;
}

void BtnForm::on_btn_clicked(bool checked)
{
    Q_UNUSED(checked)
    emit idxChanged(m_index);
}
