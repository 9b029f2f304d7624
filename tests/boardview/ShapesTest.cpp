/*
 * Exercises the editable shapes directly, mostly without a scene: handles, scaling, control
 * points, finishing a point list, curve building, copying and XML-free property writes. Handles
 * are numbered from 1. The first eight belong to the frame; from 9 on come the control points of
 * rounded rectangles and ellipses, or one handle for each point of a polygon. Expected values
 * follow from small rectangles, so most can be checked by hand.
 */
#include "boardview/shapes/Shapes.h"

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

// Keeps the order of the handle list, so comparing the result checks the order as well as the
// numbers.
QList<int> numbers(const EditableShape &shape)
{
    QList<int> list;
    for (const SizeHandleRect *handle : shape.handles())
        list.append(handle->handleNumber());
    return list;
}

// The polygon has no parent and no scene, so the caller has to delete it.
GraphicsPolygonItem *polygonOf(std::initializer_list<QPointF> points)
{
    auto *polygon = new GraphicsPolygonItem;
    polygon->appendPoints(QPolygonF(points));
    return polygon;
}

} // namespace

TEST(Shapes, HandlesByKind)
{
    GraphicsPolygonItem polygon;
    EXPECT_EQ(numbers(polygon), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    for (const SizeHandleRect *handle : polygon.handles())
        EXPECT_FALSE(handle->isVisible());
    EXPECT_TRUE(GraphicsLineItem().handles().isEmpty());
    EXPECT_EQ(GraphicsRectItem(QRect(0, 0, 10, 10), true).handles().size(), 10);
    EXPECT_EQ(GraphicsRectItem(QRect(0, 0, 10, 10), false).handles().size(), 8);
    EXPECT_EQ(GraphicsEllipseItem(QRect(0, 0, 10, 10)).handles().size(), 10);

    GraphicsRectItem rect(QRect(0, 0, 40, 20), false);
    // Handle 7 is the bottom left corner, (0, 20) on this 40 by 20 rectangle, so 3 is the top
    // right one.
    EXPECT_EQ(rect.oppositeHandlePosition(3), rect.handlePosition(7));
    EXPECT_EQ(rect.handlePosition(7), QPointF(0, 20));
    // 0 and 9 lie outside the eight frame handles and have no opposite; both give the null point.
    EXPECT_EQ(rect.oppositeHandlePosition(0), QPointF());
    EXPECT_EQ(rect.oppositeHandlePosition(9), QPointF());
}

TEST(Shapes, MiddleHandlesScaleOneWay)
{
    GraphicsRectItem rect(QRect(0, 0, 10, 10), false);
    // Handle 6 takes the vertical factor alone: the height becomes 10 * 2 = 20 and the 3 is
    // ignored.
    rect.scaleAround(6, 3, 2, QPointF(0, 0));
    EXPECT_EQ(rect.shapeRect(), QRectF(0, 0, 10, 20));
    rect.scaleAround(4, 3, 2, QPointF(0, 0));
    EXPECT_EQ(rect.shapeRect(), QRectF(0, 0, 30, 10)) << "scaling starts from the base each time";
}

TEST(Shapes, CornerHandleStaysBetweenTopAndMiddle)
{
    GraphicsRectItem rect(QRect(0, 0, 40, 20), true);
    // Above the top edge the ratio stops at 0; far below, it stops at half the height.
    rect.moveControlPoint(9, QPointF(40, -30));
    EXPECT_EQ(rect.cornerRatioY(), 0);
    rect.moveControlPoint(9, QPointF(40, 100));
    EXPECT_EQ(rect.cornerRatioY(), 0.5);
    // The handle sits 5 in from the right edge at 40, so the ratio is 5 / 40 = 0.125.
    rect.moveControlPoint(10, QPointF(35, 0));
    EXPECT_FLOAT_EQ(rect.cornerRatioX(), 5.0f / 40);
}

TEST(Shapes, EllipseAnglesMakeAPieOrAFullEllipse)
{
    GraphicsEllipseItem ellipse(QRect(-50, -50, 100, 100));
    QPainterPath full;
    full.addEllipse(QRectF(-50, -50, 100, 100));
    full.closeSubpath();
    // Two paths are equal only when their elements match, which is stricter than comparing
    // bounding rectangles.
    EXPECT_EQ(ellipse.shape(), full) << "40 to 400 is a whole turn";

    // The second value acts as the end angle: 120 - 30 leaves a sweep of 90. The pie reaches from
    // x = -25 at 120 degrees to about 43 at 30 degrees, well short of the full width.
    ellipse.setAngles(30, 120);
    EXPECT_LT(ellipse.shape().boundingRect().width(), 100) << "a pie of 90 degrees";

    // A start dragged beyond the end first loses a turn.
    ellipse.setAngles(30, 120);
    ellipse.moveControlPoint(9, QPointF(0, 50)); // -90 degrees on the screen: angle -90
    EXPECT_EQ(ellipse.startAngle(), -90);
    // One unit above the centre line and 50 to the left is 178.85 degrees, cut to 178. That is
    // past the end at 120, so a turn comes off and the start is -182, while the end stays.
    ellipse.moveControlPoint(9, QPointF(-50, -1)); // 178 degrees, beyond 120
    EXPECT_EQ(ellipse.startAngle(), 178 - 360);
    EXPECT_EQ(ellipse.spanAngle(), 120);
}

TEST(Shapes, FinishingDropsAPointThatOnlyDoublesTheLastOne)
{
    // points is the count before finishing and pointCount the one expected after it. last is both
    // the final point added and the argument of finishPoints; its distance from (10, 10) decides:
    // 1 is dropped, 1.5 stays.
    struct Case
    {
        QPointF last;
        int points;
        int pointCount;
    } cases[] = {
        {{11, 10}, 3, 2}, // one unit to the right
        {{10, 10}, 3, 2}, // the same point
        {{11.5, 10}, 3, 3}, {{11, 10}, 2, 2}, // two points are never cut
    };
    for (const Case &c : cases) {
        GraphicsPolygonItem polygon;
        // The case with two points lacks this one, so its points lie as close as in the first case
        // and only their number saves them.
        if (c.points == 3)
            polygon.appendPoint({0, 0});
        polygon.appendPoint({10, 10});
        polygon.appendPoint(c.last);
        const qsizetype handles = polygon.handles().size();
        polygon.finishPoints(c.last);
        EXPECT_EQ(polygon.points().size(), c.pointCount) << c.last.x();
        EXPECT_EQ(polygon.handles().size(), handles - (c.points - c.pointCount)) << c.last.x();
    }
}

TEST(Shapes, BezierCurvesTakeThreePointsACubic)
{
    // A curve needs a start and then three points for each cubic: 4 points give one, 7 give two.
    // With 5, the last point cannot complete a second.
    const auto cubics = [](int n, bool curved) {
        GraphicsBezier bezier(curved);
        for (int i = 0; i < n; ++i)
            bezier.appendPoint(QPointF(i * 10, (i % 2) * 10));
        int count = 0;
        const QPainterPath path = bezier.path();
        // QPainterPath stores a cubic as one CurveToElement followed by two data elements, so
        // counting the first kind counts each cubic once.
        for (int i = 0; i < path.elementCount(); ++i)
            count += path.elementAt(i).type == QPainterPath::CurveToElement ? 1 : 0;
        return count;
    };
    EXPECT_EQ(cubics(3, true), 0);
    EXPECT_EQ(cubics(4, true), 1);
    EXPECT_EQ(cubics(5, true), 1);
    EXPECT_EQ(cubics(7, true), 2);
    EXPECT_EQ(cubics(7, false), 0);
    EXPECT_TRUE(GraphicsBezier(true).path().isEmpty());
}

TEST(Shapes, CopiesSitAboveAndOutsideAnyScene)
{
    QGraphicsScene scene;
    auto *rect = new GraphicsRectItem(QRect(0, 0, 40, 30), true);
    rect->setZValue(2);
    scene.addItem(rect);
    QGraphicsItem *copy = rect->cloneShape();
    EXPECT_EQ(copy->zValue(), 2.1);
    EXPECT_EQ(copy->scene(), nullptr);
    EXPECT_EQ(EditableShape::from(copy)->handles().size(), 10);
    // No scene owns the copy, so it is deleted by hand; rect goes with the scene.
    delete copy;

    std::unique_ptr<GraphicsPolygonItem> polygon(polygonOf({{0, 0}, {10, 0}, {5, 5}}));
    std::unique_ptr<QGraphicsItem> polygonCopy(polygon->cloneShape());
    EXPECT_EQ(static_cast<GraphicsPolygonItem *>(polygonCopy.get())->points().size(), 3);
}

TEST(Shapes, WritingTheWidthKeepsTheCentreOnTheBoard)
{
    GraphicsRectItem rect(QRect(10, 20, 40, 30), false);
    const QPointF centre = rect.mapToScene(rect.shapeRect().center());
    // The width is the one it already had, so only the base changes: the centre (30, 35) becomes
    // the local origin, and the item's position makes up for it.
    rect.setProperty("width", 40.0);
    EXPECT_EQ(rect.shapeRect(), QRectF(-20, -15, 40, 30));
    EXPECT_EQ(rect.mapToScene(rect.shapeRect().center()), centre);
}

TEST(Shapes, AppendedPointsLeaveTheFrameAlone)
{
    std::unique_ptr<GraphicsPolygonItem> polygon(polygonOf({{0, 0}, {100, 0}, {50, 80}}));
    EXPECT_EQ(polygon->frameRect(), QRectF());
    EXPECT_EQ(polygon->width(), 0);
    // Eight frame handles and three for the points, which come last; hence 11 for both the count
    // and the last number.
    EXPECT_EQ(polygon->handles().size(), 11);
    EXPECT_EQ(polygon->handles().last()->handleNumber(), 11);
    EXPECT_TRUE(polygon->handles().last()->drawnAsPoint());
}

TEST(Shapes, ContextMenuOnAShapeShowsNothing)
{
    QGraphicsScene scene;
    auto *rect = new GraphicsRectItem(QRect(0, 0, 10, 10), false);
    scene.addItem(rect);
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos({5, 5});
    // A QEvent starts out accepted, so without this the check below would pass even if nothing
    // handled the event.
    event.ignore();
    QCoreApplication::sendEvent(&scene, &event);
    EXPECT_TRUE(event.isAccepted());
}
