#pragma once

#include <QLine>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

// The tool of a surface and the style of a mark share one numbering.
namespace MarkTool {
enum : int { Rectangle = 0, Ellipse = 1, Arrow = 2, StraightLine = 3, FreeLine = 4, Eraser = 5, Text = 6, NoTool = 7 };
inline constexpr int Count = 7; // tools with settings of their own: 0 to 6
} // namespace MarkTool

// What an undo or redo entry does to its mark.
namespace OperateType {
enum : int {
    Add = 0,
    Move = 1,
    Remove = 2,
    Scale = 3,
    Fill = 4,
    Color = 5,
    Size = 6,
    Bold = 7,
    Italic = 8,
    PenStyle = 9
};
} // namespace OperateType

// One mark. Its points are surface positions: board positions on the capture board, image positions at 100 % on
// a pinned image. A mark uses only the fields of its style; the others keep their initial values. The two points
// of a box stay as drawn, not normalised.
struct DrawRecord
{
    bool isFill = false;
    QString colorNew; // #aarrggbb
    int sizeNew = 0; // pen width, arrow width or font point size
    int style = 0; // MarkTool code 0 to 6
    QPoint lineStartPoint;
    QPoint lineEndPoint;
    int lineType = 0; // pen style: 1 solid, 2 dashed, 3 dotted
    QPolygon arrow; // the outline last computed
    bool arrowIsValidate = false; // false: the outline is recomputed at every paint
    QPolygon lines; // free-hand polyline: the first segment's start, then every segment's end
    QList<QLine> lines2; // free-hand segments in drawing order
    QList<QLine> erases; // eraser segments
    QPoint shapeStartPoint; // arrow: the tail
    QPoint shapeEndPoint; // arrow: the tip
    QString textText; // as the editor held it, placeholder included
    QRect textRect;
    bool textBold = false;
    bool textItalic = false;
    int fontFamilyNew = 0; // index into the style panel's font-family box
    int originX = 0; // position at the end of the last creation, move or scaling
    int originY = 0;
    QPoint originRectStartPoint; // the two points at that moment
    QPoint originRectEndPoint;

    bool operator==(const DrawRecord &) const = default;
};

// One undo or redo entry; it concerns the mark at targetIdx of its surface's list. An entry of type Remove owns the
// mark it holds while that mark is out of the list.
struct OperateRecord
{
    OperateRecord() = default;
    OperateRecord(const OperateRecord &) = delete;
    OperateRecord &operator=(const OperateRecord &) = delete;
    ~OperateRecord();

    int operateTyep = OperateType::Add;
    int targetIdx = 0;
    DrawRecord *drawRecord = nullptr;
    QList<QPoint> moveStack; // offsets: new position minus old
    QList<QRect> scaleStack; // the two points before a scaling, as (x1, y1) and (x2, y2) of the rectangle
    QList<bool> fillStack; // flags set
    QList<QString> colorStack; // colour names replaced
    int originSize = 0;
    int newSize = 0;
    QList<bool> boldStack;
    QList<bool> italicStack;
    QList<QPair<int, int>> lineStyleStack; // (origin pen style, new pen style)
};

// Moves a mark by minus offset; an eraser stroke stays where it is.
void translateDrawRecord(DrawRecord *record, QPoint offset);
void translateSegments(QList<QLine> *segments, int dx, int dy);
// Strictly inside on all four sides.
bool pointInRect(QPoint point, const QRectF &rect);
// Empty, or only white space after an optional U+0000 placeholder.
bool isTextBlank(const QString &text);

// The polyline through a stroke's segments: the first start point, then every end point.
QPolygon strokePolyline(const QList<QLine> &segments);
// Where a mark stands, as its origin records it; (0, 0) for an eraser stroke.
QPoint markPosition(const DrawRecord &record);
// Records the mark's current place as its origin.
void refreshOrigin(DrawRecord *record);
