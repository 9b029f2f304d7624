#pragma once

#include "boardview/items/LayerItems.h"
#include "boardview/items/LayerStyle.h"

#include <QGraphicsItem>

#include <memory>

class QGraphicsScene;
struct DrawingInfo;

// One layer of a board: a graphics item of the board scene that owns the layer's items and paints
// those in the exposed area with one pen and brush. Its key decides its look once (LayerStyle).
class PCBLayer : public QGraphicsItem
{
public:
    PCBLayer(const OutLayerData &key, int drawingIndex, QGraphicsItem *parent = nullptr);
    ~PCBLayer() override;

    const OutLayerData &key() const { return m_key; }
    int drawingIndex() const { return m_drawingIndex; }
    const QString &name() const { return m_name; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return m_itemType; }

    virtual void setPen(const QPen &pen) { m_pen = pen; }
    virtual void setBrush(const QBrush &brush) { m_brush = brush; }
    const QPen &pen() const { return m_pen; }
    const QBrush &brush() const { return m_brush; }
    const QFont &font() const { return m_font; }

    // Takes the item over. The layer reports its new bounds at the next commitBounds.
    void addItem(QGraphicsItem *item);
    // Deletes one of the layer's items; the bounds follow at the next commitBounds.
    bool removeItem(QGraphicsItem *item);
    // Where the layer's selectable or movable items (notes, shapes) get their mouse events, selection and
    // hovering; null while it holds none. Painting and picking go through the layer's own grid all the same.
    QGraphicsScene *itemScene() const { return m_itemScene.get(); }
    // Whether the mouse reaches the items now: while the layer is drawn at the zoom level.
    bool takesMouse() const { return m_itemScene && shown && zoomLevel >= minZoom; }
    // The bounds follow the items added or moved since the last call.
    void commitBounds();
    const LayerItems &items() const { return m_items; }
    LayerItems &items() { return m_items; }

    void setBoardRect(const QRectF &rect) { m_boardRect = rect; }
    const QRectF &boardRect() const { return m_boardRect; }
    void setZoomLevel(int level) { zoomLevel = level; }
    void setVisibleRect(const QRectF &rect) { visibleRect = rect; }
    // Pen and brush from the layer colours of the current scheme; the board frame keeps its own fill.
    void updateColors();

    bool highlighted = false;
    bool shown = true;
    int listIndex = 0; // position in the board scene's layer list
    int zoomLevel = 0;
    int minZoom = 0;
    QRectF visibleRect;

private:
    LayerContext context() const;
    void paintTracks(QPainter *painter, const QRectF &area, qreal reach, const QStyleOptionGraphicsItem *option,
        QWidget *widget, const LayerItems::Filter &only) const;
    void paintItems(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget,
        const LayerItems::Filter &only = {}) const;
    void paintCurrentNetOnly(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) const;
    void paintHandles(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) const;

    OutLayerData m_key;
    int m_drawingIndex;
    int m_itemType;
    QString m_name;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QRectF m_bounds;
    QRectF m_boardRect;
    // Before the items, which leave it as they go.
    std::unique_ptr<QGraphicsScene> m_itemScene;
    LayerItems m_items;
};

// The drawing at a position of the catalogue; null outside it.
DrawingInfo *drawingAt(int index);
