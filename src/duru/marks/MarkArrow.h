#pragma once

#include <QPolygon>

// The outline of an arrow from its tail to its tip: a shaft that widens from 2 pixels at the tail to 2 widths at
// 3.6 widths before the tip, barbs 4 widths wide 4 widths before the tip, and the tip; a kite of four points for a
// slanted arrow shorter than 4 widths. The builders round and truncate as the stored outlines always have, so
// that an outline read from a file is the one painted.
QPolygon arrowOutline(QPoint from, QPoint to, int width);
