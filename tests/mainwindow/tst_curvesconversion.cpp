// The correction curves' arithmetic alone: typed numbers, rounding, raw
// elements kept within what they can hold, dragged coordinates and the
// breakpoints around a work point.

#include "CorrectionCurve.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

// Qt Test runs each test slot once per row of the _data slot with the same name, so a new case is
// one more row there; noSuchCurve() has no table and runs once. Every check calls CorrectionCurve
// directly, and the slots share no state, so they can run alone or in any order.
class TestCurvesConversion : public QObject
{
    Q_OBJECT

private slots:
    void parseNumber_data()
    {
        // Rows that are not numbers carry 0.0 only to fill the column; parseNumber() does not
        // compare it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "120" << true << 120.0;
        QTest::newRow("decimal") << "1.25" << true << 1.25;
        QTest::newRow("negative") << "-0.5" << true << -0.5;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        QTest::newRow("blanks around") << "  7.5 " << true << 7.5;
        QTest::newRow("exponent") << "1e2" << true << 100.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("trailing letters") << "12a" << false << 0.0;
        QTest::newRow("decimal comma") << "1,5" << false << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        // A result that is not finite counts as no number: 1e400 lies beyond the largest double,
        // about 1.8e308, and is refused like "inf" and "nan".
        QTest::newRow("too large") << "1e400" << false << 0.0;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> n = CorrectionCurve::parseNumber(text);
        QCOMPARE(n.has_value(), isNumber);
        // The optional may be read only when it holds a value; QCOMPARE has already left the slot
        // if that differs from the row.
        if (isNumber)
            QCOMPARE(*n, value);
    }

    void roundHalfUp_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("half up") << 2.5 << 3;
        QTest::newRow("below half") << 2.4999 << 2;
        // Ties go towards plus infinity, not away from zero, so 2.5 gives 3 but -2.5 gives -2.
        QTest::newRow("negative half goes up") << -2.5 << -2;
        QTest::newRow("negative") << -2.6 << -3;
        // In binary 1.005 * 100 comes out just under 100.5, yet 101 is wanted. The rounding has to
        // forgive such tiny errors while still taking 2.4999 down to 2.
        QTest::newRow("1.005 x 100") << 1.005 * 100 << 101;
        QTest::newRow("2.675 x 100") << 2.675 * 100 << 268;
        QTest::newRow("2.01 x 1000") << 2.01 * 1000 << 2010;
        QTest::newRow("0.29 x 100") << 0.29 * 100 << 29;
        QTest::newRow("1.13 x 100") << 1.13 * 100 << 113;
        // Converting NaN or a double outside the int range straight to int is undefined in C++, so
        // these rows pin down 0 for NaN and the int limits for the rest.
        QTest::newRow("not a number") << std::nan("") << 0;
        QTest::newRow("huge") << 1e12 << INT_MAX;
        QTest::newRow("huge negative") << -1e12 << INT_MIN;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << INT_MAX;
    }
    void roundHalfUp()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(CorrectionCurve::roundHalfUp(value), rounded);
    }

    // A shown value as raw element, kept within what the element holds.
    void raw_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<bool>("x");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("raw");
        // The ratio is stored 178 lower: 200 gives 22, while 400 gives 222 and 0 gives -178, which
        // are cut to 127 and -128.
        QTest::newRow("ratio 200") << 1 << false << 200.0 << 22;
        QTest::newRow("ratio 400 is kept to a signed byte") << 1 << false << 400.0 << 127;
        QTest::newRow("ratio 0 is kept to a signed byte") << 1 << false << 0.0 << -128;
        QTest::newRow("pulse breakpoint 1.3") << 2 << true << 1.3 << 1300;
        QTest::newRow("pulse breakpoint 70 kept to 2 bytes") << 2 << true << 70.0 << 65535;
        QTest::newRow("pulse breakpoint below 0") << 2 << true << -1.0 << 0;
        // Stored in tenths: -1.25 becomes -12.5, and the half goes up to -12.
        QTest::newRow("pulse -1.25") << 2 << false << -1.25 << -12;
        QTest::newRow("pressure breakpoint 2.6 kept to a byte") << 3 << true << 2.6 << 255;
        QTest::newRow("pressure -100") << 3 << false << -100.0 << 0;
        // Stored 100 higher: -100 gives 0, and -120 would give -20, so it stops at 0.
        QTest::newRow("pressure -120 kept to a byte") << 3 << false << -120.0 << 0;
        QTest::newRow("gas temperature -130") << 4 << true << -130.0 << -128;
        QTest::newRow("coolant 30") << 5 << false << 30.0 << 130;
        QTest::newRow("rail 4.999") << 6 << true << 4.999 << 4999;
    }
    void raw()
    {
        QFETCH(int, curve);
        QFETCH(bool, x);
        QFETCH(double, shown);
        QFETCH(int, raw);
        const CorrectionCurve *c = CorrectionCurve::curve(curve);
        // curve() returns null for an unknown number, so the slot must stop here before c is used.
        QVERIFY(c);
        QCOMPARE((x ? c->x : c->y).raw(shown), raw);
    }

    // Curve numbers run from 1 to 6. Curve 6 exists but names no enable variable, so code using
    // enableVar has to allow for null.
    void noSuchCurve()
    {
        QVERIFY(!CorrectionCurve::curve(0));
        QVERIFY(!CorrectionCurve::curve(7));
        QVERIFY(!CorrectionCurve::curve(6)->enableVar);
    }

    void workPointBreakpoints_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<QVector<double>>("breakpoints");
        QTest::newRow("1.2") << 1.2 << QVector<double> {0.5, 0.6, 0.7, 0.8, 0.9, 1.0,
                                                        1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
        QTest::newRow("0.8") << 0.8 << QVector<double> {0.1, 0.2, 0.3, 0.4, 0.5, 0.6,
                                                        0.7, 0.8, 0.9, 1.0, 1.1, 1.2};
        // The work point is rounded to a tenth and sits at index 7, with seven steps of 0.1 below
        // it and four above: 1.26 becomes 1.3, giving 0.6 to 1.7.
        QTest::newRow("1.26") << 1.26 << QVector<double> {0.6, 0.7, 0.8, 0.9, 1.0, 1.1,
                                                          1.2, 1.3, 1.4, 1.5, 1.6, 1.7};
    }
    void workPointBreakpoints()
    {
        QFETCH(double, p);
        QFETCH(QVector<double>, breakpoints);
        // QCOMPARE allows doubles a tiny relative difference, so the steps of 0.1 need not match
        // bit for bit.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(CorrectionCurve::workPointBreakpoint(p, i), breakpoints.at(i));
    }
};

// No application object is created, so a slot that needs widgets or an event loop does not belong
// here.
QTEST_APPLESS_MAIN(TestCurvesConversion)
#include "tst_curvesconversion.moc"
