// The correction table: column ranges from the breakpoints and the
// highlight of the column holding the live value.
#include <QtTest>

#include "QTblWidget.h"

// Each test builds its own QTblWidget, so no highlight carries over between cases. Most go through
// fill(), feed live values as text to onItemChange(), then check both the reported column index
// and the cell backgrounds, since the two could disagree.
class TestTblWidget : public QObject
{
    Q_OBJECT

private:
    // A two-row table with the given breakpoints in row 0.
    static void fill(QTblWidget &table, const QStringList &breakpoints, bool valueRow = true)
    {
        // The size comes first because QTableWidget ignores setItem() outside its current rows and
        // columns. updateColumnRange() comes last, once the breakpoints it works from are in row
        // 0.
        table.setRowCount(2);
        table.setColumnCount(breakpoints.size());
        for (int c = 0; c < breakpoints.size(); ++c) {
            table.setItem(0, c, new QTableWidgetItem(breakpoints.at(c)));
            if (valueRow)
                table.setItem(1, c, new QTableWidgetItem(QString::number(c * 10)));
        }
        table.updateColumnRange();
    }

    static bool highlighted(const QTblWidget &table, int row, int column)
    {
        // item() returns null for a cell that was never given an item; such a cell counts as not
        // highlighted.
        const QTableWidgetItem *cell = table.item(row, column);
        return cell && cell->background().color() == table.highlightColor();
    }

private slots:
    void ranges_data()
    {
        QTest::addColumn<QStringList>("breakpoints");
        QTest::addColumn<QList<double>>("lows");
        QTest::addColumn<QList<double>>("highs");
        // Neighbouring columns meet halfway between their breakpoints: (0 + 10) / 2 = 5 and (10 +
        // 30) / 2 = 20. The outer ends are the first and last breakpoints themselves, so a single
        // column gets a range of zero width.
        QTest::newRow("0 10 30") << QStringList {"0", "10", "30"} << QList<double> {0, 5, 20}
                                 << QList<double> {5, 20, 30};
        QTest::newRow("one column")
            << QStringList {"7.5"} << QList<double> {7.5} << QList<double> {7.5};
        QTest::newRow("not a number reads 0")
            << QStringList {"abc", "4"} << QList<double> {0, 2} << QList<double> {2, 4};
        QTest::newRow("negative start")
            << QStringList {"-20", "0", "40"} << QList<double> {-20, -10, 20}
            << QList<double> {-10, 20, 40};
    }

    void ranges()
    {
        QFETCH(QStringList, breakpoints);
        QFETCH(QList<double>, lows);
        QFETCH(QList<double>, highs);
        QTblWidget table(nullptr);
        fill(table, breakpoints);
        const QMap<int, QTblWidget::ColumnRange> ranges = table.columnRanges();
        QCOMPARE(ranges.size(), breakpoints.size());
        for (int c = 0; c < breakpoints.size(); ++c) {
            QCOMPARE(ranges.value(c).low, lows.at(c));
            QCOMPARE(ranges.value(c).high, highs.at(c));
        }
        // Computing the ranges must not light a column by itself; -1 means none is lit.
        QCOMPARE(table.currentColumnHighlight(), -1);
    }

    void highlight_data()
    {
        QTest::addColumn<QString>("before"); // a live value shown first, or empty
        QTest::addColumn<QString>("live");
        QTest::addColumn<int>("column");
        // Breakpoints 0, 10, 30: ranges [0, 5], [5, 20], [20, 30].
        QTest::newRow("25") << QString() << "25" << 2;
        QTest::newRow("-3 below all") << QString() << "-3" << 0;
        QTest::newRow("40 above all") << QString() << "40" << 2;
        QTest::newRow("12") << QString() << "12" << 1;
        QTest::newRow("shared bound 5") << QString() << "5" << 0;
        // The result depends on the column already lit: 2 lights column 0, and 5 then moves on to
        // column 1, while without an earlier value 5 lights column 0.
        QTest::newRow("shared bound 5, column 0 lit") << "2"
                                                      << "5" << 1;
        QTest::newRow("inside lit column") << "12"
                                           << "19.5" << 1;
        // The first value lights column 2, so the expected 0 shows that the text was really
        // handled as 0 and not skipped.
        QTest::newRow("text reads 0") << "25"
                                      << "n/a" << 0;
        QTest::newRow("back from 2 to 0") << "40"
                                          << "-1" << 0;
    }

    void highlight()
    {
        QFETCH(QString, before);
        QFETCH(QString, live);
        QFETCH(int, column);
        QTblWidget table(nullptr);
        fill(table, {"0", "10", "30"});
        if (!before.isEmpty())
            table.onItemChange(before);
        table.onItemChange(live);
        QCOMPARE(table.currentColumnHighlight(), column);
        // Checking every column in both rows proves that the expected column is lit and that no
        // other is.
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(highlighted(table, 0, c), c == column);
            QCOMPARE(highlighted(table, 1, c), c == column);
        }
    }

    void oldHighlightIsCleared()
    {
        QTblWidget table(nullptr);
        fill(table, {"0", "10", "30"});
        table.onItemChange(QStringLiteral("12"));
        table.onItemChange(QStringLiteral("28"));
        // 12 lit column 1 and 28 moved the highlight to column 2; a cleared cell has a fully
        // transparent background.
        for (int row : {0, 1})
            QCOMPARE(table.item(row, 1)->background().color().alpha(), 0);
        QVERIFY(highlighted(table, 0, 2));
    }

    // Without a call to updateColumnRange() there are no ranges to match, so a live value lights
    // nothing.
    void nothingBeforeRanges()
    {
        QTblWidget table(nullptr);
        table.setRowCount(2);
        table.setColumnCount(3);
        table.onItemChange(QStringLiteral("10"));
        QCOMPARE(table.currentColumnHighlight(), -1);
    }

    void setColumnHighlightResult()
    {
        QTblWidget table(nullptr);
        fill(table, {"0", "10", "30"});
        // The return value tells whether the column was already lit: false on the first call, true
        // on the repeat.
        QCOMPARE(table.setColumnHighlight(1), false);
        QCOMPARE(table.setColumnHighlight(1), true);
        // Columns outside the table change nothing.
        for (int bad : {-1, 3, 99}) {
            table.setColumnHighlight(bad);
            QCOMPARE(table.currentColumnHighlight(), 1);
        }
        QVERIFY(highlighted(table, 0, 1));
    }

    void cellsWithoutItems()
    {
        // Only row 0 has items; the highlight and the clearing skip row 1.
        QTblWidget table(nullptr);
        fill(table, {"0", "10", "30"}, false);
        table.onItemChange(QStringLiteral("12"));
        table.onItemChange(QStringLiteral("29"));
        QCOMPARE(table.currentColumnHighlight(), 2);
        QVERIFY(highlighted(table, 0, 2));
        QVERIFY(!table.item(1, 2));

        // A table with no items at all reads its breakpoints as 0.
        QTblWidget bare(nullptr);
        bare.setRowCount(2);
        bare.setColumnCount(2);
        bare.updateColumnRange();
        // Both ranges are [0, 0], so 3 lies above them all and goes to the last column, 1.
        bare.onItemChange(QStringLiteral("3"));
        QCOMPARE(bare.currentColumnHighlight(), 1);
    }

    void shrunkTableIgnoresStaleColumns()
    {
        QTblWidget table(nullptr);
        fill(table, {"0", "10", "30", "60"});
        table.onItemChange(QStringLiteral("55"));
        QCOMPARE(table.currentColumnHighlight(), 3);
        // The ranges are deliberately not recomputed here, so those of the removed columns 2 and 3
        // remain. 80 belongs to column 3, which is gone, and the reported index stays as it was; 1
        // still finds column 0.
        table.setColumnCount(2);
        table.onItemChange(QStringLiteral("80"));
        QCOMPARE(table.currentColumnHighlight(), 3);
        table.onItemChange(QStringLiteral("1"));
        QCOMPARE(table.currentColumnHighlight(), 0);
    }
};

QTEST_MAIN(TestTblWidget)
#include "tst_tblwidget.moc"
