#pragma once

#include <QGraphicsItem>
#include <QPointF>

// A red ring on a chart marking one point: the selected point or the
// engine's live operating point.
class CircleWidget : public QGraphicsItem
{
public:
    explicit CircleWidget(QGraphicsItem *parent);

    void setAnchor(QPointF point);
    QPointF anchor() const { return m_anchor; }

    // The ring's square with room for its pen, so the scene repaints all of
    // what the ring draws.
    QRectF boundingRect() const override;
    // Empty: the ring sits on top of a marker and must never take the press
    // meant for the marker under it.
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF ringRect() const;

    QPointF m_anchor;
};
