// The six correction curves against a mirror the test fills: the refill,
// typed cells, dragged points, the on/off pairs, the factory curves, the
// gas-pressure work point and the live cursor. Every write is read from the
// link object's queue, which stands still.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ChartView.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "QTblWidget.h"
#include "WindowTests.h"
#include "ui_MainGUI.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QtTest>

#include <climits>
#include <memory>

using A = MainGUITestAccess;
using Ints = QVector<int>;

namespace {

// Stands for "no write expected" in the data rows. The elements are one or two bytes wide, so
// INT_MIN can't be mistaken for a raw value, while 0 and -1 could be.
constexpr int NoWrite = INT_MIN;

// Ties a curve number to its table widget and its two ECU arrays. The arrays below are indexed by
// that number directly, 1 to 6, so entry 0 is left empty and must not be used.
struct CurveNames
{
    const char *table;
    const char *xVar;
    // Width of one x element and also the step between elements: with 2, column 4 lies at byte
    // offset 8. The correction arrays need no such field, as they are read and written one byte at
    // a time.
    int xBytes;
    const char *yVar;
};

// Written out here rather than taken from the code under test.
const CurveNames kCurves[7] = {
    {},
    {"m_SpeedCrec_Tab", "Inj_Time_Gain_x", 2, "Inj_Time_RatioGain_Values"},
    {"m_PulseCrec_Tab", "Inj_Time_Gain_x", 2, "Inj_Time_Gain_Values"},
    {"m_Pressure_Tab", "Press_Gain_x", 1, "Press_Gain_Values"},
    {"m_TempCrec_Tab", "GasTemp_Gain_x", 1, "GasTemp_Gain_Values"},
    {"m_TempCrec_Tab_2", "CoolantTemp_Gain_x", 1, "CoolantTemp_Gain_Values"},
    {"railPressTbl", "Inj_Oil_Press_AD_Values", 2, "Inj_Speed_Gain_Values"},
};

// A plausible curve for each: breakpoints rising, corrections in range.
const Ints kBaseX[7] = {
    {},
    {500, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000, 8000, 10000, 12000},
    {500, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000, 8000, 10000, 12000},
    {50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160},
    {-40, -30, -20, -10, 0, 10, 20, 30, 40, 60, 80, 100},
    {-40, -30, -20, -10, 0, 10, 20, 30, 40, 60, 80, 100},
    {0, 400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000, 5000},
};
// Raw elements, not shown values. Curves 1 and 6 show raw + 178, so -78 shows as 100. Curves 3 to
// 5 show raw - 100, so 100 shows as 0. Curve 2 counts tenths, so 5 shows as 0.5.
const Ints kBaseY[7] = {
    {},
    {-78, -78, -78, -78, -78, -78, -78, -78, -78, -78, -78, -78},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {-78, -78, -78, -78, -78, -78, -78, -78, -78, -78, -78, -78},
};

} // namespace

// One window and one mirror serve the whole run, so values and widget states carry over from one
// data row to the next. A test that depends on known curve values must therefore start with
// refillBase() or fill the arrays itself.
class TestCurves : public WindowTestCase
{
    Q_OBJECT

    QTblWidget *table(int n) const { return w()->findChild<QTblWidget *>(kCurves[n].table); }
    // Returns the text as displayed, with its decimals. The table and the item must exist, as
    // neither pointer is checked.
    QString cell(int n, int row, int column) const { return table(n)->item(row, column)->text(); }
    QStringList row(int n, int r) const
    {
        // Collects the twelve texts of one row, so that whole rows can be compared with a single
        // QCOMPARE.
        QStringList out;
        for (int c = 0; c < 12; ++c)
            out << cell(n, r, c);
        return out;
    }

    // Fills the mirror as a read of the ECU would; nothing stays queued.
    void setArray(const QString &var, int bytes, const Ints &raw)
    {
        // Offsets count bytes, not elements, hence i * bytes. These are ordinary variable writes
        // that also enter the queue, so the queue has to be emptied afterwards or the fill would
        // look like writes made by the window.
        for (int i = 0; i < raw.size(); ++i)
            ccp()->writeVarValue(var, i * bytes, quint8(bytes), raw.at(i));
        CcpTestAccess::clearQueue(*ccp());
    }
    // Reads back from the mirror, not from the table, so a test can tell what was stored apart
    // from what is displayed. The index is an element number and is turned into a byte offset
    // here.
    qint32 element(const QString &var, int i, int bytes) const
    {
        return ccp()->getVarValue(var, i * bytes, quint8(bytes));
    }
    // Every curve at its base values, shown by a refill.
    void refillBase()
    {
        // Curves 1 and 2 share one x array. It is written twice with the same numbers, so the base
        // rows of these two must stay identical, or the second fill would replace the breakpoints
        // of the first.
        for (int n = 1; n <= 6; ++n) {
            setArray(kCurves[n].xVar, kCurves[n].xBytes, kBaseX[n]);
            setArray(kCurves[n].yVar, 1, kBaseY[n]);
        }
        // The work point the pressure breakpoints lie around.
        setVar(QStringLiteral("Gas_Press_Set_C"), 120);
        // Runs after the arrays and the set point are in place. The set point of 120 fits the base
        // breakpoints, which run from 120 - 70 = 50 to 120 + 40 = 160.
        A::updateCrecTables(*w());
        // Leaves the queue empty, so that what a test finds there later comes from its own action.
        CcpTestAccess::clearQueue(*ccp());
    }
    // As the item view's editor leaves a typed text in a cell.
    void type(int n, int r, int c, const QString &text) { table(n)->item(r, c)->setText(text); }
    // Raises the table's signal by name through the meta-object, so the connected slots run as for
    // a real activation without a visible window or keyboard focus.
    void activate(int n, int r, int c)
    {
        QVERIFY(QMetaObject::invokeMethod(table(n), "cellActivated", Q_ARG(int, r), Q_ARG(int, c)));
    }
    // The expected queue entry for one correction. Elements are one byte wide, so the column
    // serves as the byte offset unchanged.
    MemoryWrite yWrite(int n, int column, int raw) const
    {
        return varWrite(*ccp(), kCurves[n].yVar, raw, column, 1);
    }
    // The expected queue entry for one breakpoint. Offset and length both follow the element
    // width: column 4 of the rail curve is two bytes at offset 8, column 4 of the pressure curve
    // one byte at offset 4.
    MemoryWrite xWrite(int n, int column, int raw) const
    {
        return varWrite(*ccp(), kCurves[n].xVar, raw, column * kCurves[n].xBytes,
                        kCurves[n].xBytes);
    }

private slots:
    // If the start fails, Qt Test runs none of the test functions, so they may rely on the window
    // and the link being there.
    void initTestCase() { QVERIFY(startHeld()); }
    void cleanupTestCase() { stop(); }
    // Qt Test calls this before every data row, not just once per function. It empties the
    // notifier and the queue but leaves the mirror and the widgets as the previous row left them.
    void init()
    {
        fixture().notifier().clear();
        CcpTestAccess::clearQueue(*ccp());
    }

    // The row labels and the centred cells, before anything is shown.
    void tableSetUp_data()
    {
        // clang-format off
        QTest::addColumn<int>("curve");
        QTest::addColumn<QString>("xLabel");
        QTest::addColumn<QString>("yLabel");
        QTest::newRow("ratio") << 1 << "脉宽[ms]" << "比例[%]";
        QTest::newRow("pulse") << 2 << "脉宽[ms]" << "修正[ms]";
        QTest::newRow("pressure") << 3 << "燃气压力[bar]" << "修正[%]";
        QTest::newRow("gas temperature") << 4 << "气温[℃]" << "修正[%]";
        QTest::newRow("coolant") << 5 << "水温[℃]" << "修正[%]";
        QTest::newRow("rail") << 6 << "轨压[V]" << "比例[%]";
        // clang-format on
    }
    void tableSetUp()
    {
        QFETCH(int, curve);
        QFETCH(QString, xLabel);
        QFETCH(QString, yLabel);
        QTblWidget *t = table(curve);
        QCOMPARE(t->verticalHeaderItem(0)->text(), xLabel);
        QCOMPARE(t->verticalHeaderItem(1)->text(), yLabel);
        // Items are dereferenced directly, so this also requires that both rows have items in all
        // twelve columns before the first refill.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 12; ++c)
                QCOMPARE(t->item(r, c)->textAlignment(), int(Qt::AlignCenter));
        }
    }

    // Raw ECU elements to the shown rows, the chart's points and the live
    // cursor's columns; reading clamps nothing and writes nothing.
    void refill_data()
    {
        // clang-format off
        QTest::addColumn<int>("curve");
        QTest::addColumn<Ints>("rawX");
        QTest::addColumn<Ints>("rawY");
        QTest::addColumn<QStringList>("shownX");
        QTest::addColumn<QStringList>("shownY");
        // Thousandths shown with one decimal: 1234 becomes 1.2. The last value, 35000, needs two
        // unsigned bytes, since a signed pair ends at 32767.
        const Ints pulseX = {500, 1000, 1234, 2000, 2500, 3000, 4000, 5000, 6000, 8000, 10000, 35000};
        const QStringList pulseXText = {"0.5", "1.0", "1.2", "2.0", "2.5", "3.0", "4.0", "5.0", "6.0", "8.0", "10.0", "35.0"};
        // Raw + 178 over the whole signed byte: -128 shows as 50 and 127 as 305. Typing stops at
        // 200, so 305 proves that a refill doesn't apply the typing limits.
        QTest::newRow("ratio: +178, 127 shows 305") << 1
            << pulseX << Ints {-128, -78, -28, 0, 22, 127, -100, -50, -60, -70, -80, -90}
            << pulseXText << QStringList {"50", "100", "150", "178", "200", "305", "78", "128", "118", "108", "98", "88"};
        // A signed byte in tenths, shown to its ends: 127 is 12.7 and -128 is -12.8, both beyond
        // what typing or dragging can reach.
        QTest::newRow("pulse: tenths, signed") << 2
            << pulseX << Ints {-30, -10, 0, 13, 50, 127, -128, 5, 1, -1, 20, 30}
            << pulseXText << QStringList {"-3.0", "-1.0", "0.0", "1.3", "5.0", "12.7", "-12.8", "0.5", "0.1", "-0.1", "2.0", "3.0"};
        // Corrections are unsigned here: 255 shows as 255 - 100 = 155, where a signed reading
        // would give -101. The breakpoint 123 loses its last digit on display and shows as 1.2.
        QTest::newRow("pressure: hundredths of a bar, -100") << 3
            << Ints {50, 60, 70, 80, 90, 100, 110, 123, 130, 140, 150, 250}
            << Ints {100, 150, 70, 0, 255, 101, 99, 120, 80, 100, 100, 100}
            << QStringList {"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "2.5"}
            << QStringList {"0", "50", "-30", "-100", "155", "1", "-1", "20", "-20", "0", "0", "0"};
        // The two arrays of this curve differ in sign: breakpoints are signed bytes from -128 to
        // 127, while the correction 255 is unsigned and shows as 155.
        QTest::newRow("gas temperature: signed degrees") << 4
            << Ints {-128, -30, -20, -10, 0, 10, 20, 30, 40, 60, 80, 127}
            << Ints {100, 70, 130, 0, 255, 100, 100, 100, 100, 100, 100, 100}
            << QStringList {"-128", "-30", "-20", "-10", "0", "10", "20", "30", "40", "60", "80", "127"}
            << QStringList {"0", "-30", "30", "-100", "155", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("coolant: signed degrees") << 5
            << Ints {-40, -20, 0, 10, 20, 30, 40, 50, 60, 70, 80, 100}
            << Ints {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 100}
            << QStringList {"-40", "-20", "0", "10", "20", "30", "40", "50", "60", "70", "80", "100"}
            << QStringList {"50", "40", "30", "20", "10", "0", "-10", "-20", "-30", "-40", "-50", "0"};
        // Thousandths with two decimals: 1234 shows as 1.23. 65000 shows as 65.00, so these two
        // bytes are read as unsigned.
        QTest::newRow("rail: volts, two decimals") << 6
            << Ints {0, 400, 800, 1234, 1600, 2000, 2400, 2800, 3200, 3600, 4000, 65000}
            << Ints {-128, -78, -28, 0, 22, 127, -78, -78, -78, -78, -78, -78}
            << QStringList {"0.00", "0.40", "0.80", "1.23", "1.60", "2.00", "2.40", "2.80", "3.20", "3.60", "4.00", "65.00"}
            << QStringList {"50", "100", "150", "178", "200", "305", "100", "100", "100", "100", "100", "100"};
        // clang-format on
    }
    void refill()
    {
        QFETCH(int, curve);
        QFETCH(Ints, rawX);
        QFETCH(Ints, rawY);
        QFETCH(QStringList, shownX);
        QFETCH(QStringList, shownY);
        setArray(kCurves[curve].xVar, kCurves[curve].xBytes, rawX);
        setArray(kCurves[curve].yVar, 1, rawY);
        // A work point away from the breakpoints read: they are shown as
        // the ECU holds them all the same.
        setVar(QStringLiteral("Gas_Press_Set_C"), 150);

        // The direct call stands for the refill that follows a read of the ECU, so no timer or
        // link traffic is involved.
        A::updateCrecTables(*w());

        QCOMPARE(row(curve, 0), shownX);
        QCOMPARE(row(curve, 1), shownY);
        const QList<QPointF> points = A::chart(*w(), curve)->points();
        QCOMPARE(points.size(), 12);
        const QMap<int, QTblWidget::ColumnRange> ranges = table(curve)->columnRanges();
        for (int i = 0; i < 12; ++i) {
            // Chart points are built from the shown, rounded numbers and not from the raw ones: a
            // raw 1234 gives a point at 1.2, not at 1.234. The cursor's column value below follows
            // the same rule.
            QCOMPARE(points.at(i), QPointF(shownX.at(i).toDouble(), shownY.at(i).toDouble()));
            QCOMPARE(ranges.value(i).value, shownX.at(i).toDouble());
        }
        COMPARE_WRITES(queuedWrites(*ccp()), {});
        // A refill must work from the mirror alone, so it may not ask the ECU for data either.
        QVERIFY(queuedReads(*ccp()).isEmpty());
    }

    // The pairs show the ECU's switches; the rail pair always shows on.
    void refillSwitches_data()
    {
        // clang-format off
        QTest::addColumn<int>("curve");
        QTest::addColumn<QString>("var");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("on");
        // Indexed by curve number like the other arrays, with an unused first entry. The rail
        // curve has no switch variable and gets its own row below.
        const char *vars[] = {"",
                              "Inj_Time_RatioCorrect_EN_C",
                              "Inj_Time_Correct_EN_C",
                              "GasDiff_Correct_En_C",
                              "Gas_Temp_Correct_EN_C",
                              "Coolant_Temp_Correct_EN_C"};
        for (int n = 1; n <= 5; ++n) {
            // The 7 shows that a switch counts as on for a value other than 0, not just for 1.
            for (int value : {0, 1, 7}) {
                QTest::addRow("curve %d, %d", n, value) << n << vars[n] << value << (value != 0);
            }
        }
        // The empty variable name makes the test skip setVar, so the pair has to come up as on
        // without a value to follow.
        QTest::newRow("rail") << 6 << QString() << 0 << true;
        // clang-format on
    }
    void refillSwitches()
    {
        QFETCH(int, curve);
        QFETCH(QString, var);
        QFETCH(int, value);
        QFETCH(bool, on);
        if (!var.isEmpty())
            setVar(var, value);
        // Both buttons the other way round first.
        const char *names[7][2] = {{},
                                   {"m_SpeedCrecClose_Btn", "m_SpeedCrecManul_Btn"},
                                   {"m_PulseCrecClose_Btn", "m_PulseCrecManul_Btn"},
                                   {"m_PressureCrecClose_Btn", "m_PressureCrecManul_Btn"},
                                   {"m_TempCrecClose_Btn", "m_TempCrecManul_Btn"},
                                   {"m_Coolant_TempCrecClose_Btn", "m_Coolant_TempCrecManul_Btn"},
                                   {"railPressCloseBtn", "railPressManulBtn"}};
        // The pair is first put in the state opposite to the expected one, so the checks can't
        // pass merely because the buttons already stood right. setChecked() doesn't emit
        // clicked(), unlike the click() used in switches().
        auto *off = w()->findChild<QRadioButton *>(names[curve][0]);
        auto *onButton = w()->findChild<QRadioButton *>(names[curve][1]);
        (on ? off : onButton)->setChecked(true);
        A::updateCrecTables(*w());
        QCOMPARE(onButton->isChecked(), on);
        QCOMPARE(off->isChecked(), !on);
        // Covers both the preparing setChecked() and the refill: changing the buttons from code
        // must not write the switch back to the ECU.
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // A typed cell. A correction value (row 1) is read as a decimal
    // number, rounded, kept in the curve's range, written and shown as
    // written; a breakpoint (row 0) is also kept between its neighbours.
    // Anything refused writes nothing and shows its old value again.
    void typedCell_data()
    {
        // clang-format off
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("raw");
        // The limit acts on the shown value before the conversion: 250 becomes 200, then 200 - 178
        // = 22 is written.
        QTest::newRow("ratio above the range") << 1 << 1 << 4 << "250" << "200" << 22;
        // 10 is raised to 50, and 50 - 178 = -128 is the lowest value a signed byte can hold.
        QTest::newRow("ratio below the range") << 1 << 1 << 4 << "10" << "50" << -128;
        // 120.5 rounds up to 121, raw -57. Dragging drops the fraction instead, see drag_data.
        QTest::newRow("ratio with decimals rounds") << 1 << 1 << 0 << "120.5" << "121" << -57;
        QTest::newRow("ratio rounds down") << 1 << 1 << 0 << "120.4" << "120" << -58;
        QTest::newRow("ratio with blanks") << 1 << 1 << 11 << " 99 " << "99" << -79;
        QTest::newRow("ratio exponent") << 1 << 1 << 3 << "1.5e2" << "150" << -28;
        QTest::newRow("ratio letters") << 1 << 1 << 4 << "abc" << "100" << NoWrite;
        QTest::newRow("ratio empty") << 1 << 1 << 4 << "" << "100" << NoWrite;
        QTest::newRow("ratio inf") << 1 << 1 << 4 << "inf" << "100" << NoWrite;
        QTest::newRow("ratio nan") << 1 << 1 << 4 << "nan" << "100" << NoWrite;
        // Numbers are read with a decimal point whatever the system locale, so a comma makes the
        // text invalid instead of cutting it to 120.
        QTest::newRow("ratio decimal comma") << 1 << 1 << 4 << "120,5" << "100" << NoWrite;
        // Typed pulse corrections end at 0.0, whereas a dragged point may go down to -3.0. The
        // base value in this column is 0.2, so the limited value differs from the old one and is
        // written.
        QTest::newRow("pulse negative") << 2 << 1 << 2 << "-1" << "0.0" << 0;
        QTest::newRow("pulse below the chart") << 2 << 1 << 2 << "-4" << "0.0" << 0;
        QTest::newRow("pulse at the bottom") << 2 << 1 << 2 << "0" << "0.0" << 0;
        QTest::newRow("pulse above the chart") << 2 << 1 << 2 << "7" << "5.0" << 50;
        // Rounding happens at the tenth that the element can hold: 1.25 is 12.5 tenths, which goes
        // up to 13 and shows as 1.3.
        QTest::newRow("pulse rounds half up") << 2 << 1 << 2 << "1.25" << "1.3" << 13;
        QTest::newRow("pulse rounds down") << 2 << 1 << 2 << "1.24" << "1.2" << 12;
        QTest::newRow("pulse negative half") << 2 << 1 << 2 << "-0.25" << "0.0" << 0;
        QTest::newRow("pulse letters") << 2 << 1 << 5 << "x1" << "0.5" << NoWrite;
        // The pressure corrections run from -30 to 50: 60 becomes 50, raw 150, and in the next row
        // -35 becomes -30, raw 70.
        QTest::newRow("pressure above") << 3 << 1 << 7 << "60" << "50" << 150;
        QTest::newRow("pressure below") << 3 << 1 << 7 << "-35" << "-30" << 70;
        QTest::newRow("pressure half") << 3 << 1 << 7 << "12.5" << "13" << 113;
        // The gas temperature corrections have limits of their own, -50 to 30: -60 ends at raw 50,
        // and 30.5 in the next row at raw 130.
        QTest::newRow("gas temperature below") << 4 << 1 << 0 << "-60" << "-50" << 50;
        QTest::newRow("gas temperature above") << 4 << 1 << 0 << "30.5" << "30" << 130;
        QTest::newRow("coolant") << 5 << 1 << 9 << "5" << "5" << 105;
        // A half rounds toward the larger number for negative values too: -10.5 gives -10, raw 90,
        // and not -11.
        QTest::newRow("coolant negative half") << 5 << 1 << 9 << "-10.5" << "-10" << 90;
        QTest::newRow("rail rounds to the top") << 6 << 1 << 1 << "199.5" << "200" << 22;
        QTest::newRow("rail") << 6 << 1 << 1 << "120" << "120" << -58;
        // The typed text equals the text in the cell. A table item given the data it already has
        // reports no change, so the edit isn't processed at all.
        QTest::newRow("rail retyped as it was") << 6 << 1 << 1 << "100" << "100" << NoWrite;
        QTest::newRow("rail letters") << 6 << 1 << 1 << "hundred" << "100" << NoWrite;
        // The left neighbour is 1.0 and 0.95 lies below it. The entry is refused rather than moved
        // to the neighbour's value, and the old 1.1 returns.
        QTest::newRow("breakpoint: pressure below its left neighbour") << 3 << 0 << 6 << "0.95" << "1.1" << NoWrite;
        QTest::newRow("breakpoint: pressure above its right neighbour") << 3 << 0 << 4 << "1.05" << "0.9" << NoWrite;
        QTest::newRow("breakpoint: pressure last below its left neighbour") << 3 << 0 << 11 << "1.45" << "1.6" << NoWrite;
        // 0.95 fits between 0.8 and 1.0. A typed breakpoint keeps the precision that was written
        // and shows as 0.95, although a refill would show this curve with one decimal.
        QTest::newRow("breakpoint: pressure between") << 3 << 0 << 4 << "0.95" << "0.95" << 95;
        // Equality with a neighbour is allowed on both sides, so two breakpoints may coincide. The
        // next row does the same on the right and shows 1.0 as "1", without trailing zeros.
        QTest::newRow("breakpoint: pressure equal to the left") << 3 << 0 << 4 << "0.8" << "0.8" << 80;
        QTest::newRow("breakpoint: pressure equal to the right") << 3 << 0 << 4 << "1.0" << "1" << 100;
        // The last column has no right neighbour, so only the curve's range bounds it from above:
        // 3 becomes 2.1, raw 210.
        QTest::newRow("breakpoint: pressure last above the range") << 3 << 0 << 11 << "3" << "2.1" << 210;
        // The range limit is applied before the neighbours are compared. Here the limited value
        // lands above the right neighbour, 0.6, so the entry is refused and 0.5 stays.
        QTest::newRow("breakpoint: pressure first kept above its right neighbour") << 3 << 0 << 0 << "0.1" << "0.5" << NoWrite;
        QTest::newRow("breakpoint: pressure rounds half up") << 3 << 0 << 4 << "0.905" << "0.91" << 91;
        QTest::newRow("breakpoint: pressure letters") << 3 << 0 << 4 << "one" << "0.9" << NoWrite;
        QTest::newRow("breakpoint: ratio two bytes") << 1 << 0 << 5 << "3.5" << "3.5" << 3500;
        // Two-byte breakpoints are kept to a thousandth: 3.2345 is 3234.5 thousandths and rounds
        // up to 3235.
        QTest::newRow("breakpoint: ratio exact to the microsecond") << 1 << 0 << 5 << "3.2345" << "3.235" << 3235;
        QTest::newRow("breakpoint: ratio first at the low end") << 1 << 0 << 0 << "0" << "0" << 0;
        QTest::newRow("breakpoint: ratio last beyond the range") << 1 << 0 << 11 << "40" << "35" << 35000;
        QTest::newRow("breakpoint: pulse two decimals") << 2 << 0 << 1 << "1.01" << "1.01" << 1010;
        // 2.01 has no exact binary form and its product with 1000 can fall just below 2010.
        // Cutting off the fraction would then write 2009, so the conversion has to round.
        QTest::newRow("breakpoint: pulse 2.01 is 2010") << 2 << 0 << 3 << "2.01" << "2.01" << 2010;
        QTest::newRow("breakpoint: gas temperature rounds") << 4 << 0 << 2 << "-10.6" << "-11" << -11;
        QTest::newRow("breakpoint: gas temperature below the range") << 4 << 0 << 0 << "-70" << "-50" << -50;
        // The element already holds 100, yet a write is expected: the typed 120 is a change of the
        // cell, and an accepted change is written even when the limit leads back to the old value.
        QTest::newRow("breakpoint: coolant last above the range") << 5 << 0 << 11 << "120" << "100" << 100;
        QTest::newRow("breakpoint: coolant refused") << 5 << 0 << 5 << "50" << "10" << NoWrite;
        QTest::newRow("breakpoint: rail millivolts") << 6 << 0 << 4 << "1.605" << "1.605" << 1605;
        // As with the coolant curve above, 9 is limited to 5 and written as 5000, although the
        // base curve already ends at 5000.
        QTest::newRow("breakpoint: rail last above the range") << 6 << 0 << 11 << "9" << "5" << 5000;
        QTest::newRow("breakpoint: rail refused") << 6 << 0 << 4 << "0.5" << "1.60" << NoWrite;
        // clang-format on
    }
    void typedCell()
    {
        QFETCH(int, curve);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, raw);
        refillBase();
        // Points and cursor columns are recorded before the edit, so that everything but the
        // edited column can be checked as unchanged.
        const QList<QPointF> before = A::chart(*w(), curve)->points();
        const QMap<int, QTblWidget::ColumnRange> ranges = table(curve)->columnRanges();

        // The edit is handled while setText() runs, so the results can be checked right after it
        // without waiting.
        type(curve, row, column, typed);

        QCOMPARE(cell(curve, row, column), shown);
        QList<QPointF> expected = before;
        const CurveNames &c = kCurves[curve];
        // A refused entry leaves the expected points untouched, so the comparison below also
        // proves that the chart didn't move.
        if (raw == NoWrite) {
            COMPARE_WRITES(queuedWrites(*ccp()), {});
        } else if (row == 1) {
            COMPARE_WRITES(queuedWrites(*ccp()), {yWrite(curve, column, raw)});
            QCOMPARE(element(c.yVar, column, 1), raw);
            // Only the edited coordinate changes. The other one is taken from its cell, since the
            // chart holds the shown numbers.
            expected[column] = QPointF(cell(curve, 0, column).toDouble(), shown.toDouble());
        } else {
            COMPARE_WRITES(queuedWrites(*ccp()), {xWrite(curve, column, raw)});
            QCOMPARE(element(c.xVar, column, c.xBytes), raw);
            expected[column] = QPointF(shown.toDouble(), cell(curve, 1, column).toDouble());
        }
        QCOMPARE(A::chart(*w(), curve)->points(), expected);
        // The live cursor keeps the columns of the last refill.
        const QMap<int, QTblWidget::ColumnRange> after = table(curve)->columnRanges();
        for (int i = 0; i < 12; ++i)
            QCOMPARE(after.value(i).value, ranges.value(i).value);
        // Activating the cell now moves on and writes nothing more.
        CcpTestAccess::clearQueue(*ccp());
        // Typing with the keyboard is followed by an activation in normal use. The edit has been
        // written by then, so a second entry here would mean that one typed value reaches the ECU
        // twice.
        activate(curve, row, column);
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // A dragged or key-moved point: the cells show what is written, y
    // element first, then x.
    void drag_data()
    {
        // clang-format off
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("idx");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("shownY");
        QTest::addColumn<QString>("shownX");
        QTest::addColumn<int>("rawY");
        QTest::addColumn<int>("rawX");
        // A dragged correction loses its fraction: 120.7 becomes 120, raw 120 - 178 = -58. The
        // same number typed would round to 121.
        QTest::newRow("ratio, whole part") << 1 << 2 << QPointF(1.2, 120.7) << "120" << "1.2" << -58 << 1200;
        QTest::newRow("ratio above the chart") << 1 << 2 << QPointF(1.6, 250) << "200" << "1.6" << 22 << 1600;
        QTest::newRow("ratio below the chart") << 1 << 0 << QPointF(0.5, 49.9) << "50" << "0.5" << -128 << 500;
        // Dragging may go below zero on the pulse curve: -1.0 is stored as -10 tenths, although
        // typing -1 ends at 0.0.
        QTest::newRow("pulse -1.0 writes -10") << 2 << 3 << QPointF(2.0, -1.0) << "-1.0" << "2.0" << -10 << 2000;
        QTest::newRow("pulse 1.3 writes 13") << 2 << 3 << QPointF(1.3, 1.3) << "1.3" << "1.3" << 13 << 1300;
        // Both coordinates are limited on their own: y from 6.0 to 5.0, x from 0.2 to 0.5. The row
        // below meets the opposite ends, -3.0 and 30.0.
        QTest::newRow("pulse kept in the chart") << 2 << 0 << QPointF(0.2, 6.0) << "5.0" << "0.5" << 50 << 500;
        QTest::newRow("pulse breakpoint kept") << 2 << 11 << QPointF(31.0, -3.5) << "-3.0" << "30.0" << -30 << 30000;
        QTest::newRow("pressure") << 3 << 5 << QPointF(1.3, -35.4) << "-30" << "1.3" << 70 << 130;
        QTest::newRow("pressure whole part") << 3 << 5 << QPointF(1.0, 12.9) << "12" << "1.0" << 112 << 100;
        // Fractions are cut toward zero for negative numbers as well: -12.9 gives -12, raw 88, and
        // -20.7 gives -20. Rounding down would give -13 and -21.
        QTest::newRow("gas temperature toward zero") << 4 << 1 << QPointF(-20.7, -12.9) << "-12" << "-20" << 88 << -20;
        QTest::newRow("coolant above") << 5 << 1 << QPointF(15.5, 40) << "30" << "15" << 130 << 15;
        // x is limited to 5 V and y to 200, and the cell shows two decimals as after a refill, not
        // the short form of a typed breakpoint.
        QTest::newRow("rail kept to 5 V") << 6 << 11 << QPointF(5.5, 210) << "200" << "5.00" << 22 << 5000;
        QTest::newRow("rail") << 6 << 4 << QPointF(1.7, 99.9) << "99" << "1.70" << -79 << 1700;
        // clang-format on
    }
    void drag()
    {
        QFETCH(int, curve);
        QFETCH(int, idx);
        QFETCH(QPointF, point);
        QFETCH(QString, shownY);
        QFETCH(QString, shownX);
        QFETCH(int, rawY);
        QFETCH(int, rawX);
        refillBase();

        // Emitting the signal directly hands the window a point that no chart has limited, so the
        // limits tested here are those of the receiving side.
        emit A::chart(*w(), curve)->apply_1(idx, point);

        QCOMPARE(cell(curve, 1, idx), shownY);
        QCOMPARE(cell(curve, 0, idx), shownX);
        // The comparison is of two ordered lists, so swapping the x and y writes would fail even
        // with the right values.
        COMPARE_WRITES(queuedWrites(*ccp()),
                       (QList<MemoryWrite> {yWrite(curve, idx, rawY), xWrite(curve, idx, rawX)}));
    }

    // The shared breakpoints of the ratio and pulse curves change in the
    // ECU; the other table shows them after the next refill.
    void sharedBreakpoints()
    {
        refillBase();
        emit A::chart(*w(), 1)->apply_1(4, QPointF(2.7, 100));
        // The write is checked in the shared array first. Table 2 still shows 2.5 at this moment,
        // because the drag updates only the table of its own curve.
        QCOMPARE(element(QStringLiteral("Inj_Time_Gain_x"), 4, 2), 2700);
        QCOMPARE(cell(2, 0, 4), QStringLiteral("2.5"));
        A::updateCrecTables(*w());
        QCOMPARE(cell(2, 0, 4), QStringLiteral("2.7"));
    }

    // After an activation the next cell is current: along the row, from
    // the end of row 0 to the start of row 1, and none after row 1.
    void cursorMovesOn_data()
    {
        // clang-format off
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        QTest::newRow("along row 0") << 0 << 3 << 0 << 4;
        QTest::newRow("end of row 0") << 0 << 11 << 1 << 0;
        QTest::newRow("along row 1") << 1 << 10 << 1 << 11;
        // Row and column -1 are what the table reports when there is no current cell.
        QTest::newRow("end of row 1") << 1 << 11 << -1 << -1;
        // clang-format on
    }
    void cursorMovesOn()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, nextRow);
        QFETCH(int, nextColumn);
        refillBase();
        for (int n = 1; n <= 6; ++n) {
            // The starting cell is made current first, so that a handler which does nothing would
            // leave it there and fail the check.
            table(n)->setCurrentCell(row, column);
            activate(n, row, column);
            QCOMPARE(table(n)->currentRow(), nextRow);
            QCOMPARE(table(n)->currentColumn(), nextColumn);
        }
        // Activating cells that show what the ECU holds writes nothing.
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // The item view's own gestures: typing and Return commits the edit,
    // which is written once; Return again moves on. A typed edit left by
    // clicking another cell is written as well.
    void keyboardEdit()
    {
        refillBase();
        // The table has to be on the visible tab page, since a widget on a hidden page can't take
        // the keyboard focus that the key events below depend on.
        ui()->MainTab->setCurrentIndex(2);
        ui()->tabWidget_2->setCurrentIndex(0);
        w()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QTblWidget *t = table(1);
        t->setFocus();
        t->setCurrentCell(1, 2);
        // F2 opens the cell's editor, which then takes the focus. That is why the editor is found
        // through the focus widget and checked to be something other than the table.
        QTest::keyClick(t, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != t);
        // Selects the old text, so that the typed digits replace it instead of being added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "150");
        QTest::keyClick(editor, Qt::Key_Return);
        // The commit may need a turn of the event loop, so the cell is polled instead of read
        // once. The single write is then 150 - 178 = -28.
        QTRY_COMPARE(cell(1, 1, 2), QStringLiteral("150"));
        COMPARE_WRITES(queuedWrites(*ccp()), {yWrite(1, 2, -28)});
        CcpTestAccess::clearQueue(*ccp());
        // The next Return must reach the table and not a closing editor, so the test waits until
        // the focus is back.
        QTRY_VERIFY(QApplication::focusWidget() == t);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->currentColumn(), 3);
        COMPARE_WRITES(queuedWrites(*ccp()), {});

        QTest::keyClick(t, Qt::Key_F2);
        editor = QApplication::focusWidget();
        QVERIFY(editor && editor != t);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "60");
        // Clicking a cell in the other row takes the focus from the open editor, which commits its
        // text without a Return. The value 60 is written as 60 - 178 = -118.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualItemRect(t->item(0, 8)).center());
        QTRY_COMPARE(cell(1, 1, 3), QStringLiteral("60"));
        COMPARE_WRITES(queuedWrites(*ccp()), {yWrite(1, 3, -118)});
        // Puts the window back to hidden and on its first tab, as the following tests share it.
        w()->hide();
        ui()->MainTab->setCurrentIndex(0);
    }

    // Off writes 0, on writes 1 to the correction's switch; the rail pair
    // writes nothing.
    void switches_data()
    {
        // clang-format off
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("var");
        QTest::addColumn<int>("value");
        QTest::newRow("ratio off") << "m_SpeedCrecClose_Btn" << "Inj_Time_RatioCorrect_EN_C" << 0;
        QTest::newRow("ratio on") << "m_SpeedCrecManul_Btn" << "Inj_Time_RatioCorrect_EN_C" << 1;
        QTest::newRow("pulse off") << "m_PulseCrecClose_Btn" << "Inj_Time_Correct_EN_C" << 0;
        QTest::newRow("pulse on") << "m_PulseCrecManul_Btn" << "Inj_Time_Correct_EN_C" << 1;
        QTest::newRow("pressure off") << "m_PressureCrecClose_Btn" << "GasDiff_Correct_En_C" << 0;
        QTest::newRow("pressure on") << "m_PressureCrecManul_Btn" << "GasDiff_Correct_En_C" << 1;
        QTest::newRow("gas temperature off") << "m_TempCrecClose_Btn" << "Gas_Temp_Correct_EN_C" << 0;
        QTest::newRow("gas temperature on") << "m_TempCrecManul_Btn" << "Gas_Temp_Correct_EN_C" << 1;
        QTest::newRow("coolant off") << "m_Coolant_TempCrecClose_Btn" << "Coolant_Temp_Correct_EN_C" << 0;
        QTest::newRow("coolant on") << "m_Coolant_TempCrecManul_Btn" << "Coolant_Temp_Correct_EN_C" << 1;
        // An empty name means that the click may queue nothing at all. The value column is unused
        // for this row and the next.
        QTest::newRow("rail off") << "railPressCloseBtn" << QString() << 0;
        QTest::newRow("rail on") << "railPressManulBtn" << QString() << 0;
        // clang-format on
    }
    void switches()
    {
        QFETCH(QString, button);
        QFETCH(QString, var);
        QFETCH(int, value);
        auto *b = w()->findChild<QRadioButton *>(button);
        QVERIFY(b);
        // The switch starts at the opposite value, so the click has to bring about a real change
        // in the mirror.
        if (!var.isEmpty())
            setVar(var, 1 - value);
        // click() takes the user's path and emits clicked(), also for a button that is already
        // checked.
        b->click();
        COMPARE_WRITES(queuedWrites(*ccp()),
                       var.isEmpty() ? QList<MemoryWrite>()
                                     : QList<MemoryWrite> {varWrite(*ccp(), var, value)});
    }

    // The factory curve: both arrays from the built-in set, then the rows
    // and the chart from the mirror; the live cursor and the pair stay.
    void factoryCurve_data()
    {
        // clang-format off
        QTest::addColumn<int>("curve");
        QTest::addColumn<QString>("button");
        QTest::newRow("ratio") << 1 << "m_SpeedCrecRst_Btn";
        QTest::newRow("pulse") << 2 << "m_PulseCrecRst_Btn";
        QTest::newRow("gas temperature") << 4 << "m_TempCrecRst_Btn";
        QTest::newRow("coolant") << 5 << "m_TempCrecRst_Btn_2";
        QTest::newRow("rail") << 6 << "railPressBtn";
        // clang-format on
    }
    void factoryCurve()
    {
        QFETCH(int, curve);
        QFETCH(QString, button);
        refillBase();
        const QMap<int, QTblWidget::ColumnRange> ranges = table(curve)->columnRanges();
        // A second link object holds the expected factory values, so they can be loaded without
        // touching the mirror under test. The pointer owns it and deletes it at the end of the
        // row.
        std::unique_ptr<CCPAgreement> factory(CcpTestAccess::newIdleLink());
        // Fuel type and hardware family choose the parameter set. Both come from the window's own
        // mirror, so the expected set is picked for the same ECU as the one the button loads. The
        // division drops the last two digits of the version.
        const int fuel = ccp()->getVarValue(QStringLiteral("Eng_Fuel_Type_C"));
        const int family = ccp()->getVarValue(QStringLiteral("HardwareVer")) / 100;
        QVERIFY(factory->loadParamSet(CCPAgreement::factorySetPathForVariable(fuel, family)));

        w()->findChild<QPushButton *>(button)->click();

        const CurveNames &c = kCurves[curve];
        // Guards against an empty proof: were the factory curve equal to the base curve, the
        // comparisons would pass even if the button did nothing.
        bool differs = false;
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(element(c.xVar, i, c.xBytes),
                     factory->getVarValue(c.xVar, i * c.xBytes, quint8(c.xBytes)));
            QCOMPARE(element(c.yVar, i, 1), factory->getVarValue(c.yVar, i, 1));
            differs = differs || element(c.xVar, i, c.xBytes) != kBaseX[curve].at(i)
                || element(c.yVar, i, 1) != kBaseY[curve].at(i);
        }
        QVERIFY2(differs, "the factory curve is the test's own base curve");
        // The table shows the mirror as a refill would, the cursor keeps
        // its columns.
        const QStringList x = row(curve, 0);
        const QStringList y = row(curve, 1);
        const QMap<int, QTblWidget::ColumnRange> after = table(curve)->columnRanges();
        for (int i = 0; i < 12; ++i)
            QCOMPARE(after.value(i).value, ranges.value(i).value);
        A::updateCrecTables(*w());
        QCOMPARE(row(curve, 0), x);
        QCOMPARE(row(curve, 1), y);
        // The writes went through the mirror into the queue.
        QVERIFY(!queuedWrites(*ccp()).isEmpty());
        // Unlike the pressure button, these buttons must not schedule a reload of the advanced
        // parameters.
        QVERIFY(!A::timer(*w(), "m_loadParamTimer")->isActive());
    }

    // The pressure curve's factory button also restores the work point:
    // when the box moves to it, the breakpoints around it and the set
    // point are written, and the advanced parameters are reloaded soon.
    void factoryPressureCurve_data()
    {
        // clang-format off
        QTest::addColumn<bool>("moves");
        QTest::newRow("box moves") << true;
        QTest::newRow("box stays") << false;
        // clang-format on
    }
    void factoryPressureCurve()
    {
        QFETCH(bool, moves);
        refillBase();
        std::unique_ptr<CCPAgreement> factory(CcpTestAccess::newIdleLink());
        const int fuel = ccp()->getVarValue(QStringLiteral("Eng_Fuel_Type_C"));
        const int family = ccp()->getVarValue(QStringLiteral("HardwareVer")) / 100;
        QVERIFY(factory->loadParamSet(CCPAgreement::factorySetPathForVariable(fuel, family)));
        const int factoryPoint = factory->getVarValue(QStringLiteral("Gas_Press_Set_C"));
        // The box accepts 0.8 to 2.1 bar. A factory point outside that would be limited by the
        // box, and the comparison with its value below could not hold.
        QVERIFY(factoryPoint >= 80 && factoryPoint <= 210);
        // For the moving case a start is chosen that differs from the factory point: 180 normally,
        // or 150 when the factory point is itself 180. With equal values the box would report no
        // change.
        const int before = !moves ? factoryPoint : factoryPoint != 180 ? 180 : 150;
        // Showing a point from the program writes nothing, so the queue still holds only what the
        // click adds.
        A::showWorkPoint(*w(), before / 100.0);

        ui()->m_PressureRstClose_Btn->click();

        QCOMPARE(ui()->m_PressureWork_Spin->value(), factoryPoint / 100.0);
        QCOMPARE(ccp()->getVarValue(QStringLiteral("Gas_Press_Set_C")), factoryPoint);
        QVERIFY(A::timer(*w(), "m_loadParamTimer")->isActive());
        // The timer was started by the click. It is stopped here so that the reload can't run
        // during a later test.
        A::timer(*w(), "m_loadParamTimer")->stop();
        const QList<MemoryWrite> writes = queuedWrites(*ccp());
        const MemoryWrite setPoint = varWrite(*ccp(), "Gas_Press_Set_C", factoryPoint);
        QList<MemoryWrite> axis;
        // Column 7 holds the work point itself, with seven steps of 0.1 bar below and four above.
        // The formula matches the window's axis only for a factory point on a whole tenth of a
        // bar, since the window rounds the axis centre to tenths.
        for (int i = 0; i < 12; ++i)
            axis << varWrite(*ccp(), "Press_Gain_x", factoryPoint - 70 + 10 * i, i, 1);
        if (moves) {
            // The last writes: the breakpoints around the work point, then
            // the set point.
            QVERIFY(writes.size() >= 13);
            // The factory set's own writes come first and vary with the set, so just the tail is
            // compared: twelve breakpoints and the set point, 13 in total.
            COMPARE_WRITES(writes.mid(writes.size() - 13), axis + QList<MemoryWrite> {setPoint});
            for (int i = 0; i < 12; ++i)
                QCOMPARE(cell(3, 0, i),
                         QString::number((factoryPoint - 70 + 10 * i) / 100.0, 'f', 1));
        } else {
            // Only the factory set's own writes: the set point once.
            QCOMPARE(writes.count(setPoint), 1);
        }
        // Moving the work point rebuilds the breakpoints only, so the corrections must still be
        // those of the factory set.
        QCOMPARE(element(QStringLiteral("Press_Gain_Values"), 0, 1),
                 factory->getVarValue(QStringLiteral("Press_Gain_Values"), 0, 1));
    }

    // The user's work point: the breakpoints around it in table, chart and
    // ECU, and the set point in hundredths of a bar, rounded.
    void workPoint_data()
    {
        // clang-format off
        QTest::addColumn<double>("bar");
        QTest::addColumn<Ints>("axis");
        QTest::addColumn<int>("setPoint");
        QTest::newRow("1.2") << 1.2 << Ints {50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160} << 120;
        QTest::newRow("lowest") << 0.8 << Ints {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120} << 80;
        // The top breakpoint is 210 + 40 = 250, which still fits an unsigned byte. At the lowest
        // work point the first one is 80 - 70 = 10, so the axis stays positive over the whole
        // range of the box.
        QTest::newRow("highest") << 2.1 << Ints {140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250} << 210;
        // The set point keeps the hundredths, 113, while the axis is centred on the nearest tenth:
        // 110 - 70 = 40. The product 1.13 * 100 falls just below 113 in binary, so truncating
        // would store 112.
        QTest::newRow("1.13 rounds, not truncates") << 1.13 << Ints {40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150} << 113;
        // Here the nearest tenth lies above: the axis is centred on 130 and starts at 60, while
        // the set point stays 129.
        QTest::newRow("1.29") << 1.29 << Ints {60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170} << 129;
        // clang-format on
    }
    void workPoint()
    {
        QFETCH(double, bar);
        QFETCH(Ints, axis);
        QFETCH(int, setPoint);
        refillBase();
        // A spin box reports a change only when its value differs from the old one. 1.5 is used by
        // no data row, so setValue() below always causes one.
        A::showWorkPoint(*w(), 1.5);
        const QStringList y = row(3, 1);
        CcpTestAccess::clearQueue(*ccp());

        ui()->m_PressureWork_Spin->setValue(bar);

        QList<MemoryWrite> expected;
        QStringList x;
        // Builds the writes in the order they must be queued, breakpoints from left to right and
        // then the set point, along with the texts expected in the table.
        for (int i = 0; i < 12; ++i) {
            expected << varWrite(*ccp(), "Press_Gain_x", axis.at(i), i, 1);
            x << QString::number(axis.at(i) / 100.0, 'f', 1);
        }
        expected << varWrite(*ccp(), "Gas_Press_Set_C", setPoint);
        COMPARE_WRITES(queuedWrites(*ccp()), expected);
        QCOMPARE(row(3, 0), x);
        // The corrections belong to the columns, not to pressures, so they keep their places when
        // the breakpoints under them move.
        QCOMPARE(row(3, 1), y);
        const QList<QPointF> points = A::chart(*w(), 3)->points();
        QCOMPARE(points.size(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(points.at(i), QPointF(x.at(i).toDouble(), y.at(i).toDouble()));
    }

    // A work point the program shows rebuilds the axis shown and writes
    // nothing; a refill keeps the ECU's own breakpoints on show.
    void workPointByTheProgram()
    {
        refillBase();
        // The helper returns true when the box moved. The same call repeated below returns false,
        // as the box already stands at 1.8.
        QVERIFY(A::showWorkPoint(*w(), 1.8));
        // Column 7 carries the work point, and column 0 lies 0.7 bar below it at 1.1.
        QCOMPARE(cell(3, 0, 7), QStringLiteral("1.8"));
        QCOMPARE(cell(3, 0, 0), QStringLiteral("1.1"));
        COMPARE_WRITES(queuedWrites(*ccp()), {});
        QVERIFY(!A::showWorkPoint(*w(), 1.8));

        // The ECU's set point lies outside the box's range.
        setArray(QStringLiteral("Press_Gain_x"), 1, kBaseX[3]);
        // 250 is above the box's upper end, so the box can only show 2.1. An axis rebuilt from
        // that would start at 1.4, whereas the row must keep the 0.5 to 1.6 of the mirror.
        setVar(QStringLiteral("Gas_Press_Set_C"), 250);
        A::updateCrecTables(*w());
        QCOMPARE(ui()->m_PressureWork_Spin->value(), 2.1);
        QCOMPARE(row(3, 0),
                 (QStringList {"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1", "1.2", "1.3", "1.4",
                               "1.5", "1.6"}));
        COMPARE_WRITES(queuedWrites(*ccp()), {});
        // The limited value in the box must not find its way back: the mirror keeps 250.
        QCOMPARE(ccp()->getVarValue(QStringLiteral("Gas_Press_Set_C")), 250);
    }

    // The live cursor marks the column whose range holds the live value,
    // with the ranges of the last refill.
    void liveCursor_data()
    {
        // clang-format off
        QTest::addColumn<int>("curve");
        QTest::addColumn<QString>("live");
        QTest::addColumn<int>("column");
        // The live value goes to the nearest breakpoint of the base curve. 1.2 is column 7 itself,
        // and 1.26 in the next row has passed the midpoint 1.25 and belongs to column 8.
        QTest::newRow("pressure on a breakpoint") << 3 << "1.2" << 7;
        QTest::newRow("pressure nearer the upper") << 3 << "1.26" << 8;
        // The outer columns are open to the outside: 0.1 lies far below the first breakpoint, 0.5,
        // and still marks column 0. Likewise 3.0 marks column 11.
        QTest::newRow("pressure below all") << 3 << "0.1" << 0;
        QTest::newRow("pressure above all") << 3 << "3.0" << 11;
        QTest::newRow("ratio") << 1 << "3.4" << 5;
        QTest::newRow("pulse") << 2 << "11.5" << 11;
        QTest::newRow("gas temperature") << 4 << "-33" << 1;
        // The midpoint between 40 and 60 is 50, so 52 belongs to the upper breakpoint in column 9,
        // although the spacing of this curve changes along the row.
        QTest::newRow("coolant") << 5 << "52" << 9;
        QTest::newRow("rail") << 6 << "1.9" << 5;
        // clang-format on
    }
    void liveCursor()
    {
        QFETCH(int, curve);
        QFETCH(QString, live);
        QFETCH(int, column);
        refillBase();
        // Each curve has its own signal on the window, carrying the live value as text. Emitting
        // it directly stands for a measured value coming in.
        switch (curve) {
        case 1:
            emit w()->itemSpeedCrecChange(live);
            break;
        case 2:
            emit w()->itemPulseCrecChange(live);
            break;
        case 3:
            emit w()->itemPressureChange(live);
            break;
        case 4:
            emit w()->itemTempChange(live);
            break;
        case 5:
            emit w()->itemTempChange_2(live);
            break;
        case 6:
            emit w()->itemRailPressureChange(live);
            break;
        }
        QCOMPARE(table(curve)->currentColumnHighlight(), column);
        // The colour is no edit.
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }
};

// Creates the application object that the widgets need and runs the slots in the order they are
// declared.
QTEST_MAIN(TestCurves)
#include "tst_curves.moc"
