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
    // A new caption needs the room of its own: the bar places its tabs by
    // their sizes and would keep the old caption's width otherwise.
    adjustSize();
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
    // The tab is not in a layout of the bar, so nothing else would grow it
    // to its button's new height and the caption would be cut off.
    adjustSize();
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
