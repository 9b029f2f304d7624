#include "boardview/items/PCBLayer.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/items/PadItems.h"
#include "boardview/items/ThreadScratch.h"
#include "boardview/items/TrackBands.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "datafiles/DrawingInfo.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThread>

#include <algorithm>

DrawingInfo *drawingAt(int index)
{
    if (index < 0 || size_t(index) >= CKolFunction::nodeInfos.size())
        return nullptr;
    return &CKolFunction::nodeInfos[size_t(index)];
}

namespace {

// Boards whose frame is drawn 500 wide in the background colour.
bool wideFrame(const DrawingInfo *drawing)
{
    return drawing
        && (drawing->parentNameKey == QLatin1String("IDS_Compressor_Car_BYD_Car_TYPE")
            || drawing->parentNameKey == QLatin1String("IDS_Atom_Car(HW3.2)MCU_board_H71978-225_TYPE"));
}

bool groundNet(const DrawingInfo *drawing, int net)
{
    return drawing && net >= 1 && net < drawing->netNames.size() && CKolFunction::isGroundNet(drawing->netNames[net]);
}

} // namespace

PCBLayer::PCBLayer(const OutLayerData &key, int drawingIndex, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_key(key), m_drawingIndex(drawingIndex)
{
    const LayerStyle style = layerStyle(key, context());
    m_name = style.name;
    m_pen = style.pen;
    m_brush = style.brush;
    m_font = style.font;
    m_itemType = style.itemType;
    minZoom = style.minZoom;
    shown = style.shown;
    if (style.rewritesKeyMinZoom)
        m_key.minZoom = style.keyMinZoom;
    m_key.zOrder = qint32(style.z);
    setZValue(style.z);
    setFlag(ItemUsesExtendedStyleOption);
}

PCBLayer::~PCBLayer() = default;

LayerContext PCBLayer::context() const
{
    const DrawingInfo *drawing = drawingAt(m_drawingIndex);
    return {drawing ? drawing->detailLevel : 0, wideFrame(drawing), groundNet(drawing, m_key.net)};
}

void PCBLayer::updateColors()
{
    const LayerStyle style = layerStyle(m_key, context());
    m_pen = style.pen;
    m_brush = style.brush;
    // The frame of a board read from its file keeps its own fill whatever the scheme.
    if (m_key.kind == 5) {
        m_pen = QPen(BoardLook::boardFrame());
        m_brush = QBrush(BoardLook::boardFrame());
    }
    update();
}

void PCBLayer::addItem(QGraphicsItem *item)
{
    m_items.add(item);
    if (item->flags() & (ItemIsSelectable | ItemIsMovable)) {
        if (!m_itemScene)
            m_itemScene = std::make_unique<QGraphicsScene>();
        m_itemScene->addItem(item);
    }
}

bool PCBLayer::removeItem(QGraphicsItem *item)
{
    if (m_itemScene && item->scene() == m_itemScene.get())
        m_itemScene->removeItem(item);
    return m_items.remove(item);
}

void PCBLayer::commitBounds()
{
    const QRectF bounds = m_items.bounds();
    if (bounds == m_bounds)
        return;
    prepareGeometryChange();
    m_bounds = bounds;
}

void PCBLayer::paintItems(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget, const LayerItems::Filter &only) const
{
    // How far the layer's pen reaches beyond the items' own bounds.
    const qreal reach = std::max<qreal>(painter->pen().widthF() / 2, 0);
    QRectF area = option->exposedRect.isValid() ? option->exposedRect : visibleRect;
    // What the device shows of the layer: a render of the whole view exposes the whole layer. The device
    // transformation would also carry the offset of a widget painted through its window's backing store, which
    // the device's own rectangle does not.
    // The transformation reaches the device's pixels; a widget measures itself in units, of which a screen scaled up
    // has fewer than pixels.
    bool invertible = false;
    const QTransform toItem = painter->combinedTransform().inverted(&invertible);
    if (const QPaintDevice *device = painter->device(); invertible && device) {
        const qreal ratio = device->devType() == QInternal::Widget ? device->devicePixelRatio() : 1;
        area &= toItem.mapRect(QRectF(0, 0, device->width() * ratio, device->height() * ratio));
    }
    if (m_itemType == LayerItemType::Tracks)
        paintTracks(painter, area, reach, option, widget, only);
    else
        m_items.paint(painter, area, reach, option, widget, only);
    paintHandles(painter, option, widget);
}

// The layer's tracks of two points go to the painter together, a line each with the layer's one pen; the others
// paint themselves in their place.
void PCBLayer::paintTracks(QPainter *painter, const QRectF &area, qreal reach, const QStyleOptionGraphicsItem *option,
    QWidget *widget, const LayerItems::Filter &only) const
{
    thread_local std::vector<QGraphicsItem *> items;
    thread_local std::vector<QLineF> lines;
    m_items.toPaint(painter, area, reach, only, items);
    const LayerItems::Asked asked;
    const bool atOrigin = m_items.atOrigin();
    lines.clear();
    const auto drawLines = [painter] {
        drawTrackLines(painter, lines.data(), int(lines.size()));
        lines.clear();
    };
    for (QGraphicsItem *item : items) {
        const QPointF pos = atOrigin ? QPointF() : item->pos();
        if (item->type() != BoardItemType::Track) {
            drawLines();
            painter->translate(pos);
            item->paint(painter, option, widget);
            painter->translate(-pos);
            continue;
        }
        // Each track of the item drawn as it would be on its own: only where it is asked for, in its order.
        const auto *tracks = static_cast<const CopperLineItem *>(item);
        const int count = tracks->polylineCount();
        for (int i = 0; i < count; ++i) {
            if (count > 1 && !asked.asks(item, tracks->polylineBounds(i).translated(pos), i))
                continue;
            const CopperLineItem::Polyline points = tracks->polyline(i);
            if (points.count == 2 && points[0] != points[1]) {
                lines.emplace_back(QPointF(points[0]) + pos, QPointF(points[1]) + pos);
                continue;
            }
            drawLines();
            painter->translate(pos);
            tracks->paintPolyline(painter, i);
            painter->translate(-pos);
        }
    }
    drawLines();
    releaseIfLarge(lines);
    releaseIfLarge(items);
}

// The handles of the selected items, which the grid does not hold: a handle that ignores the view's
// transformations keeps its size on the device.
void PCBLayer::paintHandles(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) const
{
    // The scene of the shapes is its thread's alone: the board's picture gives a layer to other threads only while
    // none of its shapes is selected.
    if (!m_itemScene || QThread::currentThread() != m_itemScene->thread())
        return;
    const QList<QGraphicsItem *> selected = m_itemScene->selectedItems();
    for (QGraphicsItem *item : selected) {
        for (QGraphicsItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            painter->save();
            if (child->flags() & ItemIgnoresTransformations) {
                const QPointF at = painter->transform().map(item->mapToScene(child->pos()));
                painter->setTransform(QTransform::fromTranslate(at.x(), at.y()));
            } else {
                painter->setTransform(child->sceneTransform(), true);
            }
            child->paint(painter, option, widget);
            painter->restore();
        }
    }
}

// While only the current net is shown, the board keeps its frame and a layer that is not highlighted
// as a whole draws only its highlighted pads: those of the net.
void PCBLayer::paintCurrentNetOnly(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) const
{
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    if (m_key.kind == 5) {
        if (shown && zoomLevel >= minZoom)
            paintItems(painter, option, widget);
        return;
    }
    paintItems(painter, option, widget, [](QGraphicsItem *item) {
        const TextPadItem *pad = TextPadItem::from(item);
        return pad && pad->highlighted;
    });
}

void PCBLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const int kind = m_key.kind;
    const int group = m_key.group;
    if (kind == 14) {
        painter->setOpacity(0.95);
        painter->setPen(m_pen);
        painter->setBrush(m_brush);
        painter->setFont(m_font);
        paintItems(painter, option, widget);
        return;
    }
    const DrawingInfo *drawing = drawingAt(m_drawingIndex);
    if (!drawing || drawing->photoOverlay || drawing->isPictureBoard)
        return;
    if (LayerKinds::isCopperSide(kind)) {
        if (group == 9 && (!drawing->copperLinesShown || g_closeCopperPolygon))
            return;
        if (LayerKinds::isTrackGroup(group) && !drawing->copperLinesShown)
            return;
    }
    if (highlighted) {
        const QColor h = BoardLook::highlight();
        if (m_itemType == LayerItemType::Copper) {
            painter->setPen(QPen(QBrush(h), 40, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(m_brush);
        } else {
            painter->setPen(QPen(QBrush(h), std::max(m_key.penWidth, 0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(h);
        }
        paintItems(painter, option, widget);
        return;
    }
    if (drawing->checkedMiddleLayers > 1 && group == 9 && LayerKinds::isMiddle(kind))
        return;
    if (drawing->onlyCurrentNet) {
        paintCurrentNetOnly(painter, option, widget);
        return;
    }
    if (!shown || zoomLevel < minZoom)
        return;
    if (g_closeViaShow && ((group == 4 && m_key.subGroup == 9) || m_key.subGroup == 16))
        return;
    painter->setPen(m_pen);
    const bool padKind = kind == 2 || kind == 78 || kind == 79 || kind == 80;
    painter->setBrush(padKind && drawing->partToBottom ? QBrush(Qt::NoBrush) : m_brush);
    paintItems(painter, option, widget);
}
