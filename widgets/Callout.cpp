/*
 * Draws a text box and its pointer as one painter path and lets the left button drag it. The text
 * decides the box size. The anchor stays in parent coordinates and is mapped into the item's own
 * at each use, so moving the item leaves the pointer's tip in place.
 */
#include "Callout.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
constexpr int TextBox = 150;
constexpr qreal Padding = 5;
constexpr qreal Radius = 5;
} // namespace

Callout::Callout(QGraphicsItem *parent) : QGraphicsItem(parent)
{
    m_font.setPixelSize(20);
}

void Callout::setText(const QString &text)
{
    m_text = text;
    const QFontMetrics metrics(m_font);
    // No wrap flag is given, so lines break at the text's own newlines and a long line can make
    // the box wider than TextBox.
    m_textRect = metrics.boundingRect(QRect(0, 0, TextBox, TextBox), Qt::AlignLeft, m_text);
    m_textRect.translate(Padding, Padding);
    // The scene must hear of the change before m_rect is replaced, because boundingRect() is
    // derived from it.
    prepareGeometryChange();
    m_rect = m_textRect.adjusted(-Padding, -Padding, Padding, Padding);
}

void Callout::setAnchor(QPointF point)
{
    prepareGeometryChange();
    m_anchor = point;
}

QRectF Callout::boundingRect() const
{
    const QPointF anchor = mapFromParent(m_anchor);
    QRectF rect;
    rect.setLeft(qMin(m_rect.left(), anchor.x()));
    rect.setRight(qMax(m_rect.right(), anchor.x()));
    rect.setTop(qMin(m_rect.top(), anchor.y()));
    rect.setBottom(qMax(m_rect.bottom(), anchor.y()));
    return rect;
}

QPainterPath Callout::shape() const
{
    QPainterPath path;
    path.addRoundedRect(m_rect, Radius, Radius);
    return path;
}

void Callout::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    QPainterPath path;
    path.addRoundedRect(m_rect, Radius, Radius);

    const QPointF anchor = mapFromParent(m_anchor);
    if (!m_rect.contains(anchor)) {
        // A wedge from the side (or corner) of the box nearest to the anchor.
        const qreal w = m_rect.width();
        const qreal h = m_rect.height();
        const qreal left = m_rect.left();
        const qreal top = m_rect.top();
        const qreal right = m_rect.right();
        const qreal bottom = m_rect.bottom();

        const int above = anchor.y() <= top;
        const int aboveCenter = anchor.y() > top && anchor.y() <= top + h / 2;
        const int belowCenter = anchor.y() > top + h / 2 && anchor.y() <= bottom;
        const int below = anchor.y() > bottom;

        const int onLeft = anchor.x() <= left;
        const int leftOfCenter = anchor.x() > left && anchor.x() <= left + w / 2;
        const int rightOfCenter = anchor.x() > left + w / 2 && anchor.x() <= right;
        const int onRight = anchor.x() > right;

        // The wedge's base lies 10 to 20 units from the box corner nearest to the anchor, counted
        // from the item's origin. For a 100 by 30 box at the origin and an anchor at (-10, 50), x0
        // is 0 and y0 is 30; the anchor is farther off vertically, so the base runs from (10, 30)
        // to (20, 30).
        const qreal x0 = (rightOfCenter + onRight) * w;
        const qreal y0 = (belowCenter + below) * h;
        const int corner = (above || below) && (onLeft || onRight);
        const int vertical = qAbs(anchor.x() - x0) > qAbs(anchor.y() - y0);

        const qreal x1 = x0 + leftOfCenter * 10 - rightOfCenter * 20
            + corner * !vertical * (onLeft * 10 - onRight * 20);
        const qreal y1 = y0 + aboveCenter * 10 - belowCenter * 20
            + corner * vertical * (above * 10 - below * 20);
        const qreal x2 = x0 + leftOfCenter * 20 - rightOfCenter * 10
            + corner * !vertical * (onLeft * 20 - onRight * 10);
        const qreal y2 = y0 + aboveCenter * 20 - belowCenter * 10
            + corner * vertical * (above * 20 - below * 10);

        QPainterPath wedge;
        wedge.moveTo(x1, y1);
        wedge.lineTo(anchor);
        wedge.lineTo(x2, y2);
        // Uniting the shapes leaves one outline, with no line across the wedge's base.
        path = path.united(wedge);
    }

    painter->setBrush(QColor(255, 255, 255, 255));
    painter->drawPath(path);
    painter->drawText(m_textRect, m_text);
}

void Callout::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, so the moves of a drag reach it.
    event->setAccepted(true);
}

void Callout::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Both positions are in item coordinates: pressed at (8, 8) and now at (11, 8), the item
        // moves 3 to the right.
        setPos(mapToParent(event->pos() - event->buttonDownPos(Qt::LeftButton)));
        event->setAccepted(true);
    } else {
        event->setAccepted(false);
    }
}
