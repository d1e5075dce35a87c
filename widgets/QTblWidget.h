#pragma once

#include <QColor>
#include <QMap>
#include <QTableWidget>

// The two-row table of a correction curve (row 0 the breakpoints, row 1 the
// values). Each column stands for the live values nearer to its breakpoint
// than to its neighbours'; the column holding the live value is highlighted.
class QTblWidget : public QTableWidget
{
    Q_OBJECT
public:
    // The live values that belong to one column.
    struct ColumnRange
    {
        double value = 0; // the column's breakpoint
        double low = 0;
        double high = 0;
    };

    explicit QTblWidget(QWidget *parent = nullptr);

    // Rebuilds the column ranges from the breakpoints in row 0.
    void updateColumnRange();

    // Highlights column; true when it already was the highlighted one (nothing
    // changes), false when the highlight moved. A column outside the table
    // changes nothing.
    bool setColumnHighlight(int column);

    // Highlights the column whose range holds value (text read as a number).
    void findColumn(const QString &value);

    int currentColumnHighlight() const { return m_curColumn; }
    QMap<int, ColumnRange> columnRanges() const { return m_rangeMap; }
    QColor highlightColor() const { return m_hlColor; }

public slots:
    // The live value of the curve's input quantity, as text.
    void onItemChange(QString vlu);

private:
    double cellNumber(int row, int column) const;

    QMap<int, ColumnRange> m_rangeMap;
    int m_curColumn = -1;
    QColor m_hlColor = QColor(0, 150, 150, 150);
};
