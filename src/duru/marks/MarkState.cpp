/*
 * Turns marks and their undo and redo entries into a flat QVariantMap and back. Two tables,
 * ShapeKeys and EntryKeys, pair a key stem with a member, and writeFields and readFields walk the
 * same rows, so both directions stay in step. Writer and Reader build the full key from a prefix,
 * the stem and the indexes. Stored values are not taken as they come: counts are bounded by the
 * size of the map and numbers by Farthest before they reach a record.
 */
#include "duru/marks/MarkState.h"

#include <algorithm>
#include <variant>

namespace {

// The stored types, each read back as QVariant::value of its type.
using ShapeMember = std::variant<bool DrawRecord::*, int DrawRecord::*, QString DrawRecord::*, QPoint DrawRecord::*,
    QRect DrawRecord::*, QPolygon DrawRecord::*, QList<QLine> DrawRecord::*>;

// One key stem per field, in the order of the field list. A segment list is its count stem with the stems of
// each segment's two points.
struct ShapeKey
{
    const char *stem;
    ShapeMember member;
    // Null for a plain field. A list needs at least firstStem; secondStem stays null where an
    // element is stored as one value.
    const char *firstStem = nullptr;
    const char *secondStem = nullptr;
};

// A row here is all a field needs to be written and read. The stems are the stored names, so
// changing one makes existing maps read that field as its default value.
const ShapeKey ShapeKeys[] = {
    {"isFill", &DrawRecord::isFill},
    {"colorNew", &DrawRecord::colorNew},
    {"sizeNew", &DrawRecord::sizeNew},
    {"style", &DrawRecord::style},
    {"lineStartPoint", &DrawRecord::lineStartPoint},
    {"lineEndPoint", &DrawRecord::lineEndPoint},
    {"lineType", &DrawRecord::lineType},
    {"arrow", &DrawRecord::arrow},
    {"arrowIsValidate", &DrawRecord::arrowIsValidate},
    {"lines", &DrawRecord::lines},
    {"lines2Size", &DrawRecord::lines2, "line2StartPoint", "line2EndPoint"},
    {"erasesSize", &DrawRecord::erases, "erasesStartPoint", "erasesEndPoint"},
    {"shapeStartPoint", &DrawRecord::shapeStartPoint},
    {"shapeEndPoint", &DrawRecord::shapeEndPoint},
    {"textText", &DrawRecord::textText},
    {"textRect", &DrawRecord::textRect},
    {"textBold", &DrawRecord::textBold},
    {"textItalic", &DrawRecord::textItalic},
    {"fontFamilyNew", &DrawRecord::fontFamilyNew},
    {"originX", &DrawRecord::originX},
    {"originY", &DrawRecord::originY},
    {"originRectStartPoint", &DrawRecord::originRectStartPoint},
    {"originRectEndPoint", &DrawRecord::originRectEndPoint},
};

using EntryMember = std::variant<int OperateRecord::*, QList<QPoint> OperateRecord::*, QList<QRect> OperateRecord::*,
    QList<bool> OperateRecord::*, QList<QString> OperateRecord::*, QList<QPair<int, int>> OperateRecord::*>;

// The entry's own keys; a list is its count stem with the stems of its elements' one or two members. The mark of
// a Remove entry comes after the target.
struct EntryKey
{
    const char *stem;
    EntryMember member;
    const char *firstStem = nullptr;
    const char *secondStem = nullptr;
};

// No stem here may also occur in ShapeKeys: marks and undo entries both go without a prefix, and
// redo entries share "r" with the marks they hold. Odd spellings are part of the stored keys and
// must stay.
const EntryKey EntryKeys[] = {
    {"operateTyep", &OperateRecord::operateTyep},
    {"targetIdx", &OperateRecord::targetIdx},
    {"moveStackSize", &OperateRecord::moveStack, "offsetX", "offsetY"},
    {"scaleStackSize", &OperateRecord::scaleStack, "preScaledRectStartPoint", "preScaledRectEndtPoint"},
    {"fillStackSize", &OperateRecord::fillStack, "fillStackIsFill"},
    {"colorStackSize", &OperateRecord::colorStack, "colorStackIscolor"},
    {"originSize", &OperateRecord::originSize},
    {"newSize", &OperateRecord::newSize},
    {"boldStackSize", &OperateRecord::boldStack, "boldStackIsbold"},
    {"italicStackSize", &OperateRecord::italicStack, "italicStackIsitalic"},
    {"lineStyleStackSize", &OperateRecord::lineStyleStack, "originPenStyle", "newPenStyle"},
};

// The keys of one list of the map: the marks (no prefix), the marks held by undo entries ("u") or by redo
// entries ("r"), the undo entries (none) or the redo entries ("r"). A prefix capitalises the stem.
class Keys
{
public:
    explicit Keys(const char *prefix) : m_prefix(QString::fromLatin1(prefix)) { }

    QString one(const char *stem, qsizetype i) const { return name(stem) + QString::number(i); }
    // The indexes are joined without a separator, so different pairs can meet in one key: (1, 12)
    // and (11, 2) both end in 112. separated() tells them apart as 1_12 and 11_2.
    QString two(const char *stem, qsizetype i, qsizetype j) const { return one(stem, i) + QString::number(j); }
    QString separated(const char *stem, qsizetype i, qsizetype j) const
    {
        return one(stem, i) + QLatin1Char('_') + QString::number(j);
    }

private:
    QString name(const char *stem) const
    {
        const QString s = QString::fromLatin1(stem);
        // Prefix "u" and stem "isFill" give "uIsFill", and index 3 makes it "uIsFill3".
        return m_prefix.isEmpty() ? s : m_prefix + s.front().toUpper() + s.mid(1);
    }

    QString m_prefix;
};

class Writer
{
public:
    Writer(QVariantMap *map, const char *prefix) : m_map(map), m_keys(prefix) { }

    void one(const char *stem, qsizetype i, const QVariant &value) { m_map->insert(m_keys.one(stem, i), value); }
    void two(const char *stem, qsizetype i, qsizetype j, const QVariant &value)
    {
        QString key = m_keys.two(stem, i, j);
        // The first pair to reach a joined key keeps it, and a later one moves to the separated
        // form. With (1, 12) written before (11, 2), the second value lands under 11_2 instead of
        // replacing the first.
        if (m_map->contains(key))
            key = m_keys.separated(stem, i, j);
        m_map->insert(key, value);
    }

private:
    QVariantMap *m_map;
    Keys m_keys;
};

class Reader
{
public:
    Reader(const QVariantMap &map, const char *prefix) : m_map(map), m_keys(prefix) { }

    QVariant one(const char *stem, qsizetype i) const { return m_map.value(m_keys.one(stem, i)); }
    QVariant two(const char *stem, qsizetype i, qsizetype j) const
    {
        // Looks for the separated key first, because Writer::two uses it exactly when the joined
        // key already belonged to another pair. Asking for the joined key first would return that
        // other pair's value.
        const auto separated = m_map.constFind(m_keys.separated(stem, i, j));
        return separated != m_map.constEnd() ? *separated : m_map.value(m_keys.two(stem, i, j));
    }
    int count(const char *stem, qsizetype i) const { return bounded(one(stem, i).toInt()); }
    // Each list element writes at least one key, so a genuine count cannot exceed the size of the
    // map. A stored 2000000000 in a map of 300 keys becomes 300 and a negative count 0, which
    // keeps the reading loops short.
    int bounded(int count) const { return int(std::clamp<qsizetype>(count, 0, m_map.size())); }

private:
    // Held by reference, so the map must outlive the Reader.
    const QVariantMap &m_map;
    Keys m_keys;
};

// An element of a list is stored as one or two values.
QPair<QVariant, QVariant> parts(const QPoint &p)
{
    return {p.x(), p.y()};
}
// Stores the two corners, not position and size. The rectangles in scaleStack carry two points in
// any order, and corners such as (50,60) and (10,20) come back unchanged this way.
QPair<QVariant, QVariant> parts(const QRect &r)
{
    return {r.topLeft(), r.bottomRight()};
}
QPair<QVariant, QVariant> parts(const QPair<int, int> &pair)
{
    return {pair.first, pair.second};
}
QPair<QVariant, QVariant> parts(const QLine &line)
{
    return {line.p1(), line.p2()};
}
// Takes the element types without an overload above, here bool and QString; the second value stays
// invalid and is not written.
template<typename T> QPair<QVariant, QVariant> parts(const T &value)
{
    return {QVariant::fromValue(value), {}};
}

// Positions, sizes and other numbers of a mark lie within this bound on any picture Duru shows; a stored value
// beyond it is cut to it, so that drawing a mark, testing a hit on it and undoing a change to it stay in range.
constexpr int Farthest = 1 << 24;

// 20000000 becomes 16777216, and a negative value is cut likewise at -16777216.
int within(int v)
{
    return std::clamp(v, -Farthest, Farthest);
}
QPoint within(QPoint p)
{
    return {within(p.x()), within(p.y())};
}
QRect within(const QRect &r)
{
    return QRect(within(r.topLeft()), within(r.bottomRight()));
}
QLine within(const QLine &line)
{
    return {within(line.p1()), within(line.p2())};
}
QPair<int, int> within(const QPair<int, int> &pair)
{
    return {within(pair.first), within(pair.second)};
}
QPolygon within(QPolygon polygon)
{
    for (QPoint &point : polygon)
        point = within(point);
    return polygon;
}
// Passes bool and QString through. For a bool this template is an exact match and is preferred to
// the int overload, so flags are not turned into numbers.
template<typename T> T within(const T &value)
{
    return value;
}

// The inverse of parts. The type appears only in the result, so callers must name it. There is no
// general body: a list with a new element type needs its own specialisation here before it can be
// read.
template<typename T> T element(const QVariant &first, const QVariant &second);
template<> QPoint element(const QVariant &first, const QVariant &second)
{
    return {first.toInt(), second.toInt()};
}
template<> QRect element(const QVariant &first, const QVariant &second)
{
    return QRect(first.toPoint(), second.toPoint());
}
template<> QPair<int, int> element(const QVariant &first, const QVariant &second)
{
    return {first.toInt(), second.toInt()};
}
template<> QLine element(const QVariant &first, const QVariant &second)
{
    return {first.toPoint(), second.toPoint()};
}
template<> bool element(const QVariant &first, const QVariant &)
{
    return first.toBool();
}
template<> QString element(const QVariant &first, const QVariant &)
{
    return first.toString();
}

// Tells lists, stored element by element, from values stored whole. Only QList<E> itself matches;
// QPolygon is a type of its own and is therefore stored as a single QVariant.
template<typename T> struct ListOf : std::false_type
{ };
template<typename E> struct ListOf<QList<E>> : std::true_type
{
    using Element = E;
};

// std::visit hands the lambda the member pointer that the row holds. The lambda is compiled for
// each type in the variant, so the choice between list and single value has to be made with if
// constexpr.
template<typename Key, typename Object> void writeFields(Writer &out, qsizetype i, const Object &object, const Key &key)
{
    std::visit(
        [&](auto member) {
            const auto &value = object.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (ListOf<Value>::value) {
                out.one(key.stem, i, int(value.size()));
                for (qsizetype j = 0; j < value.size(); ++j) {
                    const auto [first, second] = parts(value.at(j));
                    out.two(key.firstStem, i, j, first);
                    if (key.secondStem)
                        out.two(key.secondStem, i, j, second);
                }
            } else {
                out.one(key.stem, i, QVariant::fromValue(value));
            }
        },
        key.member);
}

// Expects a fresh object: list elements are appended to what is there, while single values are
// replaced.
template<typename Key, typename Object> void readFields(const Reader &in, qsizetype i, Object &object, const Key &key)
{
    std::visit(
        [&](auto member) {
            auto &value = object.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (ListOf<Value>::value) {
                using Element = typename ListOf<Value>::Element;
                // The count is read under the list's own stem and bounded. An element whose keys
                // are absent still takes its place, with default values such as (0, 0).
                const int count = in.count(key.stem, i);
                for (int j = 0; j < count; ++j) {
                    const QVariant second = key.secondStem ? in.two(key.secondStem, i, j) : QVariant();
                    value.append(within(element<Element>(in.two(key.firstStem, i, j), second)));
                }
            } else {
                // A key that is absent or does not convert gives the type's default: false, 0, an
                // empty string or an empty polygon.
                value = within(in.one(key.stem, i).template value<Value>());
            }
        },
        key.member);
}

void writeShape(Writer &out, qsizetype i, const DrawRecord &record)
{
    for (const ShapeKey &key : ShapeKeys)
        writeFields(out, i, record, key);
}

// Returns a new record that the caller owns. A style of 42 or -1 ends up as NoTool, while an
// absent style reads as 0, a rectangle.
DrawRecord *readShape(const Reader &in, qsizetype i)
{
    auto *record = new DrawRecord;
    for (const ShapeKey &key : ShapeKeys)
        readFields(in, i, *record, key);
    // A style that names no tool indexes nothing of the editor's: the mark is one of no tool.
    if (record->style < MarkTool::Rectangle || record->style > MarkTool::NoTool)
        record->style = MarkTool::NoTool;
    return record;
}

void writeEntries(QVariantMap *map, const char *countKey, const char *entryPrefix, const char *shapePrefix,
    const QList<OperateRecord *> &entries)
{
    map->insert(QString::fromLatin1(countKey), int(entries.size()));
    Writer entryOut(map, entryPrefix);
    Writer shapeOut(map, shapePrefix);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const OperateRecord &entry = *entries.at(i);
        for (const EntryKey &key : EntryKeys)
            writeFields(entryOut, i, entry, key);
        // The mark is stored under the index of its entry, not under a running number, so the keys
        // have gaps: if only entry 4 is a removal, its mark starts at "uIsFill4" in the undo list.
        if (entry.operateTyep == OperateType::Remove && entry.drawRecord)
            writeShape(shapeOut, i, *entry.drawRecord);
    }
}

void readEntries(const QVariantMap &map, const char *countKey, const char *entryPrefix, const char *shapePrefix,
    QList<OperateRecord *> *entries)
{
    const Reader entryIn(map, entryPrefix);
    const Reader shapeIn(map, shapePrefix);
    const int count = entryIn.bounded(map.value(QString::fromLatin1(countKey)).toInt());
    for (int i = 0; i < count; ++i) {
        auto *entry = new OperateRecord;
        for (const EntryKey &key : EntryKeys)
            readFields(entryIn, i, *entry, key);
        // The type must have been read by now, since it decides whether a mark follows. A Remove
        // entry gets a mark of its own even if the map has no keys for it, and its destructor will
        // delete that mark. For other types drawRecord stays null.
        if (entry->operateTyep == OperateType::Remove)
            entry->drawRecord = readShape(shapeIn, i);
        entries->append(entry);
    }
}

} // namespace

// Applies the bound of Reader::bounded to a count stored under a complete key, without stem and
// index.
int storedCount(const QVariantMap &map, const QString &key)
{
    return int(std::clamp<qsizetype>(map.value(key).toInt(), 0, map.size()));
}

// Only reads the lists and takes over no ownership. Keys of the map that are not written here stay
// as they are.
void writeMarks(QVariantMap *map, const QList<DrawRecord *> &records, const QList<OperateRecord *> &undoList,
    const QList<OperateRecord *> &redoList)
{
    map->insert(QStringLiteral("recordSize"), int(records.size()));
    Writer out(map, "");
    for (qsizetype i = 0; i < records.size(); ++i)
        writeShape(out, i, *records.at(i));
    // Marks held by undo entries need the prefix "u", because the surface's own marks already use
    // the plain stems with the same indexes.
    writeEntries(map, "undoStackSize", "", "u", undoList);
    writeEntries(map, "redoStackSize", "r", "r", redoList);
}

// Appends to the three lists without clearing them, so they should be empty if they are to match
// the stored state. The caller owns the records and entries created here. Prefixes and count keys
// must equal those in writeMarks.
void readMarks(const QVariantMap &map, QList<DrawRecord *> *records, QList<OperateRecord *> *undoList,
    QList<OperateRecord *> *redoList)
{
    const Reader in(map, "");
    const int count = storedCount(map, QStringLiteral("recordSize"));
    for (int i = 0; i < count; ++i)
        records->append(readShape(in, i));
    readEntries(map, "undoStackSize", "", "u", undoList);
    readEntries(map, "redoStackSize", "r", "r", redoList);
}
