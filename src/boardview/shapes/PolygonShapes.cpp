/*
 * Keeps shapes made of a list of points: closed polygons, two-point lines, and open paths that are
 * straight or curved. The points live in item coordinates, and each gets a handle of its own as it
 * is added, so both lists must grow and shrink together. Resizing maps m_basePoints into m_points,
 * which keeps repeated steps of one drag from adding up; commitGeometry then makes the current
 * points the new base. Lines drop the frame handles, which shifts the places of their point
 * handles in the list.
 */
#include "boardview/shapes/ShapeClone.h"
#include "boardview/shapes/Shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

GraphicsPolygonItem::GraphicsPolygonItem(QGraphicsItem *parent) : GraphicsItem(parent)
{
    m_pen = QPen(QColor(8, 7, 3));
}

QRectF GraphicsPolygonItem::boundingRect() const
{
    // The control point rectangle is cheap to get and encloses the real outline, though curves may
    // not reach its edges. It includes the pen's stroke.
    return shape().controlPointRect();
}

QPainterPath GraphicsPolygonItem::shape() const
{
    QPainterPath path;
    path.addPolygon(m_points);
    path.closeSubpath();
    return outlineWithPen(path, m_pen);
}

void GraphicsPolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Pen and brush are the painter's: a shield outline takes its layer's.
    painter->drawPolygon(m_points, Qt::OddEvenFill);
}

QVariant GraphicsPolygonItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    return selectionChange(change, value);
}

bool GraphicsPolygonItem::pointHandleIsDot(int) const
{
    return true;
}

void GraphicsPolygonItem::addPointHandle(bool active)
{
    // The point must already be in m_points, as its count gives the number: the first point makes
    // n = 1 and so handle 9, stored at entry 8 behind the eight frame handles.
    const int n = int(m_points.size());
    auto *handle = new SizeHandleRect(this, n + 8, pointHandleIsDot(n));
    if (active)
        handle->setHandleState(HandleActive);
    m_handles.append(handle);
}

void GraphicsPolygonItem::appendPoint(const QPointF &scenePoint)
{
    m_points.append(mapFromScene(scenePoint));
    addPointHandle(true);
}

void GraphicsPolygonItem::finishPoints(const QPointF &)
{
    // Drops a last point that repeats the one before it, or lies exactly one unit to its right:
    // after (10, 5), both (10, 5) and (11, 5) go, while (12, 5) stays. With two points or fewer
    // nothing is dropped.
    const qsizetype n = m_points.size();
    if (n > 2) {
        const QPointF last = m_points[n - 1];
        const QPointF previous = m_points[n - 2];
        const bool doubled = last == previous || (last.x() - 1 == previous.x() && last.y() == previous.y());
        const int entry = pointHandleEntry(int(n) - 1);
        if (doubled && entry < m_handles.size()) {
            // The point goes together with its handle, or neither goes, so handle numbers keep
            // matching point indices.
            delete m_handles.takeAt(entry);
            m_points.removeLast();
        }
    }
    m_basePoints = m_points;
}

bool GraphicsPolygonItem::appendPoints(const QPolygonF &points)
{
    // These points are taken as item coordinates, whereas appendPoint converts from the scene.
    // Frame, base and handle positions stay as they were until commitGeometry or another update
    // runs.
    for (const QPointF &point : points) {
        m_points.append(point);
        addPointHandle(false);
    }
    return true;
}

void GraphicsPolygonItem::moveControlPoint(int handle, const QPointF &point)
{
    // Handle 9 is point 0, so with four points 9 to 12 are valid and other numbers are ignored.
    if (handle < 9 || handle - 9 >= m_points.size())
        return;
    m_points[handle - 9] = mapFromScene(point);
    prepareGeometryChange();
    m_frameRect = m_points.boundingRect();
    m_width = m_frameRect.width();
    m_height = m_frameRect.height();
    // The base follows at once; otherwise the next scaling would start from the points before this
    // move.
    m_basePoints = m_points;
    placeHandles();
}

void GraphicsPolygonItem::scaleAround(int handle, double sx, double sy, const QPointF &origin)
{
    const QTransform t = shapeScaling(handle, sx, sy, origin);
    prepareGeometryChange();
    // The factors count from the last commit, not from the previous step: a base x of 10 scaled
    // around 0 by 1.5 and then by 2 gives 15 and then 20, not 30.
    m_points = t.map(m_basePoints);
    m_frameRect = m_points.boundingRect();
    m_width = m_frameRect.width();
    m_height = m_frameRect.height();
    placeHandles();
}

void GraphicsPolygonItem::commitGeometry()
{
    QPolygonF scene = mapToScene(m_points);
    // A top-level shape is recentred on its origin. With the origin at (0, 0) and the centre at
    // (30, 40), the points shift by (-30, -40) and the position by (30, 40), so the shape stays
    // put. A child skips this and just refreshes its base.
    if (!parentItem()) {
        const QPointF o = mapToScene(transformOriginPoint());
        const QPointF c = mapToScene(boundingRect().center());
        const QPointF d = o - c;
        scene.translate(d);
        prepareGeometryChange();
        // This must run before the transform and position change, since it converts back through
        // the same mapping that produced the scene points.
        m_points = mapFromScene(scene);
        m_frameRect = m_points.boundingRect();
        m_width = m_frameRect.width();
        m_height = m_frameRect.height();
        setTransform(transform().translate(d.x(), d.y()));
        moveBy(-d.x(), -d.y());
        setTransform(transform().translate(-d.x(), -d.y()));
        placeHandles();
    }
    m_basePoints = m_points;
}

void GraphicsPolygonItem::placeHandles()
{
    placeFrameHandles();
    for (qsizetype i = 0; i < m_points.size() && 8 + i < m_handles.size(); ++i)
        m_handles[8 + i]->setPos(m_points[i]);
}

// Leaves out m_frameRect and m_basePoints; the callers finish with commitGeometry, which sets the
// base and, for a copy without a parent, the frame.
void GraphicsPolygonItem::copyPointsTo(GraphicsPolygonItem *copy, bool activeHandles) const
{
    copy->m_width = m_width;
    copy->m_height = m_height;
    for (const QPointF &point : m_points) {
        copy->m_points.append(point);
        copy->addPointHandle(activeHandles);
    }
}

QGraphicsItem *GraphicsPolygonItem::cloneShape() const
{
    auto *copy = new GraphicsPolygonItem;
    copyPointsTo(copy, false);
    copyCommonState(this, copy);
    copy->commitGeometry();
    return copy;
}

GraphicsLineItem::GraphicsLineItem(QGraphicsItem *parent) : GraphicsPolygonItem(parent)
{
    m_pen = QPen(QColor(Qt::black));
    // Without the frame handles, the handle for point i sits at entry i instead of 8 + i, though
    // addPointHandle still numbers them from 9.
    qDeleteAll(m_handles);
    m_handles.clear();
}

QPainterPath GraphicsLineItem::shape() const
{
    QPainterPath path;
    if (m_points.size() >= 2) {
        path.moveTo(m_points[0]);
        path.lineTo(m_points[1]);
    }
    return outlineWithPen(path, m_pen);
}

void GraphicsLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(m_pen);
    if (m_points.size() >= 2)
        painter->drawLine(m_points[0], m_points[1]);
}

QPointF GraphicsLineItem::oppositeHandlePosition(int handle) const
{
    if (handle < 1 || handle > 8)
        return {};
    // The two ends stand in for the frame corners: 5 to 7 are answered with the first point, and 1
    // to 4 and 8 with the second.
    const int entry = handle >= 5 && handle <= 7 ? 0 : 1;
    return entry < m_handles.size() ? m_handles[entry]->pos() : QPointF();
}

void GraphicsLineItem::placeHandles()
{
    for (qsizetype i = 0; i < m_points.size() && i < m_handles.size(); ++i)
        m_handles[i]->setPos(m_points[i]);
}

QGraphicsItem *GraphicsLineItem::cloneShape() const
{
    auto *copy = new GraphicsLineItem;
    copyPointsTo(copy, true);
    copy->m_basePoints = m_basePoints;
    copyCommonState(this, copy);
    copy->commitGeometry();
    return copy;
}

GraphicsBezier::GraphicsBezier(bool curved, QGraphicsItem *parent) : GraphicsPolygonItem(parent), m_curved(curved)
{
    // The base class picks a random solid brush, which would fill the area an open path encloses.
    m_brush = QBrush(Qt::NoBrush);
}

QPainterPath GraphicsBezier::path() const
{
    QPainterPath path;
    const qsizetype n = m_points.size();
    if (n == 0)
        return path;
    path.moveTo(m_points[0]);
    qsizetype i = 2;
    // Each curve takes two control points and an end point, starting from the previous end. Points
    // left over become straight lines: with 5 points, 1 to 3 form a curve and 4 is joined by a
    // line; with 3 there is no curve at all.
    if (m_curved) {
        for (; i + 1 < n; i += 3)
            path.cubicTo(m_points[i - 1], m_points[i], m_points[i + 1]);
    }
    for (qsizetype j = i - 1; j < n; ++j)
        path.lineTo(m_points[j]);
    return path;
}

QPainterPath GraphicsBezier::shape() const
{
    return outlineWithPen(path(), m_pen);
}

void GraphicsBezier::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->drawPath(path());
    if (option->state & QStyle::State_Selected) {
        // Width 0 makes a cosmetic pen, so the line through the control points stays thin at any
        // zoom.
        painter->setPen(QPen(QBrush(Qt::lightGray, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(m_points);
        drawSelectionFrame(this, painter, option);
    }
}

QGraphicsItem *GraphicsBezier::cloneShape() const
{
    auto *copy = new GraphicsBezier(m_curved);
    copyPointsTo(copy, false);
    copyCommonState(this, copy);
    copy->commitGeometry();
    return copy;
}
