/*
 * Lets several shapes be resized and copied as one. groupItems gathers shapes under a new group;
 * scaleAround hands a resize down to the members and stretches the group's rectangle to match,
 * measuring from m_baseRect, and commitGeometry turns the result into the base of the next resize.
 * The children of a group include its own handles, so the loops over members filter those out
 * first.
 */
#include "boardview/shapes/ShapeClone.h"
#include "boardview/shapes/Shapes.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

// A child reporting the rectangle type counts as a handle, so a member must report another type to
// be scaled, committed or cloned with its group.
bool isHandle(const QGraphicsItem *item)
{
    return item->type() == QGraphicsRectItem::Type;
}

} // namespace

void GraphicsItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (option->state & QStyle::State_Selected)
        drawSelectionFrame(this, painter, option);
}

QVariant GraphicsItemGroup::itemChange(GraphicsItemChange change, const QVariant &value)
{
    const QVariant result = selectionChange(change, value);
    if (change == ItemSelectedHasChanged && value.toBool())
        commitGeometry();
    return result;
}

void GraphicsItemGroup::commitGeometry()
{
    if (m_groupRect.isNull())
        m_groupRect = QGraphicsItemGroup::boundingRect();
    const QPointF o = mapToScene(transformOriginPoint());
    const QPointF c = mapToScene(m_groupRect.center());
    const QPointF d = o - c;
    m_baseRect = m_groupRect;
    m_width = m_groupRect.width();
    m_height = m_groupRect.height();
    // The transform takes the shift and the position its reverse. In an unrotated group with its
    // origin at (0, 0) and its centre at (50, 20), they change by (-50, -20) and (50, 20), so
    // nothing moves on screen.
    setTransform(transform().translate(d.x(), d.y()));
    setTransformOriginPoint(m_groupRect.center());
    moveBy(-d.x(), -d.y());
    for (QGraphicsItem *child : childItems()) {
        if (EditableShape *shape = isHandle(child) ? nullptr : EditableShape::from(child))
            shape->commitGeometry();
    }
    placeHandles();
}

void GraphicsItemGroup::scaleAround(int handle, double sx, double sy, const QPointF &origin)
{
    if (handle == 2 || handle == 6)
        sx = 1;
    if (handle == 4 || handle == 8)
        sy = 1;
    // Members scale from their own base too, around the same point expressed in their own
    // coordinates.
    for (QGraphicsItem *child : childItems()) {
        if (EditableShape *shape = isHandle(child) ? nullptr : EditableShape::from(child))
            shape->scaleAround(handle, sx, sy, child->mapFromParent(origin));
    }
    const QTransform t = shapeScaling(handle, sx, sy, origin);
    prepareGeometryChange();
    m_groupRect = t.mapRect(m_baseRect);
    m_width = m_groupRect.width();
    m_height = m_groupRect.height();
    placeHandles();
}

void GraphicsItemGroup::moveControlPoint(int handle, const QPointF &)
{
    if (handle >= 8)
        placeHandles();
}

QGraphicsItem *GraphicsItemGroup::cloneShape() const
{
    QList<QGraphicsItem *> copies;
    for (QGraphicsItem *child : childItems()) {
        if (EditableShape *shape = isHandle(child) ? nullptr : EditableShape::from(child)) {
            if (QGraphicsItem *copy = shape->cloneShape())
                copies.append(copy);
        }
    }
    GraphicsItemGroup *group = groupItems(copies);
    copyCommonState(this, group);
    group->commitGeometry();
    group->m_width = m_width;
    group->m_height = m_height;
    return group;
}

GraphicsItemGroup *groupItems(const QList<QGraphicsItem *> &items)
{
    QGraphicsItem *common = nullptr;
    if (!items.isEmpty()) {
        // The candidates are the first item's ancestors. If a later item shares none of them, the
        // group gets no parent and is in no scene until the caller adds it.
        QList<QGraphicsItem *> ancestors;
        for (QGraphicsItem *a = items.first()->parentItem(); a; a = a->parentItem())
            ancestors.append(a);
        common = ancestors.value(0);
        for (qsizetype i = 1; i < items.size() && common; ++i) {
            common = nullptr;
            for (QGraphicsItem *a = items[i]; a; a = a->parentItem()) {
                if (ancestors.contains(a)) {
                    common = a;
                    break;
                }
            }
        }
    }
    auto *group = new GraphicsItemGroup(common);
    for (QGraphicsItem *item : items) {
        // Deselect before grouping: selectionChange still hides the handles here, but returns
        // early once the parent is a group, leaving them shown.
        item->setSelected(false);
        if (!dynamic_cast<QGraphicsItemGroup *>(item->parentItem()))
            group->addToGroup(item);
    }
    return group;
}
