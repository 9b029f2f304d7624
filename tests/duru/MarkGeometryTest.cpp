/*
 * Checks the pure geometry behind the marks: which texts count as blank, which points hit a mark's
 * body or handles, how a dragged handle reshapes a box, and which polygon an arrow becomes. The
 * tests build records by hand and need no widget. Several boxes run from bottom right to top left,
 * because a mark may be drawn in either direction and must answer the same.
 */
#include "duru/marks/MarkGeometry.h"
#include "duru/marks/MarkArrow.h"

#include <gtest/gtest.h>

namespace {

DrawRecord box(int style, QPoint a, QPoint b, int size, bool fill = false)
{
    DrawRecord record;
    record.style = style;
    record.shapeStartPoint = a;
    record.shapeEndPoint = b;
    record.sizeNew = size;
    record.isFill = fill;
    return record;
}

} // namespace

TEST(MarkText, OnlyThePlaceholderAndWhiteSpaceAreBlank)
{
    // The null character is the placeholder. It is ignored wherever it leads the text, so one
    // followed by a real character is still not blank.
    const struct
    {
        QString text;
        bool blank;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("   "), true},
        {QString(QChar(0)), true},
        {QString(QChar(0)) + QStringLiteral("  \t "), true},
        {QStringLiteral("a   "), false},
        {QStringLiteral("中"), false},
        {QString(QChar(0)) + QStringLiteral("中"), false},
        {QStringLiteral("\u4e2d  "), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTextBlank(c.text), c.blank) << c.text.toStdString();
}

TEST(MarkGeometry, BodiesAnswerWithinHalfTheirSize)
{
    const DrawRecord outline = box(MarkTool::Rectangle, {300, 200}, {100, 50}, 4);
    const DrawRecord filled = box(MarkTool::Rectangle, {100, 50}, {300, 200}, 4, true);
    DrawRecord line;
    line.style = MarkTool::StraightLine;
    line.lineStartPoint = {0, 0};
    line.lineEndPoint = {100, 100};
    line.sizeNew = 4;
    // Size 4 gives a tolerance of 2 pixels: the left side at x = 100 answers at 98 and 102 but not
    // at 97.
    const struct
    {
        const DrawRecord &record;
        QPoint point;
        bool hit;
    } cases[] = {
        {outline, {102, 120}, true}, {outline, {98, 120}, true}, {outline, {97, 120}, false},
        {outline, {200, 120}, false}, // the inside of an outline does not hit
        {outline, {200, 202}, true}, {filled, {200, 120}, true}, {filled, {100, 120}, false}, // strictly inside only
        {line, {50, 52}, true}, {line, {50, 54}, false},
        {line, {103, 103}, false}, // beyond the end by more than the tolerance on both axes
    };
    for (const auto &c : cases)
        EXPECT_EQ(hitsBody(c.record, c.point), c.hit) << c.point.x() << "," << c.point.y();
}

TEST(MarkGeometry, HandlesAnswerUpToThreePixelsFromTheirCentre)
{
    // Handles are named by where they lie, not by the drag's direction: (100, 50) is the top left
    // although the drag ended there.
    const DrawRecord record = box(MarkTool::Ellipse, {300, 200}, {100, 50}, 4);
    EXPECT_EQ(handleAt(record, {103, 53}), MarkHandle::TopLeft);
    EXPECT_EQ(handleAt(record, {104, 50}), std::nullopt);
    EXPECT_EQ(handleAt(record, {200, 198}), MarkHandle::BottomMiddle);
    EXPECT_EQ(handleCursorAt(record, {300, 125}), Qt::SizeHorCursor);
    EXPECT_EQ(handleCursorAt(record, {300, 50}), Qt::SizeBDiagCursor);
}

TEST(MarkGeometry, BoxHandlesKeepTheOppositeCornerFixed)
{
    const DrawRecord origin = box(MarkTool::Rectangle, {300, 200}, {100, 50}, 4);
    // The fixed corner comes back as the start and the moved one as the end, whatever their order
    // was. With an offset of (10, 5), the right middle handle keeps (100, 50) and moves only x,
    // from 300 to 310; the bottom left handle keeps the top right corner (300, 50).
    const struct
    {
        int handle;
        QPoint start, end;
    } cases[] = {
        {MarkHandle::TopLeft, {300, 200}, {110, 55}},
        {MarkHandle::TopMiddle, {300, 200}, {100, 55}},
        {MarkHandle::RightMiddle, {100, 50}, {310, 200}},
        {MarkHandle::BottomLeft, {300, 50}, {110, 205}},
    };
    for (const auto &c : cases) {
        DrawRecord record = origin;
        scaleRecord(&record, origin, c.handle, {10, 5});
        EXPECT_EQ(record.shapeStartPoint, c.start) << c.handle;
        EXPECT_EQ(record.shapeEndPoint, c.end) << c.handle;
    }
}

TEST(MarkArrow, OutlinesFollowDirectionAndLength)
{
    // A full outline has eight points, with the tip fourth; the 10-pixel arrow in the last row
    // gets just four. The numbers are not mirror images: the shaft stops 15 pixels before the tip
    // going right but 14 going left, so changed rounding shows up here.
    const struct
    {
        QPoint from, to;
        QPolygon outline;
    } cases[] = {
        {{100, 100}, {200, 100},
            QPolygon({{100, 100}, {185, 96}, {184, 92}, {200, 100}, {184, 108}, {185, 104}, {101, 101}, {99, 101}})},
        {{200, 100}, {100, 100},
            QPolygon({{200, 100}, {114, 96}, {116, 92}, {100, 100}, {116, 108}, {114, 104}, {201, 99}, {199, 99}})},
        {{100, 100}, {200, 200},
            QPolygon({{100, 100}, {187, 193}, {183, 194}, {200, 200}, {194, 183}, {193, 187}, {101, 100}, {99, 100}})},
        {{100, 100}, {108, 106}, QPolygon({{100, 100}, {90, 103}, {108, 106}, {100, 90}})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(arrowOutline(c.from, c.to, 4), c.outline) << c.to.x() << "," << c.to.y();
    // Vertical arrows repeat that difference: 14 pixels before the tip going up, 15 going down.
    const QPolygon up = arrowOutline({50, 200}, {50, 100}, 4);
    EXPECT_EQ(up.at(1).y(), 114);
    EXPECT_EQ(up.at(2).y(), 116);
    const QPolygon down = arrowOutline({50, 100}, {50, 200}, 4);
    EXPECT_EQ(down.at(1).y(), 185);
    EXPECT_EQ(down.at(2).y(), 184);
    // A long arrow is measured without overflowing: it is slanted, not short.
    EXPECT_EQ(arrowOutline({0, 0}, {65536, 1}, 4).size(), 8);
}
