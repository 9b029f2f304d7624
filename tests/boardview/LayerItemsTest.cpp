/*
 * Checks how a layer's item container finds items by area, by point and after a move. The grid is
 * filled in a fixed order, so expected items can be named by their index. The area lookups run on
 * 11 and on 1602 items, since the answer must not depend on how full the layer is.
 */
#include "boardview/items/LayerItems.h"
#include "boardview/items/BoardItems.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A layer of n x n vias 100 apart, then a vertical line and one item spanning everything.
LayerItems &grid(LayerItems &layer, int n)
{
    // Rows are filled one after another, so the via in column x of row y has index y * n + x; the
    // line follows at n * n and the polygon at n * n + 1.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x)
            layer.add(new ViaItem(x * 100, y * 100, 20, 20));
    }
    layer.add(new OnefootItem(QLine(250, 0, 250, 1000)));
    layer.add(new PolygonItem(QPolygon(QRect(-50, -50, 100 * n, 100 * n))));
    return layer;
}

std::vector<QGraphicsItem *> found(const LayerItems &layer, const QRectF &area)
{
    std::vector<QGraphicsItem *> items;
    layer.visit(area, [&items](QGraphicsItem *item) { items.push_back(item); });
    return items;
}

} // namespace

TEST(LayerItems, FindsWhatMeetsAnAreaInOrder)
{
    for (const int n : {3, 40}) {
        LayerItems layer;
        grid(layer, n);
        const auto &all = layer.items();
        // The area spans x 180 to 280 and y 180 to 220: it meets the via at (200, 200), the line
        // at x = 250 and the polygon.
        const std::vector<QGraphicsItem *> near = found(layer, QRectF(180, 180, 100, 40));
        const std::vector<QGraphicsItem *> expected {all[2 * n + 2], all.end()[-2], all.back()};
        EXPECT_EQ(near, expected) << n;
        EXPECT_EQ(found(layer, QRectF(-1000, -1000, 1e6, 1e6)).size(), all.size()) << n;
        EXPECT_TRUE(found(layer, QRectF(1e5, 1e5, 10, 10)).empty()) << n;
        // For n = 3 the polygon ends at y = 250 but the line at 1000, hence a height of 1050; for
        // n = 40 the polygon's 4000 wins.
        EXPECT_EQ(layer.bounds(), QRectF(-50, -50, 100 * n, std::max(100 * n, 1050))) << n;
    }
}

TEST(LayerItems, PicksTheTopmostItemByItsShape)
{
    LayerItems layer;
    grid(layer, 40);
    int zoom = 0;
    auto *under = new PadCircleItem(PadRecord {300, 300, 100, 100}, &zoom);
    auto *over = new PadCircleItem(PadRecord {300, 300, 100, 100}, &zoom);
    layer.add(under);
    layer.add(over);
    EXPECT_EQ(layer.topmostAt({350, 350}), over);
    // The point is about 69 from the circles' centre at (350, 350), beyond their radius of 50
    // though inside their bounding squares.
    EXPECT_EQ(layer.topmostAt({301, 301}), layer.items()[40 * 40 + 1]) << "outside both circles: the big polygon";
    const auto at = layer.boundsAt({350, 350});
    ASSERT_GE(at.size(), 2u);
    EXPECT_EQ(at[0], over);
    EXPECT_EQ(at[1], under);
}

TEST(LayerItems, FollowsItemsThatMoved)
{
    LayerItems layer;
    grid(layer, 40);
    QGraphicsItem *first = layer.items().front();
    // The grid ends before 4000, so nothing but the moved via can be found around (5000, 5000).
    first->setPos(5000, 5000);
    layer.invalidate();
    const auto moved = found(layer, QRectF(4990, 4990, 20, 20));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], first);
}
