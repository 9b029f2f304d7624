/*
 * Turns a Data value into the board file's bytes and writes them out, compressed but not
 * scrambled. bytes() drives the work: one Out collects the stream while writeParts, writePads and
 * writeCopper add their sections in turn, and finish() closes it with the trailer. A section is a
 * record count followed by its records, with no tag to name it, so the order of the calls is the
 * file format. The version and two flags decide which optional sections are written, and the flags
 * also show as keys in the JSON header.
 */
#include "sample/writers/BoardFileWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace BoardFile {

namespace {

// The board file shares the package writer's little-endian integers; it has no package frame of its own.
class Out
{
public:
    // The format number takes the place of the package magic and so becomes the first four bytes.
    explicit Out(quint32 format) : m_writer(format) { }

    Out &i32(qint32 v)
    {
        m_writer.i32(v);
        return *this;
    }
    Out &point(const QPoint &p) { return i32(p.x()).i32(p.y()); }
    Out &line(const QLine &l) { return point(l.p1()).point(l.p2()); }
    Out &rect(const QRect &r) { return i32(r.x()).i32(r.y()).i32(r.width()).i32(r.height()); }
    // The count is in bytes, not characters: the QString overload converts to UTF-8 first, so "é"
    // is written with a count of 2.
    Out &text(const QByteArray &bytes)
    {
        i32(qint32(bytes.size()));
        m_writer.raw(bytes);
        return *this;
    }
    Out &text(const QString &s) { return text(s.toUtf8()); }
    Out &polygon(const QPolygon &polygon)
    {
        i32(qint32(polygon.size()));
        for (const QPoint &p : polygon)
            point(p);
        return *this;
    }
    // Four integers of the rectangle and six more make 10 x 4 = 40 bytes. Hole and oval pads put
    // their extra integers after these.
    Out &pad(const Pad &p)
    {
        return rect(p.rect).i32(p.pin).i32(p.part).i32(p.net).i32(p.value1).i32(p.value2).i32(p.value3);
    }
    Out &raw(const QByteArray &bytes)
    {
        m_writer.raw(bytes);
        return *this;
    }
    // An empty list still writes its count of 0; without it, the next section's count would stand
    // in its place.
    template<typename T, typename F> Out &section(const QList<T> &records, F write)
    {
        i32(qint32(records.size()));
        for (const T &record : records)
            write(*this, record);
        return *this;
    }
    QByteArray finish() { return m_writer.finish(Trailer); }

private:
    PackageWriter m_writer;
};

constexpr quint32 Formats[] = {Version1, Version2, Version3};

// Gives the pairs as compact JSON in list order, duplicates included. One pair A, B becomes
// {"netZK":[["A","B"]]}, 21 bytes. Without pairs the result is empty, not an empty JSON object,
// and bytes() then leaves out the header key too.
QByteArray netPairsBlock(const Data &data)
{
    if (data.netPairs.isEmpty())
        return {};
    QJsonArray pairs;
    for (const auto &pair : data.netPairs)
        pairs.append(QJsonArray {pair.first, pair.second});
    return QJsonDocument(QJsonObject {{QStringLiteral("netZK"), pairs}}).toJson(QJsonDocument::Compact);
}

void writeParts(Out &out, const Data &data)
{
    out.section(data.segmentParts, [](Out &o, const SegmentPart &part) {
        o.i32(qint32(part.segments.size()));
        for (const QLine &segment : part.segments)
            o.line(segment);
        o.i32(part.rotation).i32(part.fontSize).text(part.name);
    });
    // Each group is a section with its own count, so five counts are written even when all the
    // groups are empty.
    for (const QList<OutlinePart> &group : data.outlineParts) {
        out.section(group, [](Out &o, const OutlinePart &part) {
            o.polygon(part.outline);
            if (!part.outline.isEmpty())
                o.i32(part.rotation).i32(part.fontSize).text(part.name);
        });
    }
}

void writePads(Out &out, const Data &data)
{
    const auto pad = [](Out &o, const Pad &p) { o.pad(p); };
    const auto oval = [](Out &o, const OvalPad &p) { o.pad(p.pad).i32(p.a).i32(p.ringWidth); };
    out.section(data.rectPads, pad);
    // Versions 2 and 3 have this section between the rectangular and the round pads. Version 1
    // leaves it out entirely, without a zero count.
    if (data.version >= 2)
        out.section(data.holePads, [](Out &o, const HolePad &p) { o.pad(p.pad).i32(p.hole); });
    for (const QList<Pad> *list : {&data.roundPads, &data.groundRectPads, &data.groundRoundPads,
             &data.unconnectedRectPads, &data.unconnectedRoundPads})
        out.section(*list, pad);
    out.section(data.ovalPads1, oval);
    out.section(data.ovalPads2, oval);
    out.section(data.ringSlots, pad);
    // This record has no rectangle: four corners of 8 bytes come first, then the six integers, 56
    // bytes in all.
    out.section(data.anglePads, [](Out &o, const AnglePad &p) {
        for (const QPoint &corner : p.corners)
            o.point(corner);
        o.i32(p.pin).i32(p.part).i32(p.net).i32(p.value1).i32(p.value2).i32(p.value3);
    });
    // These records end in an extra zero integer, which makes them 52 bytes long against 48 in the
    // two earlier oval sections, so the oval lambda can't be shared.
    if (data.version >= 2)
        out.section(data.ovalPads3, [](Out &o, const OvalPad &p) { o.pad(p.pad).i32(p.a).i32(p.ringWidth).i32(0); });
    if (data.version >= 3) {
        out.section(data.angleOvalPads, [](Out &o, const AngleOvalPad &p) {
            o.i32(p.pin).i32(p.part).i32(p.net).i32(p.value1).i32(p.value2).i32(p.value3).i32(p.size).i32(p.kept);
            for (const QPoint &point : p.points)
                o.point(point);
        });
    }
}

void writeCopper(Out &out, const Data &data)
{
    out.section(data.tracks, [](Out &o, const TrackLayer &t) {
        o.i32(t.layer).i32(t.width).i32(t.value).i32(qint32(t.polylines.size()));
        for (const QPolygon &polyline : t.polylines)
            o.polygon(polyline);
    });
    const auto area = [](Out &o, const CopperArea &a) {
        o.i32(a.layerType).i32(a.valueA).i32(a.valueB).i32(qint32(a.polygons.size()));
        for (const QPolygon &polygon : a.polygons)
            o.polygon(polygon);
    };
    out.section(data.copperFront, area);
    out.section(data.copperBack, area);
    out.section(data.vias, [](Out &o, const Vias &v) {
        o.i32(v.firstLayer).i32(v.secondLayer).i32(qint32(v.centres.size()));
        for (const QPoint &centre : v.centres)
            o.point(centre);
    });
    const auto line = [](Out &o, const QLine &l) { o.line(l); };
    out.section(data.pin1Marks, line);
    // The flag decides, not the list: with the flag set and no marks, a count of 0 is written.
    // bytes() tests the same flags for the header keys, so header and sections agree.
    if (data.withSinglePinMarks)
        out.section(data.singlePinMarks, line);
    if (data.withExtraTracks) {
        out.section(data.singlePinMarks3, line);
        out.section(data.extraTracks, [](Out &o, const QPolygon &p) { o.polygon(p); });
    }
}

} // namespace

QByteArray bytes(const Data &data)
{
    // Built before the header because the header states its size in bytes; the block itself goes
    // in last, just before the trailer.
    const QByteArray pairs = netPairsBlock(data);
    QJsonObject header;
    if (data.withSinglePinMarks)
        header.insert(QStringLiteral("tracksS"), 1);
    if (data.withExtraTracks)
        header.insert(QStringLiteral("tracksS3"), data.extraTracksFlag);
    if (!pairs.isEmpty())
        header.insert(QStringLiteral("netZK"), qint32(pairs.size()));
    if (!data.methodAB.isEmpty())
        header.insert(QStringLiteral("methodAB"), data.methodAB);
    // A version out of range takes the nearest format, 0 the first and 7 the third. The section
    // tests use the unclamped number but come to the same choice, as they only ask for at least 2
    // or at least 3.
    Out out(Formats[qBound(1, data.version, 3) - 1]);
    out.i32(0).text(data.name).text(QJsonDocument(header).toJson(QJsonDocument::Compact)).rect(data.rect);
    out.section(data.outlines, [](Out &o, const QPolygon &p) { o.polygon(p); });
    out.section(data.holes, [](Out &o, const QPolygon &p) { o.polygon(p); });
    out.section(data.thresholdsA, [](Out &o, qint32 v) { o.i32(v); });
    out.section(data.thresholdsB, [](Out &o, qint32 v) { o.i32(v); });
    writeParts(out, data);
    out.section(data.netNames, [](Out &o, const QString &name) { o.text(name); });
    out.section(data.shields, [](Out &o, const QPolygon &p) { o.polygon(p); });
    out.section(data.pinNames, [](Out &o, const QString &name) { o.text(name); });
    writePads(out, data);
    writeCopper(out, data);
    out.raw(pairs);
    return out.finish();
}

bool write(const QString &path, const Data &data, Compression compression)
{
    return writeFile(path, compress(bytes(data), compression));
}

} // namespace BoardFile
