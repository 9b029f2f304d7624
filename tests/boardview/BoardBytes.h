#pragma once

#include "boardview/format/BoardFile.h"

#include <QByteArray>

// Writes board-file bytes for the tests: the raw pieces, and a whole file from plain data.
class BoardBytes
{
public:
    BoardBytes &i32(qint32 value);
    BoardBytes &u32(quint32 value) { return i32(qint32(value)); }
    BoardBytes &ints(std::initializer_list<qint32> values);
    BoardBytes &point(QPoint p) { return i32(p.x()).i32(p.y()); }
    BoardBytes &polygon(const QPolygon &polygon);
    BoardBytes &line(const QLine &line) { return point(line.p1()).point(line.p2()); }
    BoardBytes &text(const QByteArray &text);
    BoardBytes &pad(const PadRecord &pad);
    BoardBytes &raw(const QByteArray &bytes);

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The JSON header text for the given flags; "tracksS3" is written only when present.
QByteArray boardHeader(qint32 tracksS, bool tracksS3, qint32 netZk, const QString &methodAB);

// A whole inflated board file: the format word of board.version, the header, board.headerText (or
// one made from the flags), the sections that the version and flags call for, the netZK block and
// the trailer.
QByteArray writeBoardFile(const BoardFileData &board);
