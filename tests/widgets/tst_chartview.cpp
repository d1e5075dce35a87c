// The correction chart view: dragging points with the mouse, the arrow keys,
// the value ranges and the ring and callout.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "Callout.h"
#include "ChartView.h"
#include "CircleWidget.h"

#include <QtCharts/QChart>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

// Builds twelve points whose x rises by 1 and y by 2, so makeCurve(1, 100) runs from (1, 100) to
// (12, 122) and point 5 is (6, 110). The neighbour tests rely on the strictly rising x: point 5
// may move between x 5 and x 7.
QList<QPointF> makeCurve(double firstX, double y0)
{
    QList<QPointF> pts;
    for (int i = 0; i < 12; ++i)
        pts.append(QPointF(firstX + i, y0 + i * 2));
    return pts;
}

struct Emission
{
    int idx;
    QPointF point;
};

// Unpacks the recorded apply_1 signals by argument position, index first and point second. The spy
// is only read, so a test may call this repeatedly on the same spy.
QList<Emission> emissions(const QSignalSpy &spy)
{
    QList<Emission> out;
    for (const QList<QVariant> &args : spy)
        out.append({args.at(0).toInt(), args.at(1).toPointF()});
    return out;
}

} // namespace

// Each test builds its own view, holds it in a scoped pointer and drives it with mouse and key
// events. Positions are given as chart values and turned into pixels just before each event, so
// the view must be laid out first. Results are read back from both the view and its apply_1
// signal.
class TestChartView : public QObject
{
    Q_OBJECT

private:
    // A shown view holding pts, laid out.
    ChartView *makeView(const QList<QPointF> &pts, int yMin = 0, int yMax = 0)
    {
        // The last argument is the callout text pattern: %1 takes x and %2 takes y, each with one
        // decimal, so (5, 108) reads "x:5.0" over "y:108.0".
        auto *view = new ChartView(nullptr, QString(), QStringLiteral("x:%1\ny:%2"));
        view->resize(800, 500);
        // The y step comes first: Up takes y from 108 to 109, while Right takes x from 5 to 5.1.
        view->setKeyStep(1.0, 0.1);
        // Passing 0 for both limits makes the y axis follow the data; other pairs used here fix
        // the range.
        view->setYRange(yMin, yMax);
        view->show();
        // A window that was never exposed has no usable layout, so the data is left out. The view
        // is still returned because the caller owns it and has to delete it.
        if (!QTest::qWaitForWindowExposed(view))
            return view;
        view->setSeriesData(pts);
        settle(view);
        return view;
    }

    // Pixel mapping is only meaningful once the chart has a plot area, so this spins the event
    // loop until there is one. The two further rounds deliver events posted while handling the
    // earlier ones. Call it again after changing an axis range and before computing pixels. A
    // timeout returns from this helper only, not from the calling test.
    void settle(ChartView *view)
    {
        QTRY_VERIFY(!view->plotArea().isEmpty());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The pixel of a chart value in the view's viewport.
    QPoint pixelOf(ChartView *view, QPointF value)
    {
        // The series position is in chart item coordinates and goes through the scene to reach the
        // viewport. The last step rounds to whole pixels, which is why drag results are compared
        // with a tolerance.
        const QPointF chartPos = view->chartItem()->mapToPosition(value, view->scatterSeries());
        return view->mapFromScene(view->chartItem()->mapToScene(chartPos));
    }

    // The chart value under a pixel of the viewport.
    QPointF valueAt(ChartView *view, QPoint pixel)
    {
        // Runs the steps of pixelOf backwards: viewport, scene, chart item, value.
        return view->chartItem()->mapToValue(
            view->chartItem()->mapFromScene(view->mapToScene(pixel)), view->scatterSeries());
    }

    // Units of one pixel on each axis, for comparisons after a drag.
    QPointF pixelSize(ChartView *view)
    {
        // One diagonal pixel step gives both units at once. The axes are linear, so it doesn't
        // matter where the pair lies. Values on y fall as pixels go down, hence the absolute
        // difference.
        const QPointF a = valueAt(view, QPoint(100, 100));
        const QPointF b = valueAt(view, QPoint(101, 101));
        return QPointF(qAbs(b.x() - a.x()), qAbs(b.y() - a.y()));
    }

    void press(ChartView *view, QPointF value)
    {
        // The event goes to the viewport, since that is the widget of a graphics view that
        // receives the mouse. The pixel is worked out from the axis ranges as they are at this
        // moment.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pixelOf(view, value));
    }
    void moveTo(ChartView *view, QPointF value)
    {
        // No button is named here: the one held since press() makes this a drag, and without a
        // press before it the move is a plain hover.
        QTest::mouseMove(view->viewport(), pixelOf(view, value));
    }
    void release(ChartView *view, QPointF value)
    {
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, pixelOf(view, value));
    }

private slots:
    void dragWithinNeighbours()
    {
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        QSignalSpy spy(view.data(), &ChartView::apply_1);

        // Point 5 starts at (6, 110) with neighbours at x 5 and x 7, so 6.5 is allowed, and y 118
        // lies inside the data range of 100 to 122.
        const QPointF target(6.5, 118);
        press(view.data(), pts.at(5));
        QCOMPARE(view->selectedIndex(), 5);
        moveTo(view.data(), QPointF(6.2, 120));
        moveTo(view.data(), target);
        release(view.data(), target);

        // Two moves and a release give a single signal: the moves change the view, and only the
        // end of the drag reports the point.
        QCOMPARE(spy.count(), 1);
        const Emission e = emissions(spy).first();
        QCOMPARE(e.idx, 5);
        // The point sits where the mouse let go, within a pixel.
        const QPointF now = view->points().at(5);
        const QPointF px = pixelSize(view.data());
        // The pixels of the press and of the target are each rounded to whole pixels, so the point
        // can miss the target by a fraction of a pixel on either axis. One and a half pixels
        // covers that.
        QVERIFY2(qAbs(now.x() - target.x()) <= 1.5 * px.x(), qPrintable(QString::number(now.x())));
        QVERIFY2(qAbs(now.y() - target.y()) <= 1.5 * px.y(), qPrintable(QString::number(now.y())));
        // Emitted rounded to one decimal.
        QCOMPARE(e.point.x(), QString::number(now.x(), 'f', 1).toDouble());
        QCOMPARE(e.point.y(), QString::number(now.y(), 'f', 1).toDouble());
        // The other points did not move.
        for (int i = 0; i < pts.size(); ++i) {
            if (i != 5)
                QCOMPARE(view->points().at(i), pts.at(i));
        }
        // The ring marks the released point and the selection stays.
        QVERIFY(view->circle() && view->circle()->isVisible());
        QCOMPARE(view->selectedIndex(), 5);
    }

    void dragStopsAtNeighbour_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("accepted");
        QTest::addColumn<QPointF>("refused");
        // Past the left neighbour (x 5) and past the right neighbour (x 7).
        QTest::newRow("left") << 5 << QPointF(5.5, 115) << QPointF(4.6, 118);
        QTest::newRow("right") << 5 << QPointF(6.6, 115) << QPointF(7.4, 118);
    }

    // A move past a neighbour is refused as a whole: the point is not clamped to the neighbour's
    // x, and the new y isn't taken either. It stays at the last accepted position, and that is
    // what the release reports.
    void dragStopsAtNeighbour()
    {
        QFETCH(int, index);
        QFETCH(QPointF, accepted);
        QFETCH(QPointF, refused);
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        QSignalSpy spy(view.data(), &ChartView::apply_1);

        press(view.data(), pts.at(index));
        moveTo(view.data(), accepted);
        // The kept position is read back from the view because pixel rounding makes it differ
        // slightly from the accepted value asked for.
        const QPointF kept = view->points().at(index);
        // Without this check the next comparison would also pass if the view ignored every move.
        QVERIFY(kept != pts.at(index));
        moveTo(view.data(), refused);
        QCOMPARE(view->points().at(index), kept);
        release(view.data(), refused);

        QCOMPARE(spy.count(), 1);
        QCOMPARE(emissions(spy).first().idx, index);
        QCOMPARE(emissions(spy).first().point,
                 QPointF(QString::number(kept.x(), 'f', 1).toDouble(),
                         QString::number(kept.y(), 'f', 1).toDouble()));
    }

    void lastPointHasNoUpperXBound()
    {
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        // The x axis would end at 12.01, leaving x 16 and 19 outside the plot. Widening it to 20
        // gives the last point room; y 110 is already inside, so that axis stays as it is.
        view->ensurePointVisible(20, 110);
        settle(view.data());
        QCOMPARE(view->axisX()->max(), 20.0);

        press(view.data(), pts.last());
        moveTo(view.data(), QPointF(16, 120));
        moveTo(view.data(), QPointF(19, 121));
        const QPointF moved = view->points().last();
        // The margin of half a unit below 19 leaves room for pixel rounding, yet rules out a point
        // still at 16 from the move before.
        QVERIFY2(moved.x() > 18.5, qPrintable(QString::number(moved.x())));
        // Beyond the plot area nothing is taken.
        QTest::mouseMove(view->viewport(), QPoint(view->viewport()->width() - 2, 200));
        QCOMPARE(view->points().last(), moved);
        release(view.data(), QPointF(19, 121));
    }

    void firstPointMovesBelowZero()
    {
        // A curve whose x starts below 0 stays editable at its first point.
        const QList<QPointF> pts = makeCurve(-5, 10);
        QScopedPointer<ChartView> view(makeView(pts, 0, 50));
        // This curve starts at x -5, so the axis must be widened to -9 before a pixel for -7.5
        // exists inside the plot.
        view->ensurePointVisible(-9, 10);
        settle(view.data());
        QSignalSpy spy(view.data(), &ChartView::apply_1);

        press(view.data(), pts.first());
        moveTo(view.data(), QPointF(-6, 12));
        moveTo(view.data(), QPointF(-7.5, 12));
        release(view.data(), QPointF(-7.5, 12));
        QCOMPARE(spy.count(), 1);
        // Rounding to one decimal can shift the value by 0.05, and the pixel grid adds a little
        // more, so 0.11 is allowed around -7.5.
        QVERIFY2(qAbs(emissions(spy).first().point.x() - -7.5) <= 0.11,
                 qPrintable(QString::number(emissions(spy).first().point.x())));
    }

    void pressAndReleaseWithoutMoveSendsNothing()
    {
        // Values such as 100.04 would be written back as 100.0 otherwise.
        QList<QPointF> pts = makeCurve(1, 100.04);
        QScopedPointer<ChartView> view(makeView(pts));
        QSignalSpy spy(view.data(), &ChartView::apply_1);

        press(view.data(), pts.at(3));
        release(view.data(), pts.at(3));
        // A click selects the point and shows the ring but must leave the values untouched, down
        // to the second decimal.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(view->points(), pts);
        QCOMPARE(view->selectedIndex(), 3);
        QVERIFY(view->circle()->isVisible());
    }

    void keysMoveSelectedPoint_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("expected"); // emitted, rounded
        QTest::addColumn<bool>("moves");
        // makeCurve(1, 100): point i is (1 + i, 100 + 2i); steps y 1, x 0.1.
        QTest::newRow("up") << int(Qt::Key_Up) << 4 << QPointF(5, 109) << true;
        QTest::newRow("down") << int(Qt::Key_Down) << 4 << QPointF(5, 107) << true;
        QTest::newRow("left") << int(Qt::Key_Left) << 4 << QPointF(4.9, 108) << true;
        QTest::newRow("right") << int(Qt::Key_Right) << 4 << QPointF(5.1, 108) << true;
        QTest::newRow("other key") << int(Qt::Key_A) << 4 << QPointF() << false;
    }

    // The click before the spy is created selects the point, and the arrow key then acts on that
    // point alone. A key that isn't an arrow must neither change the curve nor emit.
    void keysMoveSelectedPoint()
    {
        QFETCH(int, key);
        QFETCH(int, index);
        QFETCH(QPointF, expected);
        QFETCH(bool, moves);
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        press(view.data(), pts.at(index));
        release(view.data(), pts.at(index));
        QSignalSpy spy(view.data(), &ChartView::apply_1);

        // Keys are sent to the view itself, unlike the mouse events, which go to its viewport.
        QTest::keyClick(view.data(), Qt::Key(key));
        if (!moves) {
            QCOMPARE(spy.count(), 0);
            QCOMPARE(view->points(), pts);
            return;
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(emissions(spy).first().idx, index);
        QCOMPARE(emissions(spy).first().point, expected);
        // Steps such as 5 + 0.1 are not exact in binary, so the stored values are compared with a
        // small absolute tolerance.
        QVERIFY(qAbs(view->points().at(index).x() - expected.x()) < 1e-9);
        QVERIFY(qAbs(view->points().at(index).y() - expected.y()) < 1e-9);
        QVERIFY(view->callout() && view->callout()->isVisible());
    }

    void keyStopsAtNeighbour()
    {
        // Points 1 and 2 are 0.15 apart: one Right step is taken, the second
        // would pass point 2 and is refused.
        QList<QPointF> pts = makeCurve(1, 100);
        pts[1] = QPointF(2.0, 102);
        pts[2] = QPointF(2.15, 104);
        QScopedPointer<ChartView> view(makeView(pts));
        press(view.data(), pts.at(1));
        release(view.data(), pts.at(1));
        QSignalSpy spy(view.data(), &ChartView::apply_1);
        QTest::keyClick(view.data(), Qt::Key_Right);
        QTest::keyClick(view.data(), Qt::Key_Right);
        // The first step takes x from 2.0 to 2.1. The second would reach 2.2, beyond 2.15, so it
        // is dropped without a signal.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(emissions(spy).first().point, QPointF(2.1, 102));
    }

    void keyRoundsEmittedValue()
    {
        QList<QPointF> pts = makeCurve(1, 50);
        pts[11] = QPointF(12.34, 55.78);
        QScopedPointer<ChartView> view(makeView(pts, 0, 100));
        press(view.data(), pts.at(11));
        release(view.data(), pts.at(11));
        QSignalSpy spy(view.data(), &ChartView::apply_1);
        QTest::keyClick(view.data(), Qt::Key_Up);
        QCOMPARE(spy.count(), 1);
        // Only y was stepped, from 55.78 to 56.78, but both coordinates are rounded on the way
        // out, so x 12.34 is sent as 12.3.
        QCOMPARE(emissions(spy).first().point, QPointF(12.3, 56.8));
    }

    // With no point selected, Up shifts every point by the y step and emits once per point, in
    // index order. Unlike a click, this also rounds what the view stores.
    void upMovesWholeCurve()
    {
        QList<QPointF> pts = makeCurve(1, 100);
        pts[3].setY(106.04);
        QScopedPointer<ChartView> view(makeView(pts, 50, 200));
        view->circleTip(QPointF(), false); // no selection
        QSignalSpy spy(view.data(), &ChartView::apply_1);

        QTest::keyClick(view.data(), Qt::Key_Up);
        QCOMPARE(spy.count(), pts.size());
        const QList<Emission> got = emissions(spy);
        for (int i = 0; i < pts.size(); ++i) {
            QCOMPARE(got.at(i).idx, i);
            const QPointF want(pts.at(i).x(),
                               QString::number(pts.at(i).y() + 1, 'f', 1).toDouble());
            QCOMPARE(got.at(i).point, want);
            QCOMPARE(view->points().at(i), want);
        }
        // 106.04 + 1 is 107.04, which is stored and sent as 107.0.
        QCOMPARE(got.at(3).point.y(), 107.0);
    }

    void wholeCurveStopsAtPlotEdge_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("edgeY");
        // Fixed range 50..200: the highest point may not pass 200.01, the
        // lowest not 49.99.
        QTest::newRow("up blocked") << int(Qt::Key_Up) << 199.5;
        QTest::newRow("down blocked") << int(Qt::Key_Down) << 50.5;
    }

    // One point at the edge blocks the whole curve, so its shape is never distorted. 199.5 + 1 is
    // 200.5, above 200.01, and 50.5 - 1 is 49.5, below 49.99; the other points, from 100 to 122,
    // would all have had room.
    void wholeCurveStopsAtPlotEdge()
    {
        QFETCH(int, key);
        QFETCH(double, edgeY);
        QList<QPointF> pts = makeCurve(1, 100);
        pts[6].setY(edgeY);
        QScopedPointer<ChartView> view(makeView(pts, 50, 200));
        view->circleTip(QPointF(), false);
        QSignalSpy spy(view.data(), &ChartView::apply_1);
        QTest::keyClick(view.data(), Qt::Key(key));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(view->points(), pts);
    }

    void axisRanges_data()
    {
        QTest::addColumn<int>("yMin");
        QTest::addColumn<int>("yMax");
        QTest::addColumn<double>("axisYMin");
        QTest::addColumn<double>("axisYMax");
        // makeCurve(1, 100): y from 100 to 122.
        QTest::newRow("fixed -3..5") << -3 << 5 << -3.01 << 5.01;
        QTest::newRow("fixed 50..200") << 50 << 200 << 49.99 << 200.01;
        QTest::newRow("follows data") << 0 << 0 << 99.99 << 122.01;
    }

    // Each axis gets a margin of 0.01 at both ends: x values 1 to 12 give 0.99 to 12.01, and a
    // fixed -3..5 gives -3.01..5.01. The twelve ticks match the twelve points.
    void axisRanges()
    {
        QFETCH(int, yMin);
        QFETCH(int, yMax);
        QFETCH(double, axisYMin);
        QFETCH(double, axisYMax);
        QScopedPointer<ChartView> view(makeView(makeCurve(1, 100), yMin, yMax));
        QCOMPARE(view->axisY()->min(), axisYMin);
        QCOMPARE(view->axisY()->max(), axisYMax);
        QCOMPARE(view->axisX()->min(), 0.99);
        QCOMPARE(view->axisX()->max(), 12.01);
        QCOMPARE(view->axisX()->tickCount(), 12);
        QCOMPARE(view->axisY()->labelFormat(), QStringLiteral("%.1f"));
    }

    void rebuildReplacesSeriesAndClearsSelection()
    {
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        // The titles are set before the rebuild on purpose, as they have to survive the axes being
        // built anew.
        view->setAxisTitle(QStringLiteral("rpm"), QStringLiteral("%"));
        press(view.data(), pts.at(2));
        release(view.data(), pts.at(2));
        QCOMPARE(view->selectedIndex(), 2);

        const QList<QPointF> other = makeCurve(2, 60);
        view->setSeriesData(other);
        // Still two series and two axes after a second setSeriesData: a rebuild must not pile new
        // ones on top of the old.
        QCOMPARE(view->chartItem()->series().size(), 2);
        QCOMPARE(view->chartItem()->axes().size(), 2);
        QCOMPARE(view->points(), other);
        QCOMPARE(view->selectedIndex(), -1);
        QVERIFY(!view->circle()->isVisible());
        QCOMPARE(view->axisX()->titleText(), QStringLiteral("rpm"));
        QCOMPARE(view->axisY()->titleText(), QStringLiteral("%"));
    }

    // The two range columns hold minimum and maximum as the x and y of a point. A widened end
    // lands exactly on the requested value, without the 0.01 margin. Widening a fixed y range
    // drops the margin at the other end too: y 8 turns -3.01..5.01 into -3..8. A range that
    // follows the data keeps it, so 130 gives 99.99..130.
    void ensurePointVisible_data()
    {
        QTest::addColumn<int>("yMin");
        QTest::addColumn<int>("yMax");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("xRange");
        QTest::addColumn<QPointF>("yRange");
        QTest::newRow("y above fixed max")
            << -3 << 5 << QPointF(5, 8) << QPointF(0.99, 12.01) << QPointF(-3, 8);
        QTest::newRow("y below fixed min")
            << -3 << 5 << QPointF(5, -4) << QPointF(0.99, 12.01) << QPointF(-4, 5);
        QTest::newRow("x below min")
            << -3 << 5 << QPointF(-2, 0) << QPointF(-2, 12.01) << QPointF(-3.01, 5.01);
        QTest::newRow("x above max, free y")
            << 0 << 0 << QPointF(15, 130) << QPointF(0.99, 15) << QPointF(99.99, 130);
        QTest::newRow("inside") << 0 << 0 << QPointF(5, 110) << QPointF(0.99, 12.01)
                                << QPointF(99.99, 122.01);
    }

    void ensurePointVisible()
    {
        QFETCH(int, yMin);
        QFETCH(int, yMax);
        QFETCH(QPointF, point);
        QFETCH(QPointF, xRange);
        QFETCH(QPointF, yRange);
        QScopedPointer<ChartView> view(makeView(makeCurve(1, 100), yMin, yMax));
        view->ensurePointVisible(point.x(), point.y());
        QCOMPARE(view->axisX()->min(), xRange.x());
        QCOMPARE(view->axisX()->max(), xRange.y());
        QCOMPARE(view->axisY()->min(), yRange.x());
        QCOMPARE(view->axisY()->max(), yRange.y());
    }

    // replacePoint changes the view silently, so values set by the program are not reported as
    // user edits. Valid indexes for this curve are 0 to 11; -1 and 12 are ignored and don't add
    // points.
    void replacePointChecksIndex()
    {
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        QSignalSpy spy(view.data(), &ChartView::apply_1);
        view->replacePoint(3, QPointF(4, 150));
        QCOMPARE(view->points().at(3), QPointF(4, 150));
        view->replacePoint(-1, QPointF(0, 0));
        view->replacePoint(12, QPointF(0, 0));
        QCOMPARE(view->points().size(), 12);
        QCOMPARE(spy.count(), 0);

        // Before any data nothing is there to move or replace.
        ChartView empty(nullptr, QString(), QStringLiteral("%1 %2"));
        // This view never got data, so these calls must return without relying on a series, an
        // axis or a point. Hiding is tried as well as showing.
        empty.replacePoint(0, QPointF(1, 1));
        QTest::keyClick(&empty, Qt::Key_Up);
        empty.ensurePointVisible(1, 1);
        empty.circleTip(QPointF(1, 1));
        empty.tooltip(QPointF(1, 1), true);
        empty.tooltip(QPointF(1, 1), false);
        empty.circleTip(QPointF(1, 1), false);
    }

    void calloutAndRing()
    {
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        const QPointF p = pts.at(4);
        // The position is in chart item coordinates, the same ones the callout's anchor and the
        // ring's position are compared in.
        const QPointF pos = view->chartItem()->mapToPosition(p, view->scatterSeries());

        view->tooltip(p, true);
        QVERIFY(view->callout()->isVisible());
        QCOMPARE(view->callout()->text(), QStringLiteral("x:5.0\ny:108.0"));
        QCOMPARE(view->callout()->anchor(), pos);
        // The callout sits 10 to the right of the marker and 50 above it. Its z value of 11 keeps
        // it over the ring at 9.
        QCOMPARE(view->callout()->pos(), pos + QPointF(10, -50));
        QCOMPARE(view->callout()->zValue(), 11.0);
        QVERIFY(view->circle()->isVisible());
        QCOMPARE(view->circle()->pos(), pos);
        QCOMPARE(view->circle()->zValue(), 9.0);

        // Hovering off hides the callout but leaves the ring at the marker.
        view->tooltip(p, false);
        QVERIFY(!view->callout()->isVisible());
        QVERIFY(view->circle()->isVisible());
        QCOMPARE(view->circle()->pos(), pos);

        // The live operating point.
        view->circleTip(QPointF(8, 110));
        QCOMPARE(view->circle()->pos(),
                 view->chartItem()->mapToPosition(QPointF(8, 110), view->scatterSeries()));
        view->circleTip(QPointF(), false);
        QVERIFY(!view->circle()->isVisible());
        QCOMPARE(view->currentPoint(), QPointF(0, 0));
    }

    void realHoverShowsCallout()
    {
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        QTest::mouseMove(view->viewport(), pixelOf(view.data(), pts.at(6)));
        // The hover reaches the marker through the event loop, so the callout is waited for
        // instead of checked at once. The same goes for its hiding below.
        QTRY_VERIFY(view->callout() && view->callout()->isVisible());
        QCOMPARE(view->callout()->text(), QStringLiteral("x:7.0\ny:112.0"));
        QTest::mouseMove(view->viewport(), QPoint(5, 5));
        QTRY_VERIFY(!view->callout()->isVisible());
        QVERIFY(view->circle()->isVisible());
    }

    void secondDragAfterRingShown()
    {
        // The ring over a selected marker must not take the next press.
        const QList<QPointF> pts = makeCurve(1, 100);
        QScopedPointer<ChartView> view(makeView(pts));
        press(view.data(), pts.at(5));
        release(view.data(), pts.at(5));
        QVERIFY(view->circle()->isVisible());
        // Created after the first click, so only the second press and drag are counted. If the
        // ring swallowed that press, no drag would start and the count would stay 0.
        QSignalSpy spy(view.data(), &ChartView::apply_1);
        press(view.data(), pts.at(5));
        moveTo(view.data(), QPointF(6.3, 115));
        release(view.data(), QPointF(6.3, 125));
        QCOMPARE(spy.count(), 1);
    }

    void calloutGeometry()
    {
        Callout callout(nullptr);
        callout.setText(QStringLiteral("x:1.0\ny:2.0"));
        const QRectF box = callout.boxRect();
        QCOMPARE(box.topLeft(), QPointF(0, 0));
        // Text size depends on the font of the machine, so only lower limits are checked.
        QVERIFY(box.width() > 10 && box.height() > 20);
        // The anchor widens the bounding rectangle towards it.
        callout.setAnchor(QPointF(-10, 50));
        const QRectF bounds = callout.boundingRect();
        QCOMPARE(bounds.left(), -10.0);
        QCOMPARE(bounds.right(), box.right());
        QCOMPARE(bounds.top(), box.top());
        // The anchor's y of 50 may lie below the box or inside its height, depending on the font,
        // so the bottom is whichever is lower on screen.
        QCOMPARE(bounds.bottom(), qMax(box.bottom(), 50.0));
    }
};

QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
