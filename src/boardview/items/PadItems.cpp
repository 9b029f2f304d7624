/*
 * Draws the pads of a board in several shapes, with their texts, and answers whether a point hits
 * a round or angled oval pad. The shared paint step runs the shape's own drawShape first and then
 * writes the texts over it, so a shape must hand the painter back with the brush it received. Pads
 * without colours of their own rely on the pen and brush already set on the painter. The zoom
 * level is read through a pointer at each paint, and colours are looked up then too.
 */
#include "boardview/items/PadItems.h"

#include "boardview/items/BoardLook.h"
#include "boardview/items/EllipseSprites.h"
#include "boardview/items/PadTexts.h"
#include "widgets/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace BoardItemType {

// Goes by the number alone, so a via, which shares 4 with round pads, passes as well.
bool isPad(int type)
{
    return type == RectPad || type == HolePad || type == RoundPad || type == OvalPad || type == AngledOvalPad;
}

bool isPlainPad(int type)
{
    return type == RectPad || type == HolePad || type == RoundPad;
}

} // namespace BoardItemType

namespace {

// A record with a negative width or height is turned round: x 10 and width -4 give a rectangle
// from 6 to 10.
QRectF padRect(const PadRecord &r)
{
    return QRectF(r.x, r.y, r.width, r.height).normalized();
}

// Width 0 makes the pen cosmetic: it stays one device pixel wide at every zoom.
QPen thinPen(const QColor &color)
{
    return QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A pad's text keeps its colour on any pad. Where that colour would not read on the pad's fill, the text is ringed, a
// device pixel wide, in black or white, whichever sets it off more, so that it stands on the ring instead. The ground
// is unknown (invalid) where the layer fills nothing; the text is then drawn as it is.
void drawOnGround(
    QPainter *painter, const QRectF &rect, int flags, const QString &text, const QColor &ink, const QColor &ground)
{
    if (text.isEmpty())
        return;
    if (ground.isValid() && ground.alpha() > 0 && contrastRatio(ink, ground) < 4.5) {
        const QColor ring = contrastRatio(ink, Qt::black) >= contrastRatio(ink, Qt::white) ? Qt::black : Qt::white;
        // The length of the transformed x axis gives the scale even when the view is rotated. At
        // scale 4 a step is 0.25 board units, which is one device pixel.
        const QTransform device = painter->deviceTransform();
        const double scale = std::hypot(device.m11(), device.m12());
        const double step = scale > 0 ? 1 / scale : 0;
        painter->setPen(ring);
        for (const QPointF offset : {QPointF(-step, 0), QPointF(step, 0), QPointF(0, -step), QPointF(0, step),
                 QPointF(-step, -step), QPointF(step, step), QPointF(-step, step), QPointF(step, -step)})
            PadTexts::draw(painter, rect.translated(offset), flags, text);
    }
    // The ink goes on last, over the eight shifted copies that form the ring. The pen stays
    // changed, so the caller has to save and restore the painter.
    painter->setPen(ink);
    PadTexts::draw(painter, rect, flags, text);
}

} // namespace

// The type number rules out most other items cheaply; the cast then rejects vias, which answer 4
// without being text pads.
TextPadItem *TextPadItem::from(QGraphicsItem *item)
{
    return item && BoardItemType::isPad(item->type()) ? dynamic_cast<TextPadItem *>(item) : nullptr;
}

// The record is copied, but only the address of the zoom level is kept, so the level must outlive
// the pad. A null pointer counts as level 0.
TextPadItem::TextPadItem(const PadRecord &record, const int *zoomLevel) : m_record(record), m_zoom(zoomLevel)
{ }

QRectF TextPadItem::boundingRect() const
{
    return padRect(m_record);
}

// Sizes the name and net boxes from the shorter side, in whole units. For a 100 by 60 pad, r is
// 30: the name box is 60 square and moved up by 3, and the net box is 75 wide and moved up by 7.
// On an angled pad the name moves down by 3 and the net up by 10. The value gets the whole
// reference rectangle.
TextPadItem::LabelRects TextPadItem::labelRects() const
{
    const QRectF reference = labelReference();
    const bool angled = labelsAngled();
    const int m = std::min(int(reference.width()), int(reference.height()));
    const int r = m / 2;
    const QPointF c = reference.center();
    return {reference, QRectF(c.x() - r, c.y() - r + (angled ? r / 10 : -(r / 10)), 2 * r, 2 * r),
        QRectF(c.x() - r - r / 4, c.y() - r - (angled ? r / 3 : r / 4), 2 * r + r / 2, 2 * r)};
}

void TextPadItem::setColorIndex(int n)
{
    m_colorIndex = n;
}

// A negative index means no colour was assigned and gives an invalid colour, which drawOnGround
// takes as an unknown ground.
QColor TextPadItem::fillColorNow() const
{
    return m_colorIndex < 0 ? QColor() : BoardLook::color(m_colorIndex);
}

void TextPadItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Shapes with their own colours handle highlighting inside drawShape. For the others the
    // painter is restored afterwards, so the highlight does not spill over to what is drawn next.
    if (highlighted && !ownColors()) {
        painter->save();
        const QColor h = BoardLook::highlight();
        painter->setPen(thinPen(h));
        painter->setBrush(h);
        drawShape(painter);
        painter->restore();
    } else {
        drawShape(painter);
    }
    const int zoom = m_zoom ? *m_zoom : 0;
    // The comparison is strict: with the default of 9, a text first appears at level 10.
    if (valueMinZoom < zoom || nameMinZoom < zoom || netMinZoom < zoom) {
        // What the pad was filled with; unknown for a layer that fills nothing.
        const QBrush &brush = painter->brush();
        const QColor ground = highlighted  ? BoardLook::highlight()
            : ownColors()                  ? fillColorNow()
            : brush.style() == Qt::NoBrush ? QColor()
                                           : brush.color();
        drawTexts(painter, zoom, ground);
    }
}

void TextPadItem::drawTexts(QPainter *painter, int zoom, const QColor &ground) const
{
    // Texts too small to read on the device are left out; the others are laid out once for all pads.
    const auto shown
        = [painter](const QFont &font) { return BoardLook::readable(painter, BoardLook::lineHeight(font)); };
    // A measured value takes the place of the nominal one.
    const QString &value = measuredText.isEmpty() ? valueText : measuredText;
    const bool valueShown = valueMinZoom < zoom && !value.isEmpty() && shown(BoardLook::valueFont(m_record.valueSize));
    const bool nameShown = nameMinZoom < zoom && shown(BoardLook::nameFont(m_record.nameSize));
    const bool netShown = netMinZoom < zoom && shown(BoardLook::nameFont(m_record.netSize));
    // Leaves before the label rectangles are worked out and the painter is saved, which saves time
    // when no text is legible.
    if (!valueShown && !nameShown && !netShown)
        return;
    const LabelRects rects = labelRects();
    painter->save();
    if (valueShown) {
        const bool green = measuredInGreen() && !measuredText.isEmpty();
        painter->setFont(BoardLook::valueFont(m_record.valueSize));
        drawOnGround(painter, rects.value, Qt::AlignCenter, value,
            green ? QColor(0, 100, 0) : BoardLook::color(BoardLook::ValueColor), ground);
    }
    if (nameShown) {
        painter->setFont(BoardLook::nameFont(m_record.nameSize));
        drawOnGround(painter, rects.name, Qt::AlignHCenter | Qt::AlignTop, padName,
            BoardLook::color(BoardLook::PadNameColor), ground);
    }
    if (netShown) {
        painter->setFont(BoardLook::nameFont(m_record.netSize));
        drawOnGround(painter, rects.net, Qt::AlignHCenter | Qt::AlignBottom, netName,
            BoardLook::color(BoardLook::NetNameColor), ground);
    }
    painter->restore();
}

PadRectItem::PadRectItem(const PadRecord &record, const int *zoomLevel) : TextPadItem(record, zoomLevel)
{ }

void PadRectItem::drawShape(QPainter *painter) const
{
    painter->drawRect(boundingRect());
}

PadRectAngleItem::PadRectAngleItem(const PadRecord &record, const QPolygon &corners, const int *zoomLevel)
    : PadRectItem(record, zoomLevel), m_outline(corners), m_bounds(corners.boundingRect())
{ }

void PadRectAngleItem::drawShape(QPainter *painter) const
{
    painter->drawPolygon(m_outline, Qt::OddEvenFill);
}

PadRectItemHole::PadRectItemHole(const PadRecord &record, int holeSize, const int *zoomLevel)
    : TextPadItem(record, zoomLevel), m_holeSize(holeSize)
{
    // Inside a constructor this call reaches the base version, so the hole is centred on the
    // record's rectangle. Dividing by 2.0 keeps odd sizes centred: 5 gives 2.5 on each side.
    const QPointF c = boundingRect().center();
    m_holeRect = QRectF(c.x() - holeSize / 2.0, c.y() - holeSize / 2.0, holeSize, holeSize);
}

void PadRectItemHole::drawShape(QPainter *painter) const
{
    painter->drawRect(boundingRect());
    const QBrush brush = painter->brush();
    painter->setBrush(Qt::white);
    drawBoardEllipse(painter, m_holeRect);
    // The brush must go back: paint reads it as the ground of the texts, and would otherwise take
    // the white of the hole.
    painter->setBrush(brush);
}

PadCircleItem::PadCircleItem(const PadRecord &record, const int *zoomLevel) : TextPadItem(record, zoomLevel)
{ }

// Scales the point so that the ellipse becomes a unit circle. On a 20 by 10 pad, a point 5 across
// and 4 down from the centre gives 0.25 + 0.64 and hits; 8 across gives 1.28 and misses. Empty
// pads are turned away first, as they would divide by zero.
bool PadCircleItem::contains(const QPointF &point) const
{
    const QRectF r = boundingRect();
    if (r.width() <= 0 || r.height() <= 0)
        return false;
    const double dx = (point.x() - r.center().x()) / (r.width() / 2);
    const double dy = (point.y() - r.center().y()) / (r.height() / 2);
    return dx * dx + dy * dy <= 1;
}

void PadCircleItem::drawShape(QPainter *painter) const
{
    drawBoardEllipse(painter, boundingRect());
}

PadOvalItem::PadOvalItem(const PadRecord &record, int cornerRadius, int outlineWidth, const int *zoomLevel)
    : TextPadItem(record, zoomLevel), m_cornerRadius(cornerRadius)
{
    const QRectF r = boundingRect();
    const int quarter = std::min(int(r.width()), int(r.height())) / 4;
    // The outline takes at most a quarter of the shorter side: on a 40 by 20 pad, 8 becomes 5. The
    // rectangle is normalized, so the upper limit cannot fall below 0, which clamp requires.
    m_outlineWidth = std::clamp(outlineWidth, 0, quarter);
    const int half = m_outlineWidth / 2;
    // A stroke runs half to each side of its path, so the path is moved inwards. With width 4 on a
    // 40 by 20 pad it is 36 by 16, and the stroke ends at the pad's edge.
    m_innerRect = QRectF(r.left() + half, r.top() + half, r.width() - m_outlineWidth, r.height() - m_outlineWidth);
}

void PadOvalItem::drawShape(QPainter *painter) const
{
    const QColor color = highlighted ? BoardLook::highlight() : fillColorNow();
    painter->save();
    // With an outline only the pen takes the pad's colour, and the inside is filled with the brush
    // already on the painter. Without one the whole shape is filled.
    if (m_outlineWidth > 0) {
        painter->setPen(QPen(QBrush(color), m_outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    } else {
        painter->setBrush(color);
        painter->setPen(highlighted ? thinPen(color) : QPen(color));
    }
    const QRect drawn(int(m_innerRect.x()), int(m_innerRect.y()), int(m_innerRect.width()), int(m_innerRect.height()));
    painter->drawRoundedRect(drawn, m_cornerRadius / 2, m_cornerRadius / 2, Qt::AbsoluteSize);
    painter->restore();
}

// Points 0 and 1 are the centres of the outer round ends and 2 to 5 the band between them; 6 and
// 7, then 8 to 11, do the same for the inner slot.
PadOvalItemAngle::PadOvalItemAngle(
    const PadRecord &record, const QPolygon &corners, const AngledOvalRecord &shape, const int *zoomLevel)
    : TextPadItem(record, zoomLevel)
    , m_bounds(corners.boundingRect())
    , m_corners(corners)
    , m_outerBand({shape.point(2), shape.point(3), shape.point(4), shape.point(5)})
    , m_innerBand({shape.point(8), shape.point(9), shape.point(10), shape.point(11)})
    , m_outerEnds {shape.point(0), shape.point(1)}
    , m_innerEnds {shape.point(6), shape.point(7)}
    , m_outerRadius(shape.padSize())
    , m_innerRadius(shape.innerRadius())
{ }

bool PadOvalItemAngle::contains(const QPointF &point) const
{
    // The polygon has whole-number corners, so the point is rounded first: 10.6 is tested as 11.
    return m_corners.containsPoint(point.toPoint(), Qt::OddEvenFill);
}

void PadOvalItemAngle::drawShape(QPainter *painter) const
{
    const QColor color = highlighted ? BoardLook::highlight() : fillColorNow();
    painter->save();
    painter->setPen(QPen(color));
    painter->setBrush(color);
    painter->drawPolygon(m_outerBand);
    for (const QPoint &end : m_outerEnds)
        painter->drawEllipse(end, m_outerRadius, m_outerRadius);
    // The slot is painted after the outer band because it has to cover it. It keeps the drill
    // colour when the pad is highlighted.
    const QColor drill = BoardLook::color(BoardLook::DrillColor);
    painter->setPen(QPen(drill));
    painter->setBrush(drill);
    painter->drawPolygon(m_innerBand);
    for (const QPoint &end : m_innerEnds)
        painter->drawEllipse(end, m_innerRadius, m_innerRadius);
    painter->restore();
}
