#pragma once

#include "sample/set/BoardGenerator.h"

#include <QByteArray>

namespace SampleBoard {

// A picture of the board as a camera above it would take it, as JPEG: solder mask over copper and tracks, chips
// with their markings, passives with their metal ends, connectors, shield fences, holes. It covers the bounding
// box of the outlines, where the board view lays a photo over the board.
QByteArray photo(const Board &board, int width);

// The picture of the catalogue's board-number help: a board with the sticker that carries its number, and a
// caption that says where to read it; PNG or JPEG by format ("PNG", "JPG").
QByteArray boardNumberHelp(const QString &number, const QString &caption, const char *format);

} // namespace SampleBoard
