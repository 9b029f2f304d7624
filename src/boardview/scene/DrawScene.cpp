/*
 * Keeps the layers of one board drawing and paints what lies outside them: colour and photo
 * beneath, leader lines and fly lines on top. Layers are found by key, and their items live in
 * scenes of their own, so a mouse press, move or release is sent into those scenes before this one
 * handles it. Once items have been added or moved, commitLayers has to run, or bounds and look-ups
 * still describe the old state. Drawing data is fetched by index when needed and may be null.
 */
#include "boardview/scene/DrawScene.h"

#include "boardview/items/BoardLook.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/items/PadItems.h"
#include "boardview/items/PadTexts.h"
#include "boardview/scene/BuildThreads.h"
#include "boardview/scene/SceneLookups.h"
#include "boardview/shapes/DrawTools.h"
#include "core/Edition.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

DrawScene::DrawScene(QObject *parent) : QGraphicsScene(parent)
{
    FunctionTrace trace(QStringLiteral("DrawScene::DrawScene"));
    // A board has thousands of layers that each span much of it; the layers index their own items.
    setItemIndexMethod(NoIndex);
    auto *origin = addRect(QRectF(0, 0, 0, 0));
    origin->setAcceptHoverEvents(true);
}

DrawScene::~DrawScene()
{
    FunctionTrace trace(QStringLiteral("DrawScene::~DrawScene while"));
    delete m_lookups;
    // Each layer leaves the list before it is deleted, so the list holds no dangling pointer.
    // Layers that were never added to the scene are freed here too, which the base class would not
    // do.
    while (!m_layers.isEmpty())
        delete m_layers.takeFirst();
    // A closed board's pad texts go with it; boards still open lay theirs out again as they draw them.
    PadTexts::drop();
}

DrawingInfo *DrawScene::drawing() const
{
    return drawingAt(m_drawingIndex);
}

PCBLayer *DrawScene::createLayer(const OutLayerData &key, int drawingIndex, bool addToScene)
{
    auto *layer = new PCBLayer(key, drawingIndex);
    // Taken before the append, so it is the layer's own position: the third layer gets 2.
    layer->listIndex = int(m_layers.size());
    m_layers.append(layer);
    // The constructor may have rewritten the key's minimum zoom: the layer answers to the key it was
    // asked for as well as to its own, so that the next item of that kind finds it.
    for (const OutLayerData &k : {key, layer->key()}) {
        // The first layer under a key keeps it. A later layer with an equal key joins the list but
        // does not displace it, so getOrCreateLayer goes on returning the first.
        if (!m_layerByKey.contains(k))
            m_layerByKey.insert(k, layer);
    }
    if (addToScene)
        addItem(layer);
    // The look-ups date from before this layer existed. The pointer must become null with the
    // delete, or the next call or the destructor would delete them again.
    delete m_lookups;
    m_lookups = nullptr;
    return layer;
}

// The drawing index and addToScene matter only when a layer is made; one that is found comes back
// as it is, in the scene or not.
PCBLayer *DrawScene::getOrCreateLayer(const OutLayerData &key, int drawingIndex, bool addToScene)
{
    if (PCBLayer *layer = m_layerByKey.value(key))
        return layer;
    return createLayer(key, drawingIndex, addToScene);
}

void DrawScene::commitLayers(bool letThreadsGo)
{
    // The layers' items are indexed on several threads at once, each layer on one; the layers then take their
    // bounds here.
    onBuildThreads(int(m_layers.size()), [this](int i) { m_layers[i]->items().bounds(); });
    if (letThreadsGo)
        endBuildThreads();
    for (PCBLayer *layer : std::as_const(m_layers))
        layer->commitBounds();
    delete m_lookups;
    m_lookups = nullptr;
}

void DrawScene::setLayersShown(const QList<int> &kinds, bool shown)
{
    for (PCBLayer *layer : std::as_const(m_layers)) {
        const OutLayerData &key = layer->key();
        // Only these layers are also compared by number. With kinds {3}, a layer of kind 5 and
        // number 3 matches if its group is 4, but not if neither test here holds. Layers that
        // match nothing keep their state, so successive calls add up.
        const bool byNumber = key.group == 4 || key.subGroup == 16;
        for (const int value : kinds) {
            if (key.kind == value || (byNumber && key.number == value))
                layer->shown = shown;
        }
    }
    update();
}

void DrawScene::setZoomLevel(int level)
{
    // The level is stored in the drawing as well as in the layers; without a drawing the layers
    // still get it.
    if (DrawingInfo *d = drawing())
        d->zoomLevel = level;
    for (PCBLayer *layer : std::as_const(m_layers))
        layer->setZoomLevel(level);
}

void DrawScene::setVisibleRect(const QRectF &rect)
{
    for (PCBLayer *layer : std::as_const(m_layers))
        layer->setVisibleRect(rect);
}

void DrawScene::updateLayerColors()
{
    for (PCBLayer *layer : std::as_const(m_layers))
        layer->updateColors();
}

void DrawScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, BoardLook::color(1));
    const DrawingInfo *d = drawing();
    if (!d)
        return;
    // A picture board's photo is stretched over the whole scene, whatever the theme and the
    // overlay setting.
    if (d->isPictureBoard) {
        if (!d->photo.isNull())
            painter->drawImage(sceneRect(), d->photo);
        return;
    }
    const QImage &photo = g_darkTheme ? d->photoAlt : d->photo;
    // The outlines decide where the photo goes, so without them there is no place to paint it.
    if (!d->photoOverlay || photo.isNull() || boardOutlines.isEmpty())
        return;
    // Starts null, and a null rectangle united with the first outline gives just that outline.
    // With several outlines, one photo spans them all, gaps included.
    QRectF photoRect;
    for (const QPolygon &outline : std::as_const(boardOutlines))
        photoRect = photoRect.united(QRectF(outline.boundingRect()).normalized());
    painter->drawImage(photoRect, photo);
}

void DrawScene::drawForeground(QPainter *painter, const QRectF &)
{
    const DrawingInfo *d = drawing();
    if (!d)
        return;
    const bool notesHidden = CKolFunction::getEdition() == CKolFunction::VehicleEdition ? g_hideFaultRemarkItemsCar
                                                                                        : g_hideFaultRemarkItems;
    if (!d->faultRemarkItems.isEmpty() && !notesHidden) {
        const QColor grey(128, 128, 128);
        // Width 0 makes a cosmetic pen: the line stays one pixel wide at every zoom.
        painter->setPen(QPen(QBrush(grey), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(grey);
        for (QGraphicsItem *item : d->faultRemarkItems) {
            const auto *note = dynamic_cast<const FaultRemarkItem *>(item);
            if (!note)
                continue;
            const QPointF offset(note->dragOffsetX(), note->dragOffsetY());
            const QPointF centre = QRectF(note->noteRect()).normalized().translated(offset).center();
            // A note has one line per anchor, all from the centre of its box: a note on three pins
            // draws three.
            for (const QPointF &anchor : note->anchors()) {
                const QPointF end = anchor + offset;
                painter->drawLine(QLineF(centre, QPointF(int(end.x()), int(end.y()))));
            }
        }
    }
    if (d->flyLinesShown && d->selectMode != 0) {
        // The fly lines form a star: the first highlighted pad is the hub and each further pad
        // gets a line from it. Four pads give three lines, a single pad gives none.
        QList<QLineF> lines;
        const TextPadItem *hub = nullptr;
        for (QGraphicsItem *item : d->highlightedItems) {
            const TextPadItem *pad = TextPadItem::from(item);
            if (!pad)
                continue;
            if (!hub)
                hub = pad;
            else
                lines.append(QLineF(hub->boundingRect().center(), pad->boundingRect().center()));
        }
        if (!lines.isEmpty()) {
            painter->setPen(QPen(
                QBrush(BoardLook::color(BoardLook::FlyLineColor)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->drawLines(lines);
        }
    }
}

void DrawScene::keyPressEvent(QKeyEvent *event)
{
    m_nudged = false;
    double dx = 0;
    double dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        break;
    }
    if (dx != 0 || dy != 0) {
        // The steps add up until a key is released: three presses of Right without a release in
        // between make 3. Scene y grows downwards, so Up is -1.
        m_nudgeX += dx;
        m_nudgeY += dy;
        m_nudged = true;
        for (QGraphicsItem *item : selectedItems())
            item->moveBy(dx, dy);
    }
    QGraphicsScene::keyPressEvent(event);
}

void DrawScene::keyReleaseEvent(QKeyEvent *event)
{
    // Sent with a null item, the point is the summed step, not a position. It must go out before
    // the sums are cleared below.
    if (m_nudged && !selectedItems().isEmpty())
        emit itemMoved(nullptr, QPointF(m_nudgeX, m_nudgeY));
    m_nudgeX = 0;
    m_nudgeY = 0;
    QGraphicsScene::keyReleaseEvent(event);
}

QRectF DrawScene::selectionArea(const QGraphicsScene *items) const
{
    QRectF area;
    for (const QGraphicsItem *item : items->selectedItems()) {
        // Only selected items that have child items count; other selected items add nothing to the
        // area.
        if (!item->childItems().isEmpty())
            area |= item->sceneBoundingRect();
    }
    // A null area is returned unwidened, since the margin would turn "nothing selected" into a
    // small square to repaint.
    if (area.isNull() || views().isEmpty())
        return area;
    // The handles reach a few pixels beyond the shape.
    const QTransform t = views().first()->transform();
    // The root of the determinant is the scale even in a turned or mirrored view. At scale 2 the
    // determinant is 4, the root 2, and the margin 4 scene units, which is 8 pixels. A scale of 0
    // gets no margin instead of a division by zero.
    const double scale = std::sqrt(std::abs(t.determinant()));
    const double margin = scale > 0 ? 8 / scale : 0;
    return area.adjusted(-margin, -margin, margin, margin);
}

void DrawScene::passToLayers(QGraphicsSceneMouseEvent *event)
{
    for (PCBLayer *layer : std::as_const(m_layers)) {
        if (!layer->takesMouse())
            continue;
        QGraphicsScene *items = layer->itemScene();
        // Measured before and after the event: a shape that is dragged or deselected must also be
        // repainted where it was. sendEvent returns only when the event has been handled, so the
        // second measurement sees the result.
        QRectF touched = selectionArea(items);
        QCoreApplication::sendEvent(items, event);
        touched |= selectionArea(items);
        if (!touched.isNull())
            update(touched);
    }
}

void DrawScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    passToLayers(event);
    QGraphicsScene::mousePressEvent(event);
}

// Moves and releases go to the layers too: a note that took a press follows the mouse until the release,
// and a shape's handles light up under the pointer.
void DrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    passToLayers(event);
    QGraphicsScene::mouseMoveEvent(event);
}

void DrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    passToLayers(event);
    QGraphicsScene::mouseReleaseEvent(event);
}

void DrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // A double click goes to the current shape's tool alone, neither to the layers nor to the base
    // class.
    if (DrawTool *tool = DrawTool::toolFor(DrawTool::currentShape))
        tool->onDoubleClick(event, this);
}

void DrawScene::mouseEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class handlers are named outright. Calling the overrides would pass the event to
    // the layers as well. Types other than these three are ignored.
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove:
        QGraphicsScene::mouseMoveEvent(event);
        break;
    case QEvent::GraphicsSceneMousePress:
        QGraphicsScene::mousePressEvent(event);
        break;
    case QEvent::GraphicsSceneMouseRelease:
        QGraphicsScene::mouseReleaseEvent(event);
        break;
    default:
        break;
    }
}
