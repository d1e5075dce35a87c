/*
 * Shows an editable curve as two series, a line and a scatter, that hold the same points and share
 * one pair of axes. A press on a marker selects its index, mouse moves shift that point in both
 * series, and the release reports the result once; arrow keys report at every step. The selection
 * stays after a release so that the keys can go on from there. Limits are tested in chart
 * coordinates against m_plotArea, which the chart's plotAreaChanged signal keeps current. The ring
 * and the callout are created on first use as children of the chart.
 */
#include "ChartView.h"

#include "Callout.h"
#include "CircleWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

using namespace QtCharts;

namespace {
constexpr int TickCount = 12;
constexpr qreal MarkerSize = 12;
constexpr qreal RangeMargin = 0.01;
constexpr qreal RingZ = 9;
constexpr qreal CalloutZ = 11;
const QPointF CalloutOffset(10, -50);

// Going through text gives the double closest to the printed decimal, so 12.34 becomes the same
// value as a literal 12.3.
double roundOneDecimal(double v)
{
    return QString::number(v, 'f', 1).toDouble();
}

QPointF roundOneDecimal(QPointF p)
{
    return QPointF(roundOneDecimal(p.x()), roundOneDecimal(p.y()));
}
} // namespace

ChartView::ChartView(QWidget *parent, QString title, QString tipFormat)
    : QChartView(parent), m_xTitle(tr("脉宽")), m_yTitle(tr("修正")), m_tipFormat(tipFormat)
{
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);font:9pt '微软雅黑';"));
    m_chart = new QChart();
    m_chart->setTheme(QChart::ChartThemeBrownSand);
    m_chart->legend()->hide();
    // Connected before the chart enters the view, so its first layout already fills m_plotArea;
    // while that is empty, no drag or key move is accepted.
    connect(m_chart, &QChart::plotAreaChanged, this, &ChartView::plotAreaChanged_1);
    if (!title.isEmpty())
        m_chart->setTitle(title);
    setRenderHint(QPainter::Antialiasing);
    setChart(m_chart); // the view owns the chart from here on
}

ChartView::~ChartView() = default;

// The titles are applied when setSeriesData() builds new axes; axes already shown keep theirs.
void ChartView::setAxisTitle(QString xTitle, QString yTitle)
{
    m_xTitle = xTitle;
    m_yTitle = yTitle;
}

void ChartView::setKeyStep(double yStep, double xStep)
{
    m_yStep = yStep;
    m_xStep = xStep;
}

void ChartView::setYRange(int min, int max)
{
    m_yMin = min;
    m_yMax = max;
}

void ChartView::removeSeries()
{
    // The old markers must not call back into the view while they are being removed.
    if (m_scatter)
        m_scatter->disconnect(this);
    m_chart->removeAllSeries(); // deletes them
    m_line = nullptr;
    m_scatter = nullptr;
    for (QValueAxis *axis : {m_axisX, m_axisY}) {
        if (axis) {
            // removeAxis() hands the axis back to the caller, so it has to be deleted here. The
            // pointers are cleared afterwards because the other methods take null to mean that no
            // curve is loaded.
            m_chart->removeAxis(axis);
            delete axis;
        }
    }
    m_axisX = nullptr;
    m_axisY = nullptr;
}

// Rebuilds series and axes from scratch. The order matters: a series can be attached only to an
// axis that the chart already holds, and only after the series itself was added.
void ChartView::setSeriesData(QList<QPointF> points)
{
    removeSeries();

    m_axisX = new QValueAxis();
    m_axisX->setTitleText(m_xTitle);
    m_axisY = new QValueAxis();
    m_axisY->setTitleText(m_yTitle);
    for (QValueAxis *axis : {m_axisX, m_axisY}) {
        axis->setTickCount(TickCount);
        axis->setLabelFormat(QStringLiteral("%.1f"));
    }
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);

    m_scatter = new QScatterSeries();
    m_scatter->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_scatter->setMarkerSize(MarkerSize);
    m_line = new QLineSeries();
    connect(m_scatter, &QScatterSeries::pressed, this, &ChartView::on_series_pressed_d_1);
    connect(m_scatter, &QScatterSeries::released, this, &ChartView::on_released_d_1);
    connect(m_scatter, &QScatterSeries::hovered, this, &ChartView::tooltip);

    m_line->append(points);
    m_scatter->append(points);
    m_chart->addSeries(m_line);
    m_chart->addSeries(m_scatter);
    for (QXYSeries *series :
         {static_cast<QXYSeries *>(m_line), static_cast<QXYSeries *>(m_scatter)}) {
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }

    if (!points.isEmpty()) {
        const auto [minX, maxX]
            = std::minmax_element(points.cbegin(), points.cend(),
                                  [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        const auto [minY, maxY]
            = std::minmax_element(points.cbegin(), points.cend(),
                                  [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        // The margin keeps the range from collapsing when all points share a value: a single point
        // at x = 5 gives 4.99 to 5.01. It also keeps the outermost points just inside the plot.
        m_axisX->setRange(minX->x() - RangeMargin, maxX->x() + RangeMargin);
        if (m_yMin != 0 || m_yMax != 0)
            m_axisY->setRange(m_yMin - RangeMargin, m_yMax + RangeMargin);
        else
            m_axisY->setRange(minY->y() - RangeMargin, maxY->y() + RangeMargin);
    } else if (m_yMin != 0 || m_yMax != 0) {
        m_axisY->setRange(m_yMin - RangeMargin, m_yMax + RangeMargin);
    }

    // Indexes of the previous curve mean nothing now, so the ring is hidden and the selection
    // dropped.
    circleTip(m_curPoint, false);
}

QList<QPointF> ChartView::points() const
{
    return m_scatter ? m_scatter->points() : QList<QPointF>();
}

// Changes both series together so that line and markers stay in step. Neither the index nor the
// series pointers are tested here; callers do that first.
void ChartView::setPoint(int idx, QPointF point)
{
    m_line->replace(idx, point);
    m_scatter->replace(idx, point);
}

void ChartView::replacePoint(int idx, QPointF point)
{
    if (!m_scatter || idx < 0 || idx >= m_scatter->count() || idx >= m_line->count())
        return;
    setPoint(idx, point);
}

void ChartView::ensurePointVisible(double x, double y)
{
    if (!m_axisX || !m_axisY)
        return;
    if (x > m_axisX->max())
        m_axisX->setRange(m_axisX->min(), x);
    else if (x < m_axisX->min())
        m_axisX->setRange(x, m_axisX->max());

    // Fixed limits, when set, are the base of every extension instead of the current range. With
    // -20 to 20, a y of 25 gives -20 to 25, and a later 22 gives -20 to 22. Without them the axis
    // only grows.
    const bool fixed = m_yMin != 0 || m_yMax != 0;
    const double lo = fixed ? m_yMin : m_axisY->min();
    const double hi = fixed ? m_yMax : m_axisY->max();
    if (y > hi)
        m_axisY->setRange(lo, y);
    else if (y < lo)
        m_axisY->setRange(y, hi);
}

bool ChartView::xAllowed(int idx, double x) const
{
    const int count = m_scatter->count();
    // The first point may go down to the axis' lower end, so curves whose x
    // starts below 0 stay editable.
    const double prev = idx > 0 ? m_scatter->at(idx - 1).x() : m_axisX->min();
    const bool last = idx == count - 1;
    // Both comparisons are strict, so x values stay in rising order and no two points meet:
    // between neighbours at 2 and 4, 3 is accepted but 2 and 4 are not. The last point has no
    // upper bound here; the callers' plot area test limits it.
    return prev < x && (last || x < m_scatter->at(idx + 1).x());
}

bool ChartView::insidePlot(QPointF value) const
{
    return m_plotArea.contains(m_chart->mapToPosition(value, m_scatter));
}

// Only the reported value is rounded: a point dragged to 3.14 stays there on the chart and is sent
// as 3.1.
void ChartView::emitApply(int idx, QPointF point)
{
    emit apply_1(idx, roundOneDecimal(point));
}

void ChartView::on_series_pressed_d_1(QPointF point)
{
    m_dragging = true;
    m_dragMoved = false;
    // The signal carries a value, not an index, so the point is looked up; of two equal points the
    // first is taken. If none matches, -1 makes the following moves do nothing.
    m_selIndex = m_scatter ? m_scatter->points().indexOf(point) : -1;
    m_curPoint = point;
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    // The mouse position goes from the viewport to the scene, then to the chart, and below to axis
    // values. A position outside the plot or past a neighbour is skipped: the point waits at its
    // last valid place and the drag goes on.
    const QPointF pos = m_chart->mapFromScene(mapToScene(event->pos()));
    if (m_dragging && m_scatter && m_selIndex >= 0 && m_selIndex < m_scatter->count()
        && m_plotArea.contains(pos)) {
        const QPointF v = m_chart->mapToValue(pos, m_scatter);
        if (xAllowed(m_selIndex, v.x())) {
            setPoint(m_selIndex, v);
            tooltip(v, true);
            m_curPoint = v;
            m_dragMoved = true;
            event->accept();
        }
    }
    QChartView::mouseMoveEvent(event);
}

void ChartView::on_released_d_1(QPointF point)
{
    Q_UNUSED(point)
    if (!m_dragging)
        return;
    // Cleared before anything else, so a second call for the same release returns above and sends
    // nothing twice.
    m_dragging = false;
    if (!m_scatter || m_selIndex < 0 || m_selIndex >= m_scatter->count())
        return;
    const QPointF now = m_scatter->at(m_selIndex);
    circleTip(now, true);
    // A press and release without a move changes nothing, so nothing is sent.
    if (m_dragMoved)
        emitApply(m_selIndex, now);
    m_dragMoved = false;
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging)
        event->ignore();
    // The base class runs first, giving the marker the chance to end the drag through its own
    // released signal.
    QChartView::mouseReleaseEvent(event);
    // A release the marker did not see (outside the view) still ends a drag.
    if (m_dragging && event->buttons() == Qt::NoButton)
        on_released_d_1(m_curPoint);
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    // The base class is not called, so the arrow keys do not scroll the view.
    switch (event->key()) {
    case Qt::Key_Up:
        moveY(m_yStep);
        break;
    case Qt::Key_Down:
        moveY(-m_yStep);
        break;
    case Qt::Key_Left:
        moveX(-m_xStep);
        break;
    case Qt::Key_Right:
        moveX(m_xStep);
        break;
    default:
        break;
    }
}

void ChartView::moveX(double dx)
{
    if (!m_scatter || m_selIndex < 0 || m_selIndex >= m_scatter->count())
        return;
    // Steps add up on the unrounded point: from 3.14 a step of 0.1 leads to 3.24, which is kept,
    // while 3.2 is sent.
    const double x = m_curPoint.x() + dx;
    if (!xAllowed(m_selIndex, x) || !insidePlot(QPointF(x, m_curPoint.y())))
        return;
    m_curPoint.setX(x);
    setPoint(m_selIndex, m_curPoint);
    emitApply(m_selIndex, m_curPoint);
    tooltip(m_curPoint, true);
}

void ChartView::moveY(double dy)
{
    if (!m_scatter || m_scatter->count() == 0)
        return;
    // With a selected point only that point moves, and a step that would leave the plot is dropped
    // whole.
    if (m_selIndex >= 0 && m_selIndex < m_scatter->count()) {
        if (!insidePlot(QPointF(m_curPoint.x(), m_curPoint.y() + dy)))
            return;
        m_curPoint.setY(m_curPoint.y() + dy);
        setPoint(m_selIndex, m_curPoint);
        emitApply(m_selIndex, m_curPoint);
        tooltip(m_curPoint, true);
        return;
    }

    // The whole curve: it moves only when its outermost point in the
    // direction of the move stays inside the plot.
    const QList<QPointF> pts = m_scatter->points();
    // For y values 1, 3, 3 this finds highest = 2 and lowest = 0. Testing that one edge point
    // before the loop keeps the curve from being deformed by some points moving while others are
    // held back.
    int highest = 0;
    int lowest = 0;
    for (int i = 0; i < pts.size(); ++i) {
        if (pts.at(i).y() >= pts.at(highest).y())
            highest = i;
        if (pts.at(i).y() < pts.at(lowest).y())
            lowest = i;
    }
    const QPointF edge = dy > 0 ? pts.at(highest) : pts.at(lowest);
    if (!insidePlot(QPointF(edge.x(), edge.y() + dy)))
        return;
    for (int i = 0; i < pts.size(); ++i) {
        // Here the rounded y is stored as well as sent, while x goes out as it is. Rounding can
        // push a point over the edge, hence the second test.
        const QPointF moved(pts.at(i).x(), roundOneDecimal(pts.at(i).y() + dy));
        if (insidePlot(moved)) {
            setPoint(i, moved);
            emit apply_1(i, moved);
        }
    }
}

// Hiding the ring also ends the selection, after which Up and Down act on the whole curve. Showing
// it leaves m_selIndex and m_curPoint alone, so hovering over another marker moves the ring but
// not the selection.
void ChartView::circleTip(QPointF point, bool state)
{
    const QPointF pos = m_chart->mapToPosition(point, m_scatter);
    if (!m_circle)
        m_circle = new CircleWidget(m_chart);
    if (state) {
        // Anchor and position are both in chart coordinates; setting them equal puts the anchor at
        // the ring item's own origin.
        m_circle->setAnchor(pos);
        m_circle->setPos(pos);
        m_circle->setZValue(RingZ);
        m_circle->show();
    } else {
        m_circle->hide();
        m_selIndex = -1;
        m_curPoint = QPointF(0, 0);
    }
    viewport()->update();
}

void ChartView::circleTip(QPointF point)
{
    circleTip(point, true);
}

void ChartView::tooltip(QPointF point, bool state)
{
    circleTip(point, true);
    if (!m_callout)
        m_callout = new Callout(m_chart);
    if (!state) {
        m_callout->hide();
        return;
    }
    // The lowest-numbered place marker in the format takes x and the next one y.
    m_callout->setText(m_tipFormat.arg(point.x(), 0, 'f', 1).arg(point.y(), 0, 'f', 1));
    const QPointF pos = m_chart->mapToPosition(point, m_scatter);
    m_callout->setAnchor(pos);
    // The box sits 10 to the right of the marker and 50 above it, so it does not start on top of
    // the point it describes.
    m_callout->setPos(pos + CalloutOffset);
    m_callout->setZValue(CalloutZ);
    m_callout->show();
}

void ChartView::plotAreaChanged_1(QRectF plotArea)
{
    m_plotArea = plotArea;
}
