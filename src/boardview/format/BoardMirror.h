#pragma once

#include "boardview/format/BoardFile.h"

#include <QRectF>

// How a board file lays its two sides out, and the mirrored copies of pads for the other side.
// All coordinates are integers; an axis taken from a rectangle's centre is truncated first.

enum class SideLayout { None = 0, AB = 1, UpDown = 2, Open = 3 };

// Where the sides of an "Open" board lie: pads left of the split line mirror about the left axis,
// the others about the right axis.
struct OpenSplit
{
    double splitX = 0;
    double axisLeft = 0;
    double axisRight = 0;
};

namespace CKolFunction {

void flipRectHorizontally(PadRecord &record, const QRectF &about);
void flipRectVertically(PadRecord &record, const QRectF &about);
void flipRectInHalves(PadRecord &record, double splitX, double axisLeft, double axisRight);
// The same for the sixteen points of an angled oval pad's record.
void flipOutlineHorizontally(AngledOvalRecord &record, const QRectF &about);
void flipOutlineVertically(AngledOvalRecord &record, const QRectF &about);
void flipOutlineInHalves(AngledOvalRecord &record, double splitX, double axisLeft, double axisRight);
// rect mirrored left-right about the vertical line x, left not greater than right.
QRectF mirrorRectF(const QRectF &rect, double x);

} // namespace CKolFunction

// The mirror that makes the other side's copy of a pad under one side layout.
class BoardMirror
{
public:
    BoardMirror(SideLayout layout, const QRectF &boardRect, const OpenSplit &split);

    bool active() const { return m_layout != SideLayout::None; }
    void apply(PadRecord &record) const;
    void apply(AngledOvalRecord &record) const;

private:
    SideLayout m_layout;
    QRectF m_boardRect;
    OpenSplit m_split;
};
