/*
 * Implements rectangles, rounded rectangles and ellipses that can be cut to a pie, along with the
 * scaling transform shared by the editable shapes. During a resize, scaleFrame derives m_frameRect
 * from the untouched m_baseRect, so factors are relative to the last commit. commitGeometry then
 * recentres a top-level shape on its origin and stores the new base. Handles 9 and 10 set the
 * corner radii of a rounded rectangle but the two angles of an ellipse.
 */
#include "boardview/shapes/ShapeClone.h"
#include "boardview/shapes/Shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

QTransform shapeScaling(int handle, double sx, double sy, const QPointF &origin)
{
    // The handles in the middle of the top and bottom edges change the height alone, and those in
    // the middle of the sides the width alone.
    if (handle == 2 || handle == 6)
        sx = 1;
    if (handle == 4 || handle == 8)
        sy = 1;
    QTransform t;
    // Qt applies these calls to a point in reverse order: with origin x = 10 and sx = 2, x = 15
    // becomes 5, then 10, then 20. The origin itself stays fixed.
    t.translate(origin.x(), origin.y());
    t.scale(sx, sy);
    t.translate(-origin.x(), -origin.y());
    return t;
}

GraphicsRectItem::GraphicsRectItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : GraphicsItem(parent), m_rounded(rounded)
{
    m_width = rect.width();
    m_height = rect.height();
    m_baseRect = m_frameRect = QRectF(rect);
    if (rounded) {
        m_handles.append(new SizeHandleRect(this, 9, true));
        m_handles.append(new SizeHandleRect(this, 10, true));
    }
    // Virtual calls in a constructor do not reach a subclass, so GraphicsEllipseItem places its
    // handles again in its own.
    GraphicsRectItem::placeHandles();
}

void GraphicsRectItem::setCornerRatios(double x, double y)
{
    m_cornerRatioX = x;
    m_cornerRatioY = y;
}

double GraphicsRectItem::radiusX() const
{
    // The radius is a share of the side, so rounding follows a resize: 0.1 of a width of 100 gives
    // 10.5. A ratio of 0 skips the extra half and keeps the corner square.
    return m_cornerRatioX > 0 ? m_cornerRatioX * m_width + 0.5 : 0;
}

double GraphicsRectItem::radiusY() const
{
    return m_cornerRatioY > 0 ? m_cornerRatioY * m_height + 0.5 : 0;
}

QPainterPath GraphicsRectItem::shape() const
{
    QPainterPath path;
    if (m_rounded)
        path.addRoundedRect(shapeRect(), radiusX(), radiusY(), Qt::AbsoluteSize);
    else
        path.addRect(shapeRect());
    return path;
}

void GraphicsRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    if (m_rounded)
        painter->drawRoundedRect(shapeRect(), radiusX(), radiusY(), Qt::AbsoluteSize);
    else
        painter->drawRect(shapeRect().toRect());
    painter->setPen(QPen(QBrush(Qt::blue), 1, Qt::SolidLine));
    // A small blue cross marks the fixed point of the last scaling, selected or not;
    // commitGeometry puts it back at (0, 0) for a top-level shape.
    const double x = m_scaleOrigin.x();
    const double y = m_scaleOrigin.y();
    painter->drawLine(QLine(int(x - 6), int(y), int(x + 6), int(y)));
    painter->drawLine(QLine(int(x), int(y - 6), int(x), int(y + 6)));
    if (option->state & QStyle::State_Selected)
        drawSelectionFrame(this, painter, option);
}

QVariant GraphicsRectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    return selectionChange(change, value);
}

void GraphicsRectItem::moveControlPoint(int handle, const QPointF &point)
{
    const QPointF q = mapFromParent(point);
    const QRectF r = shapeRect();
    if (handle == 9) {
        // The drag is held between the top edge and the centre, so the ratio stays within 0 to
        // 0.5. With the top at -50 and a height of 100, y = -30 gives 0.2, and y = 20 is pulled
        // back to 0 and gives 0.5.
        int y = int(q.y());
        if (r.center().y() < y)
            y = int(r.center().y());
        if (r.top() > y)
            y = int(r.top());
        // A height below 1 truncates to 0, so 1 replaces it as the divisor.
        const int h = int(r.height()) != 0 ? int(r.height()) : 1;
        m_cornerRatioY = float(std::abs(r.top() - y)) / float(h);
    } else if (handle == 10) {
        // The same for the horizontal radius, measured leftwards from the right edge and stopped
        // at the centre.
        int x = int(q.x());
        if (r.center().x() > x)
            x = int(r.center().x());
        if (r.right() < x)
            x = int(r.right());
        const int w = int(r.width()) != 0 ? int(r.width()) : 1;
        m_cornerRatioX = float(std::abs(r.right() - x)) / float(w);
    }
    prepareGeometryChange();
    placeHandles();
}

void GraphicsRectItem::scaleFrame(int handle, double sx, double sy, const QPointF &origin)
{
    const QTransform t = shapeScaling(handle, sx, sy, origin);
    prepareGeometryChange();
    m_scaleOrigin = origin;
    // mapRect returns a normalised rectangle, so a negative factor still leaves width and height
    // positive. A base of (-20, -10, 40, 20) doubled around (-20, -10) becomes (-20, -10, 80, 40).
    m_frameRect = t.mapRect(m_baseRect);
    m_width = m_frameRect.width();
    m_height = m_frameRect.height();
    placeHandles();
}

void GraphicsRectItem::scaleAround(int handle, double sx, double sy, const QPointF &origin)
{
    scaleFrame(handle, sx, sy, origin);
}

void GraphicsRectItem::commitGeometry()
{
    const QPointF o = mapToScene(transformOriginPoint());
    const QPointF c = mapToScene(m_frameRect.center());
    const QPointF d = o - c;
    if (!parentItem()) {
        prepareGeometryChange();
        // The frame is rebuilt from m_width and m_height, which is how setWidth and setHeight take
        // effect. For a frame of (-20, -10, 80, 40) with the origin at (0, 0), d is (-20, -10):
        // the position moves by (20, 10) and the frame becomes (-40, -20, 80, 40).
        m_frameRect = QRectF(-m_width / 2, -m_height / 2, m_width, m_height);
        m_width = m_frameRect.width();
        m_height = m_frameRect.height();
        setTransform(transform().translate(d.x(), d.y()));
        setTransformOriginPoint(m_frameRect.center());
        moveBy(-d.x(), -d.y());
        // Undoes the earlier shift of the transform, so the position alone carries the move.
        setTransform(transform().translate(-d.x(), -d.y()));
        m_scaleOrigin = QPointF(0, 0);
        placeHandles();
    }
    m_baseRect = m_frameRect;
}

void GraphicsRectItem::placeHandles()
{
    placeFrameHandles();
    if (m_rounded && m_handles.size() >= 10) {
        const QRectF r = boundingRect();
        // Handle 9 slides down the right edge and handle 10 leftwards along the top edge, each by
        // its ratio of that side.
        m_handles[8]->setPos(r.right(), r.top() + r.height() * m_cornerRatioY);
        m_handles[9]->setPos(r.right() - r.width() * m_cornerRatioX, r.top());
    }
}

QGraphicsItem *GraphicsRectItem::cloneShape() const
{
    auto *copy = new GraphicsRectItem(shapeRect().toRect(), m_rounded);
    // toRect rounded the size for the constructor; the exact one is restored here so that
    // commitGeometry can build the frame from it.
    copy->m_width = m_width;
    copy->m_height = m_height;
    copyCommonState(this, copy);
    copy->m_cornerRatioX = m_cornerRatioX;
    copy->m_cornerRatioY = m_cornerRatioY;
    copy->commitGeometry();
    return copy;
}

GraphicsEllipseItem::GraphicsEllipseItem(const QRect &rect, QGraphicsItem *parent)
    : GraphicsRectItem(rect, false, parent)
{
    // The base was told it is not rounded and added no control handles, so 9 and 10 are free for
    // the angles.
    m_handles.append(new SizeHandleRect(this, 9, true));
    m_handles.append(new SizeHandleRect(this, 10, true));
    GraphicsEllipseItem::placeHandles();
}

void GraphicsEllipseItem::setAngles(int start, int span)
{
    // Must come before the angles change, because the bounding rectangle depends on them.
    prepareGeometryChange();
    m_startAngle = start;
    m_spanAngle = span;
}

void GraphicsEllipseItem::arc(int &start, int &sweep) const
{
    // Both members are angles in degrees; m_spanAngle is the other end, not a length. 30 and 300
    // give start 30 and sweep 270; 40 and 400 give 360. Callers draw a sweep of 0 or 360 as a full
    // ellipse.
    const int lo = std::min(m_startAngle, m_spanAngle);
    const int hi = std::max(m_startAngle, m_spanAngle);
    start = lo;
    sweep = (hi - lo <= 360 ? hi : lo + 360) - lo;
}

QRectF GraphicsEllipseItem::boundingRect() const
{
    return shape().controlPointRect();
}

QPainterPath GraphicsEllipseItem::shape() const
{
    QPainterPath path;
    if (m_frameRect.isNull())
        return path;
    int start, sweep;
    arc(start, sweep);
    if (sweep % 360 != 0) {
        path.moveTo(m_frameRect.center());
        path.arcTo(m_frameRect, start, sweep);
    } else {
        path.addEllipse(m_frameRect);
    }
    path.closeSubpath();
    return path;
}

void GraphicsEllipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(m_pen);
    painter->setBrush(QBrush(m_brush.color()));
    int start, sweep;
    arc(start, sweep);
    // drawPie counts in sixteenths of a degree.
    if (sweep % 360 != 0)
        painter->drawPie(m_frameRect, start * 16, sweep * 16);
    else
        painter->drawEllipse(m_frameRect);
    if (option->state & QStyle::State_Selected)
        drawSelectionFrame(this, painter, option);
}

void GraphicsEllipseItem::moveControlPoint(int handle, const QPointF &point)
{
    const QPointF q = mapFromScene(point);
    const QPointF c = m_frameRect.center();
    // Negated because y grows downwards while Qt's arc angles run counter-clockwise; a point
    // straight above the centre gives 90.
    const int angle = int(-std::atan2(q.y() - c.y(), q.x() - c.x()) * 180 / M_PI);
    if (handle == 9)
        m_startAngle = angle;
    else if (handle == 10)
        m_spanAngle = angle;
    prepareGeometryChange();
    // Keeps the start below the end by going back a turn: 90 and 30 become -270 and 30, a sweep of
    // 300.
    if (m_startAngle > m_spanAngle)
        m_startAngle -= 360;
    if (m_spanAngle < m_startAngle)
        std::swap(m_startAngle, m_spanAngle);
    // More than a full turn, such as 10 to 400, falls back to a whole ellipse.
    if (std::abs(m_spanAngle - m_startAngle) > 360) {
        m_startAngle = 40;
        m_spanAngle = 400;
    }
    placeHandles();
}

void GraphicsEllipseItem::scaleAround(int handle, double sx, double sy, const QPointF &origin)
{
    scaleFrame(handle, sx, sy, origin);
}

void GraphicsEllipseItem::placeHandles()
{
    placeFrameHandles();
    if (m_handles.size() < 10)
        return;
    const QPointF c = m_frameRect.center();
    const auto place = [this, c](SizeHandleRect *handle, int angle) {
        const double theta = -angle * M_PI / 180;
        handle->setPos(std::cos(theta) * m_width / 2 + c.x(), std::sin(theta) * m_height / 2 + c.y());
    };
    place(m_handles[8], m_startAngle);
    place(m_handles[9], m_spanAngle);
}

QGraphicsItem *GraphicsEllipseItem::cloneShape() const
{
    auto *copy = new GraphicsEllipseItem(m_frameRect.toRect());
    copy->m_width = m_width;
    copy->m_height = m_height;
    // The angles must be set before commitGeometry, which places the handles by them.
    copy->m_startAngle = m_startAngle;
    copy->m_spanAngle = m_spanAngle;
    copyCommonState(this, copy);
    copy->commitGeometry();
    return copy;
}
