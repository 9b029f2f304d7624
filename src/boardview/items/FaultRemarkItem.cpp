/*
 * Shows a fault note as a framed box of wrapped text and handles the mouse on it. noteBox() works
 * out a box from the text alone, before there is a note; the constructor takes a box and applies
 * the offset given through dragBy(). dragBy() changes position, offset sums and anchors together,
 * and they must stay in step. The mouse handlers choose by modifier key, and an Alt drag changes
 * only m_shapeRect, never the box that is drawn.
 */
#include "boardview/items/FaultRemarkItem.h"

#include "boardview/items/BoardLook.h"
#include "core/Edition.h"
#include "core/Preferences.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

FaultRemarkItem::FaultRemarkItem(const QRect &box, const QString &text, const QList<QPointF> &anchors, int offsetX,
    int offsetY, int remarkIndex, int fontSize)
    : m_rect(QRectF(box).normalized())
    , m_noteRect(box)
    , m_shapeRect(m_rect)
    , m_text(text)
    , m_fontSize(fontSize)
    , m_remarkIndex(remarkIndex)
    , m_anchors(anchors)
{
    setFlags(ItemIsMovable | ItemIsSelectable);
    // Through dragBy() rather than setPos(), so that the anchors and the offset sums take the
    // starting offset in too.
    if (offsetX != 0 || offsetY != 0)
        dragBy(offsetX, offsetY);
}

QPainterPath FaultRemarkItem::shape() const
{
    QPainterPath path;
    path.addRect(m_shapeRect);
    return path;
}

void FaultRemarkItem::dragBy(double dx, double dy)
{
    setPos(pos() + QPointF(dx, dy));
    m_dragOffsetX += dx;
    m_dragOffsetY += dy;
    // An anchor at (500, 300) becomes (460, 310) after a drag by (40, -10); adding the offset
    // gives (500, 300) again.
    for (QPointF &anchor : m_anchors)
        anchor -= QPointF(dx, dy);
}

void FaultRemarkItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const bool hidden = CKolFunction::getEdition() == CKolFunction::VehicleEdition ? g_hideFaultRemarkItemsCar
                                                                                   : g_hideFaultRemarkItems;
    // Only the drawing stops: shape() is unchanged, so a hidden note can still be hit by the
    // mouse.
    if (hidden)
        return;
    painter->setOpacity(0.9);
    painter->drawRect(m_noteRect);
    painter->drawText(m_noteRect, Qt::AlignLeft | Qt::TextWordWrap, m_text);
}

QRect FaultRemarkItem::noteBox(const QString &text, const QPointF &centre)
{
    const QFont font = BoardLook::tahoma(TextPointSize);
    QTextDocument measure;
    measure.setDefaultFont(font);
    measure.setPlainText(text);
    const QSizeF size = measure.size();
    const qint64 area = qint64(size.width()) * qint64(size.height());
    // A text measured as 300 by 70 has an area of 21000, so h is 144. 144 * 144 falls short, w
    // grows by 28 to 172, and 172 * 144 holds it.
    const qint64 h = qint64(std::sqrt(double(area)));
    qint64 w = h;
    while (w * h < area)
        w += std::max<qint64>(1, w / 5);
    const QRect trial(int(centre.x() - w / 2), int(centre.y() - h / 2), int(w), int(h));
    // The trial box only sets the width to wrap at; the result is what the wrapped text really
    // takes, which may be higher.
    return QFontMetrics(font).boundingRect(trial, Qt::AlignLeft | Qt::TextWordWrap, text).normalized();
}

void FaultRemarkItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The modifiers are compared whole, so Ctrl+Shift counts as neither and goes to Qt's own
    // handling.
    if (event->modifiers() == Qt::ShiftModifier) {
        setSelected(true);
    } else if (event->modifiers() == Qt::AltModifier) {
        const QRectF r = boundingRect();
        m_resizeCentre = QPointF(r.left() + pos().x() + r.width() / 2, r.top() + pos().y() + r.width() / 2);
        m_resizing = QLineF(event->pos(), m_resizeCentre).length() > 0.8 * r.width() / 2;
    } else {
        QGraphicsItem::mousePressEvent(event);
        event->accept();
    }
}

void FaultRemarkItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The view drags the note (dragBy), which keeps the anchors on the board; Qt's own move would move
    // it a second time and off its leader lines.
    if (event->modifiers() != Qt::AltModifier)
        return;
    if (m_resizing) {
        // Only hit testing follows the square; the note is drawn in its box.
        const double r = QLineF(m_resizeCentre, event->pos()).length();
        prepareGeometryChange();
        m_shapeRect = QRectF(m_resizeCentre.x() - r, m_resizeCentre.y() - r, 2 * r, 2 * r);
    }
}

void FaultRemarkItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->modifiers() == Qt::AltModifier && m_resizing)
        m_resizing = false;
    else
        QGraphicsItem::mouseReleaseEvent(event);
}
