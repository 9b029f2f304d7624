/*
 * Declares a small hierarchy in which each level changes only what differs. AbstractShapeType
 * supplies the common state and handles, and GraphicsItem adds signals and properties to it. The
 * ellipse builds on the rectangle and its frame, while the line and the Bézier shape build on the
 * polygon and its point list. The group needs QGraphicsItemGroup as its base, so it stands beside
 * GraphicsItem and repeats the same properties. Dragging a handle goes through moveControlPoint()
 * or scaleAround(), and commitGeometry() then settles the result as the base for the next change.
 */
#pragma once

#include "boardview/shapes/ShapeBase.h"

#include <QGraphicsItemGroup>
#include <QObject>
#include <QPixmap>

// The editable shapes: rectangles and rounded rectangles, ellipses and pies, lines, polygons,
// Bézier curves and polylines, and groups of them. Each has eight frame handles (the line has
// none) and a handle per control point, scales about a fixed point and writes itself as XML.

class GraphicsItem : public QObject, public AbstractShapeType<QGraphicsItem>
{
    Q_OBJECT
    Q_PROPERTY(QColor pen READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brush READ brushColor WRITE setBrushColor)
    Q_PROPERTY(double width READ width WRITE setWidth)
    Q_PROPERTY(double height READ height WRITE setHeight)
    Q_PROPERTY(QPointF position READ pos WRITE setPos)

public:
    // Shared by every class derived from GraphicsItem, as none of them overrides type(). A
    // qgraphicsitem_cast to GraphicsRectItem therefore accepts a polygon as well; use typeName(),
    // typeid or dynamic_cast to tell the shapes apart.
    enum { Type = UserType + 1 };

    explicit GraphicsItem(QGraphicsItem *parent = nullptr) : AbstractShapeType<QGraphicsItem>(parent) { }
    int type() const override { return Type; }

    // The shape drawn black on white into 64 x 64 pixels; pen and brush stay black and white.
    virtual QPixmap previewPixmap();

signals:
    void selectedChange(QGraphicsItem *item);

protected:
    // The default handler ignores the event, which passes it to the items beneath. This empty one
    // leaves it accepted, so it stops at the shape.
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *) override { }
};

class GraphicsRectItem : public GraphicsItem
{
public:
    GraphicsRectItem(const QRect &rect, bool rounded, QGraphicsItem *parent = nullptr);

    QString typeName() const override { return QStringLiteral("rectangle"); }
    QRectF boundingRect() const override { return m_frameRect; }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void moveControlPoint(int handle, const QPointF &point) override;
    void scaleAround(int handle, double sx, double sy, const QPointF &origin) override;
    void commitGeometry() override;
    // Changes only the item's position; the frame, in item coordinates, stays as it is.
    void shiftBy(const QPointF &delta) override { moveBy(delta.x(), delta.y()); }
    void placeHandles() override;
    QGraphicsItem *cloneShape() const override;
    bool readXml(QXmlStreamReader *reader) override;
    bool writeXml(QXmlStreamWriter *writer) override;
    // There is no point list to extend: the points are dropped, yet the result is true. It does
    // not tell the caller that they were used.
    bool appendPoints(const QPolygonF &) override { return true; }

    bool rounded() const { return m_rounded; }
    double cornerRatioX() const { return m_cornerRatioX; }
    double cornerRatioY() const { return m_cornerRatioY; }
    void setCornerRatios(double x, double y);
    QPointF scaleOrigin() const { return m_scaleOrigin; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void scaleFrame(int handle, double sx, double sy, const QPointF &origin);
    double radiusX() const;
    double radiusY() const;

    // Has no default, so a constructor must set it; readXml() replaces it according to the element
    // name.
    bool m_rounded;
    // Reading a roundrect element replaces both ratios, with 0 for an absent attribute.
    double m_cornerRatioY = 1.0 / 3.0;
    double m_cornerRatioX = 0.1;
    QRectF m_baseRect;
    QPointF m_scaleOrigin;
};

// Takes commitGeometry(), shiftBy(), appendPoints() and itemChange() from the rectangle, so a
// change to those there reaches ellipses too. The corner ratios are inherited but not written to
// its XML.
class GraphicsEllipseItem : public GraphicsRectItem
{
public:
    explicit GraphicsEllipseItem(const QRect &rect, QGraphicsItem *parent = nullptr);

    QString typeName() const override { return QStringLiteral("ellipse"); }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void moveControlPoint(int handle, const QPointF &point) override;
    void scaleAround(int handle, double sx, double sy, const QPointF &origin) override;
    void placeHandles() override;
    QGraphicsItem *cloneShape() const override;
    bool readXml(QXmlStreamReader *reader) override;
    bool writeXml(QXmlStreamWriter *writer) override;

    int startAngle() const { return m_startAngle; }
    int spanAngle() const { return m_spanAngle; }
    void setAngles(int start, int span);

private:
    // The arc from the smaller to the larger angle: its start and its sweep in degrees.
    void arc(int &start, int &sweep) const;

    // The defaults lie 400 - 40 = 360 degrees apart, a full turn. Angles of 40 and 130 would span
    // a quarter.
    int m_startAngle = 40;
    int m_spanAngle = 400; // an end angle, not a length
};

class GraphicsPolygonItem : public GraphicsItem
{
public:
    explicit GraphicsPolygonItem(QGraphicsItem *parent = nullptr);

    QString typeName() const override { return QStringLiteral("polygon"); }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void moveControlPoint(int handle, const QPointF &point) override;
    void scaleAround(int handle, double sx, double sy, const QPointF &origin) override;
    void commitGeometry() override;
    void placeHandles() override;
    QGraphicsItem *cloneShape() const override;
    bool readXml(QXmlStreamReader *reader) override;
    bool writeXml(QXmlStreamWriter *writer) override;
    // The one override that takes the points; the other shapes and the group ignore them and
    // return true.
    bool appendPoints(const QPolygonF &points) override;

    // Drawing point by point: a point at a scene position, with a handle; then the drawing ends,
    // dropping a last point that only doubles the one before.
    virtual void appendPoint(const QPointF &scenePoint);
    virtual void finishPoints(const QPointF &scenePoint);

    const QPolygonF &points() const { return m_points; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // The handle of point number n (counted from 1) is drawn as a dot.
    virtual bool pointHandleIsDot(int n) const;
    // The eight frame handles come first in the list, so point 2 has entry 8 + 2 = 10. A subclass
    // without frame handles must override this.
    virtual int pointHandleEntry(int point) const { return 8 + point; }
    void addPointHandle(bool active);
    void copyPointsTo(GraphicsPolygonItem *copy, bool activeHandles) const;
    void writePoints(QXmlStreamWriter *writer, const char *element);
    void readPoints(QXmlStreamReader *reader);

    // Saved as they stand, beside the item's own position, so they must stay in item coordinates;
    // appendPoint() is given a scene position instead.
    QPolygonF m_points;
    // The points as last committed, kept apart from m_points so that a change under way has a
    // fixed state to start from.
    QPolygonF m_basePoints;
};

class GraphicsLineItem : public GraphicsPolygonItem
{
public:
    explicit GraphicsLineItem(QGraphicsItem *parent = nullptr);

    QString typeName() const override { return QStringLiteral("line"); }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // With no frame to work out, committing only makes the present points the new base.
    void commitGeometry() override { m_basePoints = m_points; }
    // Handle numbers run on from 8 although the line has no frame handles: with two point handles
    // the last number is 2 + 8 = 10. Numbers thus mean the same for all shapes, while list entries
    // do not.
    int lastHandleNumber() const override { return int(m_handles.size()) + 8; }
    QPointF oppositeHandlePosition(int handle) const override;
    void placeHandles() override;
    QGraphicsItem *cloneShape() const override;
    bool readXml(QXmlStreamReader *reader) override;
    bool writeXml(QXmlStreamWriter *writer) override;
    bool appendPoints(const QPolygonF &) override { return true; }

protected:
    // The first point keeps a square handle and the later ones get dots, which shows the line's
    // direction.
    bool pointHandleIsDot(int n) const override { return n != 1; }
    // No frame handles come before the points here, so the 8 of the polygon is left out.
    int pointHandleEntry(int point) const override { return point; }
};

// Serves both smooth curves and straight polylines. typeName() is "bezier" for either, so only
// curved() and the XML element name tell them apart.
class GraphicsBezier : public GraphicsPolygonItem
{
public:
    explicit GraphicsBezier(bool curved, QGraphicsItem *parent = nullptr);

    QString typeName() const override { return QStringLiteral("bezier"); }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *cloneShape() const override;
    bool readXml(QXmlStreamReader *reader) override;
    bool writeXml(QXmlStreamWriter *writer) override;
    bool appendPoints(const QPolygonF &) override { return true; }

    bool curved() const { return m_curved; }
    QPainterPath path() const;

private:
    // Not const, because readXml() sets it again from the element name.
    bool m_curved;
};

class GraphicsItemGroup : public QObject, public AbstractShapeType<QGraphicsItemGroup>
{
    Q_OBJECT
    Q_PROPERTY(QColor pen READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brush READ brushColor WRITE setBrushColor)
    Q_PROPERTY(double width READ width WRITE setWidth)
    Q_PROPERTY(double height READ height WRITE setHeight)
    Q_PROPERTY(QPointF position READ pos WRITE setPos)

public:
    // Differs from the type of the shapes and from that of QGraphicsItemGroup, so a
    // qgraphicsitem_cast to the Qt class returns null for these groups.
    enum { Type = UserType + 2 };

    explicit GraphicsItemGroup(QGraphicsItem *parent = nullptr) : AbstractShapeType<QGraphicsItemGroup>(parent) { }
    int type() const override { return Type; }

    QString typeName() const override { return QStringLiteral("group"); }
    // Replaces the bounds that QGraphicsItemGroup gathers from its members, so m_groupRect has to
    // be kept up to date when they change.
    QRectF boundingRect() const override { return m_groupRect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void moveControlPoint(int handle, const QPointF &point) override;
    void scaleAround(int handle, double sx, double sy, const QPointF &origin) override;
    void commitGeometry() override;
    // A group has no control points, so the frame handles are all there is to place.
    void placeHandles() override { placeFrameHandles(); }
    QGraphicsItem *cloneShape() const override;
    bool readXml(QXmlStreamReader *) override { return true; }
    bool writeXml(QXmlStreamWriter *writer) override;
    bool appendPoints(const QPolygonF &) override { return true; }

signals:
    void selectedChange(QGraphicsItem *item);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QRectF m_groupRect;
    QRectF m_baseRect;
};

// Gathers the items into a new group under their nearest common ancestor; items already in a
// group stay where they are.
GraphicsItemGroup *groupItems(const QList<QGraphicsItem *> &items);
