#include "shell/toolbar/ToolBarPlace.h"

#include <gtest/gtest.h>

TEST(ToolBarPlace, ABarIsKeptWhollyInsideItsAreaAndOnTheScreenThatShowsMostOfIt)
{
    const QSize bar(400, 30);
    const QRect area(100, 50, 1000, 600);
    const struct
    {
        QPoint wanted, inside;
    } inAreas[] = {
        {{300, 200}, {300, 200}}, // already inside
        {{900, 200}, {700, 200}}, // pushed back from the right edge
        {{20, 640}, {100, 620}}, // from the left and the bottom
        {{300, 0}, {300, 50}},
    };
    for (const auto &c : inAreas)
        EXPECT_EQ(ToolBarPlace::inside(c.wanted, bar, area), c.inside) << c.wanted.x() << "," << c.wanted.y();
    // Wider than the area: its left edge.
    EXPECT_EQ(ToolBarPlace::inside({300, 100}, QSize(1200, 30), area), QPoint(100, 100));

    const QList<QRect> screens {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const struct
    {
        QPoint wanted, placed;
    } onScreens[] = {
        {{500, 500}, {500, 500}},
        {{1700, 100}, {1520, 100}}, // mostly on the first screen
        {{1800, 100}, {1920, 100}}, // mostly on the second
        {{2500, 1500}, {2500, 994}}, // below the second screen, a monitor unplugged
        {{-900, -400}, {0, 0}},
        {{5000, 300}, {2800, 300}},
    };
    for (const auto &c : onScreens)
        EXPECT_EQ(ToolBarPlace::onScreens(c.wanted, bar, screens), c.placed) << c.wanted.x() << "," << c.wanted.y();
    EXPECT_EQ(ToolBarPlace::onScreens({-900, -400}, bar, {}), QPoint(-900, -400));
}
