#include "MapHeadChange.h"
#include "ui_MapHeadChange.h"

#include "CCPAgreement.h"
#include "MapKindInfo.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include <cmath>

namespace {
constexpr int Columns = MapKindInfo::GridSize;
} // namespace

MapHeadChange::MapHeadChange(QWidget *parent, CCPAgreement *ccp, int kind)
    : QDialog(parent), ui(new Ui::MapHeadChange), m_ccp(ccp), m_kind(kind)
{
    setWindowModality(Qt::ApplicationModal);
    ui->setupUi(this);

    if (parent) {
        const int w = parent->width();
        resize(int(0.95 * w), int(0.084 * w));
    }

    ui->xyTab->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->xyTab->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < Columns; ++column) {
            QTableWidgetItem *item = ui->xyTab->item(row, column);
            // showEvent, readCell and the submit use the item of each cell without a null check,
            // so every cell must have one from here on.
            if (!item) {
                item = new QTableWidgetItem(QStringLiteral("0"));
                ui->xyTab->setItem(row, column, item);
            }
            item->setTextAlignment(Qt::AlignCenter);
            m_filled.append(item->text());
        }
    }

    // The breakpoints of the map the editor shows for this kind.
    const MapKindInfo info = MapKindInfo::forKind(kind);
    m_xVar = info.xVar;
    m_yVar = info.yVar;
    switch (kind) {
    case 2:
    case 7:
        ui->label->setText(tr("RailPress"));
        break;
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        ui->label->setText(tr("MAP"));
        break;
    // Kind 6 is the one whose X axis is not speed but the MAP values, so both labels change. Kinds
    // not listed keep the form's texts.
    case 6:
        ui->label_2->setText(tr("MAP"));
        ui->label->setText(tr("RailPress"));
        break;
    default:
        break;
    }
}

MapHeadChange::~MapHeadChange()
{
    delete ui;
}

void MapHeadChange::showEvent(QShowEvent *event)
{
    const MapKindInfo::AxisFormat formats[2]
        = {MapKindInfo::xAxisFormat(m_kind), MapKindInfo::yAxisFormat(m_kind)};
    // The copy is rebuilt in the order row 0, then row 1, which the index row * Columns + column
    // in the submit depends on.
    m_filled.clear();
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Elements are two bytes wide, so column 3 is read at byte offset 6. Without a
            // CCPAgreement each cell shows a raw value of 0.
            const qint32 raw
                = m_ccp ? qint32(m_ccp->getVarValue(rowVar(row), 2 * column, 2, 0)) : 0;
            const QString text = MapKindInfo::axisText(raw, formats[row]);
            ui->xyTab->item(row, column)->setText(text);
            m_filled.append(text);
        }
    }
    QDialog::showEvent(event);
}

// Converts by the divisor of the cell's row and leaves *value untouched on failure. With divisor
// 1000, the text 2.34 becomes 2340; with divisor 1 only whole numbers pass, so 800.5 is refused.
bool MapHeadChange::readCell(int row, int column, qint32 *value) const
{
    const QString text = ui->xyTab->item(row, column)->text().trimmed();
    const int divisor = row == 0 ? MapKindInfo::xAxisFormat(m_kind).divisor
                                 : MapKindInfo::yAxisFormat(m_kind).divisor;
    bool ok = false;
    double v;
    if (divisor == 1) {
        v = text.toInt(&ok);
    } else {
        // Scaled and rounded in single precision, halves upward.
        const float shown = text.toFloat(&ok);
        v = std::floor(shown * float(divisor) + 0.5f);
    }
    // What the two-byte element can hold, read back the way the ECU keeps it.
    const bool isSigned = MapKindInfo::axisIsSigned(rowVar(row));
    const double low = isSigned ? -32768 : 0;
    const double high = isSigned ? 32767 : 65535;
    // A failed conversion yields 0, which would pass the range test, so ok has to be checked as
    // well. The range test also keeps the cast below within what qint32 can hold.
    if (!ok || !std::isfinite(v) || v < low || v > high)
        return false;
    *value = qint32(v);
    return true;
}

void MapHeadChange::on_submit_clicked()
{
    // Only cells whose text the user changed take part; check them all before
    // anything is written, so a bad cell never leaves half of the axis written.
    QVector<qint32> values(2 * Columns, 0);
    QVector<bool> changed(2 * Columns, false);
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < 2; ++row) {
            const int k = row * Columns + column;
            if (ui->xyTab->item(row, column)->text() == m_filled.value(k))
                continue;
            if (!readCell(row, column, &values[k])) {
                ui->xyTab->setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
                ui->xyTab->setFocus();
                return;
            }
            changed[k] = true;
        }
    }

    // The writes, in the order they go out; a value the ECU holds already is
    // not sent again.
    QVector<int> writes;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < 2; ++row) {
            const int k = row * Columns + column;
            if (changed[k] && m_ccp
                && values[k] != m_ccp->getVarValue(rowVar(row), 2 * column, 2, 0))
                writes.append(k);
        }
    }
    // Refused as a whole: with no ECU to take them the breakpoints would
    // change only on screen and in the mirror, and be lost.
    if (!writes.isEmpty() && m_mayWrite && !m_mayWrite()) {
        close();
        return;
    }
    for (int k : qAsConst(writes))
        m_ccp->writeVarValue(rowVar(k / Columns), 2 * (k % Columns), 2, values[k]);
    close();
}

void MapHeadChange::on_cancel_clicked()
{
    close();
}

void MapHeadChange::on_xyTab_cellActivated(int row, int column)
{
    // Moves the selection through row 0 from left to right, then on to the start of row 1. In the
    // last cell of row 1 it stays where it is.
    if (column < Columns - 1)
        ui->xyTab->setCurrentCell(row, column + 1, QItemSelectionModel::ClearAndSelect);
    else if (row == 0)
        ui->xyTab->setCurrentCell(1, 0, QItemSelectionModel::ClearAndSelect);
}
