/*
 * Drives the drawing tools with hand-made mouse events and checks the shapes they leave in a
 * scene. ToolDrive clears the static drag state, then hands each event to the tool of the current
 * shape. A tool may change that shape itself, as a finished rectangle goes back to selection, so a
 * test sets the shape again before the next drawing. The tests cover drawing by drag and by
 * repeated presses, resizing through handles, and input that must change nothing.
 */
#include "boardview/shapes/DrawTools.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/shapes/Shapes.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct ToolDrive
{
    // The tools share the state of the drag in progress; every drive starts from none.
    ToolDrive()
    {
        DrawTool::currentShape = ShapeSelection;
        DrawTool::editMode = EditNone;
        DrawTool::activeHandle = 0;
        for (DrawTool *tool : DrawTool::tools())
            tool->overHandle = false;
    }

    DrawScene scene;

    // The tool is looked up anew for each event, so a shape change made by one event decides who
    // gets the next. The current shape must have a tool, since the pointer is used unchecked. A
    // move carries the left button as held even before a press; a release names its button but
    // holds none.
    void send(QEvent::Type type, const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        DrawTool *tool = DrawTool::toolFor(DrawTool::currentShape);
        if (type == QEvent::GraphicsSceneMousePress)
            tool->onPress(&event, &scene);
        else if (type == QEvent::GraphicsSceneMouseMove)
            tool->onMove(&event, &scene);
        else if (type == QEvent::GraphicsSceneMouseRelease)
            tool->onRelease(&event, &scene);
        else
            tool->onDoubleClick(&event, &scene);
    }
    void press(const QPointF &at) { send(QEvent::GraphicsSceneMousePress, at); }
    void move(const QPointF &at) { send(QEvent::GraphicsSceneMouseMove, at); }
    void release(const QPointF &at) { send(QEvent::GraphicsSceneMouseRelease, at); }
    void doubleClick(const QPointF &at) { send(QEvent::GraphicsSceneMouseDoubleClick, at); }

    QList<QGraphicsItem *> shapes() const
    {
        QList<QGraphicsItem *> found;
        // The scene lists its items topmost first, and other items in it are passed over because
        // they give no EditableShape.
        for (QGraphicsItem *item : scene.items()) {
            if (EditableShape::from(item))
                found.append(item);
        }
        return found;
    }
};

} // namespace

TEST(DrawTools, OneToolPerShapeInTheirOrder)
{
    QList<int> shapes;
    for (const DrawTool *tool : DrawTool::tools())
        shapes.append(tool->shapeNumber);
    // The order of the list is not that of the numbers: shape 1 stands last. Lookup therefore has
    // to go by shapeNumber and not by position, and gives null for a number without a tool.
    EXPECT_EQ(shapes, QList<int>({0, 3, 4, 5, 2, 7, 6, 8, 1}));
    EXPECT_EQ(DrawTool::toolFor(9), nullptr);
    EXPECT_EQ(DrawTool::toolFor(ShapeSelection), DrawTool::tools().first());
}

TEST(DrawTools, RectanglesAreDrawnByDragging)
{
    ToolDrive drive;
    QSignalSpy added(&drive.scene, &DrawScene::itemAdded);
    const QPointF p(100, 100);
    DrawTool::currentShape = ShapeRectangle;
    drive.press(p);
    drive.release(p);
    EXPECT_TRUE(drive.shapes().isEmpty()) << "a click without a drag leaves nothing";
    EXPECT_EQ(added.size(), 0);
    EXPECT_EQ(DrawTool::currentShape, ShapeSelection);

    // The click above put the selection tool back, so without this line the drag would go to that
    // tool and draw nothing.
    DrawTool::currentShape = ShapeRectangle;
    drive.press(p);
    drive.move(p + QPointF(40, 30));
    drive.release(p + QPointF(40, 30));
    ASSERT_EQ(added.size(), 1);
    // value(0) gives null on an empty list, so the next line reports a missing shape before it is
    // used.
    auto *rect = static_cast<GraphicsRectItem *>(drive.shapes().value(0));
    ASSERT_NE(rect, nullptr);
    const QRectF onScene = rect->mapRectToScene(rect->shapeRect());
    // The rectangle begins one unit in from the press and ends at the release: from (101, 101)
    // with size 39 by 29 it reaches (140, 130).
    EXPECT_EQ(onScene, QRectF(p + QPointF(1, 1), QSizeF(39, 29)));
}

TEST(DrawTools, PolygonsCollectAPointPerPress)
{
    ToolDrive drive;
    QSignalSpy added(&drive.scene, &DrawScene::itemAdded);
    const QPointF a(0, 0), b(50, 0), c(50, 40);
    DrawTool::currentShape = ShapePolygon;
    drive.press(a);
    drive.release(a);
    drive.move(b);
    drive.press(b);
    drive.release(b);
    drive.move(c);
    drive.press(c); // the first click of the double-click
    drive.release(c);
    // The double-click comes after an ordinary press at the same place. It must end the polygon
    // without a second c, and itemAdded must come once for the whole shape, not once per point.
    drive.doubleClick(c);
    ASSERT_EQ(added.size(), 1);
    auto *polygon = static_cast<GraphicsPolygonItem *>(drive.shapes().value(0));
    const QPolygonF points = polygon->mapToScene(polygon->points());
    EXPECT_EQ(points, QPolygonF({a, b, c}));

    DrawTool::currentShape = ShapeLine;
    drive.press(QPointF(10, 10));
    drive.move(QPointF(90, 60));
    drive.release(QPointF(90, 60));
    ASSERT_EQ(added.size(), 2) << "a line ends with its release";
}

TEST(DrawTools, ResizingThroughAMiddleHandleChangesOneSide)
{
    ToolDrive drive;
    auto *rect = new GraphicsRectItem(QRect(0, 0, 100, 50), false);
    // The scene takes ownership of the item, so the test does not delete it.
    drive.scene.addItem(rect);
    rect->setSelected(true);
    DrawTool::currentShape = ShapeSelection;
    const QPointF bottom = rect->mapToScene(rect->handlePosition(6));
    drive.move(bottom); // over the handle, so that the press takes it
    EXPECT_TRUE(DrawTool::toolFor(ShapeSelection)->overHandle);
    drive.press(bottom);
    ASSERT_EQ(DrawTool::editMode, EditResize);
    // The 30 units sideways must have no effect. Downwards the scale is a ratio of distances from
    // the fixed corner, roughly 99 / 49 instead of 100 / 50, so the height comes out near 101;
    // hence the tolerance of 2.
    drive.move(bottom + QPointF(30, 50));
    drive.release(bottom + QPointF(30, 50));
    const QSizeF resized = rect->shapeRect().size();
    EXPECT_EQ(resized.width(), 100) << "handle 6 leaves the width";
    EXPECT_NEAR(resized.height(), 100, 2) << "and doubles the height, about its fixed corner one unit in";

    // Read after the first resize, because the middle of the right side moved down as the height
    // grew.
    const QPointF right = rect->mapToScene(rect->handlePosition(4));
    drive.move(right);
    drive.press(right);
    drive.move(right + QPointF(0, 20)); // no horizontal movement: the width stays
    drive.release(right + QPointF(0, 20));
    EXPECT_EQ(rect->shapeRect().size(), resized);
}

TEST(DrawTools, MovesThatGiveNoScaleAndEndsWithoutADrawingChangeNothing)
{
    ToolDrive drive;
    // No width: the handle on the right lies level with the fixed corner on the left.
    auto *rect = new GraphicsRectItem(QRect(5, 0, 0, 50), false);
    drive.scene.addItem(rect);
    rect->setSelected(true);
    // A horizontal scale would divide by the distance between handle and fixed corner, which is
    // zero here. The drag must leave the size as it was, with no infinite or undefined number in
    // the frame.
    const QPointF right = rect->mapToScene(rect->handlePosition(4));
    drive.move(right);
    drive.press(right);
    ASSERT_EQ(DrawTool::editMode, EditResize);
    drive.move(right + QPointF(30, 0));
    drive.release(right + QPointF(30, 0));
    const QRectF frame = rect->shapeRect();
    EXPECT_TRUE(std::isfinite(frame.width()) && std::isfinite(frame.height()));
    EXPECT_EQ(frame.size(), QSizeF(0, 50));

    for (const int shape : {ShapePolygon, ShapeLine}) {
        DrawTool::currentShape = shape;
        const qsizetype before = drive.shapes().size();
        drive.doubleClick(QPointF(10, 10)); // no drawing in progress
        EXPECT_EQ(drive.shapes().size(), before) << shape;
    }
}
