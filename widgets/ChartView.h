#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtCharts/QChartView>

namespace QtCharts {
class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
} // namespace QtCharts

class Callout;
class CircleWidget;

// One correction curve as a line with a marker on every point. The user moves
// a point with the mouse (freely in y, in x only between its neighbours) or
// with the arrow keys; with no point selected Up and Down move the whole
// curve. Every move of a point is reported through apply_1, values rounded to
// one decimal.
class ChartView : public QtCharts::QChartView
{
    Q_OBJECT
public:
    ChartView(QWidget *parent, QString title, QString tipFormat);
    ~ChartView() override;

    void setAxisTitle(QString xTitle, QString yTitle);
    void setKeyStep(double yStep, double xStep);
    // A fixed Y range; 0, 0 lets the Y axis follow the data.
    void setYRange(int min, int max);
    void setSeriesData(QList<QPointF> points);
    void replacePoint(int idx, QPointF point);
    void ensurePointVisible(double x, double y);

    QtCharts::QChart *chartItem() const { return m_chart; }
    QtCharts::QValueAxis *axisX() const { return m_axisX; }
    QtCharts::QValueAxis *axisY() const { return m_axisY; }
    QtCharts::QScatterSeries *scatterSeries() const { return m_scatter; }
    QtCharts::QLineSeries *lineSeries() const { return m_line; }
    Callout *callout() const { return m_callout; }
    CircleWidget *circle() const { return m_circle; }
    QRectF plotArea() const { return m_plotArea; }
    int selectedIndex() const { return m_selIndex; }
    QPointF currentPoint() const { return m_curPoint; }
    QList<QPointF> points() const;

signals:
    void apply_1(int idx, QPointF pint);

public slots:
    void circleTip(QPointF point, bool state);
    void circleTip(QPointF point);
    void tooltip(QPointF point, bool state);
    void on_series_pressed_d_1(QPointF point);
    void on_released_d_1(QPointF point);
    void plotAreaChanged_1(QRectF plotArea);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void removeSeries();
    // Whether x is a place point idx may take between its neighbours.
    bool xAllowed(int idx, double x) const;
    bool insidePlot(QPointF value) const;
    void setPoint(int idx, QPointF point);
    void emitApply(int idx, QPointF point);
    void moveX(double dx);
    void moveY(double dy);

    QtCharts::QChart *m_chart = nullptr;
    QtCharts::QValueAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
    QtCharts::QLineSeries *m_line = nullptr;
    QtCharts::QScatterSeries *m_scatter = nullptr;
    Callout *m_callout = nullptr;
    CircleWidget *m_circle = nullptr;
    QRectF m_plotArea;
    bool m_dragging = false;
    bool m_dragMoved = false;
    int m_selIndex = -1;
    QPointF m_curPoint;
    double m_yStep = 0;
    double m_xStep = 0;
    int m_yMin = 0;
    int m_yMax = 0;
    QString m_xTitle;
    QString m_yTitle;
    QString m_tipFormat;
};
