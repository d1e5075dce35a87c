#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QString>

// A tooltip box on a chart that points at an anchor (in the parent's
// coordinates) with a small wedge whenever the anchor lies outside the box.
// The user can drag it aside.
class Callout : public QGraphicsItem
{
public:
    explicit Callout(QGraphicsItem *parent);

    void setText(const QString &text);
    void setAnchor(QPointF point);

    QString text() const { return m_text; }
    QPointF anchor() const { return m_anchor; }
    QRectF boxRect() const { return m_rect; }

    QRectF boundingRect() const override;
    // The box alone: the wedge ends on the marker the callout points at, and
    // a press there belongs to the marker.
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString m_text;
    QRectF m_textRect;
    QRectF m_rect;
    QPointF m_anchor;
    QFont m_font;
};
