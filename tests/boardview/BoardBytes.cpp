/*
 * Turns plain board data into the bytes of an inflated board file. The builder appends to one
 * growing array and returns itself, so the order of chained calls is the order in the file.
 * writeBoardFile walks the sections in a fixed order and hands them to small helpers that write a
 * count and then the items. Values are not checked on the way, so a test can also write numbers
 * that a reader must refuse.
 */
#include "BoardBytes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

BoardBytes &BoardBytes::i32(qint32 value)
{
    char bytes[4];
    // The byte order is fixed here, so the bytes are the same on any host: 1 becomes 01 00 00 00.
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 4);
    return *this;
}

BoardBytes &BoardBytes::ints(std::initializer_list<qint32> values)
{
    for (const qint32 v : values)
        i32(v);
    return *this;
}

BoardBytes &BoardBytes::polygon(const QPolygon &polygon)
{
    // The count is of points, not bytes; an empty polygon is just four zero bytes.
    i32(qint32(polygon.size()));
    for (const QPoint &p : polygon)
        point(p);
    return *this;
}

BoardBytes &BoardBytes::text(const QByteArray &text)
{
    // The length counts bytes without a terminator, so a name must be in UTF-8 before it is
    // measured.
    i32(qint32(text.size()));
    m_bytes.append(text);
    return *this;
}

BoardBytes &BoardBytes::pad(const PadRecord &p)
{
    return ints({p.x, p.y, p.width, p.height, p.pinIndex, p.partIndex, p.netIndex, p.nameSize, p.valueSize, p.netSize});
}

BoardBytes &BoardBytes::raw(const QByteArray &bytes)
{
    // No length goes in front: a reader has to learn it elsewhere, as the netZK block's comes from
    // the header.
    m_bytes.append(bytes);
    return *this;
}

QByteArray boardHeader(qint32 tracksS, bool tracksS3, qint32 netZk, const QString &methodAB)
{
    QJsonObject header;
    header.insert("tracksS", tracksS);
    // The key's presence is the flag, whatever boolean it holds, hence the value false for a flag
    // that is set.
    if (tracksS3)
        header.insert("tracksS3", false);
    header.insert("netZK", netZk);
    header.insert("methodAB", methodAB);
    return QJsonDocument(header).toJson(QJsonDocument::Compact);
}

namespace {

// An empty list still writes its zero count, which keeps later sections in place. The callback may
// call list again for nested lists.
template<typename T, typename Write> void list(BoardBytes &out, const QList<T> &items, Write write)
{
    out.i32(qint32(items.size()));
    for (const T &item : items)
        write(out, item);
}

void polygons(BoardBytes &out, const QList<QPolygon> &items)
{
    list(out, items, [](BoardBytes &o, const QPolygon &p) { o.polygon(p); });
}

void pads(BoardBytes &out, const QList<PadRecord> &items)
{
    list(out, items, [](BoardBytes &o, const PadRecord &p) { o.pad(p); });
}

void lines(BoardBytes &out, const QList<QLine> &items)
{
    list(out, items, [](BoardBytes &o, const QLine &l) { o.line(l); });
}

void names(BoardBytes &out, const QStringList &items)
{
    list(out, items, [](BoardBytes &o, const QString &n) { o.text(n.toUtf8()); });
}

void ovals(BoardBytes &out, const QList<OvalPad> &items, bool spare)
{
    list(out, items, [spare](BoardBytes &o, const OvalPad &p) {
        o.pad(p.pad).i32(p.a).i32(p.ring);
        if (spare)
            o.i32(0);
    });
}

// With segments the count is of lines at 16 bytes each, otherwise of points at 8 bytes each.
void parts(BoardBytes &out, const QList<BoardPart> &items, bool segments)
{
    list(out, items, [segments](BoardBytes &o, const BoardPart &part) {
        if (segments)
            list(o, part.segments, [](BoardBytes &s, const QLine &l) { s.line(l); });
        else
            o.polygon(part.outline);
        o.i32(part.rotation).i32(part.fontSize).text(part.name.toUtf8());
    });
}

} // namespace

QByteArray writeBoardFile(const BoardFileData &b)
{
    BoardBytes out;
    // Versions count from 1 and the table from 0, so version 3 takes FormatWords[2]; a version
    // outside the table must not be passed.
    out.u32(BoardFormat::FormatWords[b.version - 1]).i32(0).text("board");
    // A given headerText replaces only the text. The sections below still follow the fields of b,
    // so the two have to agree.
    const QByteArray header
        = b.headerText.isEmpty() ? boardHeader(b.tracksS, b.tracksS3, b.netZkLength, b.methodAB) : b.headerText;
    out.text(header);
    out.ints({b.boardRect.x(), b.boardRect.y(), b.boardRect.width(), b.boardRect.height()});
    polygons(out, b.outlines);
    polygons(out, b.holes);
    list(out, b.thresholdsA, [](BoardBytes &o, qint32 v) { o.i32(v); });
    list(out, b.thresholdsB, [](BoardBytes &o, qint32 v) { o.i32(v); });
    parts(out, b.parts[0], true);
    for (int section = 1; section < 6; ++section)
        parts(out, b.parts[section], false);
    names(out, b.netNames);
    polygons(out, b.shields);
    names(out, b.pinNames);
    pads(out, b.rectPads);
    // An older version leaves out the section together with its count; a zero count here would
    // shift all that follows.
    if (b.version >= 2)
        list(out, b.holePads, [](BoardBytes &o, const HolePad &p) { o.pad(p.pad).i32(p.hole); });
    for (const auto *section : {&b.roundPads, &b.gndRectPads, &b.gndRoundPads, &b.ncRectPads, &b.ncRoundPads})
        pads(out, *section);
    ovals(out, b.ovalPads1, false);
    ovals(out, b.ovalPads2, false);
    pads(out, b.ringSlots);
    list(out, b.angledPads, [](BoardBytes &o, const AngledPad &p) {
        for (const QPoint &c : p.corners)
            o.point(c);
        o.ints({p.pinIndex, p.partIndex, p.netIndex, p.nameSize, p.valueSize, p.netSize});
    });
    if (b.version >= 2)
        ovals(out, b.ovalPads3, true);
    if (b.version >= 3) {
        list(out, b.angledOvals, [](BoardBytes &o, const AngledOvalRecord &r) {
            for (const qint32 v : r.values)
                o.i32(v);
        });
    }
    list(out, b.tracks, [](BoardBytes &o, const TrackLayer &t) {
        o.ints({t.layer, t.width, t.value});
        polygons(o, t.polylines);
    });
    for (const auto *copper : {&b.frontCopper, &b.backCopper}) {
        list(out, *copper, [](BoardBytes &o, const CopperAreas &c) {
            o.ints({c.type, c.a, c.b});
            polygons(o, c.polygons);
        });
    }
    list(out, b.vias, [](BoardBytes &o, const ViaGroup &v) {
        o.ints({v.firstLayer, v.secondLayer});
        list(o, v.centres, [](BoardBytes &p, const QPoint &c) { p.point(c); });
    });
    lines(out, b.pinOneMarks);
    if (b.tracksS > 0)
        lines(out, b.singlePinMarks);
    if (b.tracksS3) {
        lines(out, b.singlePinMarks2);
        polygons(out, b.extraTracks);
    }
    // The block must stay directly before the trailer, since it is found by counting back from
    // there.
    out.raw(b.netZkText);
    out.u32(BoardFormat::TrailerWord);
    return out.bytes();
}
