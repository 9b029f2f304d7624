/*
 * Supplies the helpers shared by the editable shapes: finding the shape behind an item, finding
 * the handle under a point, building a hit outline, drawing the selection frame and rendering a
 * preview.
 */
#include "boardview/shapes/ShapeBase.h"

#include "boardview/shapes/Shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

EditableShape *EditableShape::from(QGraphicsItem *item)
{
    return dynamic_cast<EditableShape *>(item);
}

int handleAt(EditableShape *shape, const QPointF &scenePoint)
{
    if (!shape)
        return 0;
    const QList<SizeHandleRect *> &handles = shape->handles();
    // Walks backwards so that later handles win: where a control point overlaps a frame handle,
    // the control point is returned.
    for (auto it = handles.crbegin(); it != handles.crend(); ++it) {
        if ((*it)->contains((*it)->mapFromScene(scenePoint)))
            return (*it)->handleNumber();
    }
    return 0;
}

QPainterPath outlineWithPen(const QPainterPath &path, const QPen &pen)
{
    if (path == QPainterPath() || pen == QPen(Qt::NoPen))
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    // The stroker treats a width of 0 as 1, so a tiny width stands in for a hairline pen.
    stroker.setWidth(pen.widthF() <= 0 ? 1e-8 : pen.widthF());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    QPainterPath outline = stroker.createStroke(path);
    // Adding the path itself keeps the inside of a shape part of the outline, not just its border.
    outline.addPath(path);
    return outline;
}

void drawSelectionFrame(const QGraphicsItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    // Nothing is drawn when the transform collapses to nearly zero or the item covers less than
    // one device pixel in either direction.
    const QRectF unit = painter->transform().mapRect(QRectF(0, 0, 1, 1));
    if (std::max(unit.width(), unit.height()) <= 1e-12)
        return;
    const QRectF mapped = painter->transform().mapRect(item->boundingRect());
    if (std::min(mapped.width(), mapped.height()) < 1)
        return;
    const qreal pad = 0.5;
    const QColor fg = option->palette.windowText().color();
    // Each channel flips to the opposite extreme: black text gives white.
    const QColor contrast(fg.red() > 127 ? 0 : 255, fg.green() > 127 ? 0 : 255, fg.blue() > 127 ? 0 : 255, 255);
    const QRectF frame = item->boundingRect().adjusted(-pad, -pad, pad, pad);
    painter->setPen(QPen(QBrush(contrast, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->setPen(
        QPen(QBrush(QColor("lightskyblue"), Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(frame);
}

QPixmap GraphicsItem::previewPixmap()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    // These replace the shape's own pen and brush and are not restored afterwards.
    m_pen = QPen(QColor(Qt::black));
    m_brush = QBrush(Qt::white, Qt::SolidPattern);
    QPainter painter(&pixmap);
    QStyleOptionGraphicsItem option;
    // No offset or scaling is applied, so the pixmap shows what the shape paints between (0, 0)
    // and (64, 64) of its own coordinates.
    paint(&painter, &option, nullptr);
    return pixmap;
}
