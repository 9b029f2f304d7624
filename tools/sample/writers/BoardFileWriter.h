#pragma once

#include "sample/writers/PackageWriter.h"

#include <QLine>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

// The board file, section by section. Net indexes -1 and -2 are ground and not connected.
namespace BoardFile {

constexpr quint32 Version1 = 0x0C6445AF;
constexpr quint32 Version2 = 0x0C646AC0;
constexpr quint32 Version3 = 0x0C646AC6;
constexpr quint32 Trailer = 0x0A402C94;
enum : qint32 { GroundNet = -1, UnconnectedNet = -2 };
// Layer numbers of the track, copper and via sections: 12 and 13 the outer copper, 40 to 55 the middle layers.
enum : qint32 { SideALayer = 12, SideBLayer = 13, FirstMiddleLayer = 40, LastMiddleLayer = 55 };

// The 40-byte pad record.
struct Pad
{
    QRect rect;
    qint32 pin = 0;
    qint32 part = 0;
    qint32 net = 0;
    qint32 value1 = 0;
    qint32 value2 = 0;
    qint32 value3 = 0;
};

struct SegmentPart
{
    QList<QLine> segments;
    qint32 rotation = 0;
    qint32 fontSize = 0;
    QString name;
};

struct OutlinePart
{
    QPolygon outline; // empty: a record of its count alone, adding no part
    qint32 rotation = 0;
    qint32 fontSize = 0;
    QString name;
};

struct HolePad
{
    Pad pad;
    qint32 hole = 0;
};

struct OvalPad
{
    Pad pad;
    qint32 a = 0;
    qint32 ringWidth = 0;
};

struct AnglePad
{
    std::array<QPoint, 4> corners;
    qint32 pin = 0, part = 0, net = 0;
    qint32 value1 = 0, value2 = 0, value3 = 0;
};

// The 160-byte record of an oval pad at an angle: the last four points are its corners, the last two of them
// also the label positions.
struct AngleOvalPad
{
    qint32 pin = 0, part = 0, net = 0;
    qint32 value1 = 0, value2 = 0, value3 = 0;
    qint32 size = 0;
    qint32 kept = 0;
    std::array<QPoint, 16> points;
};

struct TrackLayer
{
    qint32 layer = SideALayer;
    qint32 width = 0;
    qint32 value = 0;
    QList<QPolygon> polylines;
};

struct CopperArea
{
    qint32 layerType = SideALayer;
    qint32 valueA = 0;
    qint32 valueB = 0;
    QList<QPolygon> polygons;
};

struct Vias
{
    qint32 firstLayer = SideALayer;
    qint32 secondLayer = SideBLayer;
    QList<QPoint> centres;
};

struct Data
{
    int version = 3;
    QString name;
    QString methodAB; // "updown", "AB", "Open" or empty
    QRect rect;
    QList<QPolygon> outlines; // first half side A, the rest side B
    QList<QPolygon> holes;
    QList<qint32> thresholdsA;
    QList<qint32> thresholdsB;
    QList<SegmentPart> segmentParts;
    std::array<QList<OutlinePart>, 5> outlineParts; // sections 6 to 10
    QStringList netNames;
    QList<QPolygon> shields;
    QStringList pinNames;
    QList<Pad> rectPads;
    QList<HolePad> holePads; // versions 2 and 3
    QList<Pad> roundPads;
    QList<Pad> groundRectPads;
    QList<Pad> groundRoundPads;
    QList<Pad> unconnectedRectPads;
    QList<Pad> unconnectedRoundPads;
    QList<OvalPad> ovalPads1;
    QList<OvalPad> ovalPads2;
    QList<Pad> ringSlots;
    QList<AnglePad> anglePads;
    QList<OvalPad> ovalPads3; // versions 2 and 3
    QList<AngleOvalPad> angleOvalPads; // version 3
    QList<TrackLayer> tracks;
    QList<CopperArea> copperFront;
    QList<CopperArea> copperBack;
    QList<Vias> vias;
    QList<QLine> pin1Marks;
    bool withSinglePinMarks = false; // "tracksS"
    QList<QLine> singlePinMarks;
    bool withExtraTracks = false; // "tracksS3"
    bool extraTracksFlag = true; // its value, which does not matter
    QList<QLine> singlePinMarks3;
    QList<QPolygon> extraTracks;
    QList<QPair<QString, QString>> netPairs; // the netZK block
};

// The inflated bytes of the board file.
QByteArray bytes(const Data &data);
bool write(const QString &path, const Data &data, Compression compression = Compression::Qt);

} // namespace BoardFile
