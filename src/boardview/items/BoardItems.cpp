#include "boardview/items/BoardItems.h"

#include "boardview/items/BoardLook.h"
#include "boardview/items/EllipseSprites.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

namespace {

QPen thinPen(const QColor &color)
{
    return QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

PadRingSlotItem::PadRingSlotItem(const PadRecord &record)
    : m_record(record), m_bounds(QRectF(record.x, record.y, record.width, record.height).normalized())
{ }

void PadRingSlotItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    drawBoardEllipse(painter, m_bounds);
}

OnefootItem::OnefootItem(const QLine &line)
    : m_line(line)
    , m_bounds(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()), std::abs(line.dx()), std::abs(line.dy()))
{ }

void OnefootItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawLine(m_line);
}

PartItem::PartItem(const QPolygon &outline)
    : boundRect(outline.boundingRect()), m_outline(outline), m_bounds(QPolygonF(outline).boundingRect())
{ }

bool PartItem::contains(const QPointF &point) const
{
    return m_bounds.contains(point) && m_outline.containsPoint(point.toPoint(), Qt::OddEvenFill);
}

void PartItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (highlightState == 0) {
        painter->drawPolyline(m_outline);
        return;
    }
    painter->save();
    const QColor h = BoardLook::color(BoardLook::HighlightColor);
    painter->setPen(thinPen(h));
    if (highlightState == 1)
        painter->setBrush(g_partBgHighLight ? QBrush(BoardLook::color(BoardLook::PartFillColor)) : QBrush(Qt::NoBrush));
    else
        painter->setBrush(h);
    painter->drawPolygon(m_outline);
    painter->restore();
}

PartZkItem::PartZkItem(const QPolygon &points, const QList<QLine> &segments) : PartItem(points), m_segments(segments)
{ }

void PartZkItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (highlightState == 0) {
        painter->drawLines(m_segments);
        return;
    }
    painter->save();
    painter->setPen(thinPen(BoardLook::highlight()));
    painter->drawLines(m_segments);
    painter->restore();
}

CopperLineItem::CopperLineItem(const QPolygon &points, int width) : m_points(points), m_width(width)
{
    const int grow = width / 2;
    m_bounds = QPolygonF(points).boundingRect().adjusted(-grow, -grow, grow, grow);
}

void CopperLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPolyline(m_points);
}

bool CopperLineItem::hitTest(const QPointF &point, double *distance, int *width) const
{
    for (qsizetype i = 1; i < m_points.size(); ++i) {
        const double d = CKolFunction::pointToSegmentDistance(point, m_points[i - 1], m_points[i]);
        if (distance)
            *distance = d;
        if (d <= m_width) {
            if (width)
                *width = m_width;
            return true;
        }
    }
    return false;
}

ViaItem::ViaItem(int x, int y, int width, int height)
    : m_bounds(x - std::abs(width) / 2.0, y - std::abs(height) / 2.0, std::abs(width), std::abs(height))
{ }

void ViaItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    drawBoardEllipse(painter, m_bounds);
}

PolygonItem::PolygonItem(const QPolygon &points) : m_points(points), m_bounds(QPolygonF(points).boundingRect())
{ }

void PolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPolygon(m_points, Qt::OddEvenFill);
}

PartLabelItem::PartLabelItem(const QString &text, int pointSize)
    : m_text(text), m_font(BoardLook::tahoma(pointSize)), m_shaped(text)
{
    m_shaped.setTextFormat(Qt::PlainText);
    m_shaped.setPerformanceHint(QStaticText::AggressiveCaching);
    const QFontMetricsF metrics(m_font);
    m_size = QSizeF(metrics.horizontalAdvance(text) + 2 * Margin, metrics.height() + 2 * Margin);
    place({}, 0);
}

void PartLabelItem::place(const QPointF &position, qreal degrees)
{
    m_position = position;
    m_angle = degrees;
    QTransform t;
    t.translate(position.x(), position.y());
    t.rotate(degrees);
    m_bounds = t.mapRect(QRectF(QPointF(), m_size));
}

void PartLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!BoardLook::readable(painter, m_size.height() - 2 * Margin))
        return;
    painter->save();
    painter->translate(m_position);
    if (m_angle != 0)
        painter->rotate(m_angle);
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setPen(Qt::white);
    painter->setFont(m_font);
    // The shaped text's top is the line's top, its ascent above the base line.
    painter->drawStaticText(QPointF(Margin, Margin), m_shaped);
    painter->restore();
}
