#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>

// The board file as plain data: what the inflated bytes say, checked against their own counts,
// before anything is built from it. All numbers are the file's little-endian int32 values in
// board units; y grows downwards as in the scene.

// Net indexes below zero are not positions in the net-name list.
enum : qint32 { GroundNet = -1, UnconnectedNet = -2 };

// The 40-byte pad record. The three sizes are ranked into label levels by the labelling: the
// pad-name and value sizes against the first threshold list, the net-name size against the second.
struct PadRecord
{
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 pinIndex = 0;
    qint32 partIndex = 0;
    qint32 netIndex = 0;
    qint32 nameSize = 0; // pad-name font number
    qint32 valueSize = 0; // value font size
    qint32 netSize = 0; // net-name font number

    // A damaged record's far edge may lie past the range of int; it stops at the end of the range.
    QRect rect() const { return {QPoint(x, y), QPoint(farEdge(x, width), farEdge(y, height))}; }
    static qint32 farEdge(qint32 from, qint32 length)
    {
        return qint32(std::clamp<qint64>(
            qint64(from) + length - 1, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    }
};

// The 160-byte record of an oval pad at an angle: forty int32 values.
struct AngledOvalRecord
{
    std::array<qint32, 40> values {};

    qint32 pinIndex() const { return values[0]; }
    qint32 partIndex() const { return values[1]; }
    qint32 netIndex() const { return values[2]; }
    // Width and height of the pad's rectangle; also the radius of the outer ends.
    qint32 padSize() const { return values[6]; }
    qint32 innerRadius() const { return values[7]; }
    // Sixteen points from value 8 on: fourteen of the outline, then the two label positions.
    static constexpr int PointCount = 16;
    QPoint point(int i) const { return {values[8 + 2 * i], values[9 + 2 * i]}; }
    // The last four points are the corners of the pad.
    QPolygon corners() const;
    PadRecord padRecord() const;
};

// A part of sections 5 to 10. Parts drawn as line segments carry their segments as well; the
// outline then holds both ends of every segment.
struct BoardPart
{
    QPolygon outline;
    QList<QLine> segments;
    qint32 rotation = 0;
    qint32 fontSize = 0;
    QString name;
};

struct HolePad
{
    PadRecord pad;
    qint32 hole = 0;
};

struct OvalPad
{
    PadRecord pad;
    qint32 a = 0;
    qint32 ring = 0; // width of the pad's ring
};

// A rectangular pad at an angle: its four corners and the rest of a pad record.
struct AngledPad
{
    QPolygon corners;
    qint32 pinIndex = 0;
    qint32 partIndex = 0;
    qint32 netIndex = 0;
    qint32 nameSize = 0;
    qint32 valueSize = 0;
    qint32 netSize = 0;

    PadRecord padRecord() const;
};

struct TrackLayer
{
    qint32 layer = 0;
    qint32 width = 0;
    qint32 value = 0;
    QList<QPolygon> polylines;
};

struct CopperAreas
{
    qint32 type = 0;
    qint32 a = 0;
    qint32 b = 0;
    QList<QPolygon> polygons;
};

struct ViaGroup
{
    qint32 firstLayer = 0;
    qint32 secondLayer = 0;
    QList<QPoint> centres;
};

// The sections in file order. Lists keep polygons without points where the position of a polygon
// in its section matters (outlines); part records without points are left out.
struct BoardFileData
{
    int version = 0; // 1, 2 or 3

    QByteArray headerText; // the JSON header as stored
    qint32 tracksS = 0;
    bool tracksS3 = false; // "tracksS3" is present as a boolean
    qint32 netZkLength = 0;
    QString methodAB;
    QByteArray netZkText; // the netZK block; empty unless "netZK" is above 0

    QRect boardRect; // x, y, width and height as stored (width and height may be negative)

    QList<QPolygon> outlines; // section 1
    QList<QPolygon> holes; // section 2
    QList<qint32> thresholdsA; // section 3
    QList<qint32> thresholdsB; // section 4
    std::array<QList<BoardPart>, 6> parts; // sections 5 to 10
    QStringList netNames; // section 11
    QList<QPolygon> shields; // section 12
    QStringList pinNames; // section 13
    QList<PadRecord> rectPads; // section 14
    QList<HolePad> holePads; // section 15
    QList<PadRecord> roundPads; // section 16
    QList<PadRecord> gndRectPads; // section 17
    QList<PadRecord> gndRoundPads; // section 18
    QList<PadRecord> ncRectPads; // section 19
    QList<PadRecord> ncRoundPads; // section 20
    QList<OvalPad> ovalPads1; // section 21
    QList<OvalPad> ovalPads2; // section 22
    QList<PadRecord> ringSlots; // section 23
    QList<AngledPad> angledPads; // section 24
    QList<OvalPad> ovalPads3; // section 25
    QList<AngledOvalRecord> angledOvals; // section 26
    QList<TrackLayer> tracks; // section 27
    QList<CopperAreas> frontCopper; // section 28
    QList<CopperAreas> backCopper; // section 29
    QList<ViaGroup> vias; // section 30
    QList<QLine> pinOneMarks; // section 31
    QList<QLine> singlePinMarks; // section 32
    QList<QLine> singlePinMarks2; // section 33
    QList<QPolygon> extraTracks; // section 34
};

enum class BoardFileError {
    None,
    Empty,
    Trailer, // the last four bytes are not the trailer word
    FormatWord, // not one of the three versions
    Malformed, // a count, length or name that the bytes cannot hold
    TooLarge, // a file larger than any board's
};

namespace BoardFormat {

inline constexpr quint32 TrailerWord = 0x0A402C94;
inline constexpr quint32 FormatWords[] = {0x0C6445AF, 0x0C646AC0, 0x0C646AC6};
inline constexpr qsizetype NameLimit = 64; // part, net and pin names are shorter
inline constexpr qsizetype HeaderLimit = 256; // board name and JSON header are shorter
inline constexpr qsizetype NetZkLimit = 2048;

// Reads the inflated bytes of a board file into out, which starts afresh; on failure it holds what
// was read before the fault.
BoardFileError parse(QByteArrayView bytes, BoardFileData &out);

// Reads a board file from disk (open for reading; name is the log's): a file larger than the most that a board
// inflates to is no board and is not read; otherwise the file is inflated as it is read, no further than its
// compressed stream goes, and parsed. Empty when it does not inflate.
BoardFileError readFile(QFileDevice &file, const QString &name, BoardFileData &out);

} // namespace BoardFormat
