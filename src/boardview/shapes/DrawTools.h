#pragma once

#include <QList>
#include <QPointF>

class DrawScene;
class GraphicsItem;
class GraphicsPolygonItem;
class QGraphicsPathItem;
class QGraphicsSceneMouseEvent;

// The shape numbers: what a drawing tool draws or does.
enum DrawShape : int {
    ShapeSelection = 0,
    ShapeRotation = 1,
    ShapeLine = 2,
    ShapeRectangle = 3,
    ShapeRoundRect = 4,
    ShapeEllipse = 5,
    ShapeBezier = 6,
    ShapePolygon = 7,
    ShapePolyline = 8,
};

// What the current drag does.
enum EditMode : int {
    EditNone = 0,
    EditRubberBand = 1,
    EditMove = 2,
    EditResize = 3,
    EditRotate = 4,
    EditControlPoint = 5,
};

// An interaction mode of a board scene for editable shapes. One tool serves each shape number;
// all tools share the state of the drag in progress, so one drag runs at a time program-wide.
class DrawTool
{
public:
    explicit DrawTool(int shape);
    DrawTool(const DrawTool &) = delete;
    DrawTool &operator=(const DrawTool &) = delete;

    virtual void onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void onDoubleClick(QGraphicsSceneMouseEvent *event, DrawScene *scene);

    // The first registered tool of that shape number, or null.
    static DrawTool *toolFor(int shape);
    static const QList<DrawTool *> &tools();

    const int shapeNumber;
    bool overHandle = false;

    static QPointF pressPoint;
    static QPointF lastPoint;
    static int currentShape;
    static int editMode;
    static int activeHandle;

protected:
    ~DrawTool() = default;
};

class SelectTool : public DrawTool
{
public:
    SelectTool();
    void onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    QPointF startPosition;
    QPointF fixedCorner;
    QGraphicsPathItem *ghostOutline = nullptr;
};

class RotationTool : public DrawTool
{
public:
    RotationTool();
    void onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    double pressAngle = 0;
    QGraphicsPathItem *ghostOutline = nullptr;
};

class RectTool : public DrawTool
{
public:
    explicit RectTool(int shape);
    void onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    GraphicsItem *newItem = nullptr;
};

class PolygonTool : public DrawTool
{
public:
    explicit PolygonTool(int shape);
    void onPress(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onMove(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onRelease(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void onDoubleClick(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    GraphicsPolygonItem *newItem = nullptr;

private:
    void finish(const QPointF &scenePoint, DrawScene *scene);
};
