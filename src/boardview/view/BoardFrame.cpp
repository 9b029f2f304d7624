#include "boardview/view/BoardFrame.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/LayerItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/items/PadItems.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/shapes/Shapes.h"
#include "boardview/view/InteractiveView.h"
#include "core/ColorScheme.h"
#include "core/Edition.h"
#include "core/Preferences.h"
#include "datafiles/DrawingInfo.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QStyleOptionGraphicsItem>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>

namespace {

// A highlight change that touches more of the viewport than this share draws the whole picture.
constexpr double MostOfView = 0.5;
// How far a highlight reaches beyond its item's bounds: the widest highlight pen, in board units.
constexpr double LitReach = 40;
// The scene grows the area of an item without extent, which paints nothing (such as a layer that holds nothing), to
// this size around where it stands when it reports it.
constexpr double NoExtent = 2.5e-5;
// How far a changed area of the scene reaches on the device, for antialiasing.
constexpr int ChangedPixels = 2;
// A whole picture is drawn in bands of rows, a band for each thread that draws them: more bands would draw more
// often what crosses from one into the next.
constexpr int MostThreads = 16;
// Rows of a band below which no more bands are made.
constexpr int LeastBandRows = 32;
// Runs of layers that hold fewer items than this are painted on the GUI thread.
constexpr size_t FewItems = 256;
// What the layers hold is learnt on the GUI thread for fewer items than this.
constexpr size_t ManyItems = 8192;
// Rows painted beyond each end of a band and left out of the picture.
constexpr int EdgeRows = 4;
// How long the view rests after a step or zoom before the band images go.
constexpr std::chrono::milliseconds BandsKeptWhileStepping {1500};

int bandThreads()
{
    static const int count = std::clamp(QThread::idealThreadCount(), 1, MostThreads);
    return count;
}

// The threads that draw bands beside the GUI thread, which draws one of them itself.
QThreadPool &bandPool()
{
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(std::max(bandThreads() - 1, 1));
        return made;
    }();
    return *pool;
}

// Copies whole rows of one picture, from the first to before the last, into another of the same width and format
// from a row on.
void copyRows(const QImage &from, int first, int last, QImage &to, int at)
{
    const size_t bytes = size_t(from.width()) * size_t(from.depth() / 8);
    for (int y = first; y < last; ++y)
        std::memcpy(to.scanLine(at + y - first), from.constScanLine(y), bytes);
}

// Runs the work on each band thread and on the calling one, and returns when all are done.
void onBandThreads(const std::function<void()> &work)
{
    QSemaphore done;
    const int helpers = bandThreads() - 1;
    for (int t = 0; t < helpers; ++t) {
        bandPool().start([&work, &done] {
            work();
            done.release();
        });
    }
    work();
    done.acquire(helpers);
}

// Rows of a picture copied onto the device it is shown on by one thread at a time.
constexpr int CopiedRows = 32;
// Copies onto the device of fewer pixels than this are made on the calling thread alone.
constexpr qint64 FewPixels = 1 << 16;

// Rectangles of pixels copied from a picture onto an image at an offset, row pieces taken by whichever threads come
// first: a thread that starts once they are all taken finds nothing left, and nobody waits for it.
struct CopyWork
{
    std::vector<QRect> pieces; // on the image
    QPoint offset;
    const uchar *from = nullptr;
    qsizetype fromLine = 0;
    uchar *to = nullptr;
    qsizetype toLine = 0;
    std::atomic<int> next {0};
    QSemaphore done;
    // Copies pieces until none are left, and tells how many it copied.
    void copy()
    {
        int copied = 0;
        for (int p = next++; p < int(pieces.size()); p = next++) {
            const QRect &piece = pieces[size_t(p)];
            const size_t bytes = size_t(piece.width()) * 4;
            for (int y = piece.top(); y <= piece.bottom(); ++y) {
                std::memcpy(to + y * toLine + qsizetype(piece.left()) * 4,
                    from + (y - offset.y()) * fromLine + qsizetype(piece.left() - offset.x()) * 4, bytes);
            }
            ++copied;
        }
        if (copied > 0)
            done.release(copied);
    }
};

// What a painter of a picture sets before its items paint, taken over by the painters of its bands.
struct PainterSetup
{
    explicit PainterSetup(const QPainter &painter)
        : pen(painter.pen()), brush(painter.brush()), background(painter.background()), hints(painter.renderHints())
    { }
    void applyTo(QPainter &painter) const
    {
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.setBackground(background);
        painter.setRenderHints(hints);
    }
    QPen pen;
    QBrush brush;
    QBrush background;
    QPainter::RenderHints hints;
};

// Band b of a rectangle of the viewport cut into bands of rows, and the rectangle in which its items are looked
// for: a few pixels more, as shapes reach a little beyond their bounds.
struct Band
{
    Band(const QRect &rect, int b, int bands)
        : top(rect.top() + int(qint64(rect.height()) * b / bands))
        , bottom(rect.top() + int(qint64(rect.height()) * (b + 1) / bands))
        , rows(rect.left(), top, rect.width(), bottom - top)
        , near(rows.adjusted(0, -ChangedPixels, 0, ChangedPixels) & rect)
    { }
    int top;
    int bottom;
    QRect rows;
    QRect near;
};

// Items of a layer whose painting reads only the item, its layer and the colour tables, and so may run on several
// threads at once; pads only while they draw no texts.
bool paintsAlone(int type)
{
    switch (type) {
    case BoardItemType::RectPad:
    case BoardItemType::HolePad:
    case BoardItemType::RoundPad: // and vias
    case BoardItemType::RingSlot: // and polygons
    case BoardItemType::OvalPad:
    case BoardItemType::Line:
    case BoardItemType::Part:
    case BoardItemType::Track:
    case BoardItemType::AngledOvalPad:
        return true;
    default:
        return false;
    }
}

// A shape of a layer that draws nothing but its outline with the layer's pen and brush, as a shield does.
bool plainShape(const QGraphicsItem *item)
{
    return item->type() == GraphicsItem::Type && typeid(*item) == typeid(GraphicsPolygonItem);
}

struct Stamp
{
    size_t value = 0;
    template<typename... T> void add(const T &...values) { value = qHashMulti(value, values...); }
    void add(const QRectF &r) { add(r.x(), r.y(), r.width(), r.height()); }
    void add(const QPen &pen) { add(pen.color().rgba(), pen.widthF(), int(pen.style()), pen.isCosmetic()); }
    void add(const QBrush &brush) { add(brush.color().rgba(), int(brush.style())); }
};

const PCBLayer *layerOf(const QGraphicsItem *item)
{
    return item && item->type() >= LayerItemType::Plain && item->type() <= LayerItemType::Copper
        ? dynamic_cast<const PCBLayer *>(item)
        : nullptr;
}

const PartItem *partOf(const QGraphicsItem *item)
{
    return item && item->type() == BoardItemType::Part ? dynamic_cast<const PartItem *>(item) : nullptr;
}

// The bounds of each segment of an item's tracks, or of one of them, grown by half their width and the reach.
template<typename F> void forEachSegment(const CopperLineItem &tracks, qreal reach, const F &visit, int only = -1)
{
    const qreal grow = tracks.width() / 2.0 + reach;
    const QPointF at = tracks.pos();
    for (int p = only < 0 ? 0 : only; p < (only < 0 ? tracks.polylineCount() : only + 1); ++p) {
        const CopperLineItem::Polyline points = tracks.polyline(p);
        if (points.count == 1)
            visit(QRectF(QPointF(points[0]) + at, QSizeF()).adjusted(-grow, -grow, grow, grow));
        for (int i = 1; i < points.count; ++i) {
            const QRectF segment = QRectF(QPointF(points[i - 1]), QPointF(points[i])).normalized().translated(at);
            visit(segment.adjusted(-grow, -grow, grow, grow));
        }
    }
}

QRectF boardBounds(const QGraphicsItem *item)
{
    return item->boundingRect().normalized().translated(item->pos());
}

// The device pixels that a shape within a rectangle of the board may touch, drawn with a pen that reaches this far
// beyond it in board units and in device pixels.
QRect devicePixels(const QTransform &toDevice, const QRectF &bounds, qreal reach, int pixels)
{
    const QRectF grown = bounds.adjusted(-reach, -reach, reach, reach);
    return toDevice.mapRect(grown).toAlignedRect().adjusted(-pixels, -pixels, pixels, pixels);
}

// The lowest zoom level at which a pad draws one of its texts.
int textZoom(const TextPadItem &pad)
{
    return std::min({pad.valueMinZoom, pad.nameMinZoom, pad.netMinZoom});
}

// How far a pen reaches beyond what it strokes, in item units, or in device pixels for a cosmetic pen.
qreal penReach(const QPen &pen)
{
    return pen.style() == Qt::NoPen ? 0 : std::max<qreal>(pen.widthF(), 1) / 2;
}

} // namespace

BoardFrame::BoardFrame(InteractiveView &view) : m_view(view)
{
    m_bandsIdle.setSingleShot(true);
    m_bandsIdle.setInterval(BandsKeptWhileStepping);
    QObject::connect(&m_bandsIdle, &QTimer::timeout, [this] { m_bandImages.clear(); });
}

void BoardFrame::drop()
{
    m_holds.clear();
    m_textZoom = {};
    m_image = QImage();
    m_under = QImage();
    m_scratch = QImage();
    m_bandsIdle.stop();
    m_bandImages.clear();
    m_valid = false;
    m_lit.clear();
    m_repainted = {};
    m_changed.clear();
    m_allChanged = false;
}

void BoardFrame::sceneChanged(const QList<QRectF> &rects)
{
    const QRectF all = m_view.scene() ? m_view.scene()->sceneRect() : QRectF();
    for (const QRectF &rect : rects) {
        if (rect == all || rect.isNull())
            m_allChanged = true;
        else if (rect.width() > NoExtent || rect.height() > NoExtent)
            m_changed.append(rect);
    }
}

std::vector<BoardFrame::Lit> BoardFrame::litItems() const
{
    std::vector<Lit> lit;
    const auto add = [&lit](QGraphicsItem *item) {
        if (const TextPadItem *pad = TextPadItem::from(item))
            lit.push_back({item, pad->highlighted ? 1 : 0});
        else if (const PartItem *part = partOf(item))
            lit.push_back({item, part->highlightState});
        else if (const PCBLayer *layer = layerOf(item))
            lit.push_back({item, layer->highlighted ? 1 : 0});
    };
    if (const DrawingInfo *d = m_view.drawing()) {
        for (QGraphicsItem *item : d->highlightedItems)
            add(item);
    }
    for (QGraphicsItem *item : m_view.chosenParts())
        add(item);
    for (QGraphicsItem *item : m_view.chosenPads())
        add(item);
    return lit;
}

size_t BoardFrame::lookStamp() const
{
    Stamp s;
    s.add(g_darkTheme, g_closeViaShow, g_closeCopperPolygon, g_hideFaultRemarkItems, g_hideFaultRemarkItemsCar,
        g_padFocus, g_partBgHighLight, g_viaDiameter, int(CKolFunction::getEdition()));
    for (const QColor &colour : std::as_const(g_layerColors))
        s.add(colour.rgba());
    s.add(int(m_view.renderHints()), m_view.viewport()->devicePixelRatioF());
    if (const DrawingInfo *d = m_view.drawing()) {
        s.add(d->photoOverlay, d->isPictureBoard, d->copperLinesShown, d->onlyCurrentNet, d->partToBottom,
            d->checkedMiddleLayers, d->flyLinesShown && d->selectMode != 0, d->detailLevel, d->zoomLevel);
        s.add(d->photo.cacheKey(), d->photoAlt.cacheKey());
        for (const QGraphicsItem *item : d->faultRemarkItems) {
            s.add(quintptr(item));
            if (const auto *note = dynamic_cast<const FaultRemarkItem *>(item)) {
                s.add(note->dragOffsetX(), note->dragOffsetY(), note->remarkIndex(), note->resizing());
                s.add(note->boundingRect());
            }
        }
    }
    if (const auto *scene = qobject_cast<const DrawScene *>(m_view.scene())) {
        // A layer that holds no items paints nothing, whatever it is set to, as do the layers of labels until
        // items reach them.
        qsizetype emptyInScene = 0;
        for (const PCBLayer *layer : scene->layers()) {
            if (layer->items().items().empty() && !layer->itemScene()) {
                emptyInScene += layer->scene() ? 1 : 0;
                continue;
            }
            s.add(quintptr(layer), layer->shown, layer->zoomLevel, layer->minZoom, layer->scene() != nullptr,
                layer->isVisible(), layer->items().items().size());
            s.add(layer->boundingRect());
            s.add(layer->pen());
            s.add(layer->brush());
            if (const QGraphicsScene *items = layer->itemScene())
                s.add(items->selectedItems().size());
        }
        s.add(scene->items().size() - emptyInScene);
    }
    return s.value;
}

void BoardFrame::chooseUnder()
{
    // Thin pens and antialiasing reach a pixel beyond the shape; pads draw their own outlines a unit wide.
    m_reachPixels = 1;
    m_reach = 1;
    m_underTop = std::numeric_limits<qreal>::infinity();
    m_partsUnder = false;
    const auto *scene = qobject_cast<const DrawScene *>(m_view.scene());
    if (!scene)
        return;
    learnHoldings(*scene);
    qreal parts = std::numeric_limits<qreal>::infinity();
    for (const PCBLayer *layer : scene->layers()) {
        const QPen &pen = layer->pen();
        if (pen.isCosmetic())
            m_reachPixels = std::max(m_reachPixels, int(std::ceil(penReach(pen))));
        if (!layer->scene())
            continue;
        const Holds &holds = holdsOf(*layer);
        const bool pads = holds.pads;
        const bool partsHere = holds.parts;
        if ((pads || partsHere) && !pen.isCosmetic())
            m_reach = std::max(m_reach, penReach(pen));
        if (pads || layer->highlighted)
            m_underTop = std::min(m_underTop, layer->zValue());
        if (partsHere)
            parts = std::min(parts, layer->zValue());
    }
    m_partsUnder = parts < m_underTop;
    const DrawingInfo *d = m_view.drawing();
    if (!d) {
        m_padTextsShown = false;
        return;
    }
    m_padTextsShown = lowestTextZoom(*d) < d->zoomLevel;
}

int BoardFrame::lowestTextZoom(const DrawingInfo &drawing)
{
    // The pads' texts change only with the labels, which say so.
    if (m_textZoom.pads != drawing.padItems.size())
        m_textZoom = {drawing.padItems.size(), lowestTextZoomOf(drawing.padItems, 0, drawing.padItems.size())};
    return m_textZoom.lowest;
}

int BoardFrame::lowestTextZoomOf(const QList<QGraphicsItem *> &pads, qsizetype from, qsizetype to)
{
    int lowest = std::numeric_limits<int>::max();
    for (qsizetype i = from; i < to; ++i) {
        if (const TextPadItem *pad = TextPadItem::from(pads[i]))
            lowest = std::min(lowest, textZoom(*pad));
    }
    return lowest;
}

void BoardFrame::learnHoldings(const DrawScene &scene)
{
    // A board just opened, or one whose items changed, has what its layers hold and the zoom of its pads' texts to
    // learn: many items, looked at on several threads at once, a layer or a piece of the pads each.
    std::vector<std::pair<const PCBLayer *, Holds *>> stale;
    size_t items = 0;
    for (const PCBLayer *layer : scene.layers()) {
        if (layer->scene())
            m_holds[layer];
    }
    for (const PCBLayer *layer : scene.layers()) {
        if (!layer->scene())
            continue;
        Holds &holds = m_holds[layer];
        if (!holds.current(layer->items().items())) {
            stale.emplace_back(layer, &holds);
            items += layer->items().items().size();
        }
    }
    const DrawingInfo *d = m_view.drawing();
    const qsizetype pads = d && m_textZoom.pads != d->padItems.size() ? d->padItems.size() : 0;
    if (items + size_t(pads) < ManyItems)
        return;
    const int pieces = pads > 0 ? bandThreads() : 0;
    std::vector<int> lowest(size_t(pieces), std::numeric_limits<int>::max());
    const int tasks = int(stale.size()) + pieces;
    std::atomic<int> next {0};
    onBandThreads([&] {
        for (int t = next++; t < tasks; t = next++) {
            if (t < int(stale.size())) {
                stale[size_t(t)].second->learn(stale[size_t(t)].first->items().items());
                continue;
            }
            const int piece = t - int(stale.size());
            lowest[size_t(piece)] = lowestTextZoomOf(d->padItems, pads * piece / pieces, pads * (piece + 1) / pieces);
        }
    });
    if (pieces > 0)
        m_textZoom = {pads, *std::min_element(lowest.begin(), lowest.end())};
}

void BoardFrame::padTextsChanged()
{
    const bool shownBefore = m_padTextsShown;
    m_textZoom = {};
    const DrawingInfo *d = m_view.drawing();
    // A picture drawn at another zoom is drawn whole again in any case.
    if (!m_valid || !d || shownBefore || lowestTextZoom(*d) < d->zoomLevel)
        m_valid = false;
}

bool BoardFrame::Holds::current(const std::vector<QGraphicsItem *> &items) const
{
    return count == items.size() && first == (items.empty() ? nullptr : items.front());
}

void BoardFrame::Holds::learn(const std::vector<QGraphicsItem *> &items)
{
    *this = {items.size(), items.empty() ? nullptr : items.front(), false, false, true, true};
    for (const QGraphicsItem *item : items) {
        const int type = item->type();
        pads = pads || BoardItemType::isPad(type);
        parts = parts || type == BoardItemType::Part;
        plain = plain && (paintsAlone(type) || plainShape(item));
        lines = lines && (type == BoardItemType::Track || type == BoardItemType::Line || type == BoardItemType::Part);
        // Nothing further can change.
        if (pads && parts && !plain && !lines)
            break;
    }
}

const BoardFrame::Holds &BoardFrame::holdsOf(const PCBLayer &layer)
{
    const std::vector<QGraphicsItem *> &items = layer.items().items();
    Holds &holds = m_holds[&layer];
    if (!holds.current(items))
        holds.learn(items);
    return holds;
}

void BoardFrame::addLitArea(const Lit &lit, std::vector<QRect> &into) const
{
    const QTransform &toDevice = m_transform;
    if (const PCBLayer *layer = layerOf(lit.item)) {
        // Lit, a layer's items take the highlight pen; copper areas a pen of 40 around them.
        const qreal pen = std::max({layer->pen().isCosmetic() ? 0 : penReach(layer->pen()),
            qreal(layer->key().penWidth) / 2, qreal(LitReach) / 2});
        for (const QGraphicsItem *item : layer->items().items()) {
            const auto add
                = [&](const QRectF &bounds) { into.push_back(devicePixels(toDevice, bounds, 0, m_reachPixels)); };
            if (item->type() == BoardItemType::Track)
                forEachSegment(*static_cast<const CopperLineItem *>(item), pen, add);
            else
                add(boardBounds(item).adjusted(-pen, -pen, pen, pen));
        }
        return;
    }
    into.push_back(devicePixels(toDevice, boardBounds(lit.item), m_reach, m_reachPixels));
    // The part's name takes another ink on the highlight's fill, where it reaches beyond the part too.
    if (const PartItem *part = partOf(lit.item); part && part->label)
        into.push_back(devicePixels(toDevice, boardBounds(part->label), m_reach, m_reachPixels));
}

bool BoardFrame::scrollTo(const QTransform &t)
{
    const QTransform &o = m_transform;
    if (t.m11() != o.m11() || t.m12() != o.m12() || t.m21() != o.m21() || t.m22() != o.m22() || t.m13() != o.m13()
        || t.m23() != o.m23() || t.m33() != o.m33())
        return false;
    const qreal ratio = m_image.devicePixelRatio();
    const double fx = (t.dx() - o.dx()) * ratio;
    const double fy = (t.dy() - o.dy()) * ratio;
    const int dx = int(std::lround(fx));
    const int dy = int(std::lround(fy));
    if (std::abs(fx - dx) > 1e-9 || std::abs(fy - dy) > 1e-9)
        return false;
    const int w = m_image.width();
    const int h = m_image.height();
    if (std::abs(dx) >= w || std::abs(dy) >= h)
        return false;
    if (dx != 0 || dy != 0) {
        m_repainted.whole = true;
        for (QImage *image : {&m_image, &m_under}) {
            const qsizetype line = image->bytesPerLine();
            const int depth = image->depth() / 8;
            uchar *bits = image->bits();
            const int from = std::max(0, -dx);
            const int to = std::max(0, dx);
            const size_t bytes = size_t(w - std::abs(dx)) * depth;
            const auto move = [&](int y) {
                std::memmove(bits + (y + dy) * line + to * depth, bits + y * line + from * depth, bytes);
            };
            if (dy > 0) {
                for (int y = h - 1 - dy; y >= 0; --y)
                    move(y);
            } else {
                for (int y = -dy; y < h; ++y)
                    move(y);
            }
        }
    }
    m_transform = t;
    // What moved in from outside, with a pixel more at the edges for a ratio that is not whole.
    const QRect whole = m_view.viewport()->rect();
    const QPoint moved(int(std::floor(dx / ratio)), int(std::floor(dy / ratio)));
    const QRegion strips = QRegion(whole) - whole.translated(moved).adjusted(1, 1, -1, -1);
    redraw(std::vector<QRect>(strips.begin(), strips.end()), nullptr, true);
    return true;
}

bool BoardFrame::usable() const
{
    const QGraphicsScene *scene = m_view.scene();
    if (!scene)
        return false;
    // The board's layers and plain items are painted here; anything that the view would draw in another way
    // leaves the painting to the view.
    const QList<QGraphicsItem *> items = scene->items();
    return std::none_of(items.cbegin(), items.cend(), [](const QGraphicsItem *item) {
        return item->parentItem() || !item->childItems().isEmpty() || item->graphicsEffect()
            || item->cacheMode() != QGraphicsItem::NoCache
            || (item->flags() & QGraphicsItem::ItemIgnoresTransformations);
    });
}

namespace {

// Copies rectangles of the viewport from one picture of its size to another.
void copyRects(const QImage &from, QImage &to, const std::vector<QRect> &rects)
{
    const qreal ratio = to.devicePixelRatio();
    const int depth = to.depth() / 8;
    for (const QRect &rect : rects) {
        const QRect pixels = QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect()
            & QRect(QPoint(), to.size());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            std::memcpy(to.scanLine(y) + pixels.left() * depth, from.constScanLine(y) + pixels.left() * depth,
                size_t(pixels.width()) * depth);
        }
    }
}

} // namespace

void BoardFrame::redraw(const std::vector<QRect> &rects, const LayerItems::DrawnAreas *only, bool withUnder)
{
    if (rects.empty())
        return;
    // Drawn apart on a picture of the whole viewport, without a clip, and only the rectangles copied.
    QRect box;
    for (const QRect &rect : rects)
        box |= rect;
    if (m_scratch.size() != m_image.size() || m_scratch.devicePixelRatio() != m_image.devicePixelRatio()) {
        m_scratch = QImage(m_image.size(), m_image.format());
        m_scratch.setDevicePixelRatio(m_image.devicePixelRatio());
    }
    LayerItems::setDrawnAreas(only);
    if (withUnder) {
        QPainter painter(&m_scratch);
        paintScene(painter, box, Pass::Under);
        painter.end();
        copyRects(m_scratch, m_under, rects);
    } else {
        copyRects(m_under, m_scratch, rects);
    }
    QPainter painter(&m_scratch);
    paintScene(painter, box, Pass::Over);
    painter.end();
    LayerItems::setDrawnAreas(nullptr);
    copyRects(m_scratch, m_image, rects);
    if (!m_repainted.whole)
        m_repainted.rects.insert(m_repainted.rects.end(), rects.begin(), rects.end());
}

// An item of the scene as the view paints it, with what the painting takes from the scene read beforehand.
struct BoardFrame::Placed
{
    QGraphicsItem *item;
    QTransform toScene;
    QTransform fromScene;
    QRectF bounds;
    qreal opacity;
    QStyle::State state;
    bool extended;

    explicit Placed(QGraphicsItem *item)
        : item(item)
        , toScene(item->sceneTransform())
        , fromScene(toScene.inverted())
        , bounds(item->boundingRect())
        , opacity(item->effectiveOpacity())
        , state(QStyle::State_None)
        , extended(item->flags() & QGraphicsItem::ItemUsesExtendedStyleOption)
    {
        if (item->isSelected())
            state |= QStyle::State_Selected;
        if (item->isEnabled())
            state |= QStyle::State_Enabled;
        if (item->hasFocus())
            state |= QStyle::State_HasFocus;
    }

    void paint(QPainter &painter, const QTransform &toDevice, const QRectF &exposed, QWidget *viewport) const
    {
        QStyleOptionGraphicsItem option;
        option.state = state;
        option.rect = bounds.toAlignedRect();
        option.exposedRect = extended ? fromScene.mapRect(exposed) & bounds : bounds;
        painter.save();
        painter.setWorldTransform(toScene * toDevice);
        painter.setOpacity(opacity);
        item->paint(&painter, &option, viewport);
        painter.restore();
    }
};

BoardFrame::Banding BoardFrame::banding(const QGraphicsItem *item)
{
    // The handles of a layer's selected shapes are painted here, as is the layer then.
    const PCBLayer *layer = layerOf(item);
    if (!layer || (layer->itemScene() && !layer->itemScene()->selectedItems().isEmpty()))
        return Banding::None;
    const Holds &holds = holdsOf(*layer);
    if (!holds.plain || (holds.pads && m_padTextsShown))
        return Banding::None;
    return holds.lines && layer->pen().isCosmetic() ? Banding::Clipped : Banding::OnImages;
}

int BoardFrame::bandsFor(const QImage &image, const QRect &rect, const std::vector<Placed> &run) const
{
    const int threads = bandThreads();
    const int bands = std::clamp(rect.height() / LeastBandRows, 1, threads);
    // Bands meet at whole device pixels.
    const qreal ratio = image.devicePixelRatio();
    if (threads == 1 || bands == 1 || ratio != std::round(ratio))
        return 0;
    // The layers' items are indexed before the threads look through them.
    for (const Placed &placed : run)
        layerOf(placed.item)->items().bounds();
    return bands;
}

void BoardFrame::paintHere(QPainter &painter, const QRect &rect, const std::vector<Placed> &run) const
{
    const QRectF exposed = m_transform.inverted().mapRect(QRectF(rect));
    for (const Placed &placed : run)
        placed.paint(painter, m_transform, exposed, m_view.viewport());
}

void BoardFrame::paintBackground(QPainter &painter, const QRect &rect, const QTransform &toDevice)
{
    // The viewport's own background first, as the window fills it before the view paints.
    QWidget *viewport = m_view.viewport();
    painter.setWorldTransform(QTransform());
    if (viewport->autoFillBackground())
        painter.fillRect(rect, viewport->palette().brush(viewport->backgroundRole()));
    painter.setWorldTransform(toDevice);
    m_view.drawBackground(&painter, toDevice.inverted().mapRect(QRectF(rect)));
}

// Runs of layers waiting for the threads, each with the picture it paints on and what it starts from.
struct BoardFrame::Round
{
    struct Run
    {
        Banding kind;
        std::vector<Placed> items;
        QImage *image;
        Start start;
        PainterSetup setup;
    };
    std::vector<Run> runs;
    QRect rect;
    int bands = 0;
};

void BoardFrame::paintRound(Round &round)
{
    if (round.runs.empty())
        return;
    QWidget *viewport = m_view.viewport();
    const QTransform &toDevice = m_transform;
    const QTransform toScene = m_transform.inverted();
    const QRect &rect = round.rect;
    const int bands = round.bands;
    // A band reads and writes only its own rows of the pictures, in every run: so each thread takes a band and
    // paints it through all the runs, and no thread waits for another between runs.
    //
    // On an image of its own, a thread paints a band of rows of the picture, a few rows taller at either end, and
    // copies the band's rows into the picture: the painter cuts a shape at its device's edges a little differently
    // from the rest of it (as it would at a clip, and a clip changes the look everywhere), and those edges lie
    // outside the band. Only the items whose bounds meet the band are painted, those within a few pixels too, as
    // shapes reach a little beyond their bounds. A band starts from the rows of the picture, or of the picture
    // underneath, or from the background painted anew.
    //
    // A line of a pen a pixel wide is stepped pixel by pixel from where it enters the device: on a band of its own
    // it would start anew at the band's edge and may come out a pixel aside. For the runs of such lines each thread
    // paints on the picture itself instead, through an image of its own over the picture's memory, clipped to its
    // band; a clip leaves such lines as on the whole picture.
    const QImage &first = *round.runs.front().image;
    const int width = first.width();
    const QImage::Format format = first.format();
    const qreal ratio = first.devicePixelRatio();
    const int edge = int(std::ceil(EdgeRows * ratio));
    const bool onImages = std::any_of(
        round.runs.cbegin(), round.runs.cend(), [](const Round::Run &run) { return run.kind == Banding::OnImages; });
    // One image for each thread that paints a band, kept by the frame (see drawWhole): each image is a block of
    // its own from the system, which a new one would take again and touch page by page.
    std::vector<QImage> &bandImages = m_bandImages;
    if (onImages) {
        const int rows = (first.height() + bands - 1) / bands + 2 * edge + 2;
        bandImages.resize(static_cast<size_t>(std::min(bandThreads(), bands)));
        for (QImage &band : bandImages) {
            if (band.width() != width || band.height() != rows || band.format() != format)
                band = QImage(width, rows, format);
            band.setDevicePixelRatio(ratio);
        }
    }
    // The threads reach the pictures' rows through their memory alone: an image is not to be touched by several
    // threads at once.
    struct Memory
    {
        uchar *bits;
        const uchar *from;
        qsizetype line;
    };
    std::vector<Memory> memory;
    for (const Round::Run &run : round.runs) {
        uchar *bits = run.image->bits();
        memory.push_back(
            {bits, run.start.underneath ? run.start.underneath->constBits() : bits, run.image->bytesPerLine()});
    }
    const size_t rowBytes = size_t(width) * size_t(first.depth() / 8);
    const int height = first.height();
    std::atomic<int> next {0};
    std::atomic<int> taken {0};
    onBandThreads([&] {
        QImage *scratch = nullptr;
        uchar *scratchBits = nullptr;
        qsizetype scratchLine = 0;
        for (int b = next++; b < bands; b = next++) {
            const Band at(rect, b, bands);
            const int top = int(at.top * ratio);
            const int bottom = int(at.bottom * ratio);
            const QRectF exposed = toScene.mapRect(QRectF(at.near));
            for (size_t r = 0; r < round.runs.size(); ++r) {
                const Round::Run &run = round.runs[r];
                const Memory &m = memory[r];
                if (run.kind == Banding::Clipped) {
                    QImage whole(m.bits, width, height, m.line, format);
                    whole.setDevicePixelRatio(ratio);
                    QPainter band(&whole);
                    run.setup.applyTo(band);
                    band.setClipRect(at.rows);
                    for (const Placed &placed : run.items)
                        placed.paint(band, toDevice, exposed, viewport);
                    continue;
                }
                if (!scratch) {
                    scratch = &bandImages[size_t(taken++)];
                    scratchBits = scratch->bits();
                    scratchLine = scratch->bytesPerLine();
                }
                if (!run.start.background) {
                    for (int y = top; y < bottom; ++y)
                        std::memcpy(scratchBits + (edge + y - top) * scratchLine, m.from + y * m.line, rowBytes);
                }
                {
                    QPainter band(scratch);
                    run.setup.applyTo(band);
                    const QTransform onBand = toDevice * QTransform::fromTranslate(0, edge / ratio - at.top);
                    if (run.start.background)
                        paintBackground(band, QRect(QPoint(), scratch->deviceIndependentSize().toSize()), onBand);
                    for (const Placed &placed : run.items)
                        placed.paint(band, onBand, exposed, viewport);
                }
                for (int y = top; y < bottom; ++y)
                    std::memcpy(m.bits + y * m.line, scratchBits + (edge + y - top) * scratchLine, rowBytes);
            }
        }
    });
    round.runs.clear();
}

void BoardFrame::drawWhole(bool stepping)
{
    chooseUnder();
    m_repainted.whole = true;
    const QRect whole = m_view.viewport()->rect();
    if (m_under.size() != m_image.size() || m_under.devicePixelRatio() != m_image.devicePixelRatio()) {
        m_under = QImage(m_image.size(), m_image.format());
        m_under.setDevicePixelRatio(m_image.devicePixelRatio());
    }
    // The runs that end the picture under the rest go to the threads with those that start the rest.
    Round round;
    {
        QPainter painter(&m_under);
        paintScene(painter, whole, Pass::Under, &round);
    }
    {
        QPainter painter(&m_image);
        paintScene(painter, whole, Pass::Over, &round, &m_under);
    }
    paintRound(round);
    // The band images serve every run of layers of the picture. While the view is stepped or zoomed they serve the
    // next pictures too, and go once it has rested a while: at rest the board holds no more than before.
    if (stepping)
        m_bandsIdle.start();
    else if (!m_bandsIdle.isActive())
        m_bandImages.clear();
}

void BoardFrame::paintScene(QPainter &painter, const QRect &rect, Pass pass, Round *round, const QImage *underneath)
{
    const QTransform &toDevice = m_transform;
    const QRectF exposed = m_transform.inverted().mapRect(QRectF(rect));
    const QList<QGraphicsItem *> items
        = m_view.scene()->items(exposed, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    // As the view's paint event paints.
    QWidget *viewport = m_view.viewport();
    painter.setPen(viewport->palette().color(viewport->foregroundRole()));
    painter.setBrush(QBrush());
    painter.setBackground(viewport->palette().brush(viewport->backgroundRole()));
    painter.setFont(viewport->font());
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(m_view.renderHints(), true);
    // What the picture starts from, the background or the picture underneath, goes in first: painted or copied by
    // the threads of the first layers when they go to the threads, before anything else is painted when not.
    Start start {pass == Pass::Under, underneath};
    // A photo of the board in the background is drawn here: only a plain fill goes to the threads.
    const DrawingInfo *d = m_view.drawing();
    const bool plainBackground = !d || !(d->photoOverlay || d->isPictureBoard);
    auto *image = static_cast<QImage *>(painter.device());
    // Anything painted here waits for the runs given to the threads before it.
    const auto here = [&] {
        if (round)
            paintRound(*round);
    };
    const auto begin = [&] {
        if (!start.background && !start.underneath)
            return;
        here();
        if (start.background)
            paintBackground(painter, rect, toDevice);
        if (start.underneath)
            copyRows(*start.underneath, 0, start.underneath->height(), *image, 0);
        start = {};
    };
    // Items for the threads, with what the picture starts from, join the round.
    const auto toThreads = [&](Banding how, std::vector<Placed> placed, int bands) {
        if (round->bands != bands || round->rect != rect)
            paintRound(*round);
        round->bands = bands;
        round->rect = rect;
        round->runs.push_back({how, std::move(placed), image, start, PainterSetup(painter)});
        start = {};
    };
    // Layers that paint alone, one after another, go to the threads together, unless they hold so few items that
    // sending them would take longer than painting them here.
    std::vector<Placed> run;
    size_t held = 0;
    Banding kind = Banding::None;
    const auto paintRun = [&] {
        if (run.empty())
            return;
        const int bands = held < FewItems ? 0 : bandsFor(*image, rect, run);
        if (bands == 0) {
            begin();
            here();
            paintHere(painter, rect, run);
        } else {
            if (kind == Banding::Clipped || (start.background && !plainBackground))
                begin();
            toThreads(kind, std::move(run), bands);
        }
        run.clear();
        held = 0;
    };
    for (QGraphicsItem *item : items) {
        if (!item->isVisible() || under(item) != (pass == Pass::Under))
            continue;
        const Banding itemKind = round ? banding(item) : Banding::None;
        if (itemKind != Banding::None) {
            if (itemKind != kind)
                paintRun();
            kind = itemKind;
            run.emplace_back(item);
            held += layerOf(item)->items().items().size();
            continue;
        }
        paintRun();
        // A plain background goes to the threads even where what comes first is painted here.
        if (round && start.background && plainBackground) {
            if (const int bands = bandsFor(*image, rect, {}); bands > 0)
                toThreads(Banding::OnImages, {}, bands);
        }
        begin();
        here();
        Placed(item).paint(painter, toDevice, exposed, viewport);
    }
    paintRun();
    begin();
    if (pass == Pass::Over) {
        here();
        painter.setWorldTransform(toDevice);
        m_view.drawForeground(&painter, exposed);
    }
}

const QImage &BoardFrame::picture()
{
    // The scene reports what changed in it from the event loop; a picture asked for before that, as a grab of
    // the view is, takes the report now.
    QCoreApplication::sendPostedEvents(m_view.scene(), QEvent::MetaCall);
    QWidget *viewport = m_view.viewport();
    const qreal ratio = viewport->devicePixelRatioF();
    const QSize size = viewport->size() * ratio;
    const QTransform transform = m_view.viewportTransform();
    const size_t stamp = lookStamp();
    std::vector<Lit> lit = litItems();
    const QRect whole = viewport->rect();
    // A step or zoom may change the look too, as the pads' texts come or go at their zoom.
    const bool stepped = m_valid && m_transform != transform;
    if (!m_valid || m_image.size() != size || m_image.devicePixelRatio() != ratio || stamp != m_stamp || m_allChanged) {
        if (!m_valid)
            m_textZoom = {};
        if (m_image.size() != size) {
            m_image = QImage(size, QImage::Format_RGB32);
            m_image.setDevicePixelRatio(ratio);
        }
        m_transform = transform;
        m_stamp = stamp;
        m_lit = std::move(lit);
        m_changed.clear();
        m_allChanged = false;
        m_valid = true;
        drawWhole(stepped);
        return m_image;
    }
    if (m_transform != transform && !scrollTo(transform)) {
        m_transform = transform;
        m_lit = std::move(lit);
        m_changed.clear();
        drawWhole(true);
        return m_image;
    }
    // What changed in the scene, under the rest as well, and what the highlight changed.
    std::vector<QRect> touched;
    for (const QRectF &rect : std::as_const(m_changed))
        touched.push_back(devicePixels(transform, rect, 0, ChangedPixels));
    bool withUnder = !touched.empty();
    m_changed.clear();
    // Fly lines join the lit pads across the board, far beyond the pads themselves.
    const DrawingInfo *d = m_view.drawing();
    if (lit != m_lit && d && d->flyLinesShown && d->selectMode != 0) {
        m_lit = std::move(lit);
        drawWhole();
        return m_image;
    }
    if (lit != m_lit) {
        QHash<QGraphicsItem *, int> before;
        for (const Lit &l : m_lit)
            before.insert(l.item, l.state);
        QHash<QGraphicsItem *, int> after;
        for (const Lit &l : lit)
            after.insert(l.item, l.state);
        const auto changed = [&](const Lit &l) {
            addLitArea(l, touched);
            // Pads lie above the picture under the rest by its choice of layers; parts and layers may lie in it.
            withUnder = withUnder || (layerOf(l.item) ? under(l.item) : partOf(l.item) && m_partsUnder);
        };
        for (const Lit &l : m_lit) {
            if (after.value(l.item, 0) != l.state)
                changed(l);
        }
        for (const Lit &l : lit) {
            if (before.value(l.item, 0) != l.state)
                changed(l);
        }
        m_lit = std::move(lit);
    }
    std::vector<QRect> shown;
    for (const QRect &rect : touched) {
        if (const QRect on = rect & whole; !on.isEmpty())
            shown.push_back(on);
    }
    if (shown.empty())
        return m_image;
    const Areas areas(whole.size(), std::move(shown));
    if (areas.pixels() > MostOfView * whole.width() * whole.height()) {
        drawWhole();
        return m_image;
    }
    drawAreas(areas, withUnder);
    return m_image;
}

BoardFrame::Areas::Areas(const QSize &size, std::vector<QRect> rects)
    : m_size(size)
    , m_rects(std::move(rects))
    , m_columns((size.width() + Cell - 1) / Cell)
    , m_rows((size.height() + Cell - 1) / Cell)
{
    // Each rectangle listed in the cells it meets.
    m_cellStart.assign(size_t(m_columns) * m_rows + 1, 0);
    const auto forCells = [this](const QRect &r, const auto &visit) {
        for (int row = r.top() / Cell; row <= r.bottom() / Cell; ++row) {
            for (int column = r.left() / Cell; column <= r.right() / Cell; ++column)
                visit(size_t(row) * m_columns + column);
        }
    };
    for (const QRect &r : m_rects)
        forCells(r, [this](size_t cell) { ++m_cellStart[cell + 1]; });
    for (size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    m_cellRects.resize(size_t(m_cellStart.back()));
    std::vector<int> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (size_t i = 0; i < m_rects.size(); ++i)
        forCells(m_rects[i], [&](size_t cell) { m_cellRects[size_t(fill[cell]++)] = int(i); });
}

qint64 BoardFrame::Areas::pixels() const
{
    qint64 sum = 0;
    for (const QRect &r : m_rects)
        sum += qint64(r.width()) * r.height();
    return sum;
}

bool BoardFrame::Areas::meets(const QRect &onView) const
{
    const QRect r = onView & QRect(QPoint(), m_size);
    if (r.isEmpty())
        return false;
    for (int row = r.top() / Cell; row <= r.bottom() / Cell; ++row) {
        for (int column = r.left() / Cell; column <= r.right() / Cell; ++column) {
            const size_t cell = size_t(row) * m_columns + column;
            for (int k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
                if (m_rects[size_t(m_cellRects[size_t(k)])].intersects(r))
                    return true;
            }
        }
    }
    return false;
}

void BoardFrame::drawAreas(const Areas &areas, bool withUnder)
{
    const QTransform &transform = m_transform;
    const DrawingInfo *d = m_view.drawing();
    const int zoom = d ? d->zoomLevel : 0;
    LayerItems::DrawnAreas drawn;
    drawn.meets = [&](const QGraphicsItem *item, const QRectF &bounds, qreal reach, int piece) {
        if (m_padTextsShown) {
            if (const TextPadItem *pad = TextPadItem::from(const_cast<QGraphicsItem *>(item));
                pad && textZoom(*pad) < zoom)
                return true;
        }
        if (!areas.meets(devicePixels(transform, bounds, reach, m_reachPixels)))
            return false;
        if (item->type() != BoardItemType::Track)
            return true;
        bool met = false;
        forEachSegment(
            *static_cast<const CopperLineItem *>(item), reach,
            [&](const QRectF &segment) {
                met = met || areas.meets(devicePixels(transform, segment, 0, m_reachPixels));
            },
            piece);
        return met;
    };
    // Pads whose texts reach beyond them are looked for everywhere. The layers look in device pixels, which a
    // picture of a ratio above one has more of than the viewport.
    if (!m_padTextsShown) {
        const qreal ratio = m_image.devicePixelRatio();
        for (const QRect &rect : areas.rects())
            drawn.onDevice.push_back(
                QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect());
    }
    redraw(areas.rects(), &drawn, withUnder);
}

bool BoardFrame::copyOnto(QPainter &painter, const QRegion &region)
{
    // Only the window's own image, whose pixels the picture's are as they stand: a copy drawn there with the
    // painter is a copy of the rows as well.
    QWidget *viewport = m_view.viewport();
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    QBackingStore *store = viewport->backingStore();
    if (!device || !store || device != store->paintDevice() || device->devType() != QInternal::Image
        || m_image.isNull())
        return false;
    auto *target = static_cast<QImage *>(device);
    const qreal ratio = m_image.devicePixelRatio();
    if ((target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied)
        || m_image.format() != QImage::Format_RGB32 || target->devicePixelRatio() != ratio || !target->isDetached())
        return false;
    const QPointF shift = QPointF(viewport->mapTo(viewport->window(), QPoint())) * ratio;
    const QPoint offset = shift.toPoint();
    if (QPointF(offset) != shift)
        return false;
    // The region in the image's pixels, within what the painter may paint on and what the picture covers.
    QRegion onTarget;
    for (const QRect &rect : region) {
        onTarget
            += QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect().translated(offset);
    }
    onTarget &= QRect(QPoint(), target->size()) & m_image.rect().translated(offset);
    if (const QRegion clip = engine->systemClip(); !clip.isEmpty())
        onTarget &= clip;
    auto work = std::make_shared<CopyWork>();
    qint64 pixels = 0;
    for (const QRect &rect : onTarget) {
        pixels += qint64(rect.width()) * rect.height();
        for (int top = rect.top(); top <= rect.bottom(); top += CopiedRows)
            work->pieces.emplace_back(rect.left(), top, rect.width(), std::min(CopiedRows, rect.bottom() + 1 - top));
    }
    work->offset = offset;
    work->from = m_image.constBits();
    work->fromLine = m_image.bytesPerLine();
    work->to = target->bits();
    work->toLine = target->bytesPerLine();
    const int helpers = pixels < FewPixels ? 0 : std::min(bandThreads() - 1, int(work->pieces.size()) - 1);
    for (int t = 0; t < helpers; ++t)
        bandPool().start([work] { work->copy(); });
    work->copy();
    work->done.acquire(int(work->pieces.size()));
    return true;
}
