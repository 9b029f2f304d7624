/*
 * Turns the bytes of a board file into a BoardFileData. The parser checks the trailer and the
 * format word, takes the version from that word, reads the JSON header, and then the sections one
 * after another, some of them only for certain versions or header values. Sections carry no
 * offsets, so each reader must consume exactly its own bytes or all later ones shift. Damage is
 * recorded in the shared ByteReader, which stops the list loops and is asked for its state at the
 * end; counts and rectangles are checked before they are used.
 */
#include "boardview/format/BoardFile.h"

#include "core/base/ByteReader.h"
#include "datafiles/Inflation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QtEndian>

#include <algorithm>
#include <limits>

QPolygon AngledOvalRecord::corners() const
{
    return QPolygon({point(12), point(13), point(14), point(15)});
}

// Describes the record as a square around the centre of its corners: size 10 around (100, 50)
// gives x 95, y 45, 10 by 10. The arithmetic is 32-bit and relies on readAngledOvals having
// refused records whose square does not fit.
PadRecord AngledOvalRecord::padRecord() const
{
    const qint32 size = padSize();
    const QPoint centre = corners().boundingRect().center();
    return {centre.x() - size / 2, centre.y() - size / 2, size, size, pinIndex(), partIndex(), netIndex(), values[3],
        values[4], values[5]};
}

// The upright rectangle around the corners; the angle itself is not kept. Both edges count, so
// corners at x 10 and 20 give a width of 11.
PadRecord AngledPad::padRecord() const
{
    const QRect r = corners.boundingRect();
    return {r.x(), r.y(), r.width(), r.height(), pinIndex, partIndex, netIndex, nameSize, valueSize, netSize};
}

namespace {

constexpr qsizetype IntSize = 4;
constexpr qsizetype PointSize = 8;
// Ten integers of four bytes, matching the fields readPad fills.
constexpr qsizetype PadSize = 40;

// A section or list count: zero or less is an empty section; more than the bytes left can hold
// records of minSize fails the reader.
qint32 sectionCount(ByteReader &in, qsizetype minSize)
{
    const qint32 n = in.i32le();
    if (n <= 0)
        return 0;
    // Checked before callers reserve memory: a count of 1000 pads needs 40000 bytes to be left, so
    // a damaged count cannot cause a huge allocation. The 0 returned on failure looks like an
    // empty section; only the reader's state tells them apart.
    if (!in.fits(n, minSize)) {
        in.fail();
        return 0;
    }
    return n;
}

bool fits(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

// Whether a rectangle's far edges can be held at all: a QRect keeps x + width - 1 and y + height - 1. A record
// whose rectangle cannot be held is as damaged as one that runs past the data.
bool representable(qint64 x, qint64 y, qint64 width, qint64 height)
{
    // The parameters are 64-bit so that these sums cannot overflow. With x at 2147483647, a width
    // of 1 fits, but a width of 2 puts the far edge at 2147483648 and is refused.
    return fits(x) && fits(y) && fits(width) && fits(height) && fits(x + width - 1) && fits(y + height - 1)
        && fits(width - 1) && fits(height - 1);
}

// The same for the rectangle around a polygon's points.
bool representable(const QPolygon &points)
{
    if (points.isEmpty())
        return true;
    // The extremes are compared in 64 bits instead of asking for the bounding rectangle, whose
    // width is a 32-bit number: x from -2000000000 to 2000000000 would need a width of 4000000001.
    const auto [left, right]
        = std::minmax_element(points.cbegin(), points.cend(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [top, bottom]
        = std::minmax_element(points.cbegin(), points.cend(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    return fits(qint64(right->x()) - left->x() + 1) && fits(qint64(bottom->y()) - top->y() + 1);
}

QPolygon readPolygon(ByteReader &in)
{
    const qint32 n = sectionCount(in, PointSize);
    QPolygon polygon(n);
    // The count was checked against the bytes left: the points are taken in one piece.
    const char *at = in.view(qsizetype(n) * PointSize).data();
    for (QPoint &point : polygon) {
        point = QPoint(qFromLittleEndian<qint32>(at), qFromLittleEndian<qint32>(at + IntSize));
        at += PointSize;
    }
    return polygon;
}

QLine readLine(ByteReader &in)
{
    const QPoint a = in.point();
    return {a, in.point()};
}

// n bytes of UTF-8 that end at the first zero byte; names must stay under their limit.
QString readString(ByteReader &in, qsizetype limit)
{
    const qint32 n = in.i32le();
    // Checked before any text is taken; a length equal to the limit is already refused.
    if (n < 0 || n >= limit) {
        in.fail();
        return {};
    }
    QByteArrayView text = in.view(n);
    // Only the text is cut, not the bytes consumed: a length of 8 over "GND" and zeros yields
    // "GND", and the next read starts after all 8 bytes.
    if (const qsizetype zero = text.indexOf('\0'); zero >= 0)
        text = text.first(zero);
    return QString::fromUtf8(text);
}

PadRecord readPad(ByteReader &in)
{
    PadRecord p;
    const QByteArrayView record = in.view(PadSize);
    // With too few bytes left, the pad returns with its default values, and nothing is read past
    // the end.
    if (record.size() != PadSize)
        return p;
    const char *at = record.data();
    // This order is the order in the file; changing it would assign values to the wrong fields.
    for (qint32 *field : {&p.x, &p.y, &p.width, &p.height, &p.pinIndex, &p.partIndex, &p.netIndex, &p.nameSize,
             &p.valueSize, &p.netSize}) {
        *field = qFromLittleEndian<qint32>(at);
        at += IntSize;
    }
    if (!representable(p.x, p.y, p.width, p.height))
        in.fail();
    return p;
}

// Reads a count, then that many records. minSize is the smallest a record can be, since it only
// bounds the count; a larger value would refuse intact files. The loop ends after the first record
// that fails, and that record is still in the list.
template<typename T, typename Read> QList<T> readList(ByteReader &in, qsizetype minSize, Read read)
{
    QList<T> list;
    const qint32 n = sectionCount(in, minSize);
    list.reserve(n);
    for (qint32 i = 0; i < n && in.ok(); ++i)
        list.append(read(in));
    return list;
}

QList<QPolygon> readPolygons(ByteReader &in)
{
    // An empty polygon is just its count, hence a minimum of one integer.
    return readList<QPolygon>(in, IntSize, readPolygon);
}

QList<PadRecord> readPads(ByteReader &in)
{
    return readList<PadRecord>(in, PadSize, readPad);
}

QList<QLine> readLines(ByteReader &in)
{
    return readList<QLine>(in, 4 * IntSize, readLine);
}

QStringList readNames(ByteReader &in)
{
    return readList<QString>(in, IntSize, [](ByteReader &r) { return readString(r, BoardFormat::NameLimit); });
}

QList<OvalPad> readOvalPads(ByteReader &in, bool spareInt)
{
    return readList<OvalPad>(in, PadSize + (spareInt ? 3 : 2) * IntSize, [spareInt](ByteReader &r) {
        // Braces evaluate from left to right, so the pad is read before the two integers after it;
        // with plain function arguments the order would be open.
        OvalPad o {readPad(r), r.i32le(), r.i32le()};
        if (spareInt)
            r.skip(IntSize);
        return o;
    });
}

// Section 5: every record carries rotation, font size and name, also without segments.
QList<BoardPart> readSegmentParts(ByteReader &in)
{
    // The smallest record is 16 bytes: segment count, rotation, font size and the name's length.
    return readList<BoardPart>(in, 4 * IntSize, [](ByteReader &r) {
        BoardPart part;
        const qint32 n = sectionCount(r, 4 * IntSize);
        part.segments.reserve(n);
        part.outline.reserve(2 * n);
        for (qint32 i = 0; i < n && r.ok(); ++i) {
            const QLine line = readLine(r);
            part.segments.append(line);
            // Two points per segment: three segments give six outline points, and ends that touch
            // appear twice.
            part.outline << line.p1() << line.p2();
        }
        part.rotation = r.i32le();
        part.fontSize = r.i32le();
        part.name = readString(r, BoardFormat::NameLimit);
        return part;
    });
}

// Sections 6 to 10: a record without points is its count alone and adds no part.
QList<BoardPart> readOutlineParts(ByteReader &in)
{
    QList<BoardPart> parts;
    const qint32 n = sectionCount(in, IntSize);
    for (qint32 i = 0; i < n && in.ok(); ++i) {
        QPolygon outline = readPolygon(in);
        // Skips before rotation, size and name, which such a record does not have; reading them
        // would eat into the next record. A polygon that failed to read is empty too, and the loop
        // condition then ends the section.
        if (outline.isEmpty())
            continue;
        BoardPart part;
        part.outline = std::move(outline);
        part.rotation = in.i32le();
        part.fontSize = in.i32le();
        part.name = readString(in, BoardFormat::NameLimit);
        parts.append(std::move(part));
    }
    return parts;
}

QList<AngledPad> readAngledPads(ByteReader &in)
{
    return readList<AngledPad>(in, 14 * IntSize, [](ByteReader &r) {
        AngledPad p;
        // The braces fix the order of the four reads, so the corners keep their order from the
        // file. Eight coordinates and six integers make up the 14.
        p.corners = QPolygon({r.point(), r.point(), r.point(), r.point()});
        for (qint32 *field : {&p.pinIndex, &p.partIndex, &p.netIndex, &p.nameSize, &p.valueSize, &p.netSize})
            *field = r.i32le();
        if (!representable(p.corners))
            r.fail();
        return p;
    });
}

QList<AngledOvalRecord> readAngledOvals(ByteReader &in)
{
    return readList<AngledOvalRecord>(in, 40 * IntSize, [](ByteReader &r) {
        AngledOvalRecord record;
        for (qint32 &value : record.values)
            value = r.i32le();
        // Its pad record is a square of the pad size around the centre of its corners.
        const QPolygon corners = record.corners();
        const QPoint centre = corners.boundingRect().center();
        // Held in 64 bits so that the check below can see a square whose edge lies outside the
        // 32-bit range.
        const qint64 size = record.padSize();
        if (!representable(corners) || !representable(centre.x() - size / 2, centre.y() - size / 2, size, size))
            r.fail();
        return record;
    });
}

// Sections 27 to 29: each entry is three integers, then its polygons.
template<typename T>
QList<T> readPolygonGroups(
    ByteReader &in, qint32 T::*first, qint32 T::*second, qint32 T::*third, QList<QPolygon> T::*polygons)
{
    // Member pointers let one reader fill both group types. The minimum of 16 bytes is the three
    // integers plus the count of polygons.
    return readList<T>(in, 4 * IntSize, [=](ByteReader &r) {
        T entry;
        entry.*first = r.i32le();
        entry.*second = r.i32le();
        entry.*third = r.i32le();
        entry.*polygons = readPolygons(r);
        return entry;
    });
}

QList<TrackLayer> readTracks(ByteReader &in)
{
    return readPolygonGroups(in, &TrackLayer::layer, &TrackLayer::width, &TrackLayer::value, &TrackLayer::polylines);
}

QList<CopperAreas> readCopper(ByteReader &in)
{
    return readPolygonGroups(in, &CopperAreas::type, &CopperAreas::a, &CopperAreas::b, &CopperAreas::polygons);
}

QList<ViaGroup> readVias(ByteReader &in)
{
    return readList<ViaGroup>(in, 3 * IntSize, [](ByteReader &r) {
        ViaGroup v;
        v.firstLayer = r.i32le();
        v.secondLayer = r.i32le();
        v.centres = readList<QPoint>(r, PointSize, [](ByteReader &p) { return p.point(); });
        return v;
    });
}

void readHeaderJson(BoardFileData &out)
{
    // Text that is not a JSON object gives an empty one, so the fields fall back to 0, false and
    // empty text without an error. For tracksS3 the type decides, not the value: a boolean of
    // either value turns it on.
    const QJsonObject header = QJsonDocument::fromJson(out.headerText).object();
    out.tracksS = header.value(QLatin1String("tracksS")).toInt();
    out.tracksS3 = header.value(QLatin1String("tracksS3")).isBool();
    out.netZkLength = header.value(QLatin1String("netZK")).toInt();
    out.methodAB = header.value(QLatin1String("methodAB")).toString();
}

void readSections(ByteReader &in, BoardFileData &out)
{
    // The order of these calls is the file's layout. Failures are not tested between sections;
    // parse asks the reader once at the end.
    out.outlines = readPolygons(in);
    out.holes = readPolygons(in);
    out.thresholdsA = readList<qint32>(in, IntSize, [](ByteReader &r) { return r.i32le(); });
    out.thresholdsB = readList<qint32>(in, IntSize, [](ByteReader &r) { return r.i32le(); });
    out.parts[0] = readSegmentParts(in);
    // Slots 1 to 5 hold the five outline sections; slot 0 is the segment section, which has a
    // different layout.
    for (int section = 1; section < 6; ++section)
        out.parts[section] = readOutlineParts(in);
    out.netNames = readNames(in);
    out.shields = readPolygons(in);
    out.pinNames = readNames(in);
    out.rectPads = readPads(in);
    // A version 1 file has no such section; without the test the next section's count would be
    // taken for this one.
    if (out.version >= 2) {
        out.holePads = readList<HolePad>(in, PadSize + IntSize, [](ByteReader &r) {
            const PadRecord pad = readPad(r);
            return HolePad {pad, r.i32le()};
        });
    }
    out.roundPads = readPads(in);
    out.gndRectPads = readPads(in);
    out.gndRoundPads = readPads(in);
    out.ncRectPads = readPads(in);
    out.ncRoundPads = readPads(in);
    out.ovalPads1 = readOvalPads(in, false);
    out.ovalPads2 = readOvalPads(in, false);
    out.ringSlots = readPads(in);
    out.angledPads = readAngledPads(in);
    if (out.version >= 2)
        out.ovalPads3 = readOvalPads(in, true);
    if (out.version >= 3)
        out.angledOvals = readAngledOvals(in);
    out.tracks = readTracks(in);
    out.frontCopper = readCopper(in);
    out.backCopper = readCopper(in);
    out.vias = readVias(in);
    out.pinOneMarks = readLines(in);
    // The header decides about these last sections, not the version, so it must be read before
    // them.
    if (out.tracksS > 0)
        out.singlePinMarks = readLines(in);
    if (out.tracksS3) {
        out.singlePinMarks2 = readLines(in);
        out.extraTracks = readPolygons(in);
    }
}

} // namespace

namespace BoardFormat {

BoardFileError parse(QByteArrayView bytes, BoardFileData &out)
{
    // Clears what an earlier call left. After a late error the structure may be partly filled, so
    // it counts only when None is returned.
    out = BoardFileData();
    if (bytes.isEmpty())
        return BoardFileError::Empty;
    ByteReader whole(bytes);
    if (!whole.seek(bytes.size() - IntSize) || whole.u32le() != TrailerWord)
        return BoardFileError::Trailer;
    // The sections end before the trailer (and before the netZK block, when there is one).
    ByteReader in(bytes.first(bytes.size() - IntSize));
    const auto word = in.u32le();
    const auto *known = std::find(std::begin(FormatWords), std::end(FormatWords), word);
    if (!in.ok() || known == std::end(FormatWords))
        return BoardFileError::FormatWord;
    // The position in FormatWords is the version: the first word gives 1, the third 3. Reordering
    // that table would change which sections are read.
    out.version = int(known - std::begin(FormatWords)) + 1;

    in.skip(IntSize);
    // Read only to move past it to the header's length.
    readString(in, HeaderLimit); // the board's name, which nothing uses
    const qint32 headerLength = in.i32le();
    if (headerLength < 0 || headerLength >= HeaderLimit)
        return BoardFileError::Malformed;
    out.headerText = in.bytes(headerLength);
    if (!in.ok())
        return BoardFileError::Malformed;
    readHeaderJson(out);

    // With 1000 bytes and a netZK length of 100, the sections end at 896, the netZK text fills 896
    // to 995, and the trailer the last four.
    qsizetype sectionsEnd = bytes.size() - IntSize;
    if (out.netZkLength > 0) {
        // Compared with what is left after the header, so the block cannot reach back into it.
        if (out.netZkLength >= NetZkLimit || out.netZkLength > sectionsEnd - in.position())
            return BoardFileError::Malformed;
        sectionsEnd -= out.netZkLength;
        out.netZkText = bytes.sliced(sectionsEnd, out.netZkLength).toByteArray();
    }

    // A second reader over the shorter range makes a damaged section fail instead of reading on
    // into the netZK text; it continues where the header ended.
    ByteReader sections(bytes.first(sectionsEnd));
    sections.seek(in.position());
    const qint32 x = sections.i32le();
    const qint32 y = sections.i32le();
    const qint32 w = sections.i32le();
    const qint32 h = sections.i32le();
    if (!representable(x, y, w, h))
        return BoardFileError::Malformed;
    out.boardRect = QRect(x, y, w, h);
    readSections(sections, out);
    // Only running past the end or a bad value counts as malformed; bytes left over after the last
    // section do not.
    return sections.ok() ? BoardFileError::None : BoardFileError::Malformed;
}

BoardFileError readFile(QFileDevice &file, const QString &name, BoardFileData &out)
{
    out = BoardFileData();
    // Deflate shrinks a board: a compressed file beyond what it may inflate to holds something else.
    if (file.size() > inflationBound(Inflated::Board))
        return BoardFileError::TooLarge;
    // An empty result is reported as Empty, without calling the parser.
    const QByteArray bytes = CKolFileRW::uncompressFile(file, name, Inflated::Board);
    return bytes.isEmpty() ? BoardFileError::Empty : parse(bytes, out);
}

} // namespace BoardFormat
