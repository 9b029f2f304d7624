/*
 * Tests a mark against the pointer and applies pointer drags to it. hitsBody picks a test by
 * style, while markHandles is the one source of handle positions, which handleAt and
 * handleCursorAt both search. scaleRecord and moveRecord are the changing side: the first rebuilds
 * points from the state at the start of a drag, the second shifts the mark from where it stands
 * now. The two stored corners of a box may lie in any order, so boxOf sorts them before a box is
 * tested, given handles or scaled.
 */
#include "duru/marks/MarkGeometry.h"

#include <cmath>

namespace {

// Half a mark's size, rounded up: the tolerance of its outline.
int halfSize(const DrawRecord &record)
{
    // Size 5 gives 2 + 1 = 3 and size 4 gives 2; size 1 still gives 1, so the thinnest mark keeps
    // a tolerance of one pixel.
    return record.sizeNew / 2 + record.sizeNew % 2;
}

struct Box
{
    int minX, minY, maxX, maxY;
};

Box boxOf(QPoint a, QPoint b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

bool nearLine(QPoint a, QPoint b, QPoint p, int h)
{
    const int x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    // The distance computed below is to the endless line through a and b. This box, widened by h,
    // is what limits a hit to the stretch between the two ends.
    if (p.x() < std::min(x1, x2) - h || p.x() > std::max(x1, x2) + h || p.y() < std::min(y1, y2) - h
        || p.y() > std::max(y1, y2) + h)
        return false;
    const double length = std::sqrt(double((x1 - x2) * (x1 - x2) + (y2 - y1) * (y2 - y1)));
    // The line equation through both ends, evaluated at p; divided by the length it is the
    // distance from p. For (0,0) to (10,0) and p = (4,3), cross is -30 and length 10, so the
    // distance is 3.
    const int cross = (y2 - y1) * p.x() + (x1 - x2) * p.y() + x2 * y1 - x1 * y2;
    // A line of no length is only its point, which the box test above has already matched.
    return length == 0 || std::abs(cross) / length <= h;
}

bool hitsRectangle(const DrawRecord &record, QPoint p)
{
    const Box b = boxOf(record.shapeStartPoint, record.shapeEndPoint);
    // Strict comparisons leave the border out: a filled box from 10 to 50 is hit from 11 to 49.
    if (record.isFill)
        return b.minX < p.x() && p.x() < b.maxX && b.minY < p.y() && p.y() < b.maxY;
    const int h = halfSize(record);
    // The tolerance widens a side across its direction but not past its ends. With h = 2 and a
    // left side at x = 10, x from 8 to 12 hits as long as y stays between minY and maxY.
    const bool nearVertical
        = (std::abs(p.x() - b.minX) <= h || std::abs(p.x() - b.maxX) <= h) && b.minY <= p.y() && p.y() <= b.maxY;
    const bool nearHorizontal
        = (std::abs(p.y() - b.minY) <= h || std::abs(p.y() - b.maxY) <= h) && b.minX <= p.x() && p.x() <= b.maxX;
    return nearVertical || nearHorizontal;
}

bool hitsEllipse(const DrawRecord &record, QPoint p)
{
    const Box b = boxOf(record.shapeStartPoint, record.shapeEndPoint);
    const double rx = (b.maxX - b.minX) * 0.5;
    const double ry = (b.maxY - b.minY) * 0.5;
    const double dx = p.x() - b.minX - rx;
    const double dy = p.y() - b.minY - ry;
    const auto inside = [dx, dy](double a, double b) { return dx * dx / (a * a) + dy * dy / (b * b); };
    if (record.isFill)
        return inside(rx, ry) <= 1;
    // The outline is the band between the ellipse shrunk by h and the one grown by h. With radii
    // 20 and 10, h = 2 and a point 20 to the right of the centre, the inner value is 400/324 and
    // the outer 400/484, so it hits.
    const int h = halfSize(record);
    return inside(rx - h, ry - h) >= 1 && inside(rx + h, ry + h) <= 1;
}

} // namespace

bool hitsBody(const DrawRecord &record, QPoint point)
{
    switch (record.style) {
    case MarkTool::Rectangle:
        return hitsRectangle(record, point);
    case MarkTool::Ellipse:
        return hitsEllipse(record, point);
    case MarkTool::Arrow:
        // Tests the stored outline, not the two end points. scaleRecord and translateDrawRecord
        // leave that polygon as it was and only mark it stale, so a new position counts here once
        // painting has recomputed it.
        return record.arrow.containsPoint(point, Qt::WindingFill);
    case MarkTool::StraightLine:
        return nearLine(record.lineStartPoint, record.lineEndPoint, point, halfSize(record));
    case MarkTool::FreeLine:
        return std::any_of(record.lines2.begin(), record.lines2.end(),
            [&](const QLine &segment) { return nearLine(segment.p1(), segment.p2(), point, halfSize(record)); });
    case MarkTool::Text:
        return record.textRect.contains(point);
    default:
        return false;
    }
}

QList<QPair<int, QPoint>> markHandles(const DrawRecord &record)
{
    switch (record.style) {
    case MarkTool::Rectangle:
    case MarkTool::Ellipse: {
        const Box b = boxOf(record.shapeStartPoint, record.shapeEndPoint);
        // Integer halving rounds down: a side from 10 to 15 has its middle handle at 12.
        const int mx = b.minX + (b.maxX - b.minX) / 2;
        const int my = b.minY + (b.maxY - b.minY) / 2;
        return {{MarkHandle::TopLeft, {b.minX, b.minY}}, {MarkHandle::TopMiddle, {mx, b.minY}},
            {MarkHandle::TopRight, {b.maxX, b.minY}}, {MarkHandle::RightMiddle, {b.maxX, my}},
            {MarkHandle::BottomRight, {b.maxX, b.maxY}}, {MarkHandle::BottomMiddle, {mx, b.maxY}},
            {MarkHandle::BottomLeft, {b.minX, b.maxY}}, {MarkHandle::LeftMiddle, {b.minX, my}}};
    }
    case MarkTool::Arrow:
        return {{MarkHandle::FirstPoint, record.shapeStartPoint}, {MarkHandle::SecondPoint, record.shapeEndPoint}};
    case MarkTool::StraightLine:
        return {{MarkHandle::FirstPoint, record.lineStartPoint}, {MarkHandle::SecondPoint, record.lineEndPoint}};
    default:
        return {};
    }
}

namespace {

bool onHandle(QPoint centre, QPoint point)
{
    // pointInRect excludes the edges, so a square of 8 around centre 20 accepts 17 to 23.
    return pointInRect(point, QRectF(centre.x() - 4, centre.y() - 4, 8, 8));
}

} // namespace

std::optional<int> handleAt(const DrawRecord &record, QPoint point)
{
    // Where the handles of a small box overlap, the first in the list wins, so the order in
    // markHandles decides which one is dragged.
    for (const auto &[handle, centre] : markHandles(record)) {
        if (onHandle(centre, point))
            return handle;
    }
    return std::nullopt;
}

std::optional<Qt::CursorShape> handleCursorAt(const DrawRecord &record, QPoint point)
{
    struct Pair
    {
        int first, second;
        Qt::CursorShape cursor;
    };
    // Opposite handles share a cursor. The rows are tried from the top, so with overlapping
    // handles the earlier pair sets the cursor.
    static const Pair boxPairs[] = {
        {MarkHandle::TopLeft, MarkHandle::BottomRight, Qt::SizeFDiagCursor},
        {MarkHandle::TopMiddle, MarkHandle::BottomMiddle, Qt::SizeVerCursor},
        {MarkHandle::TopRight, MarkHandle::BottomLeft, Qt::SizeBDiagCursor},
        {MarkHandle::RightMiddle, MarkHandle::LeftMiddle, Qt::SizeHorCursor},
    };
    const auto handles = markHandles(record);
    const auto hit = [&](int number) {
        for (const auto &[handle, centre] : handles) {
            if (handle == number && onHandle(centre, point))
                return true;
        }
        return false;
    };
    if (record.style == MarkTool::Arrow || record.style == MarkTool::StraightLine) {
        if (hit(MarkHandle::FirstPoint) || hit(MarkHandle::SecondPoint))
            return Qt::ArrowCursor;
        return std::nullopt;
    }
    for (const Pair &pair : boxPairs) {
        if (hit(pair.first) || hit(pair.second))
            return pair.cursor;
    }
    return std::nullopt;
}

// Works from origin and the whole delta since the drag began, so repeated calls during one drag do
// not add up. For an arrow or a line, a handle other than FirstPoint moves the second end.
void scaleRecord(DrawRecord *record, const DrawRecord &origin, int handle, QPoint delta)
{
    if (record->style == MarkTool::Arrow) {
        if (handle == MarkHandle::FirstPoint)
            record->shapeStartPoint = origin.shapeStartPoint + delta;
        else
            record->shapeEndPoint = origin.shapeEndPoint + delta;
        record->arrowIsValidate = false;
        return;
    }
    if (record->style == MarkTool::StraightLine) {
        if (handle == MarkHandle::FirstPoint)
            record->lineStartPoint = origin.lineStartPoint + delta;
        else
            record->lineEndPoint = origin.lineEndPoint + delta;
        return;
    }
    // The first point is the corner or side that stays; the second follows the handle.
    const Box b = boxOf(origin.shapeStartPoint, origin.shapeEndPoint);
    const int L = b.minX, T = b.minY, R = b.maxX, B = b.maxY, dx = delta.x(), dy = delta.y();
    struct Row
    {
        QPoint fixed, moved;
    };
    // Indexed by handle number, so the rows must keep the order of the MarkHandle enumeration. For
    // a box (10,20) to (50,60), handle 3 and delta (5,9), the fixed point is (10,20) and the moved
    // one (55,60); the side handle ignores dy. Dragging past the fixed side leaves the points
    // unsorted, which boxOf copes with.
    const Row rows[] = {
        {{R, B}, {L + dx, T + dy}}, // top-left
        {{R, B}, {L, T + dy}}, // top-middle
        {{L, B}, {R + dx, T + dy}}, // top-right
        {{L, T}, {R + dx, B}}, // right-middle
        {{L, T}, {R + dx, B + dy}}, // bottom-right
        {{L, T}, {R, B + dy}}, // bottom-middle
        {{R, T}, {L + dx, B + dy}}, // bottom-left
        {{R, T}, {L + dx, B}}, // left-middle
    };
    if (handle < 0 || handle > MarkHandle::LeftMiddle)
        return;
    record->shapeStartPoint = rows[handle].fixed;
    record->shapeEndPoint = rows[handle].moved;
}

void moveRecord(DrawRecord *record, QPoint step)
{
    // translateDrawRecord subtracts its offset, so the step is negated: a step of 3 becomes x -
    // (-3).
    translateDrawRecord(record, -step);
}

DrawRecord mappedRecord(const DrawRecord &record, const QTransform &transform)
{
    if (transform.isIdentity())
        return record;
    // Starts from a full copy, so whatever is not mapped below, such as sizeNew, the eraser
    // segments and the origin fields, keeps its unmapped value.
    DrawRecord mapped = record;
    mapped.shapeStartPoint = transform.map(record.shapeStartPoint);
    mapped.shapeEndPoint = transform.map(record.shapeEndPoint);
    mapped.lineStartPoint = transform.map(record.lineStartPoint);
    mapped.lineEndPoint = transform.map(record.lineEndPoint);
    mapped.arrow = transform.map(record.arrow);
    mapped.lines = transform.map(record.lines);
    for (QLine &segment : mapped.lines2)
        segment = transform.map(segment);
    mapped.textRect = transform.mapRect(record.textRect);
    return mapped;
}
