/*
 * Turns a layer's key into its look and behaviour: one ordered table is searched for the first row
 * that fits, and small rule functions turn that row, the key and the drawing's context into pen,
 * brush, z and minimum zoom. The row holds constants plus the names of rules, so a value that
 * depends on the key is worked out here and not stored in the table. Nothing is kept between
 * calls, so PCBLayer can ask again with its stored key after a colour change and gets pen and
 * brush from the same row.
 */
#include "boardview/items/LayerStyle.h"

#include "boardview/items/BoardLook.h"
#include "core/ColorScheme.h"

#include <climits>

namespace {

// INT_MIN serves as the wildcard because 0 is a real kind in the table.
constexpr int Any = INT_MIN;

// Plain, Via, Thin and the track pens take the colour of the key's kind; ThinWhite ignores it, and
// Frame ignores it on wide-frame boards. Thin pens have width 0, which Qt draws one device pixel
// wide at every zoom.
enum class Pen { Plain, Thin, ThinWhite, TrackRound, TrackFlat, Via, Copper, Frame };
enum class Fill { Own, Drill, Number, White, Copper };
// Where the z comes from: the row, the key's kind and offset, the kind alone, or the key's own z
// order.
enum class Z { Fixed, Copper, Middle, Key };
enum class MinZoom {
    Fixed, // the row's value
    FixedToKey, // the row's value, written into the key too
    Key,
    KeyPlusDetail, // the key's, plus a third of the detail level unless the key says -10
    KeyOrOneWhenDetailed, // 1 on boards of a detail level above 3
    CopperKeyZero, // -10, and 0 into the key
};

// One line of the table. The first four fields select the row and the rest describe the layer.
struct Row
{
    // Both ends of the range are included. When this is Any the upper end is not looked at.
    int kindLow;
    int kindHigh;
    int group;
    int subGroup;
    const char *name; // "%1" takes the kind
    Pen pen;
    Fill fill;
    Z zRule;
    // Read only under Z::Fixed; rows with another rule hold 0 here.
    int z;
    int itemType;
    MinZoom minZoomRule;
    // Read only by Fixed, FixedToKey and CopperKeyZero; the rules that start from the key ignore
    // it.
    int minZoom;
    bool shown;
};

using LayerItemType::Copper;
using LayerItemType::Plain;
using LayerItemType::Tracks;

// Tried in order; the first row whose kind, group and sub-group match decides.
constexpr Row Rows[] = {
    {5, 5, Any, Any, "板框", Pen::Frame, Fill::Own, Z::Fixed, 0, Plain, MinZoom::FixedToKey, -10, true},
    {11, 11, 5, Any, "通孔", Pen::Plain, Fill::Own, Z::Fixed, 206, Plain, MinZoom::FixedToKey, -10, true},
    {6, 6, Any, Any, "孔洞", Pen::Plain, Fill::Own, Z::Fixed, 208, Plain, MinZoom::FixedToKey, -10, true},
    {12, 12, 9, Any, "A面覆铜", Pen::Copper, Fill::Copper, Z::Copper, 0, Copper, MinZoom::CopperKeyZero, -10, false},
    {13, 13, 9, Any, "B面覆铜", Pen::Copper, Fill::Copper, Z::Copper, 0, Copper, MinZoom::CopperKeyZero, -10, false},
    {40, 71, 9, Any, "中间层覆铜", Pen::Copper, Fill::Copper, Z::Copper, 0, Copper, MinZoom::CopperKeyZero, -10, false},
    {Any, Any, 9, Any, "%1层", Pen::Copper, Fill::Copper, Z::Copper, 0, Copper, MinZoom::CopperKeyZero, -10, false},
    {12, 12, 8, Any, "A面走线", Pen::TrackRound, Fill::Own, Z::Fixed, 202, Tracks, MinZoom::FixedToKey, 0, false},
    {13, 13, 8, Any, "B面走线", Pen::TrackRound, Fill::Own, Z::Fixed, 202, Tracks, MinZoom::FixedToKey, 0, false},
    {40, 71, 8, Any, "%1层走线line", Pen::TrackRound, Fill::Own, Z::Middle, 0, Tracks, MinZoom::FixedToKey, 0, false},
    {12, 12, 6, Any, "A面走线", Pen::TrackFlat, Fill::Own, Z::Fixed, 202, Tracks, MinZoom::FixedToKey, 0, false},
    {13, 13, 6, Any, "B面走线", Pen::TrackFlat, Fill::Own, Z::Fixed, 202, Tracks, MinZoom::FixedToKey, 0, false},
    {40, 71, 6, Any, "%1走线seg", Pen::TrackFlat, Fill::Own, Z::Middle, 0, Tracks, MinZoom::FixedToKey, 0, false},
    {32, 32, Any, Any, "屏蔽罩", Pen::Plain, Fill::Own, Z::Fixed, 203, Plain, MinZoom::FixedToKey, 3, true},
    {7, 7, Any, Any, "器件边框", Pen::Thin, Fill::Own, Z::Fixed, 204, Plain, MinZoom::KeyPlusDetail, 0, true},
    {9, 9, Any, Any, "增量数据", Pen::ThinWhite, Fill::White, Z::Fixed, 204, Plain, MinZoom::Fixed, -10, true},
    {80, 80, 2, Any, "oval普通焊盘", Pen::Plain, Fill::Drill, Z::Fixed, 205, Plain, MinZoom::Key, 0, true},
    {2, 2, 2, Any, "GNDoval焊盘", Pen::Plain, Fill::Drill, Z::Fixed, 205, Plain, MinZoom::Key, 0, true},
    {0, 0, 2, Any, "NCoval焊盘", Pen::Plain, Fill::Drill, Z::Fixed, 205, Plain, MinZoom::KeyOrOneWhenDetailed, 0, true},
    {80, 80, 1, Any, "普通焊盘", Pen::Plain, Fill::Own, Z::Fixed, 205, Plain, MinZoom::Key, 0, true},
    {80, 80, 12, Any, "角度焊盘", Pen::Plain, Fill::Own, Z::Fixed, 205, Plain, MinZoom::Key, 0, true},
    {79, 79, 1, Any, "GND焊盘", Pen::Plain, Fill::Own, Z::Fixed, 205, Plain, MinZoom::KeyOrOneWhenDetailed, 0, true},
    {2, 2, 1, Any, "GND焊盘", Pen::Plain, Fill::Own, Z::Fixed, 205, Plain, MinZoom::KeyOrOneWhenDetailed, 0, true},
    {78, 78, 1, Any, "NC焊盘", Pen::Plain, Fill::Own, Z::Fixed, 205, Plain, MinZoom::KeyOrOneWhenDetailed, 0, true},
    {77, 77, 3, 5, "ringSlot", Pen::Plain, Fill::Own, Z::Fixed, 205, Plain, MinZoom::Key, 0, true},
    {Any, Any, 4, 9, "Via", Pen::Via, Fill::Number, Z::Fixed, 206, Plain, MinZoom::FixedToKey, 3, false},
    {14, 14, Any, Any, "故障备注层", Pen::Plain, Fill::White, Z::Fixed, 210, Plain, MinZoom::Key, 0, true},
    {85, 85, Any, Any, "一号脚", Pen::Thin, Fill::Own, Z::Fixed, 204, Plain, MinZoom::Fixed, 0, true},
    {83, 83, 7, 6, "丝印", Pen::Thin, Fill::Own, Z::Fixed, 204, Plain, MinZoom::Fixed, 0, true},
    {83, 83, 7, 7, "丝印", Pen::Thin, Fill::Own, Z::Fixed, 204, Plain, MinZoom::Fixed, 0, true},
    {83, 83, 11, 11, "器件名称", Pen::Plain, Fill::Own, Z::Fixed, 207, Plain, MinZoom::KeyPlusDetail, 0, true},
    {Any, Any, Any, 16, "过孔名称", Pen::Plain, Fill::Own, Z::Fixed, 207, Plain, MinZoom::FixedToKey, 5, false},
    {82, 82, 11, 13, "焊盘名称", Pen::Plain, Fill::Own, Z::Fixed, 208, Plain, MinZoom::Key, 0, true},
    {81, 81, 11, 12, "网络名称", Pen::Plain, Fill::Own, Z::Fixed, 208, Plain, MinZoom::Key, 0, true},
    {89, 89, 11, 14, "阻值", Pen::Plain, Fill::Own, Z::Fixed, 208, Plain, MinZoom::Key, 0, true},
    {89, 89, 11, 15, "电压", Pen::Plain, Fill::Own, Z::Fixed, 208, Plain, MinZoom::Key, 0, true},
};

// Kept out of the table as the fallback, so a key that no row fits still gets a usable style,
// placed at its own z order.
constexpr Row Unknown {Any, Any, Any, Any, "未知", Pen::Plain, Fill::Own, Z::Key, 0, Plain, MinZoom::Fixed, 0, true};

// Looks only at kind, group and sub-group. PCBLayer rewrites the z order and minimum zoom of its
// key, and neither can therefore change the row found later.
bool matches(const Row &row, const OutLayerData &key)
{
    const bool kind = row.kindLow == Any || (key.kind >= row.kindLow && key.kind <= row.kindHigh);
    return kind && (row.group == Any || row.group == key.group)
        && (row.subGroup == Any || row.subGroup == key.subGroup);
}

const Row &rowFor(const OutLayerData &key)
{
    // Order matters where rows overlap. Group 9 with kind 12 must meet its own row before the one
    // for any kind, and a via key of kind 5 ends at the frame row because that comes first.
    for (const Row &row : Rows) {
        if (matches(row, key))
            return row;
    }
    return Unknown;
}

QPen solidPen(const QColor &color, qreal width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    return QPen(QBrush(color), width, Qt::SolidLine, cap, join);
}

QColor copperColor(const OutLayerData &key, const LayerContext &context, const QColor &own)
{
    // The dark colour is tested last, so it wins over the grey of a ground net.
    QColor color = context.groundNet ? QColor(95, 95, 95) : own;
    if (key.darkCopper == 1)
        color = QColor(8, 7, 3);
    return color;
}

QPen penFor(const Row &row, const OutLayerData &key, const LayerContext &context, const QColor &c)
{
    switch (row.pen) {
    case Pen::Plain:
        return QPen(c);
    case Pen::Thin:
        return solidPen(c, 0, Qt::SquareCap, Qt::BevelJoin);
    case Pen::ThinWhite:
        return solidPen(Qt::white, 0, Qt::SquareCap, Qt::BevelJoin);
    case Pen::TrackRound:
        return solidPen(c, key.penWidth, Qt::RoundCap, Qt::RoundJoin);
    case Pen::TrackFlat:
        return solidPen(c, key.penWidth, Qt::FlatCap, Qt::RoundJoin);
    case Pen::Via:
        // The outline follows the global via diameter, read at the time of the call: a diameter of
        // 30 gives a width of 10.
        return solidPen(c, g_viaDiameter / 3, Qt::SquareCap, Qt::BevelJoin);
    case Pen::Copper:
        return QPen(copperColor(key, context, c));
    case Pen::Frame:
        return context.wideFrame ? solidPen(BoardLook::color(1), 500, Qt::SquareCap, Qt::BevelJoin) : QPen(c);
    }
    return QPen(c);
}

QBrush brushFor(const Row &row, const OutLayerData &key, const LayerContext &context, const QColor &c)
{
    switch (row.fill) {
    case Fill::Own:
        return QBrush(c);
    case Fill::Drill:
        return QBrush(BoardLook::color(BoardLook::DrillColor));
    case Fill::Number:
        // A via is filled in the colour of its key's number, while its outline keeps the colour of
        // its kind.
        return QBrush(BoardLook::color(key.number));
    case Fill::White:
        return QBrush(Qt::white);
    case Fill::Copper:
        return QBrush(copperColor(key, context, c));
    }
    return QBrush(c);
}

qreal zFor(const Row &row, const OutLayerData &key)
{
    switch (row.zRule) {
    case Z::Fixed:
        return row.z;
    case Z::Key:
        return key.zOrder;
    case Z::Copper:
        // Kinds 40 to 55 and 56 to 71 run through the same z values, falling by 4 per kind: with
        // offset 0, kinds 40 and 56 both give 64, and 55 and 71 both give 4.
        if (key.kind >= 40 && key.kind <= 55)
            return (56 - key.kind) * 4 + key.zOffset;
        if (key.kind >= 56 && key.kind <= 71)
            return (72 - key.kind) * 4 + key.zOffset;
        // Copper outside the middle kinds, such as 12 and 13, lies above them while offsets are
        // small, and below the fixed 202 of its tracks.
        return 101 + key.zOffset;
    case Z::Middle:
        // Tracks lie 4 above copper of the same kind at offset 0: kind 40 gives 68 against 64.
        // There is no range check, so only rows limited to kinds 40 to 71 may use this rule.
        return key.kind <= 55 ? (57 - key.kind) * 4 : (73 - key.kind) * 4;
    }
    return row.z;
}

void applyMinZoom(const Row &row, const OutLayerData &key, const LayerContext &context, LayerStyle &style)
{
    switch (row.minZoomRule) {
    case MinZoom::Fixed:
        style.minZoom = row.minZoom;
        break;
    case MinZoom::FixedToKey:
        style.minZoom = style.keyMinZoom = row.minZoom;
        style.rewritesKeyMinZoom = true;
        break;
    case MinZoom::Key:
        style.minZoom = key.minZoom;
        break;
    case MinZoom::KeyPlusDetail:
        // Integer division: a detail level of 5 adds 1, and one of 2 adds nothing. A key at -10
        // stays there. The sum is not written back to the key, so it cannot build up over repeated
        // calls.
        style.minZoom = key.minZoom + (key.minZoom != -10 ? context.detailLevel / 3 : 0);
        break;
    case MinZoom::KeyOrOneWhenDetailed:
        style.minZoom = context.detailLevel > 3 ? 1 : key.minZoom;
        break;
    case MinZoom::CopperKeyZero:
        style.minZoom = row.minZoom;
        // The layer and its key part here: the layer shows from -10 while the key carries 0. The
        // minimum zoom counts in the key's identity, so the rewritten key can differ from the one
        // passed in.
        style.keyMinZoom = 0;
        style.rewritesKeyMinZoom = true;
        break;
    }
}

} // namespace

LayerStyle layerStyle(const OutLayerData &key, const LayerContext &context)
{
    const Row &row = rowFor(key);
    const QColor c = BoardLook::color(key.kind);
    LayerStyle style;
    style.name = QString::fromUtf8(row.name);
    // Only names with a place for the kind go through arg, since Qt warns when the marker is
    // missing. Kind 41 in group 8 becomes "41层走线line".
    if (style.name.contains(QLatin1String("%1")))
        style.name = style.name.arg(key.kind);
    style.pen = penFor(row, key, context, c);
    style.brush = brushFor(row, key, context, c);
    // The other rows leave the default font in the style.
    if (row.kindLow == 14) // the fault-note row
        style.font = BoardLook::tahoma(60);
    style.z = zFor(row, key);
    style.itemType = row.itemType;
    style.shown = row.shown;
    applyMinZoom(row, key, context, style);
    return style;
}
