/*
 * Keeps graphics items in the order they were added, owns them, and finds those near an area or
 * point without testing each one in a large layer. Queries first call index(), which rebuilds the
 * bounds and the grid if add(), remove() or invalidate() marked them stale. candidates() then
 * gives ascending positions in m_items, which is the paint order, so the point queries walk them
 * backwards to start at the top. paint() and toPaint() go through select(), which also records the
 * query for its thread; asks() and Asked read that record afterwards.
 */
#include "boardview/items/LayerItems.h"
#include "boardview/items/ThreadScratch.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Items this few are looked through one by one.
constexpr size_t GridThreshold = 32;
// An item that covers more cells than this is kept aside and tested on every query.
constexpr int LargeCells = 16;
// Bounds the grid at 1024 by 1024 cells, however many items there are.
constexpr int MaxSide = 1024;

// Edges count: a vertical line has a width of 0 and still meets what crosses it.
bool touches(const QRectF &a, const QRectF &b)
{
    // QRectF::intersects() would not do here, as it answers false for a rectangle without width or
    // height. Both rectangles must be normalized.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// QRectF::united() leaves out a rectangle whose width and height are both 0, so an item that is a
// single point would be lost from the total.
QRectF unite(const QRectF &a, const QRectF &b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
        QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// One pointer for all layers and threads, unlike the query record below, which each thread has for
// itself.
const LayerItems::DrawnAreas *drawnAreas = nullptr;

// What the last paint or toPaint of this thread asked for: one area, or several, and the pen's reach.
struct Query
{
    // Already widened by the margin, as are the areas; a test against them must not add it again.
    QRectF asked;
    bool several = false;
    std::vector<QRectF> areas;
    qreal margin = 0;
};
thread_local Query lastQuery;
thread_local bool painting = false;

// Only the position is added, which matches paintIn(), where an item is translated and nothing
// else. A rotation or scale set on an item would not be seen.
QRectF sceneBounds(const QGraphicsItem *item)
{
    return item->boundingRect().normalized().translated(item->pos());
}

// The nearest single-precision value at or below, or at or above, a value.
float atOrBelow(double value)
{
    // The conversion rounds to the nearest float, which may lie on the wrong side; then one step
    // is taken back. 16777217 has no float of its own: this gives 16777216, and atOrAbove() gives
    // 16777218.
    const float near = float(value);
    return double(near) > value ? std::nextafter(near, -std::numeric_limits<float>::infinity()) : near;
}

float atOrAbove(double value)
{
    const float near = float(value);
    return double(near) < value ? std::nextafter(near, std::numeric_limits<float>::infinity()) : near;
}

} // namespace

// Each edge is rounded outwards, so the stored bounds never cut into the exact ones: a search on
// them may find an item too many but misses none. visit() and boundsAt() test the exact bounds
// again for that reason.
LayerItems::Bounds::Bounds(const QRectF &exact)
    : left(atOrBelow(exact.left()))
    , top(atOrBelow(exact.top()))
    , right(atOrAbove(exact.right()))
    , bottom(atOrAbove(exact.bottom()))
{ }

LayerItems::~LayerItems()
{
    for (QGraphicsItem *item : m_items)
        delete item;
}

// The layer takes ownership and deletes the item in remove() or its destructor. An item must be
// added only once, or it would be deleted twice.
void LayerItems::add(QGraphicsItem *item)
{
    m_items.push_back(item);
    m_indexed = false;
}

// On true the item is deleted and the caller's pointer is dead; on false nothing was touched.
// Later items move down one position, so the grid, which stores positions, has to be rebuilt.
bool LayerItems::remove(QGraphicsItem *item)
{
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end())
        return false;
    m_items.erase(it);
    m_indexed = false;
    delete item;
    return true;
}

bool LayerItems::atOrigin() const
{
    index();
    return m_atOrigin;
}

// To be called after an item's position, bounds or flags change, as index() reads them only when
// it rebuilds.
void LayerItems::invalidate()
{
    m_indexed = false;
}

QRectF LayerItems::bounds() const
{
    index();
    return m_united;
}

void LayerItems::index() const
{
    if (m_indexed)
        return;
    m_indexed = true;
    const size_t n = m_items.size();
    m_bounds.clear();
    m_bounds.reserve(n);
    m_united = QRectF();
    m_atOrigin = true;
    for (size_t i = 0; i < n; ++i) {
        const QRectF exact = sceneBounds(m_items[i]);
        m_bounds.emplace_back(exact);
        // The first item is taken as it is: uniting it with the empty starting rectangle would
        // pull the origin into the bounds.
        m_united = i == 0 ? exact : unite(m_united, exact);
        // An item that can be selected or moved may be moved where the bounds do not follow it.
        m_atOrigin = m_atOrigin && m_items[i]->pos().isNull()
            && !(m_items[i]->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable));
    }
    m_columns = m_rows = 0;
    m_cellStart.clear();
    m_cellItems.clear();
    m_large.clear();
    m_seen.assign(n, 0);
    m_stamp = 0;
    if (n < GridThreshold)
        return;

    // At least 1, so that a layer of one straight line does not lead to a division by zero.
    const double width = std::max(m_united.width(), 1.0);
    const double height = std::max(m_united.height(), 1.0);
    // The side of a square cell that gives about one cell per item: 100 items on 2000 by 500 give
    // a side of 100, hence 20 columns and 5 rows.
    const double side = std::sqrt(width * height / double(n));
    m_columns = std::clamp(int(width / side), 1, MaxSide);
    m_rows = std::clamp(int(height / side), 1, MaxSide);
    m_cellWidth = width / m_columns;
    m_cellHeight = height / m_rows;

    m_cellStart.assign(size_t(m_columns) * m_rows + 1, 0);
    std::vector<char> large(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const auto [c0, c1, r0, r1] = cellsOf(m_bounds[i].rect());
        // An item over 4 by 4 cells is still listed in each of the 16; one over 5 by 4 goes to
        // m_large and into no cell.
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > LargeCells) {
            large[i] = 1;
            m_large.push_back(int(i));
            continue;
        }
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c)
                ++m_cellStart[size_t(r) * m_columns + c + 1];
        }
    }
    // Counts were stored one place late, so the running sum turns them into starts: cells with 2,
    // 0 and 3 items give 0, 2, 2, 5, and cell k owns the entries from start k up to start k + 1.
    for (size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    m_cellItems.resize(m_cellStart.back());
    std::vector<int> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        if (large[i])
            continue;
        const auto [c0, c1, r0, r1] = cellsOf(m_bounds[i].rect());
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c)
                m_cellItems[fill[size_t(r) * m_columns + c]++] = int(i);
        }
    }
}

void LayerItems::candidates(const QRectF &area, std::vector<int> &out) const
{
    index();
    out.clear();
    if (m_items.empty() || !touches(area, m_united))
        return;
    const int n = int(m_items.size());
    // Without a grid, or when the area takes in everything, one pass over the items is enough, and
    // each is met once, in order.
    if (m_columns == 0 || area.contains(m_united)) {
        for (int i = 0; i < n; ++i) {
            if (m_bounds[i].meets(area))
                out.push_back(i);
        }
        return;
    }
    // Without the marks of the many-area query, so that views painted on several threads may ask at once: an
    // item listed in several cells is found once in each and kept once.
    const auto [c0, c1, r0, r1] = cellsOf(area);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const size_t cell = size_t(r) * m_columns + c;
            for (int k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
                if (m_bounds[m_cellItems[k]].meets(area))
                    out.push_back(m_cellItems[k]);
            }
        }
    }
    for (const int i : m_large) {
        if (m_bounds[i].meets(area))
            out.push_back(i);
    }
    // Cells and large items come out mixed; sorting restores the paint order and brings repeats
    // together for unique().
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Needs a grid: with m_columns at 0 the clamps would have no valid range, so callers check that
// first. Clamping puts the far edge, which would fall one cell past the end, into the last cell.
LayerItems::Cells LayerItems::cellsOf(const QRectF &area) const
{
    return {std::clamp(int((area.left() - m_united.left()) / m_cellWidth), 0, m_columns - 1),
        std::clamp(int((area.right() - m_united.left()) / m_cellWidth), 0, m_columns - 1),
        std::clamp(int((area.top() - m_united.top()) / m_cellHeight), 0, m_rows - 1),
        std::clamp(int((area.bottom() - m_united.top()) / m_cellHeight), 0, m_rows - 1)};
}

unsigned LayerItems::nextStamp() const
{
    // When the counter wraps to 0, old marks could equal stamps yet to come, so all are cleared
    // and counting restarts at 1. 0 always means not seen.
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    return m_stamp;
}

void LayerItems::candidates(const std::vector<QRectF> &areas, std::vector<int> &out) const
{
    index();
    out.clear();
    if (m_items.empty())
        return;
    const unsigned stamp = nextStamp();
    // The stamp keeps an item from being listed twice, whether it lies in several cells or meets
    // several areas. The marks belong to the layer, so this query writes to shared state even
    // though it is const.
    const auto take = [&](int i, const QRectF &area) {
        if (m_seen[i] != stamp && m_bounds[i].meets(area)) {
            m_seen[i] = stamp;
            out.push_back(i);
        }
    };
    const int n = int(m_items.size());
    for (const QRectF &area : areas) {
        if (!touches(area, m_united))
            continue;
        if (m_columns == 0) {
            for (int i = 0; i < n; ++i)
                take(i, area);
            continue;
        }
        const auto [c0, c1, r0, r1] = cellsOf(area);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const size_t cell = size_t(r) * m_columns + c;
                for (int k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k)
                    take(m_cellItems[k], area);
            }
        }
        for (const int i : m_large)
            take(i, area);
    }
    std::sort(out.begin(), out.end());
}

void LayerItems::visit(const QRectF &area, const std::function<void(QGraphicsItem *)> &visitor) const
{
    // Holds positions, so the visitor must not remove items from this layer while it runs.
    std::vector<int> found;
    const QRectF asked = area.normalized();
    candidates(asked, found);
    for (const int i : found) {
        if (touches(asked, sceneBounds(m_items[i])))
            visitor(m_items[i]);
    }
}

QGraphicsItem *LayerItems::topmostAt(const QPointF &point) const
{
    std::vector<int> found;
    candidates(QRectF(point, point), found);
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        QGraphicsItem *item = m_items[*it];
        // The bounds only narrow the search; the item's own shape decides, asked in its own
        // coordinates.
        if (item->contains(point - item->pos()))
            return item;
    }
    return nullptr;
}

std::vector<QGraphicsItem *> LayerItems::boundsAt(const QPointF &point) const
{
    std::vector<int> found;
    candidates(QRectF(point, point), found);
    std::vector<QGraphicsItem *> items;
    items.reserve(found.size());
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (touches(QRectF(point, point), sceneBounds(m_items[*it])))
            items.push_back(m_items[*it]);
    }
    return items;
}

// Only the pointer is kept: the areas must outlive every paint that uses them, until another
// pointer or null is set.
void LayerItems::setDrawnAreas(const DrawnAreas *areas)
{
    drawnAreas = areas;
}

void LayerItems::paintIn(QPainter *painter, const std::vector<int> &found, const QStyleOptionGraphicsItem *option,
    QWidget *widget, const Filter &only) const
{
    // Asking an item for its position reaches into memory of its own, apart from the item, for each item painted.
    const bool atOrigin = m_atOrigin;
    for (const int i : found) {
        QGraphicsItem *item = m_items[i];
        if (only && !only(item))
            continue;
        const QPointF pos = atOrigin ? QPointF() : item->pos();
        painting = true;
        if (pos.isNull()) {
            item->paint(painter, option, widget);
        } else {
            painter->translate(pos);
            item->paint(painter, option, widget);
            painter->translate(-pos);
        }
        painting = false;
    }
}

bool LayerItems::asking()
{
    return painting;
}

void LayerItems::paint(QPainter *painter, const QRectF &area, qreal margin, const QStyleOptionGraphicsItem *option,
    QWidget *widget, const Filter &only) const
{
    // Kept between calls and shared by all layers painted on this thread, so an item's paint must
    // not call this function again: it would overwrite the list being walked.
    thread_local std::vector<int> found;
    select(painter, area, margin, found);
    paintIn(painter, found, option, widget, only);
    releaseIfLarge(found);
}

void LayerItems::toPaint(
    QPainter *painter, const QRectF &area, qreal margin, const Filter &only, std::vector<QGraphicsItem *> &out) const
{
    thread_local std::vector<int> found;
    select(painter, area, margin, found);
    out.clear();
    for (const int i : found) {
        if (!only || only(m_items[i]))
            out.push_back(m_items[i]);
    }
    releaseIfLarge(found);
}

void LayerItems::select(QPainter *painter, const QRectF &area, qreal margin, std::vector<int> &found) const
{
    const QRectF asked = area.normalized().adjusted(-margin, -margin, margin, margin);
    bool mapped = false;
    // If the transformation cannot be inverted, mapped stays false and the query falls back to the
    // single area asked for.
    const QTransform toItem
        = drawnAreas && !drawnAreas->onDevice.empty() ? painter->combinedTransform().inverted(&mapped) : QTransform();
    Query &query = lastQuery;
    query.asked = asked;
    query.several = mapped;
    query.margin = margin;
    query.areas.clear();
    if (mapped) {
        for (const QRect &onDevice : drawnAreas->onDevice) {
            // Under a scale of 2, device pixels 100 to 200 become 50 to 100 in item units, and 47
            // to 103 with a margin of 3.
            const QRectF onItems = toItem.mapRect(QRectF(onDevice)).adjusted(-margin, -margin, margin, margin);
            if (touches(onItems, asked))
                query.areas.push_back(onItems);
        }
        candidates(query.areas, found);
    } else {
        candidates(asked, found);
    }
    if (drawnAreas)
        found.erase(
            std::remove_if(found.begin(), found.end(),
                [this, margin](int i) { return !drawnAreas->meets(m_items[i], m_bounds[i].rect(), margin, -1); }),
            found.end());
}

// Answers for the thread's last paint() or toPaint(), whichever layer that was on. The bounds must
// be in the coordinates of the area given there.
bool LayerItems::asks(const QGraphicsItem *item, const QRectF &bounds, int piece)
{
    const Query &query = lastQuery;
    const bool met = query.several
        ? std::any_of(query.areas.begin(), query.areas.end(), [&](const QRectF &area) { return touches(area, bounds); })
        : touches(query.asked, bounds);
    return met && (!drawnAreas || drawnAreas->meets(item, bounds, query.margin, piece));
}

LayerItems::Asked::Asked()
{
    const Query &query = lastQuery;
    // With a single area and no drawn areas, four edges describe the whole query, so they are
    // copied once here.
    m_oneArea = !query.several && !drawnAreas;
    if (m_oneArea) {
        m_left = query.asked.left();
        m_right = query.asked.right();
        m_top = query.asked.top();
        m_bottom = query.asked.bottom();
    }
}
