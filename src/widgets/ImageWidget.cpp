#include "widgets/ImageWidget.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

#include <algorithm>

ImageWidget::ImageWidget(const QPixmap &pixmap) : m_pix(pixmap)
{
    setAcceptDrops(true);
}

QRectF ImageWidget::boundingRect() const
{
    const int w = m_pix.width(), h = m_pix.height();
    return QRectF(-w / 2, -h / 2, w, h);
}

void ImageWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(-m_pix.width() / 2, -m_pix.height() / 2, m_pix);
}

void ImageWidget::fitToView(int width, int height)
{
    if (m_pix.isNull())
        return; // nothing to fit; a zero scale would make the item vanish for good
    m_scale = m_resetScale = std::min(double(width) / double(m_pix.width()), double(height) / double(m_pix.height()));
    setScale(m_scale);
}

void ImageWidget::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base handling is left out, so that the item keeps the mouse.
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPosition = event->pos();
    } else if (event->button() == Qt::RightButton) {
        m_scale = m_resetScale;
        setScale(m_scale);
        setPos(0, 0);
    }
}

void ImageWidget::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const int qw = m_pix.width() / 4, qh = m_pix.height() / 4;
    // Pulled back inside a quarter of the picture's size; reaching the limit ends the drag.
    if (x() <= -qw) {
        setX(1 - qw);
        m_dragging = false;
    } else if (x() >= qw) {
        setX(qw - 1);
        m_dragging = false;
    } else if (y() <= -qh) {
        setY(1 - qh);
        m_dragging = false;
    } else if (y() >= qh) {
        setY(qh - 1);
        m_dragging = false;
    }
    if (m_dragging)
        moveBy((event->pos().x() - m_pressPosition.x()) * m_scale, (event->pos().y() - m_pressPosition.y()) * m_scale);
    qDebug() << "m_pix.width()/3=" << m_pix.width() / 3;
    qDebug() << "m_pix.height()/3=" << m_pix.height() / 3;
    qDebug() << "event->pos=" << event->pos();
    qDebug() << "pos=" << pos();
}

void ImageWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    m_dragging = false;
}

void ImageWidget::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    const int delta = event->delta();
    if ((delta > 0 && m_scale >= MaximumScale) || (delta < 0 && m_scale <= m_resetScale / 2))
        return;
    const double before = m_scale;
    m_scale = delta > 0 ? before * 1.25 : before * 0.8;
    setScale(m_scale);
    const QPointF p = event->pos();
    const double sign = delta > 0 ? -1 : 1;
    moveBy(sign * p.x() * before * 0.1, sign * p.y() * before * 0.1);
}
