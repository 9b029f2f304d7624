#pragma once

#include "boardview/shapes/SizeHandleRect.h"

#include <QBrush>
#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <cstdlib>

class QStyleOptionGraphicsItem;
class QXmlStreamReader;
class QXmlStreamWriter;

// What the drawing tools ask of an editable shape, whatever Qt item it is built on. Handles 1 to 8
// are the frame positions (top-left, then clockwise); handles from 9 on are control points.
class EditableShape
{
public:
    virtual ~EditableShape() = default;

    // The shape behind an item; null for anything else.
    static EditableShape *from(QGraphicsItem *item);

    virtual QGraphicsItem *asItem() = 0;
    virtual const QList<SizeHandleRect *> &handles() const = 0;
    virtual QString typeName() const = 0;
    virtual void moveControlPoint(int handle, const QPointF &scenePoint) = 0;
    virtual void scaleAround(int handle, double sx, double sy, const QPointF &origin) = 0;
    virtual QRectF shapeRect() const = 0;
    // Makes the current geometry the base of the next scaling, recentred on the item's origin.
    virtual void commitGeometry() = 0;
    virtual void shiftBy(const QPointF &delta) = 0;
    virtual QGraphicsItem *cloneShape() const = 0;
    virtual int lastHandleNumber() const = 0;
    virtual bool readXml(QXmlStreamReader *reader) = 0;
    virtual bool appendPoints(const QPolygonF &points) = 0;
    virtual bool writeXml(QXmlStreamWriter *writer) = 0;
    virtual QPointF handlePosition(int handle) const = 0;
    virtual QPointF oppositeHandlePosition(int handle) const = 0;
    virtual void placeHandles() = 0;
};

// The number of the topmost handle of the shape under a scene point; 0 for none.
int handleAt(EditableShape *shape, const QPointF &scenePoint);
// The path widened by the pen's stroke, unless the path is empty or the pen draws nothing.
QPainterPath outlineWithPen(const QPainterPath &path, const QPen &pen);
// The selection frame of a shape: a contrasting rectangle and a light blue one over it.
void drawSelectionFrame(const QGraphicsItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option);

// The state that every editable shape keeps over its Qt base.
template<typename Base> class AbstractShapeType : public Base, public EditableShape
{
public:
    // Eight frame handles, movable, selectable and hovered.
    explicit AbstractShapeType(QGraphicsItem *parent = nullptr)
        : Base(parent)
        , m_brush(QColor(std::rand() % 32 * 8, std::rand() % 32 * 8, std::rand() % 32 * 8))
        , m_pen(Qt::NoPen)
    {
        m_handles.reserve(8);
        for (int number = 1; number <= 8; ++number)
            m_handles.append(new SizeHandleRect(this, number, false));
        this->setFlags(
            QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
        this->setAcceptHoverEvents(true);
    }
    ~AbstractShapeType() override = default;

    QGraphicsItem *asItem() override { return this; }
    const QList<SizeHandleRect *> &handles() const override { return m_handles; }
    QString typeName() const override { return QStringLiteral("AbstractType"); }
    void moveControlPoint(int, const QPointF &) override { }
    void scaleAround(int, double, double, const QPointF &) override { }
    QRectF shapeRect() const override { return m_frameRect; }
    void commitGeometry() override { }
    void shiftBy(const QPointF &) override { }
    QGraphicsItem *cloneShape() const override { return nullptr; }
    int lastHandleNumber() const override { return int(m_handles.size()); }
    void placeHandles() override { }

    QPointF handlePosition(int handle) const override
    {
        for (auto it = m_handles.crbegin(); it != m_handles.crend(); ++it) {
            if ((*it)->handleNumber() == handle)
                return (*it)->pos();
        }
        return {};
    }

    QPointF oppositeHandlePosition(int handle) const override
    {
        if (handle < 1 || handle > 8)
            return {};
        const int opposite = (handle + 3) % 8 + 1;
        return opposite - 1 < m_handles.size() ? m_handles[opposite - 1]->pos() : QPointF();
    }

    QBrush brush() const { return m_brush; }
    QPen pen() const { return m_pen; }
    void setBrush(const QBrush &brush) { m_brush = brush; }
    void setPen(const QPen &pen) { m_pen = pen; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    QRectF frameRect() const { return m_frameRect; }

    // What the shapes' properties read and write: the pen's colour (a new solid pen of width 1),
    // the brush's colour (its style kept), and the size, after which the geometry is committed.
    QColor penColor() const { return m_pen.color(); }
    void setPenColor(const QColor &color) { m_pen = QPen(color); }
    QColor brushColor() const { return m_brush.color(); }
    void setBrushColor(const QColor &color) { m_brush.setColor(color); }
    void setWidth(double width)
    {
        m_width = width;
        commitGeometry();
    }
    void setHeight(double height)
    {
        m_height = height;
        commitGeometry();
    }

protected:
    // Handles 1 to 8 to their places on the bounding rectangle.
    void placeFrameHandles()
    {
        const QRectF r = this->boundingRect();
        const QPointF places[8] = {r.topLeft(), {r.x() + r.width() * 0.5, r.y()}, r.topRight(),
            {r.right(), r.y() + r.height() * 0.5}, r.bottomRight(), {r.x() + r.width() * 0.5, r.bottom()},
            r.bottomLeft(), {r.x(), r.y() + r.height() * 0.5}};
        for (SizeHandleRect *handle : m_handles) {
            if (handle->handleNumber() >= 1 && handle->handleNumber() <= 8)
                handle->setPos(places[handle->handleNumber() - 1]);
        }
    }

    // Shows the handles while selected; a shape inside a group never stays selected.
    QVariant selectionChange(QGraphicsItem::GraphicsItemChange change, const QVariant &value)
    {
        if (change == QGraphicsItem::ItemSelectedHasChanged) {
            if (dynamic_cast<QGraphicsItemGroup *>(this->parentItem())) {
                this->setSelected(false);
                return QVariant(false);
            }
            for (SizeHandleRect *handle : m_handles)
                handle->setHandleState(value.toBool() ? HandleActive : HandleHidden);
        }
        return Base::itemChange(change, value);
    }

    void writeCommonAttributes(QXmlStreamWriter *writer) const;
    void readCommonAttributes(QXmlStreamReader *reader);

    QBrush m_brush;
    QPen m_pen;
    QList<SizeHandleRect *> m_handles; // children of the shape; Qt destroys them with it
    QRectF m_frameRect;
    double m_width = 0;
    double m_height = 0;
};
