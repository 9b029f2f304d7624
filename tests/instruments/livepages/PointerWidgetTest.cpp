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

TEST(PointerWidget, ScalesItsLogicalSpaceToItsSize)
{
    struct Case
    {
        QSize size;
        double scale;
        QPointF origin;
    };
    const Case cases[] = {
        {{240, 140}, 1, {115, 125}}, {{480, 280}, 2, {230, 250}},
        {{480, 140}, 1, {235, 125}}, // centred 5 units left of the middle
    };
    for (const Case &c : cases) {
        PointerWidget pointer;
        pointer.setMinimumSize(0, 0);
        pointer.resize(c.size);
        EXPECT_DOUBLE_EQ(pointer.paintScale(), c.scale);
        EXPECT_EQ(pointer.paintOrigin(), c.origin);
    }
}
