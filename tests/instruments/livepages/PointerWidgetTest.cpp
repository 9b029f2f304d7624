#include "instruments/livepages/PointerWidget.h"

#include <gtest/gtest.h>

TEST(PointerWidget, PutsTheNeedleByTheFullScaleAndTheUnitOfTheValue)
{
    struct Case
    {
        int fullScale;
        double value;
        bool milli;
        double angle;
    };
    const Case cases[] = {
        {300, 0.15, false, 90}, // amperes on a milliampere scale: 150 of 300
        {300, 150, true, 90}, {5, 150, true, 0.15 / 5 * 140 + 20}, // milliamperes on an ampere scale
        {5, 2.5, false, 90}, {9, 12, false, 160}, // stops at the right end
        {9, -4.5, false, -4.5 / 9 * 140 + 20}, // no lower bound
    };
    for (const Case &c : cases) {
        PointerWidget pointer;
        pointer.setFullScale(c.fullScale);
        pointer.setValue(c.value, c.milli);
        EXPECT_DOUBLE_EQ(pointer.needleAngle(), c.angle) << c.fullScale << " " << c.value << " " << c.milli;
    }
}

TEST(PointerWidget, NumbersItsMajorTicksAndPlacesTheLongerOnesApart)
{
    PointerWidget pointer;
    EXPECT_DOUBLE_EQ(pointer.needleAngle(), 20 + 140.0 * 8 / 9) << "8 of 9 at start";
    EXPECT_EQ(pointer.tickLabels(), QStringList({"9", "6.75", "4.5", "2.25", "0"}));
    // 24 units for the 16-point font: boxes 3.5 B wide on the sides and 4 B at the top.
    EXPECT_DOUBLE_EQ(pointer.tickLabelBox(0).width(), 84);
    EXPECT_DOUBLE_EQ(pointer.tickLabelBox(4).width(), 84);
    EXPECT_DOUBLE_EQ(pointer.tickLabelBox(1).width(), 84 - 15) << "6.75 on the right moves its left edge right";
    EXPECT_DOUBLE_EQ(pointer.tickLabelBox(2).width(), 96 + 15) << "4.5 at the top moves it left";
    EXPECT_DOUBLE_EQ(pointer.tickLabelBox(3).width(), 84 + 15);

    pointer.setFullScale(3);
    pointer.setDivisions(3);
    EXPECT_EQ(pointer.tickLabels(), QStringList({"3", "2", "1", "0"}));
    EXPECT_DOUBLE_EQ(pointer.tickLabelBox(1).width(), 84) << "no middle label with an odd count";
}

TEST(PointerWidget, ScalesItsDrawingToItsSize)
{
    const auto at = [](QSize size) {
        PointerWidget pointer;
        pointer.setMinimumSize(0, 0);
        pointer.resize(size);
        return std::pair(pointer.paintScale(), pointer.paintOrigin());
    };
    const auto [scale, origin] = at({240, 140});
    // The drawing stands on the bottom, 15 units below the scale's centre at the full logical height.
    EXPECT_NEAR(origin.y(), 140 - 15 * scale, 1e-9);
    const auto [doubled, doubledOrigin] = at({480, 280});
    EXPECT_DOUBLE_EQ(doubled, 2 * scale);
    EXPECT_EQ(doubledOrigin, 2 * origin);
    // Wider than it needs: the same drawing, centred across.
    const auto [wide, wideOrigin] = at({480, 140});
    EXPECT_DOUBLE_EQ(wide, scale);
    EXPECT_EQ(wideOrigin, origin + QPointF(120, 0));
}

TEST(PointerWidget, NoTickNumberIsCutAtAnySize)
{
    // The top number of an even division stands above the logical space, and long numbers reach out sideways.
    const std::pair<int, int> scales[] = {{9, 4}, {2, 4}, {300, 6}, {3, 3}};
    for (const QSize size : {QSize(240, 140), QSize(430, 200), QSize(200, 200), QSize(600, 150)}) {
        for (const auto &[fullScale, divisions] : scales) {
            PointerWidget pointer;
            pointer.setMinimumSize(0, 0);
            pointer.setFullScale(fullScale);
            pointer.setDivisions(divisions);
            pointer.resize(size);
            const double s = pointer.paintScale();
            const QPointF origin = pointer.paintOrigin();
            for (int i = 0; i <= divisions; ++i) {
                const QRectF text = pointer.tickLabelText(i);
                const QRectF shown(origin + text.topLeft() * s, text.size() * s);
                EXPECT_TRUE(QRectF(pointer.rect()).adjusted(-0.01, -0.01, 0.01, 0.01).contains(shown))
                    << size.width() << "x" << size.height() << " " << pointer.tickLabels().value(i).toStdString();
            }
        }
    }
}
