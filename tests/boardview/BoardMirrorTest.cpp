/*
 * Checks the mirroring of board records: single pads, angled ovals, plain rectangles, and the
 * mirror that BoardMirror picks for a layout. The flip functions change a record in place, so each
 * case works on a fresh record and compares its coordinates afterwards. A flipped pad starts at
 * twice the axis minus its old far edge, which keeps its size. The cases cover the truncated axis,
 * the choice of axis on a split board and results beyond 32 bits.
 */
#include "boardview/format/BoardMirror.h"

#include <gtest/gtest.h>

#include <limits>

TEST(BoardMirror, FlipsRecordsAboutTruncatedAxes)
{
    // The far edge is 10 + 4 = 14, so axis 50 gives 2 * 50 - 14 = 86; an axis kept at 50.7 would
    // give 87.4. The vertical flip below does the same with y and height: 2 * 20 - 16 = 24.
    PadRecord pad {10, 0, 4, 1};
    CKolFunction::flipRectHorizontally(pad, QRectF(0, 0, 101.4, 10)); // centre 50.7, axis 50
    EXPECT_EQ(pad.x, 86);

    PadRecord tall {0, 10, 4, 6};
    CKolFunction::flipRectVertically(tall, QRectF(0, 0, 10, 41)); // centre 20.5, axis 20
    EXPECT_EQ(tall.y, 24);

    struct Case
    {
        qint32 x;
        qint32 width;
        qint32 mirroredX;
    } halves[] = {
        {10, 4, 2 * 30 - 14}, // right edge 14 before the split: the left axis
        {96, 4, 2 * 200 - 100}, // right edge 100 on the split: the right axis
        {120, 10, 2 * 200 - 130},
    };
    for (const Case &c : halves) {
        PadRecord p {c.x, 0, c.width, 1};
        // Split, left axis and right axis are cut to 100, 30 and 200. The pad at 96 shows that the
        // split is cut too: its edge 100 lies below 100.9 and would otherwise take the left axis.
        CKolFunction::flipRectInHalves(p, 100.9, 30.7, 200.2);
        EXPECT_EQ(p.x, c.mirroredX) << c.x;
    }
}

TEST(BoardMirror, MirroredCoordinatesBeyondTheRangeStopAtItsEnds)
{
    constexpr qint32 Least = std::numeric_limits<qint32>::min();
    constexpr qint32 Most = std::numeric_limits<qint32>::max();
    // Each row names its flip and, through a pointer to member, the coordinate to check, so one
    // loop serves both directions. In the second row the axis 1920729129 fits 32 bits but its
    // double does not: 3841458258 - 4 has to stop at Most instead of wrapping to a negative
    // number.
    const struct
    {
        const char *name;
        PadRecord pad;
        void (*flip)(PadRecord &, const QRectF &);
        QRectF about;
        qint32 PadRecord::*field;
        qint32 mirrored;
    } cases[] = {
        {"far below the axis", {0, Least + 6000, 4, 1}, CKolFunction::flipRectVertically, QRectF(0, 0, 10, 17552),
            &PadRecord::y, Most},
        {"axis near the top", {0, 0, 4, 1}, CKolFunction::flipRectHorizontally, QRectF(0, 0, 3841458258.0, 10),
            &PadRecord::x, Most},
        {"axis near the bottom", {100, 0, 4, 1}, CKolFunction::flipRectHorizontally, QRectF(-4000000000.0, 0, 10, 10),
            &PadRecord::x, Least},
    };
    for (const auto &c : cases) {
        PadRecord pad = c.pad;
        c.flip(pad, c.about);
        EXPECT_EQ(pad.*c.field, c.mirrored) << c.name;
    }
    // The far edge, Most - 2 + Most, stops at Most before it is compared with the split 0, so the
    // right axis 20 applies and gives 40 - Most. A wrapped edge would be -4 and pick the left
    // axis.
    PadRecord wide {Most - 2, 0, Most, 1};
    CKolFunction::flipRectInHalves(wide, 0, 10, 20);
    EXPECT_EQ(wide.x, 40 - Most);

    // The rectangle of a pad mirrored to the end of the range stops there too.
    const struct
    {
        // QRect built from two points includes the second one, so a pad at y 5 with height 2 ends
        // at 6.
        PadRecord pad;
        QRect rect;
    } rects[] = {
        {{10, 20, 4, 6}, QRect(10, 20, 4, 6)},
        {{Most, 5, 6291456, 2}, QRect(QPoint(Most, 5), QPoint(Most, 6))},
        {{Least, Least, -8, 1}, QRect(QPoint(Least, Least), QPoint(Least, Least))},
    };
    for (const auto &c : rects)
        EXPECT_EQ(c.pad.rect(), c.rect) << c.pad.x << "," << c.pad.width;
}

TEST(BoardMirror, FlipsAllSixteenPointsOfAnAngledOval)
{
    AngledOvalRecord record;
    // Eight fields come first, then the x and y of each point, so point i is (8 + 2i, 9 + 2i). As
    // all values differ, a skipped or swapped coordinate shows.
    for (int i = 0; i < 40; ++i)
        record.values[i] = i;
    AngledOvalRecord horizontal = record;
    CKolFunction::flipOutlineHorizontally(horizontal, QRectF(0, 0, 100, 100));
    AngledOvalRecord vertical = record;
    CKolFunction::flipOutlineVertically(vertical, QRectF(0, 0, 100, 100));
    for (int i = 0; i < AngledOvalRecord::PointCount; ++i) {
        EXPECT_EQ(horizontal.point(i), QPoint(100 - record.point(i).x(), record.point(i).y())) << i;
        EXPECT_EQ(vertical.point(i), QPoint(record.point(i).x(), 100 - record.point(i).y())) << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(horizontal.values[i], i) << "fields before the points stay";

    // In halves the first point decides the axis for the whole record.
    AngledOvalRecord halves = record; // first point x is 8
    // Point 15 has x 38, well past the split 9, and is still mirrored about 5 to -28. Choosing by
    // its own side would give 1000 - 38 = 962 and tear the outline apart.
    CKolFunction::flipOutlineInHalves(halves, 9, 5, 500);
    EXPECT_EQ(halves.point(15).x(), 10 - record.point(15).x());
}

TEST(BoardMirror, MirrorsRectanglesAboutAVerticalLine)
{
    // The new left edge comes from the old right one, so the width stays positive: 10 to 30
    // becomes -30 to -10 about 0, and maps onto itself about its own centre 20.
    EXPECT_EQ(
        CKolFunction::mirrorRectF(QRectF(QPointF(10, 1), QPointF(30, 5)), 20), QRectF(QPointF(10, 1), QPointF(30, 5)));
    EXPECT_EQ(
        CKolFunction::mirrorRectF(QRectF(QPointF(10, 1), QPointF(30, 5)), 0), QRectF(QPointF(-30, 1), QPointF(-10, 5)));
}

TEST(BoardMirror, AppliesTheMirrorOfItsLayout)
{
    const QRectF board(0, 0, 200, 100);
    // The pad's right edge 30 lies before the split 150, so the open layout mirrors about 50: 100
    // - 30 = 70. The other layouts use the board's centre: 200 - 30 = 170 across, 100 - 20 = 80
    // down.
    const OpenSplit split {150, 50, 300};
    struct Case
    {
        SideLayout layout;
        QPoint topLeft;
    } cases[] = {
        {SideLayout::None, {20, 10}},
        {SideLayout::AB, {170, 10}},
        {SideLayout::UpDown, {20, 80}},
        {SideLayout::Open, {70, 10}},
    };
    for (const Case &c : cases) {
        PadRecord pad {20, 10, 10, 10};
        const BoardMirror mirror(c.layout, board, split);
        EXPECT_EQ(mirror.active(), c.layout != SideLayout::None);
        mirror.apply(pad);
        EXPECT_EQ(QPoint(pad.x, pad.y), c.topLeft) << int(c.layout);
    }
}
