/*
 * Stores the editable shapes as XML elements and restores them. The write methods open an element
 * whose name tells the kind of shape and add the attributes before any child; shapes made of
 * points nest one point element for each, and a group nests its members. The read methods start
 * with the reader on the shape's start element and take its attributes first, because they are
 * gone once the reader moves on. They then run to the element's end, so that the caller can go on
 * with the next sibling.
 */
#include "boardview/shapes/Shapes.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QString number(double value)
{
    return QString("%1").arg(value);
}

// A missing or malformed attribute yields 0 and no error.
double attribute(QXmlStreamReader *reader, const char *name)
{
    return reader->attributes().value(QLatin1String(name)).toDouble();
}

} // namespace

template<typename Base> void AbstractShapeType<Base>::writeCommonAttributes(QXmlStreamWriter *writer) const
{
    writer->writeAttribute(QStringLiteral("rotate"), number(this->rotation()));
    writer->writeAttribute(QStringLiteral("x"), number(this->pos().x()));
    writer->writeAttribute(QStringLiteral("y"), number(this->pos().y()));
    writer->writeAttribute(QStringLiteral("z"), number(this->zValue()));
    writer->writeAttribute(QStringLiteral("width"), number(m_width));
    writer->writeAttribute(QStringLiteral("height"), number(m_height));
}

template<typename Base> void AbstractShapeType<Base>::readCommonAttributes(QXmlStreamReader *reader)
{
    const double x = attribute(reader, "x");
    const double y = attribute(reader, "y");
    m_width = attribute(reader, "width");
    m_height = attribute(reader, "height");
    this->setZValue(attribute(reader, "z"));
    this->setRotation(attribute(reader, "rotate"));
    this->setPos(x, y);
}

// The two member templates above are defined here and not in a header, so other translation units
// link against these instantiations. A shape on another base needs a line of its own, below the
// definitions.
template class AbstractShapeType<QGraphicsItem>;
template class AbstractShapeType<QGraphicsItemGroup>;

bool GraphicsRectItem::writeXml(QXmlStreamWriter *writer)
{
    if (m_rounded) {
        writer->writeStartElement(QStringLiteral("roundrect"));
        writer->writeAttribute(QStringLiteral("rx"), number(m_cornerRatioX));
        writer->writeAttribute(QStringLiteral("ry"), number(m_cornerRatioY));
    } else {
        writer->writeStartElement(QStringLiteral("rect"));
    }
    writeCommonAttributes(writer);
    writer->writeEndElement();
    return true;
}

bool GraphicsRectItem::readXml(QXmlStreamReader *reader)
{
    // For a plain rect the corner ratios keep their present values.
    m_rounded = reader->name() == QLatin1String("roundrect");
    if (m_rounded) {
        m_cornerRatioX = attribute(reader, "rx");
        m_cornerRatioY = attribute(reader, "ry");
    }
    readCommonAttributes(reader);
    commitGeometry();
    reader->skipCurrentElement();
    return true;
}

bool GraphicsEllipseItem::writeXml(QXmlStreamWriter *writer)
{
    writer->writeStartElement(QStringLiteral("ellipse"));
    writer->writeAttribute(QStringLiteral("startAngle"), QString::number(m_startAngle));
    writer->writeAttribute(QStringLiteral("spanAngle"), QString::number(m_spanAngle));
    writeCommonAttributes(writer);
    writer->writeEndElement();
    return true;
}

bool GraphicsEllipseItem::readXml(QXmlStreamReader *reader)
{
    // Whole degrees only: toInt() turns a missing angle, or one such as 40.5, into 0, not into the
    // member's default.
    m_startAngle = reader->attributes().value(QLatin1String("startAngle")).toInt();
    m_spanAngle = reader->attributes().value(QLatin1String("spanAngle")).toInt();
    readCommonAttributes(reader);
    reader->skipCurrentElement();
    commitGeometry();
    return true;
}

void GraphicsPolygonItem::writePoints(QXmlStreamWriter *writer, const char *element)
{
    writer->writeStartElement(QLatin1String(element));
    writeCommonAttributes(writer);
    for (const QPointF &point : m_points) {
        writer->writeStartElement(QStringLiteral("point"));
        writer->writeAttribute(QStringLiteral("x"), number(point.x()));
        writer->writeAttribute(QStringLiteral("y"), number(point.y()));
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

// Appends to the points already there, so the shape should start without any. The loop ends on the
// shape's own end element, which is why the callers need no skipCurrentElement().
void GraphicsPolygonItem::readPoints(QXmlStreamReader *reader)
{
    readCommonAttributes(reader);
    while (reader->readNextStartElement()) {
        if (reader->name() == QLatin1String("point")) {
            m_points.append(QPointF(attribute(reader, "x"), attribute(reader, "y")));
            addPointHandle(false);
        }
        // Needed for point elements too: it moves to the point's end tag. Otherwise the next
        // readNextStartElement() would meet that tag, return false and end the loop after one
        // point.
        reader->skipCurrentElement();
    }
}

bool GraphicsPolygonItem::writeXml(QXmlStreamWriter *writer)
{
    writePoints(writer, "polygon");
    return true;
}

bool GraphicsPolygonItem::readXml(QXmlStreamReader *reader)
{
    readPoints(reader);
    commitGeometry();
    return true;
}

bool GraphicsLineItem::writeXml(QXmlStreamWriter *writer)
{
    writePoints(writer, "line");
    return true;
}

bool GraphicsLineItem::readXml(QXmlStreamReader *reader)
{
    readPoints(reader);
    placeHandles();
    return true;
}

bool GraphicsBezier::writeXml(QXmlStreamWriter *writer)
{
    writePoints(writer, m_curved ? "bezier" : "polyline");
    return true;
}

bool GraphicsBezier::readXml(QXmlStreamReader *reader)
{
    m_curved = reader->name() == QLatin1String("bezier");
    readPoints(reader);
    commitGeometry();
    return true;
}

bool GraphicsItemGroup::writeXml(QXmlStreamWriter *writer)
{
    writer->writeStartElement(QStringLiteral("group"));
    writer->writeAttribute(QStringLiteral("x"), number(pos().x()));
    writer->writeAttribute(QStringLiteral("y"), number(pos().y()));
    writer->writeAttribute(QStringLiteral("rotate"), number(rotation()));
    // Members are written from outside the group, in the coordinates of the group's parent.
    for (QGraphicsItem *child : childItems()) {
        removeFromGroup(child);
        // Handles are children as well, and SizeHandleRect keeps the type of QGraphicsRectItem, so
        // this leaves them out. GraphicsRectItem has a type of its own and is written.
        if (child->type() != QGraphicsRectItem::Type) {
            if (EditableShape *shape = EditableShape::from(child)) {
                shape->commitGeometry();
                shape->writeXml(writer);
            }
        }
        // Handles go back too, so the group has all its children again afterwards.
        addToGroup(child);
    }
    writer->writeEndElement();
    return true;
}
