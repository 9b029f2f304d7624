/*
 * Draws the board's shapes and part names as graphics items. Bounds are worked out when geometry
 * is set or added, so boundingRect only returns a stored rectangle. Unhighlighted shapes use the
 * pen and brush already on the painter; highlighted parts set their own between save and restore.
 * Tracks and vias pack many shapes into one item, reached by index. A part's label asks its part
 * for the highlight fill and picks its text colour from that.
 */
#include "boardview/items/BoardItems.h"

#include "boardview/items/BoardLook.h"
#include "boardview/items/EllipseSprites.h"
#include "boardview/items/LayerItems.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "widgets/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

namespace {

// A pen of width 0 is cosmetic: it stays one pixel wide at any zoom.
QPen thinPen(const QColor &color)
{
    return QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// Normalized because a stored width or height may be negative. The bounds are taken once here, so
// a later change through record() does not move what is drawn.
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
    // The cheap rectangle test comes first. The outline test works on whole units, so the point is
    // rounded, and it treats the open outline as closed.
    return m_bounds.contains(point) && m_outline.containsPoint(point.toPoint(), Qt::OddEvenFill);
}

QColor PartItem::highlightFill() const
{
    // Follows the same states as paint, so a label picks its text colour for the fill that is
    // really drawn; the two must change together.
    if (highlightState == 2)
        return BoardLook::color(BoardLook::HighlightColor);
    if (highlightState == 1 && g_partBgHighLight)
        return BoardLook::color(BoardLook::PartFillColor);
    return {};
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
    // Unlike the polyline of the unhighlighted state, this joins the last point to the first, so
    // the highlight has a closed edge and can be filled.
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
    // Both highlight states look the same here: the segments change colour and nothing is filled.
    painter->setPen(thinPen(BoardLook::highlight()));
    painter->drawLines(m_segments);
    painter->restore();
}

namespace {

// United by their edges: bounds of no size, as of a polyline of one point and no width, still count.
QRectF unitedByEdges(const QRectF &a, const QRectF &b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
        QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

} // namespace

CopperLineItem::CopperLineItem(const QPolygon &points, int width) : m_width(width)
{
    addPolyline(points);
}

void CopperLineItem::addPolyline(const QPolygon &points)
{
    // The start is the point count before the new points go in, so this must precede the append.
    // Polylines of 3 and 2 points start at 0 and 3, and the last one ends where the points end.
    m_starts.append(int(m_points.size()));
    m_points.append(points);
    const QRectF b = polylineBounds(int(m_starts.size()) - 1);
    // The first polyline's bounds are taken as they are; uniting them with the default rectangle
    // would stretch them to the origin.
    m_bounds = m_starts.size() == 1 ? b : unitedByEdges(m_bounds, b);
}

void CopperLineItem::reserve(qsizetype points, qsizetype polylines)
{
    m_points.reserve(points);
    m_starts.reserve(polylines);
}

void CopperLineItem::paintPolyline(QPainter *painter, int i) const
{
    const Polyline line = polyline(i);
    painter->drawPolyline(line.points, line.count);
}

void CopperLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    for (int i = 0; i < m_starts.size(); ++i)
        paintPolyline(painter, i);
}

// Stops at the first segment that hits, not the nearest one. The limit is the full width from the
// centre line: with width 10, a point 10 units away still hits. Polylines of fewer than two points
// have no segment, so they never hit, and distance stays unwritten if there are no others.
bool CopperLineItem::hitTest(const QPointF &point, double *distance, int *width) const
{
    for (int p = 0; p < m_starts.size(); ++p) {
        const Polyline line = polyline(p);
        for (int i = 1; i < line.count; ++i) {
            const double d = CKolFunction::pointToSegmentDistance(point, line[i - 1], line[i]);
            if (distance)
                *distance = d;
            if (d <= m_width) {
                if (width)
                    *width = m_width;
                return true;
            }
        }
    }
    return false;
}

ViaItem::ViaItem(int x, int y, int width, int height) : m_width(std::abs(width)), m_height(std::abs(height))
{
    addVia(x, y);
}

void ViaItem::addVia(int x, int y)
{
    m_centres.append(QPoint(x, y));
    const QRectF b = viaBounds(int(m_centres.size()) - 1);
    m_bounds = m_centres.size() == 1 ? b : unitedByEdges(m_bounds, b);
}

QRectF ViaItem::viaBounds(int i) const
{
    // Halved as a real number, so odd sizes stay centred: width 5 around x 10 runs from 7.5 to
    // 12.5.
    const QPoint &c = m_centres[i];
    return {c.x() - m_width / 2.0, c.y() - m_height / 2.0, double(m_width), double(m_height)};
}

void ViaItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Painted for a layer, only the vias it asks for, as each would be on its own.
    const int count = int(m_centres.size());
    // An item with a single via is drawn without asking for it by index.
    const bool asked = count > 1 && LayerItems::asking();
    for (int i = 0; i < count; ++i) {
        const QRectF bounds = viaBounds(i);
        // The bounds are in the item's own coordinates; adding pos() takes them to the parent's.
        if (asked && !LayerItems::asks(this, bounds.translated(pos()), i))
            continue;
        drawBoardEllipse(painter, bounds);
    }
}

PolygonItem::PolygonItem(const QPolygon &points) : m_points(points), m_bounds(QPolygonF(points).boundingRect())
{ }

void PolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // With the odd-even rule, an area that the outline encloses twice stays unfilled.
    painter->drawPolygon(m_points, Qt::OddEvenFill);
}

PartLabelItem::PartLabelItem(const QString &text, int pointSize)
    : PartLabelItem(text, BoardLook::tahoma(pointSize), sizeOf(text, pointSize))
{ }

PartLabelItem::PartLabelItem(const QString &text, const QFont &font, const QSizeF &size)
    : m_text(text), m_font(font), m_shaped(text), m_size(size)
{
    // Without this, text that looks like markup would be laid out as rich text.
    m_shaped.setTextFormat(Qt::PlainText);
    m_shaped.setPerformanceHint(QStaticText::AggressiveCaching);
    // Gives the label valid bounds at the origin until it is placed.
    place({}, 0);
}

QSizeF PartLabelItem::sizeOf(const QString &text, int pointSize)
{
    const QFontMetricsF metrics(BoardLook::tahoma(pointSize));
    // A text 20 wide and 12 high gives 28 by 20, with the margin on both sides.
    return QSizeF(metrics.horizontalAdvance(text) + 2 * Margin, metrics.height() + 2 * Margin);
}

void PartLabelItem::place(const QPointF &position, qreal degrees)
{
    m_position = position;
    m_angle = degrees;
    // Points are turned first and then moved, so the top-left corner stays at position. A 28 by 20
    // label at (100, 50) turned by 90 degrees covers x 80 to 100 and y 50 to 78. paint applies the
    // same order, which keeps the text inside these bounds.
    QTransform t;
    t.translate(position.x(), position.y());
    t.rotate(degrees);
    m_bounds = t.mapRect(QRectF(QPointF(), m_size));
}

void PartLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The margins are taken off again, so the test is on the height of the text alone.
    if (!BoardLook::readable(painter, m_size.height() - 2 * Margin))
        return;
    painter->save();
    painter->translate(m_position);
    if (m_angle != 0)
        painter->rotate(m_angle);
    const QColor fill = m_part ? m_part->highlightFill() : QColor();
    if (fill.isValid()) {
        // Black or white, whichever stands out more from the fill: it then reads over the part's pads too.
        const bool black = contrastRatio(Qt::black, fill) > contrastRatio(Qt::white, fill);
        painter->setPen(black ? QColor(Qt::black) : QColor(Qt::white));
    } else {
        // Multiplied, so an opacity already on the painter still counts. Over a highlight fill the
        // label's own opacity is left out.
        painter->setOpacity(painter->opacity() * m_opacity);
        painter->setPen(Qt::white);
    }
    painter->setFont(m_font);
    // The shaped text's top is the line's top, its ascent above the base line.
    painter->drawStaticText(QPointF(Margin, Margin), m_shaped);
    painter->restore();
}
