#pragma once

#include <QColor>
#include <QFont>

class QPainter;

// How the board items read the program's colour and font tables. Numbers from a board file
// index these tables; a number outside a table gives its nearest entry (fonts) or black (colours).

// Set while a selection was made with Ctrl or a pin was located from another page: highlights are
// then drawn in colour 86 instead of 3.
extern bool g_padFocus;

namespace BoardLook {

inline constexpr int HighlightColor = 3;
inline constexpr int FocusHighlightColor = 86;
inline constexpr int DrillColor = 11;
inline constexpr int NetNameColor = 81;
inline constexpr int PadNameColor = 82;
inline constexpr int PartFillColor = 88;
inline constexpr int ValueColor = 89;
inline constexpr int FlyLineColor = 97;

QColor color(int index);
// The board frame's fill, the same in every scheme.
QColor boardFrame();
QColor highlight();
// The value font of a value size s: entry (s - 20) / 15 of the large table.
const QFont &valueFont(int size);
// The pad-name and net-name fonts: the entry of the font number in the small table.
const QFont &nameFont(int number);
// "Tahoma" at a point size, for part names and notes; sizes below 1 give 1.
QFont tahoma(int pointSize);

// Texts whose lines would be lower than this on the device are not drawn: they cannot be read there.
inline constexpr double MinTextPixels = 4;
// The line height of one of the board's fonts, which differ in their size alone; measured once per size.
double lineHeight(const QFont &font);
// Whether a text whose line is this high in the painter's item units comes out readable on its device.
bool readable(const QPainter *painter, double lineHeight);

} // namespace BoardLook
