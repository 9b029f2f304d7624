#pragma once

#include "duru/marks/MarkRecords.h"

#include <QTransform>

#include <optional>

// How a selected mark answers the pointer: its body, its handles and the scaling by a handle. Every test takes
// surface positions; a zoomed surface hands in the mark mapped to the window (mappedRecord), so that the
// tolerances stay in window pixels.

// The handle numbers: 0 to 7 around the box of a rectangle or ellipse, clockwise from the top left; 8 and 9 the
// two points of an arrow or a line.
namespace MarkHandle {
enum : int { TopLeft = 0, TopMiddle, TopRight, RightMiddle, BottomRight, BottomMiddle, BottomLeft, LeftMiddle };
inline constexpr int FirstPoint = 8;
inline constexpr int SecondPoint = 9;
} // namespace MarkHandle

// How a handle drag changes its mark: 0 the box, 1 an arrow's ends, 2 a line's ends.
namespace ScaleKind {
enum : int { Box = 0, ArrowEnds = 1, LineEnds = 2 };
}

bool hitsBody(const DrawRecord &record, QPoint point);

// The handles of a mark as (handle number, centre), in handle order; empty for marks without handles.
QList<QPair<int, QPoint>> markHandles(const DrawRecord &record);

// The handle under the point, in handle order, within 3 pixels of its centre.
std::optional<int> handleAt(const DrawRecord &record, QPoint point);

// The resize cursor of the handle under the point, tested in the order of the cursors' kinds.
std::optional<Qt::CursorShape> handleCursorAt(const DrawRecord &record, QPoint point);

// Gives the mark its points for a handle drag by delta from the points it had when the drag began.
void scaleRecord(DrawRecord *record, const DrawRecord &origin, int handle, QPoint delta);

// Moves a mark by a step; an eraser stroke stays.
void moveRecord(DrawRecord *record, QPoint step);

// The mark with every stored point mapped by the transform, for tests against window positions.
DrawRecord mappedRecord(const DrawRecord &record, const QTransform &transform);
