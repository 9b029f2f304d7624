/*
 * Turns mouse events on the scene into selecting, moving, resizing, rotating and drawing shapes.
 * Each tool is a static object that registers itself under a shape number, by which toolFor()
 * finds it. A press sets the shared edit mode and active handle, moves act on them, and a release
 * commits the result and resets them. The rectangle tool only creates its item and prepares this
 * state, then lets the selection tool do the resizing; the rotation tool passes on presses that
 * miss a handle. Once a shape is drawn, currentShape goes back to ShapeSelection.
 */
#include "boardview/shapes/DrawTools.h"

#include "boardview/scene/DrawScene.h"
#include "boardview/shapes/Shapes.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPixmap>

#include <cmath>

// Shared by all tools and scenes, so only one gesture can run at a time, and one tool can set up a
// gesture that another continues.
QPointF DrawTool::pressPoint;
QPointF DrawTool::lastPoint;
int DrawTool::currentShape = ShapeSelection;
int DrawTool::editMode = EditNone;
// 0 means no handle, 1 to 8 are the resize handles, and higher numbers are control points.
int DrawTool::activeHandle = 0;

namespace {

// The registry comes first in this file, so that it exists before the tools below register.
QList<DrawTool *> &registry()
{
    static QList<DrawTool *> list;
    return list;
}

// A scene without a view is accepted, and the call then does nothing.
void setCursor(DrawScene *scene, const QCursor &cursor)
{
    if (scene->view)
        scene->view->setCursor(cursor);
}

void setDragMode(DrawScene *scene, QGraphicsView::DragMode mode)
{
    if (scene->view)
        scene->view->setDragMode(mode);
}

// The single selected item, when exactly one is selected and it is an editable shape.
EditableShape *singleShape(DrawScene *scene)
{
    const QList<QGraphicsItem *> items = scene->selectedItems();
    return items.size() == 1 ? EditableShape::from(items.first()) : nullptr;
}

// Makes a dashed copy of the outline that is dragged or turned in place of the shape. The
// transform origin is copied too, because rotation and scale work around it. The scene owns the
// copy until dropGhost() takes it out.
QGraphicsPathItem *makeGhost(EditableShape *shape, DrawScene *scene)
{
    QGraphicsItem *item = shape->asItem();
    auto *ghost = new QGraphicsPathItem(item->shape());
    ghost->setPen(QPen(Qt::DashLine));
    ghost->setPos(item->pos());
    ghost->setTransformOriginPoint(item->transformOriginPoint());
    ghost->setTransform(item->transform());
    ghost->setRotation(item->rotation());
    ghost->setScale(item->scale());
    ghost->setZValue(item->zValue());
    scene->addItem(ghost);
    return ghost;
}

// Takes the pointer by reference and clears it, so a repeated call does nothing. Removing the item
// from the scene gives its ownership back, which makes the delete here the only one.
void dropGhost(QGraphicsPathItem *&ghost)
{
    if (!ghost)
        return;
    if (ghost->scene())
        ghost->scene()->removeItem(ghost);
    delete ghost;
    ghost = nullptr;
}

// A coordinate of exactly 0 becomes 1: (0, -40) turns into (1, -40). The result can thus never be
// (0, 0), which SelectTool::onMove() reads as "not set yet".
QPointF oppositeCorner(EditableShape *shape, int handle)
{
    QPointF corner = shape->oppositeHandlePosition(handle);
    if (corner.x() == 0)
        corner.setX(1);
    if (corner.y() == 0)
        corner.setY(1);
    return corner;
}

const QCursor &rotationCursor()
{
    // Created on first use, not with the static tools, because a QPixmap needs the running
    // application. The hot spot of -1, -1 is the middle of the picture.
    static const QCursor cursor(QPixmap(QStringLiteral(":/icons/rotate.png")), -1, -1);
    return cursor;
}

} // namespace

// The tools, in the order they register.
static SelectTool selectTool;
// One class serves three shape numbers; at the press it looks at currentShape to decide which item
// to create, so currentShape must already be set. The polygon tools work the same way.
static RectTool rectangleTool(ShapeRectangle);
static RectTool roundRectTool(ShapeRoundRect);
static RectTool ellipseTool(ShapeEllipse);
static PolygonTool lineTool(ShapeLine);
static PolygonTool polygonTool(ShapePolygon);
static PolygonTool bezierTool(ShapeBezier);
static PolygonTool polylineTool(ShapePolyline);
static RotationTool rotationTool;

DrawTool::DrawTool(int shape) : shapeNumber(shape)
{
    // The registry keeps a plain pointer, so a tool has to live as long as the registry is used,
    // as static objects do.
    registry().append(this);
}

const QList<DrawTool *> &DrawTool::tools()
{
    return registry();
}

// The first tool registered under a number wins, and an unknown number gives null. The calls in
// this file use the result for ShapeSelection unchecked, so that tool must stay registered.
DrawTool *DrawTool::toolFor(int shape)
{
    for (DrawTool *tool : registry()) {
        if (tool->shapeNumber == shape)
            return tool;
    }
    return nullptr;
}

void DrawTool::onPress(QGraphicsSceneMouseEvent *event, DrawScene *)
{
    pressPoint = lastPoint = event->scenePos();
}

void DrawTool::onMove(QGraphicsSceneMouseEvent *event, DrawScene *)
{
    lastPoint = event->scenePos();
}

void DrawTool::onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // A click without a drag drops back to the selection tool. PolygonTool does not call this, as
    // its shapes are built from such clicks.
    if (event->scenePos() == pressPoint)
        currentShape = ShapeSelection;
    setCursor(scene, Qt::ArrowCursor);
}

void DrawTool::onDoubleClick(QGraphicsSceneMouseEvent *, DrawScene *)
{ }

SelectTool::SelectTool() : DrawTool(ShapeSelection)
{ }

void SelectTool::onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    pressPoint = lastPoint = event->scenePos();
    if (event->button() != Qt::LeftButton)
        return;
    // The scene handles the press first, because it may change the selection that is read below.
    // Over a handle it is held back, so that the shape owning the handle stays selected.
    if (!overHandle)
        scene->mouseEvent(event);
    activeHandle = 0;
    editMode = EditNone;
    const qsizetype selected = scene->selectedItems().size();
    EditableShape *shape = singleShape(scene);
    if (shape) {
        activeHandle = handleAt(shape, event->scenePos());
        // The handle number decides the mode: above 8 a control point, 1 to 8 a resize, 0 a move
        // of the whole shape. Several selected items can only be moved, and with nothing selected
        // the rubber band starts.
        if (activeHandle > 8) {
            editMode = EditControlPoint;
        } else if (activeHandle > 0) {
            editMode = EditResize;
            fixedCorner = oppositeCorner(shape, activeHandle);
        } else {
            editMode = EditMove;
        }
        setCursor(scene, Qt::ClosedHandCursor);
    } else if (selected > 0) {
        editMode = EditMove;
    }
    if (editMode == EditNone) {
        editMode = EditRubberBand;
        setDragMode(scene, QGraphicsView::RubberBandDrag);
    }
    // Only a single shape gets a ghost; the shape itself stays in place until the release.
    if (editMode == EditMove && shape) {
        dropGhost(ghostOutline);
        ghostOutline = makeGhost(shape, scene);
        startPosition = shape->asItem()->pos();
    }
}

void SelectTool::onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    lastPoint = event->scenePos();
    if (EditableShape *shape = singleShape(scene)) {
        QGraphicsItem *item = shape->asItem();
        if (activeHandle != 0 && editMode == EditResize) {
            // RectTool starts a resize without going through onPress() here, so the corner is
            // still unset and is worked out at the first move.
            if (fixedCorner == QPointF(0, 0))
                fixedCorner = oppositeCorner(shape, activeHandle);
            // Both points are taken in item coordinates from the fixed corner. With the corner at
            // (1, 1), the press at (101, 51) and the pointer at (151, 76), a is (150, 75), b is
            // (100, 50) and both factors are 1.5. They are relative to the press, not to the
            // previous move.
            const QPointF a = item->mapFromScene(lastPoint) - fixedCorner;
            const QPointF b = item->mapFromScene(pressPoint) - fixedCorner;
            // The middle handles scale one way only; a press level with the fixed corner gives no
            // factor, and the shape stays as it is.
            const bool horizontal = activeHandle != 2 && activeHandle != 6;
            const bool vertical = activeHandle != 4 && activeHandle != 8;
            if ((!horizontal || b.x() != 0) && (!vertical || b.y() != 0)) {
                const double sx = horizontal ? a.x() / b.x() : 1;
                const double sy = vertical ? a.y() / b.y() : 1;
                shape->scaleAround(activeHandle, sx, sy, fixedCorner);
                emit scene->itemResize(item, activeHandle, QPointF(sx, sy));
            }
        } else if (activeHandle > 8 && editMode == EditControlPoint) {
            shape->moveControlPoint(activeHandle, lastPoint);
            emit scene->itemControl(item, activeHandle, lastPoint, pressPoint);
        } else if (activeHandle == 0) {
            // Remembered for the next press, which is kept from the scene when the pointer is on a
            // handle.
            overHandle = handleAt(shape, lastPoint) != 0;
            setCursor(scene, overHandle ? Qt::OpenHandCursor : Qt::ArrowCursor);
        }
    }
    if (editMode == EditMove) {
        setCursor(scene, Qt::ClosedHandCursor);
        // The whole offset since the press is added to the start, so no rounding builds up: start
        // (10, 10), press (50, 50) and pointer (70, 55) give (30, 15).
        if (ghostOutline)
            ghostOutline->setPos(startPosition + lastPoint - pressPoint);
    }
    // With several items selected, the scene gets the move as well; a single shape is handled
    // completely above.
    if (editMode != EditResize && scene->selectedItems().size() > 1)
        scene->mouseEvent(event);
}

void SelectTool::onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::onRelease(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    // Measured to the last move, not to the position of the release event, so a press and release
    // without a move between them changes nothing.
    const bool dragged = lastPoint != pressPoint;
    if (EditableShape *shape = singleShape(scene)) {
        if (editMode == EditMove && dragged) {
            shape->asItem()->setPos(startPosition + lastPoint - pressPoint);
            emit scene->itemMoved(shape->asItem(), lastPoint - pressPoint);
        } else if ((editMode == EditResize || editMode == EditControlPoint) && dragged) {
            shape->commitGeometry();
        }
    } else if (scene->selectedItems().size() > 1 && editMode == EditMove && dragged) {
        // A null item with the common offset reports a move of the whole selection.
        emit scene->itemMoved(nullptr, lastPoint - pressPoint);
    }
    if (editMode == EditRubberBand)
        setDragMode(scene, QGraphicsView::NoDrag);
    dropGhost(ghostOutline);
    editMode = EditNone;
    activeHandle = 0;
    overHandle = false;
    // Marks the corner as unset again; a value left over would be used as the fixed corner of the
    // next drawn rectangle.
    fixedCorner = QPointF(0, 0);
    scene->mouseEvent(event);
}

namespace {

// Angle in degrees from the shape's centre to the point, both in scene coordinates. As y grows
// downwards, angles grow clockwise, like those of QGraphicsItem::setRotation(): right of the
// centre is 0, straight below about 90.
double angleAround(EditableShape *shape, const QPointF &point)
{
    QGraphicsItem *item = shape->asItem();
    const QPointF c = item->mapToScene(item->boundingRect().center());
    return std::atan2(point.y() - c.y(), point.x() - c.x()) * 180 / 3.1416;
}

} // namespace

RotationTool::RotationTool() : DrawTool(ShapeRotation)
{ }

namespace {

// The item keeps its old rotation during the drag, so adding the whole sweep since the press gives
// the new one. The sweep is cut to whole degrees: from 10 to 55.7 it is 45. An item at 350 then
// reaches 395, which wraps to 35.
double turned(EditableShape *shape, double pressAngle)
{
    double r = shape->asItem()->rotation() + int(angleAround(shape, DrawTool::lastPoint) - pressAngle);
    if (r > 360)
        r -= 360;
    if (r < -360)
        r += 360;
    return r;
}

} // namespace

void RotationTool::onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    pressPoint = lastPoint = event->scenePos();
    if (event->button() != Qt::LeftButton)
        return;
    if (!overHandle)
        scene->mouseEvent(event);
    EditableShape *shape = singleShape(scene);
    if (!shape)
        return;
    activeHandle = handleAt(shape, event->scenePos());
    if (activeHandle != 0) {
        pressAngle = angleAround(shape, lastPoint);
        editMode = EditRotate;
        dropGhost(ghostOutline);
        ghostOutline = makeGhost(shape, scene);
        setCursor(scene, rotationCursor());
    } else {
        currentShape = ShapeSelection;
        // The press missed the handles, so the selection tool takes it over and the same drag can
        // go on as a move or a rubber band. The cast relies on a SelectTool being registered under
        // this number.
        static_cast<SelectTool *>(toolFor(ShapeSelection))->onPress(event, scene);
    }
}

void RotationTool::onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    lastPoint = event->scenePos();
    if (EditableShape *shape = singleShape(scene)) {
        if (activeHandle != 0 && editMode == EditRotate) {
            // Only the ghost turns; rotating the item here would add the sweep again at each move.
            if (ghostOutline)
                ghostOutline->setRotation(turned(shape, pressAngle));
            setCursor(scene, rotationCursor());
        } else {
            overHandle = handleAt(shape, lastPoint) != 0;
            setCursor(scene, overHandle ? rotationCursor() : QCursor(Qt::ArrowCursor));
        }
    }
    scene->mouseEvent(event);
}

void RotationTool::onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::onRelease(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    EditableShape *shape = singleShape(scene);
    if (shape && activeHandle != 0 && editMode == EditRotate) {
        QGraphicsItem *item = shape->asItem();
        const double old = item->rotation();
        // Has to be read before pressAngle is reset below. The signal carries the old rotation, as
        // the new one can be read from the item.
        const double r = turned(shape, pressAngle);
        item->setRotation(r);
        emit scene->itemRotate(item, old);
        qDebug() << "rotate:" << r << item->boundingRect();
    }
    setCursor(scene, Qt::ArrowCursor);
    editMode = EditNone;
    activeHandle = 0;
    pressAngle = 0;
    overHandle = false;
    dropGhost(ghostOutline);
    scene->mouseEvent(event);
}

RectTool::RectTool(int shape) : DrawTool(shape)
{ }

void RectTool::onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The selection tool works on a shape only if it is the single selected item, so the others
    // are deselected before the new one is selected.
    scene->clearSelection();
    pressPoint = lastPoint = event->scenePos();
    const QRect unit(1, 1, 1, 1);
    if (currentShape == ShapeEllipse)
        newItem = new GraphicsEllipseItem(unit);
    else
        newItem = new GraphicsRectItem(unit, currentShape == ShapeRoundRect);
    // The press then falls on handle 5 of the unit square, whose handle 1 stays put.
    pressPoint += QPointF(2, 2);
    newItem->setPos(event->scenePos());
    scene->addItem(newItem);
    newItem->setSelected(true);
    // Prepares the state that SelectTool::onMove() expects. The press now lies at (2, 2) in the
    // item and the fixed corner at (1, 1), so b is (1, 1) and the factors equal the size: a
    // pointer at (50, 30) gives 49 by 29.
    editMode = EditResize;
    activeHandle = 5;
}

void RectTool::onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    setCursor(scene, Qt::CrossCursor);
    toolFor(ShapeSelection)->onMove(event, scene);
}

void RectTool::onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // Runs first, as it commits the geometry before the item is reported by itemAdded.
    toolFor(ShapeSelection)->onRelease(event, scene);
    // The press point was shifted by 2 at the press, so this asks whether the mouse was released
    // where it went down. Such a click leaves no shape: the item is taken out of the scene, which
    // gives up ownership, and deleted.
    if (event->scenePos() == pressPoint - QPointF(2, 2)) {
        if (newItem) {
            newItem->setSelected(false);
            scene->removeItem(newItem);
            delete newItem;
            newItem = nullptr;
        }
        qDebug() << "RectTool removeItem:";
    } else if (newItem) {
        emit scene->itemAdded(newItem);
    }
    currentShape = ShapeSelection;
}

PolygonTool::PolygonTool(int shape) : DrawTool(shape)
{ }

// The first press creates the item and sets its first point; a non-null newItem marks a drawing in
// progress. Later presses leave the provisional point where the pointer took it and add another:
// after presses at A and B the points are A, B and one next to B.
void PolygonTool::onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    pressPoint = lastPoint = event->scenePos();
    if (event->button() != Qt::LeftButton)
        return;
    if (!newItem) {
        switch (currentShape) {
        case ShapeBezier:
            newItem = new GraphicsBezier(true);
            break;
        case ShapePolyline:
            newItem = new GraphicsBezier(false);
            break;
        case ShapeLine:
            newItem = new GraphicsLineItem;
            break;
        default:
            newItem = new GraphicsPolygonItem;
            break;
        }
        newItem->setPos(event->scenePos());
        scene->addItem(newItem);
        newItem->appendPoint(pressPoint);
        newItem->setSelected(true);
    }
    // A provisional point one unit to the right, which follows the pointer.
    newItem->appendPoint(pressPoint + QPointF(1, 0));
    editMode = EditResize;
    // The provisional point is the last one, so its handle is the one that moves.
    activeHandle = newItem->lastHandleNumber();
}

void PolygonTool::onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    lastPoint = event->scenePos();
    setCursor(scene, Qt::CrossCursor);
    // No button is tested, so the point also follows between two clicks when move events arrive.
    if (newItem && activeHandle != 0 && editMode == EditResize)
        newItem->moveControlPoint(activeHandle, lastPoint);
}

void PolygonTool::onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // The base class is not called, since it would switch to the selection tool after a click
    // without a drag and end a polygon at its first point. Only a line is complete here, after one
    // press, drag and release; the other shapes wait for a double click.
    pressPoint = lastPoint = event->scenePos();
    if (currentShape == ShapeLine)
        finish(event->scenePos(), scene);
}

void PolygonTool::onDoubleClick(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    finish(event->scenePos(), scene);
}

void PolygonTool::finish(const QPointF &scenePoint, DrawScene *scene)
{
    // Nothing is in progress, for example on a double click after the shape was finished.
    if (!newItem)
        return;
    newItem->finishPoints(scenePoint);
    // Committed before the signal, so that receivers find the final geometry. The item stays in
    // the scene; clearing the pointer only makes the next press start a new one.
    newItem->commitGeometry();
    emit scene->itemAdded(newItem);
    newItem = nullptr;
    editMode = EditNone;
    currentShape = ShapeSelection;
}
