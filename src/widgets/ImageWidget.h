#pragma once

#include <QGraphicsItem>
#include <QPixmap>

// A picture item, centred on its position, that the user pans within a quarter of its size, zooms with the
// wheel and resets with the right button.
class ImageWidget : public QGraphicsItem
{
public:
    explicit ImageWidget(const QPixmap &pixmap);

    // The scale at which the picture fits width x height; also the scale a right click returns to.
    void fitToView(int width, int height);
    double currentScale() const { return m_scale; }
    double resetScale() const { return m_resetScale; }
    bool isDragging() const { return m_dragging; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    static constexpr double MaximumScale = 50;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    double m_scale = 0;
    double m_resetScale = 0;
    QPixmap m_pix;
    bool m_dragging = false;
    QPointF m_pressPosition;
};
