/*
 * Paints an unfilled red ellipse around an anchor given in parent coordinates. Painting and
 * bounding rectangle both start from ringRect(), so they stay in agreement when the anchor or the
 * item moves.
 */
#include "CircleWidget.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal RingOffset = 9;
constexpr qreal RingSize = 16;
constexpr qreal PenWidth = 2;
} // namespace

CircleWidget::CircleWidget(QGraphicsItem *parent) : QGraphicsItem(parent) { }

void CircleWidget::setAnchor(QPointF point)
{
    prepareGeometryChange();
    m_anchor = point;
}

QRectF CircleWidget::ringRect() const
{
    const QPointF anchor = mapFromParent(m_anchor);
    // An anchor at local (0, 0) gives a square from (-9, -9) to (7, 7). With its margin of 2,
    // boundingRect() then spans (-11, -11) to (9, 9).
    return QRectF(anchor - QPointF(RingOffset, RingOffset), QSizeF(RingSize, RingSize));
}

QRectF CircleWidget::boundingRect() const
{
    const qreal margin = PenWidth / 2 + 1;
    return ringRect().adjusted(-margin, -margin, margin, margin);
}

QPainterPath CircleWidget::shape() const
{
    return QPainterPath();
}

void CircleWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(QPen(QColor(255, 0, 0), PenWidth, Qt::SolidLine));
    painter->drawEllipse(ringRect());
}

void CircleWidget::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->setAccepted(true);
}

void CircleWidget::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        // The difference is the distance dragged since the press, in item coordinates;
        // mapToParent() adds it to the current position.
        setPos(mapToParent(event->pos() - event->buttonDownPos(Qt::LeftButton)));
        event->setAccepted(true);
    } else {
        event->setAccepted(false);
    }
}
