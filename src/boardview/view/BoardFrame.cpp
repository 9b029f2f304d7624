#include "boardview/view/BoardFrame.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/LayerItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/items/PadItems.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/view/InteractiveView.h"
#include "core/ColorScheme.h"
#include "core/Edition.h"
#include "core/Preferences.h"
#include "datafiles/DrawingInfo.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A highlight change that touches more of the viewport than this share draws the whole picture.
constexpr double MostSquares = 0.5;
// How far a highlight reaches beyond its item's bounds: the widest highlight pen, in board units, and pixels.
constexpr double LitReach = 40;
constexpr int LitPixels = 2;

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

// The bounds of each segment of a track, grown by half its width and the reach.
template<typename F> void forEachSegment(const CopperLineItem &track, qreal reach, const F &visit)
{
    const QPolygon &points = track.points();
    const qreal grow = track.width() / 2.0 + reach;
    const QPointF at = track.pos();
    if (points.size() == 1)
        visit(QRectF(QPointF(points[0]) + at, QSizeF()).adjusted(-grow, -grow, grow, grow));
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QRectF segment = QRectF(QPointF(points[i - 1]), QPointF(points[i])).normalized().translated(at);
        visit(segment.adjusted(-grow, -grow, grow, grow));
    }
}

QRectF boardBounds(const QGraphicsItem *item)
{
    return item->boundingRect().normalized().translated(item->pos());
}

} // namespace

BoardFrame::BoardFrame(InteractiveView &view) : m_view(view)
{ }

void BoardFrame::drop()
{
    m_image = QImage();
    m_valid = false;
    m_lit.clear();
    m_changed.clear();
    m_allChanged = false;
}

void BoardFrame::sceneChanged(const QList<QRectF> &rects)
{
    const QRectF all = m_view.scene() ? m_view.scene()->sceneRect() : QRectF();
    for (const QRectF &rect : rects) {
        if (rect == all || rect.isNull())
            m_allChanged = true;
        else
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
            d->checkedMiddleLayers, d->selectMode, d->flyLinesShown, d->detailLevel, d->zoomLevel);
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
        s.add(scene->items().size());
        for (const PCBLayer *layer : scene->layers()) {
            s.add(quintptr(layer), layer->shown, layer->zoomLevel, layer->minZoom, layer->scene() != nullptr,
                layer->isVisible(), layer->items().items().size());
            s.add(layer->boundingRect());
            s.add(layer->pen());
            s.add(layer->brush());
            if (const QGraphicsScene *items = layer->itemScene())
                s.add(items->selectedItems().size());
        }
    }
    return s.value;
}

void BoardFrame::addLitArea(const Lit &lit, const QTransform &transform, std::vector<QRect> &into) const
{
    const auto add = [&](const QRectF &bounds) {
        const QRectF reach = bounds.adjusted(-LitReach, -LitReach, LitReach, LitReach);
        into.push_back(transform.mapRect(reach).toAlignedRect().adjusted(-LitPixels, -LitPixels, LitPixels, LitPixels));
    };
    if (const PCBLayer *layer = layerOf(lit.item)) {
        const double pen = std::max(layer->pen().widthF(), double(layer->key().penWidth)) / 2;
        for (const QGraphicsItem *item : layer->items().items()) {
            if (item->type() == BoardItemType::Track)
                forEachSegment(*static_cast<const CopperLineItem *>(item), pen, add);
            else
                add(boardBounds(item).adjusted(-pen, -pen, pen, pen));
        }
        return;
    }
    add(boardBounds(lit.item));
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
        const qsizetype line = m_image.bytesPerLine();
        const int depth = m_image.depth() / 8;
        uchar *bits = m_image.bits();
        const int from = std::max(0, -dx);
        const int to = std::max(0, dx);
        const size_t bytes = size_t(w - std::abs(dx)) * depth;
        const auto move
            = [&](int y) { std::memmove(bits + (y + dy) * line + to * depth, bits + y * line + from * depth, bytes); };
        if (dy > 0) {
            for (int y = h - 1 - dy; y >= 0; --y)
                move(y);
        } else {
            for (int y = -dy; y < h; ++y)
                move(y);
        }
    }
    m_transform = t;
    // What moved in from outside, with a pixel more at the edges for a ratio that is not whole.
    const QRect whole = m_view.viewport()->rect();
    const QPoint moved(int(std::floor(dx / ratio)), int(std::floor(dy / ratio)));
    draw(QRegion(whole) - whole.translated(moved).adjusted(1, 1, -1, -1));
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

void BoardFrame::draw(const QRegion &region)
{
    redraw(std::vector<QRect>(region.begin(), region.end()), nullptr);
}

void BoardFrame::redraw(const std::vector<QRect> &rects, const LayerItems::DrawnAreas *only)
{
    if (rects.empty())
        return;
    const QRect whole = m_view.viewport()->rect();
    if (rects.size() == 1 && rects.front() == whole && !only) {
        QPainter painter(&m_image);
        paintScene(painter, whole);
        return;
    }
    // Drawn apart on a picture of the whole viewport, without a clip, and only the rectangles copied.
    QRect box;
    for (const QRect &rect : rects)
        box |= rect;
    const qreal ratio = m_image.devicePixelRatio();
    QImage apart(m_image.size(), m_image.format());
    apart.setDevicePixelRatio(ratio);
    QPainter painter(&apart);
    LayerItems::setDrawnAreas(only);
    paintScene(painter, box);
    LayerItems::setDrawnAreas(nullptr);
    painter.end();
    const int depth = m_image.depth() / 8;
    for (const QRect &rect : rects) {
        const QRect pixels = QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect()
            & QRect(QPoint(), m_image.size());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            std::memcpy(m_image.scanLine(y) + pixels.left() * depth, apart.constScanLine(y) + pixels.left() * depth,
                size_t(pixels.width()) * depth);
        }
    }
}

void BoardFrame::paintScene(QPainter &painter, const QRect &rect)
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
    // The viewport's own background first, as the window fills it before the view paints.
    if (viewport->autoFillBackground())
        painter.fillRect(rect, viewport->palette().brush(viewport->backgroundRole()));
    painter.setWorldTransform(toDevice);
    m_view.drawBackground(&painter, exposed);
    QStyleOptionGraphicsItem option;
    for (QGraphicsItem *item : items) {
        if (!item->isVisible())
            continue;
        const QRectF bounds = item->boundingRect();
        option.state = QStyle::State_None;
        if (item->isSelected())
            option.state |= QStyle::State_Selected;
        if (item->isEnabled())
            option.state |= QStyle::State_Enabled;
        if (item->hasFocus())
            option.state |= QStyle::State_HasFocus;
        option.rect = bounds.toAlignedRect();
        option.exposedRect = (item->flags() & QGraphicsItem::ItemUsesExtendedStyleOption)
            ? item->mapFromScene(exposed).boundingRect() & bounds
            : bounds;
        painter.save();
        painter.setWorldTransform(item->sceneTransform() * toDevice);
        painter.setOpacity(item->effectiveOpacity());
        item->paint(&painter, &option, viewport);
        painter.restore();
    }
    painter.setWorldTransform(toDevice);
    m_view.drawForeground(&painter, exposed);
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
    if (!m_valid || m_image.size() != size || m_image.devicePixelRatio() != ratio || stamp != m_stamp || m_allChanged) {
        if (m_image.size() != size) {
            m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            m_image.setDevicePixelRatio(ratio);
        }
        m_transform = transform;
        m_stamp = stamp;
        m_lit = std::move(lit);
        m_changed.clear();
        m_allChanged = false;
        m_valid = true;
        draw(whole);
        return m_image;
    }
    if (m_transform != transform && !scrollTo(transform)) {
        m_transform = transform;
        m_lit = std::move(lit);
        m_changed.clear();
        draw(whole);
        return m_image;
    }
    // What changed in the scene and what the highlight changed, in squares.
    std::vector<QRect> touched;
    for (const QRectF &rect : std::as_const(m_changed))
        touched.push_back(
            transform.mapRect(rect).toAlignedRect().adjusted(-LitPixels, -LitPixels, LitPixels, LitPixels));
    m_changed.clear();
    if (lit != m_lit) {
        QHash<QGraphicsItem *, int> before;
        for (const Lit &l : m_lit)
            before.insert(l.item, l.state);
        QHash<QGraphicsItem *, int> after;
        for (const Lit &l : lit)
            after.insert(l.item, l.state);
        for (const Lit &l : m_lit) {
            if (after.value(l.item, 0) != l.state)
                addLitArea(l, transform, touched);
        }
        for (const Lit &l : lit) {
            if (before.value(l.item, 0) != l.state)
                addLitArea(l, transform, touched);
        }
        m_lit = std::move(lit);
    }
    if (touched.empty())
        return m_image;
    Squares squares(whole.size());
    for (const QRect &rect : touched)
        squares.mark(rect & whole);
    if (squares.marked() > MostSquares * squares.count()) {
        draw(whole);
        return m_image;
    }
    drawSquares(squares);
    return m_image;
}

BoardFrame::Squares::Squares(const QSize &size)
    : m_columns((size.width() + Side - 1) / Side)
    , m_rows((size.height() + Side - 1) / Side)
    , m_size(size)
    , m_marks(size_t(m_columns) * m_rows, 0)
{ }

void BoardFrame::Squares::mark(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    for (int row = rect.top() / Side; row <= rect.bottom() / Side; ++row) {
        for (int column = rect.left() / Side; column <= rect.right() / Side; ++column) {
            char &square = m_marks[size_t(row) * m_columns + column];
            m_marked += square ? 0 : 1;
            square = 1;
        }
    }
}

void BoardFrame::Squares::sum()
{
    m_sums.assign(size_t(m_columns + 1) * (m_rows + 1), 0);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            m_sums[size_t(row + 1) * (m_columns + 1) + column + 1] = m_sums[size_t(row + 1) * (m_columns + 1) + column]
                + m_sums[size_t(row) * (m_columns + 1) + column + 1] - m_sums[size_t(row) * (m_columns + 1) + column]
                + m_marks[size_t(row) * m_columns + column];
        }
    }
}

bool BoardFrame::Squares::meets(const QRectF &onView) const
{
    // Antialiasing reaches beyond the shape.
    const QRectF r = onView.adjusted(-2, -2, 2, 2);
    if (r.right() < 0 || r.bottom() < 0 || r.left() >= m_size.width() || r.top() >= m_size.height())
        return false;
    const int c0 = std::clamp(int(r.left()) / Side, 0, m_columns - 1);
    const int c1 = std::clamp(int(r.right()) / Side, 0, m_columns - 1);
    const int r0 = std::clamp(int(r.top()) / Side, 0, m_rows - 1);
    const int r1 = std::clamp(int(r.bottom()) / Side, 0, m_rows - 1);
    const auto at = [this](int column, int row) { return m_sums[size_t(row) * (m_columns + 1) + column]; };
    return at(c1 + 1, r1 + 1) - at(c0, r1 + 1) - at(c1 + 1, r0) + at(c0, r0) > 0;
}

std::vector<QRect> BoardFrame::Squares::runs() const
{
    std::vector<QRect> runs;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns;) {
            if (!m_marks[size_t(row) * m_columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < m_columns && m_marks[size_t(row) * m_columns + column])
                ++column;
            runs.push_back(QRect(first * Side, row * Side, (column - first) * Side, Side) & QRect(QPoint(), m_size));
        }
    }
    return runs;
}

void BoardFrame::drawSquares(Squares &squares)
{
    const std::vector<QRect> runs = squares.runs();
    squares.sum();
    const QTransform &transform = m_transform;
    const DrawingInfo *d = m_view.drawing();
    const int zoom = d ? d->zoomLevel : 0;
    LayerItems::DrawnAreas drawn;
    drawn.meets = [&](const QGraphicsItem *item, const QRectF &bounds, qreal reach) {
        // A pad's texts may reach far beyond it.
        if (const TextPadItem *pad = TextPadItem::from(const_cast<QGraphicsItem *>(item));
            pad && (pad->valueMinZoom < zoom || pad->nameMinZoom < zoom || pad->netMinZoom < zoom))
            return true;
        if (!squares.meets(transform.mapRect(bounds.adjusted(-reach, -reach, reach, reach))))
            return false;
        if (item->type() != BoardItemType::Track)
            return true;
        bool met = false;
        forEachSegment(*static_cast<const CopperLineItem *>(item), reach,
            [&](const QRectF &segment) { met = met || squares.meets(transform.mapRect(segment)); });
        return met;
    };
    redraw(runs, &drawn);
}
