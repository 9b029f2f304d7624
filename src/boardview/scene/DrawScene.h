#pragma once

#include "boardview/items/OutLayerData.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPolygon>

class FaultRemarkItem;
class PartItem;
class PCBLayer;
class QGraphicsView;
class TextPadItem;
struct DrawingInfo;
struct SelectionRecord;

// The scene of one board drawing. It holds the board's layers, each of which owns and paints its
// items; on top of that it paints the background photo, the fault notes' leader lines and the
// fly lines, picks and finds board objects, and keeps the drawing's highlight.
class DrawScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DrawScene(QObject *parent = nullptr);
    ~DrawScene() override;

    int drawingIndex() const { return m_drawingIndex; }
    void setDrawingIndex(int index) { m_drawingIndex = index; }
    DrawingInfo *drawing() const;

    // The first layer with an equal key, or a new one at the end of the list.
    PCBLayer *getOrCreateLayer(const OutLayerData &key, int drawingIndex, bool addToScene);
    // Always a new layer.
    PCBLayer *createLayer(const OutLayerData &key, int drawingIndex, bool addToScene);
    const QList<PCBLayer *> &layers() const { return m_layers; }
    // After items were added or moved: the layers report their bounds and the look-ups are taken again. The build
    // threads that indexed them are let go, unless the caller lets them go later (endBuildThreads).
    void commitLayers(bool letThreadsGo = true);

    // Shows or hides the layers of the kinds; via and via-name layers also match their layer number.
    void setLayersShown(const QList<int> &kinds, bool shown);
    void setZoomLevel(int level);
    void setVisibleRect(const QRectF &rect);
    void updateLayerColors();

    // Picking: pads first, then the closest track, then the smallest part; net receives the net
    // of a picked track.
    QGraphicsItem *pickItemAt(int &net, const QPointF &point, const QTransform &transform);
    QGraphicsItem *partOutlineAt(const QPointF &point, const QTransform &transform);
    FaultRemarkItem *faultNoteAt(const QPointF &point, const QTransform &transform);

    PartItem *findPart(const QString &name);
    // Every pad of the part, in the order of the drawing's pad list.
    QList<TextPadItem *> padsOfPart(int partIndex);
    TextPadItem *findPad(const QString &part, const QString &pin);
    // "part.pin", split at the first ".".
    TextPadItem *findPadByDesignator(const QString &designator);
    TextPadItem *findHighlightedPad(const QString &designator);

    // The nets of a part's pads, each once, with their names.
    void connectedNets(int partIndex, QList<int> &nets, QStringList &names);
    int netGroupOf(int net);
    void describePadSelection(QGraphicsItem *item, SelectionRecord &selection);
    // Appends the pads of the nets and their middle-layer track layers.
    void collectNetItems(const QList<int> &nets, QList<QGraphicsItem *> &out);

    // Whether the net has pads or tracks on the board.
    bool netHasItems(int net);

    void clearHighlight();
    void highlightNet(int net);
    void highlightItem(int net, QGraphicsItem *item, bool add);
    void highlightNets(const QList<int> &nets);
    void highlightPartSets(const QList<QGraphicsItem *> &first, const QList<QGraphicsItem *> &second);
    void highlightParts(const QList<QGraphicsItem *> &parts);
    void highlightPads(const QList<QGraphicsItem *> &pads);
    void highlightItems(const QList<QGraphicsItem *> &items);

    // The scene's own handling of a mouse move, press or release, for the drawing tools.
    void mouseEvent(QGraphicsSceneMouseEvent *event);

    QList<QList<int>> netGroups; // nets highlighted together
    QList<QPolygon> boardOutlines;
    QRectF boardRect;
    // The view on which the drawing tools set cursor and drag mode; the board view sets none.
    QGraphicsView *view = nullptr;

signals:
    void itemMoved(QGraphicsItem *item, const QPointF &oldPosition);
    void itemRotate(QGraphicsItem *item, double oldAngle);
    void itemAdded(QGraphicsItem *item);
    void itemResize(QGraphicsItem *item, int handle, const QPointF &scale);
    void itemControl(QGraphicsItem *item, int handle, const QPointF &newPos, const QPointF &lastPos);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // Hands the event to the layers whose items take the mouse, in list order, and repaints what their
    // selected shapes show.
    void passToLayers(QGraphicsSceneMouseEvent *event);
    QRectF selectionArea(const QGraphicsScene *items) const;
    struct Lookups;
    Lookups &lookups();
    void addHighlight(QGraphicsItem *item);
    // A highlight changed: the views paint again, and a raster view finds for itself where the highlight changed.
    void repaintViews();
    void highlightNetPads(int net);
    void highlightNetLayers(int net, bool sidesToo);

    int m_drawingIndex = -1;
    QList<PCBLayer *> m_layers;
    QHash<OutLayerData, PCBLayer *> m_layerByKey;
    Lookups *m_lookups = nullptr;
    double m_nudgeX = 0;
    double m_nudgeY = 0;
    bool m_nudged = false;
};
