/*
 * Reflects pad records across the board so that one side's pads can be placed on the other.
 * BoardMirror holds a side layout, the board rectangle and the split of an "Open" board, and each
 * apply passes them to applyLayout, which picks one flip for the layout and changes the record in
 * place. The flips work on whole numbers: the axis is truncated first and results are held within
 * the qint32 range.
 */
#include "boardview/format/BoardMirror.h"

#include <algorithm>
#include <limits>

namespace {

// Coordinates of a damaged file may lie anywhere in their range; what would leave it stops at its end.
qint32 saturated(double value)
{
    constexpr double Lowest = std::numeric_limits<qint32>::min();
    constexpr double Highest = std::numeric_limits<qint32>::max();
    // The self-comparison is true only for NaN, which clamp would let through and which has no
    // defined conversion to an integer. The cast drops the fraction towards zero: 10.7 gives 10
    // and -10.7 gives -10.
    return value != value ? 0 : qint32(std::clamp(value, Lowest, Highest));
}

// The one mirror: a coordinate about an axis, or a span [value, value + length] about it.
qint32 mirrored(qint32 value, int axis, qint32 length = 0)
{
    // Worked out in double, so doubling the axis cannot overflow. Span 30 to 50 (value 30, length
    // 20) about axis 100 gives 150, the new low edge of 150 to 170.
    return saturated(2 * double(axis) - value - length);
}

int centreX(const QRectF &r)
{
    return saturated(r.center().x());
}

int centreY(const QRectF &r)
{
    return saturated(r.center().y());
}

int halfAxis(qint32 value, double splitX, double axisLeft, double axisRight)
{
    // The split is truncated before the comparison: with a split of 100.9, value 100 is not below
    // 100 and takes the right axis.
    return saturated(value < saturated(splitX) ? axisLeft : axisRight);
}

template<typename Change> void eachPoint(AngledOvalRecord &record, Change change)
{
    for (int i = 0; i < AngledOvalRecord::PointCount; ++i)
        change(record.values[8 + 2 * i], record.values[9 + 2 * i]);
}

} // namespace

namespace CKolFunction {

void flipRectHorizontally(PadRecord &record, const QRectF &about)
{
    record.x = mirrored(record.x, centreX(about), record.width);
}

void flipRectVertically(PadRecord &record, const QRectF &about)
{
    record.y = mirrored(record.y, centreY(about), record.height);
}

void flipRectInHalves(PadRecord &record, double splitX, double axisLeft, double axisRight)
{
    // The right edge decides the half, so a pad across the split counts as right: x 90, width 20
    // and split 100 give 110, and about a right axis of 150 the new x is 190.
    const qint32 right = saturated(double(record.x) + record.width);
    record.x = mirrored(right, halfAxis(right, splitX, axisLeft, axisRight));
}

void flipOutlineHorizontally(AngledOvalRecord &record, const QRectF &about)
{
    const int axis = centreX(about);
    eachPoint(record, [axis](qint32 &x, qint32 &) { x = mirrored(x, axis); });
}

void flipOutlineVertically(AngledOvalRecord &record, const QRectF &about)
{
    const int axis = centreY(about);
    eachPoint(record, [axis](qint32 &, qint32 &y) { y = mirrored(y, axis); });
}

void flipOutlineInHalves(AngledOvalRecord &record, double splitX, double axisLeft, double axisRight)
{
    // Chosen once from the first point, before any point moves, so that the whole outline goes
    // about one axis and keeps its shape.
    const int axis = halfAxis(record.point(0).x(), splitX, axisLeft, axisRight);
    eachPoint(record, [axis](qint32 &x, qint32 &) { x = mirrored(x, axis); });
}

QRectF mirrorRectF(const QRectF &rect, double x)
{
    const double left = 2 * x - rect.right();
    const double right = 2 * x - rect.left();
    return QRectF(QPointF(std::min(left, right), rect.top()), QPointF(std::max(left, right), rect.bottom()));
}

} // namespace CKolFunction

BoardMirror::BoardMirror(SideLayout layout, const QRectF &boardRect, const OpenSplit &split)
    : m_layout(layout), m_boardRect(boardRect), m_split(split)
{ }

namespace {

template<typename Record>
void applyLayout(SideLayout layout, Record &record, const QRectF &board, const OpenSplit &split,
    void (*horizontally)(Record &, const QRectF &), void (*vertically)(Record &, const QRectF &),
    void (*inHalves)(Record &, double, double, double))
{
    switch (layout) {
    case SideLayout::AB:
        horizontally(record, board);
        break;
    case SideLayout::UpDown:
        vertically(record, board);
        break;
    case SideLayout::Open:
        inHalves(record, split.splitX, split.axisLeft, split.axisRight);
        break;
    case SideLayout::None:
        break;
    }
}

} // namespace

void BoardMirror::apply(PadRecord &record) const
{
    applyLayout(m_layout, record, m_boardRect, m_split, CKolFunction::flipRectHorizontally,
        CKolFunction::flipRectVertically, CKolFunction::flipRectInHalves);
}

void BoardMirror::apply(AngledOvalRecord &record) const
{
    applyLayout(m_layout, record, m_boardRect, m_split, CKolFunction::flipOutlineHorizontally,
        CKolFunction::flipOutlineVertically, CKolFunction::flipOutlineInHalves);
}
