/*
 * Turns typed text and a chosen mode into one changeValue signal and then closes. The map kind
 * given to setRangeLabel selects both the hint and the factor applied to the amount, so it has to
 * be set before the user submits; until then kind 0 applies.
 */
#include "MapChangeValue.h"
#include "ui_MapChangeValue.h"

#include "MapKindInfo.h"

#include <cmath>

MapChangeValue::MapChangeValue(QWidget *parent) : QDialog(parent), ui(new Ui::MapChangeValue)
{
    setWindowModality(Qt::ApplicationModal);
    ui->setupUi(this);
}

MapChangeValue::~MapChangeValue()
{
    delete ui;
}

void MapChangeValue::setRangeLabel(int kind)
{
    m_kind = kind;
    switch (kind) {
    case 0:
    case 3:
    case 4:
    case 8:
    case 9:
        ui->label->setText(QStringLiteral("(0~255)"));
        break;
    case 1:
        ui->label->setText(QStringLiteral("(-6~18)"));
        break;
    case 2:
        ui->label->setText(QStringLiteral("(0.15~20)"));
        break;
    case 5:
        ui->label->setText(QStringLiteral("(-2.5~0)"));
        break;
    case 6:
    case 7:
        ui->label->setText(QStringLiteral("(0~2.55)"));
        break;
    // Kinds without a hint of their own keep the text already shown, but their factor still
    // applies.
    default:
        break;
    }
}

void MapChangeValue::on_pushButton_clicked()
{
    const QString text = ui->valInput->text();
    if (text.isEmpty())
        return;

    // The amount is taken exactly as typed; text that is no number is never
    // sent as 0: the dialog stays open with the text selected for correction.
    bool ok = false;
    // For kind 2, 0.15 goes out as 150. The factor also applies to percentages: 5 percent for kind
    // 1 goes out as 50.
    double x = text.toDouble(&ok) * MapKindInfo::amountFactor(m_kind);
    if (!ok || !std::isfinite(x)) {
        ui->valInput->selectAll();
        ui->valInput->setFocus();
        return;
    }

    ui->valInput->clear();
    ui->valInput->setFocus();

    int type = 0;
    if (ui->valTypeAbs->isChecked())
        type = 1;
    else if (ui->valTypeLine->isChecked())
        type = 2;
    else if (ui->valTypePercent->isChecked())
        type = 3;
    else
        x = 0;

    emit changeValue(type, x);
    close();
}

void MapChangeValue::on_pushButton_2_clicked()
{
    close();
}
