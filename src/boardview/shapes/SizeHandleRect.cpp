/*
 * Draws and shows or hides a single handle, which only marks a place and reacts to hovering, while
 * its owner sets its state.
 */
#include "boardview/shapes/SizeHandleRect.h"

#include <QPainter>

SizeHandleRect::SizeHandleRect(QGraphicsItem *parent, int handleNumber, bool drawnAsPoint)
    : QGraphicsRectItem(-3, -3, 6, 6, parent), m_handleNumber(handleNumber), m_drawnAsPoint(drawnAsPoint)
{
    setAcceptHoverEvents(true);
    // Keeps the square at 6 by 6 pixels at any zoom; running from -3 to 3, it stays centred on its
    // position.
    setFlag(ItemIgnoresTransformations);
    // Matches the initial HandleHidden, as setHandleState() returns early for an unchanged state.
    hide();
}

void SizeHandleRect::setHandleState(int state)
{
    if (state == m_handleState)
        return;
    if (state == HandleHidden)
        hide();
    else if (state == HandleShown || state == HandleActive)
        show();
    // Clears a hover colour left from the previous state.
    m_fillColour = Qt::white;
    m_handleState = state;
}

void SizeHandleRect::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_fillColour = Qt::blue;
    update();
    QGraphicsRectItem::hoverEnterEvent(event);
}

void SizeHandleRect::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_fillColour = Qt::white;
    update();
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void SizeHandleRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setPen(Qt::SolidLine);
    painter->setBrush(QBrush(m_fillColour, Qt::SolidPattern));
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Dots have fixed colours, so hovering does not change their look.
    if (m_drawnAsPoint) {
        painter->setPen(QPen(QBrush(Qt::red, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
        painter->drawEllipse(rect().center(), 3, 3);
    } else {
        painter->drawRect(rect());
    }
    painter->restore();
}
