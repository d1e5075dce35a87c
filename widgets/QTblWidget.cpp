/*
 * Turns a live value into a highlighted column. updateColumnRange splits the breakpoint row at the
 * midpoints between neighbours and keeps one range per column; onItemChange hands the live text to
 * findColumn, which searches those ranges and has setColumnHighlight recolour the cells. The
 * ranges do not follow edits by themselves, so updateColumnRange must run after the breakpoints
 * are filled or changed; while there are no ranges, findColumn does nothing.
 */
#include "QTblWidget.h"

#include <QtMath>

namespace {
constexpr int BreakpointRow = 0;
constexpr int ValueRow = 1;
} // namespace

QTblWidget::QTblWidget(QWidget *parent) : QTableWidget(parent) { }

// A missing cell and text that is not a number both count as 0, so a half-filled table still gives
// every column a range.
double QTblWidget::cellNumber(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    if (!cell)
        return 0;
    bool ok = false;
    const double v = cell->text().toDouble(&ok);
    return ok ? v : 0;
}

void QTblWidget::updateColumnRange()
{
    double previous = 0;
    for (int i = 0; i < columnCount(); ++i) {
        const double v = cellNumber(BreakpointRow, i);
        ColumnRange &range = m_rangeMap[i];
        if (i == 0) {
            range.value = v;
            range.low = v;
            range.high = v;
        } else {
            // The bound between two columns is known only once the right one is read, so each pass
            // also closes the range before it. Breakpoints 0, 10 and 30 give the ranges 0 to 5, 5
            // to 20 and 20 to 30.
            const double mid = previous + qAbs(v - previous) / 2;
            m_rangeMap[i - 1].high = mid;
            range.value = v;
            range.low = mid;
            range.high = v;
        }
        previous = v;
    }
}

void QTblWidget::onItemChange(QString vlu)
{
    findColumn(vlu);
}

void QTblWidget::findColumn(const QString &value)
{
    if (m_rangeMap.isEmpty())
        return;
    bool ok = false;
    double x = value.toDouble(&ok);
    if (!ok)
        x = 0;

    // Values beyond either end stick to the outer columns: with ranges from 0 to 30, -3 selects
    // the first column and 40 the last.
    const ColumnRange first = m_rangeMap.first();
    const ColumnRange last = m_rangeMap.last();
    const int lastColumn = m_rangeMap.lastKey();
    // A visit that leaves the highlight where it was goes on to the next
    // column, so a value on a shared bound moves on to the upper column when
    // the lower one is already highlighted.
    for (auto it = m_rangeMap.cbegin(); it != m_rangeMap.cend(); ++it) {
        const ColumnRange &range = it.value();
        bool unchanged = true;
        if (range.low <= x && x <= range.high)
            unchanged = setColumnHighlight(it.key());
        else if (x < first.low)
            unchanged = setColumnHighlight(0);
        else if (x > last.high)
            unchanged = setColumnHighlight(lastColumn);
        if (!unchanged)
            return;
    }
}

bool QTblWidget::setColumnHighlight(int column)
{
    if (column == m_curColumn)
        return true;
    if (column < 0 || column >= columnCount())
        return true;
    if (m_curColumn >= 0) {
        for (int row : {BreakpointRow, ValueRow}) {
            if (QTableWidgetItem *cell = item(row, m_curColumn)) {
                // Only the alpha is set to 0, which makes the old highlight fully transparent.
                QColor clear = cell->background().color();
                clear.setAlpha(0);
                cell->setBackground(clear);
            }
        }
    }
    for (int row : {BreakpointRow, ValueRow}) {
        if (QTableWidgetItem *cell = item(row, column))
            cell->setBackground(m_hlColor);
    }
    m_curColumn = column;
    return false;
}
