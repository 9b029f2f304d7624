#pragma once

#include <QRect>
#include <QRectF>

#include <functional>
#include <vector>

class QGraphicsItem;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

// The items of one layer, owned, with their bounds kept and a grid over them, so that painting and
// picking look only at what lies in the area asked for. Items are visited in the order they were
// added: later items lie on top.
class LayerItems
{
public:
    LayerItems() = default;
    ~LayerItems();
    LayerItems(const LayerItems &) = delete;
    LayerItems &operator=(const LayerItems &) = delete;

    void add(QGraphicsItem *item);
    // Deletes the item; false when the layer does not hold it.
    bool remove(QGraphicsItem *item);
    const std::vector<QGraphicsItem *> &items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }
    // The united bounds of the items on the board (an empty rectangle without items). Taking them indexes the
    // items: from then on, until the items change, views may paint the layer on several threads at once, as long
    // as no drawn areas are set.
    QRectF bounds() const;
    // Items moved: bounds and grid are taken again.
    void invalidate();
    // Whether every item lies at the origin of the board, as taken with the bounds, and none can be selected or
    // moved: painting then need not ask each item for its position.
    bool atOrigin() const;

    // Every item whose bounds meet the area, in order.
    void visit(const QRectF &area, const std::function<void(QGraphicsItem *)> &visitor) const;
    // The topmost item that contains the point, by its own shape test.
    QGraphicsItem *topmostAt(const QPointF &point) const;
    // The items whose bounds hold the point, topmost first.
    std::vector<QGraphicsItem *> boundsAt(const QPointF &point) const;
    using Filter = std::function<bool(QGraphicsItem *)>;
    // Paints the items that meet the area (grown by margin, the layer pen's reach), only those that
    // pass the filter when one is given.
    void paint(QPainter *painter, const QRectF &area, qreal margin, const QStyleOptionGraphicsItem *option,
        QWidget *widget, const Filter &only = {}) const;
    // The items that paint would draw, in order.
    void toPaint(QPainter *painter, const QRectF &area, qreal margin, const Filter &only,
        std::vector<QGraphicsItem *> &out) const;
    // Whether one part of an item that the last paint or toPaint on this thread found, with these bounds on the
    // board, is asked for by it, as the item would be if it held that part alone; piece is the part's number.
    static bool asks(const QGraphicsItem *item, const QRectF &bounds, int piece);
    // The same question for the many parts of the items that one paint or toPaint found, taken once: what it asked
    // for stays as it is while they are painted.
    class Asked
    {
    public:
        Asked();
        bool asks(const QGraphicsItem *item, const QRectF &bounds, int piece) const
        {
            if (!m_oneArea)
                return LayerItems::asks(item, bounds, piece);
            return m_left <= bounds.right() && bounds.left() <= m_right && m_top <= bounds.bottom()
                && bounds.top() <= m_bottom;
        }

    private:
        // One area and no drawn areas: the edges of that area.
        bool m_oneArea = false;
        qreal m_left = 0;
        qreal m_right = 0;
        qreal m_top = 0;
        qreal m_bottom = 0;
    };
    // Whether an item paints now for a layer's paint on this thread, which asks may then be asked of.
    static bool asking();

    // Some areas of a view drawn again, the painter clipped to them: painting then draws only the items that meet
    // one of them (by their bounds, grown by the layer pen's reach), instead of all those in the area asked for.
    struct DrawnAreas
    {
        // Whether the item, with the reach of its pen beyond its bounds, meets one of the areas; only its part of
        // that number where it is made of several (-1 for all).
        std::function<bool(const QGraphicsItem *, const QRectF &bounds, qreal reach, int piece)> meets;
        // The areas on the painter's device, where the items are looked for; empty when they are looked for in
        // the whole area asked for (items that draw beyond their bounds pass meets wherever they lie).
        std::vector<QRect> onDevice;
    };
    // Null when a view is drawn as a whole.
    static void setDrawnAreas(const DrawnAreas *areas);

private:
    void paintIn(QPainter *painter, const std::vector<int> &found, const QStyleOptionGraphicsItem *option,
        QWidget *widget, const Filter &only) const;
    void select(QPainter *painter, const QRectF &area, qreal margin, std::vector<int> &found) const;
    void index() const;
    void candidates(const QRectF &area, std::vector<int> &out) const;
    // The items that meet one of the areas, in order.
    void candidates(const std::vector<QRectF> &areas, std::vector<int> &out) const;
    // Takes a stamp for marking the items seen in one query.
    unsigned nextStamp() const;
    // The first and last column and row of the index's cells that an area meets, clamped to the grid.
    struct Cells
    {
        int c0, c1, r0, r1;
    };
    Cells cellsOf(const QRectF &area) const;
    // An item's bounds on the board, position included, kept in single precision and rounded outwards: they find
    // what may meet an area, and a board holds tens of thousands of items.
    struct Bounds
    {
        float left, top, right, bottom;
        explicit Bounds(const QRectF &exact);
        QRectF rect() const { return QRectF(QPointF(left, top), QPointF(right, bottom)); }
        bool meets(const QRectF &area) const
        {
            return area.left() <= right && left <= area.right() && area.top() <= bottom && top <= area.bottom();
        }
    };

    std::vector<QGraphicsItem *> m_items;
    mutable std::vector<Bounds> m_bounds;
    mutable QRectF m_united;
    mutable bool m_indexed = false;
    mutable bool m_atOrigin = true;
    // The grid: cell c holds the items m_cellItems[m_cellStart[c] .. m_cellStart[c + 1]).
    mutable int m_columns = 0;
    mutable int m_rows = 0;
    mutable double m_cellWidth = 0;
    mutable double m_cellHeight = 0;
    mutable std::vector<int> m_cellStart;
    mutable std::vector<int> m_cellItems;
    mutable std::vector<int> m_large; // items that cover too many cells to list in each
    mutable std::vector<unsigned> m_seen;
    mutable unsigned m_stamp = 0;
};
