/*
 * Pins down how a layer's key and a drawing's options become a name, stacking height, item type,
 * minimum zoom, visibility, pen, brush and font. One test goes through a table of keys with
 * default options, the next two vary single fields and options. The tables are filled before
 * styles are asked for, because the expected colours are read from the same global table.
 */
#include "BoardTestSetup.h"

#include "boardview/items/LayerStyle.h"

#include <gtest/gtest.h>

namespace {

OutLayerData key(qint32 group, qint32 subGroup, qint32 kind)
{
    return layerKey(group, subGroup, kind);
}

} // namespace

TEST(LayerStyle, KeysAreIdentifiedWithoutTheirZOrder)
{
    OutLayerData a = key(8, 7, 12);
    OutLayerData b = a;
    // Equality and hash both have to leave out the stacking order: equal keys with different
    // hashes would be lost in a hash lookup. The net, in contrast, does tell layers apart.
    b.zOrder = 99;
    EXPECT_TRUE(a.sameLayer(b));
    EXPECT_EQ(qHash(a), qHash(b));
    b.net = 7;
    EXPECT_FALSE(a.sameLayer(b));
}

TEST(LayerStyle, OneRowDecidesEachLayer)
{
    fillBoardTables();
    // Expected style for one key. The heights of middle layers fall as the kind rises: copper of
    // kind 41 lies at (56 - 41) * 4 = 60, and kinds from 56 on count down from 72 instead. Tracks
    // count from one higher, so a layer's tracks lie 4 above its copper: for kind 60 that is 52
    // over 48. The last row is a key that matches nothing and takes the fallback.
    struct Case
    {
        OutLayerData key;
        const char *name;
        qreal z;
        int itemType;
        int minZoom;
        bool shown;
    } cases[] = {
        {key(9, 8, 5), "板框", 0, 12, -10, true},
        {key(5, 1, 11), "通孔", 206, 12, -10, true},
        {key(9, 10, 6), "孔洞", 208, 12, -10, true},
        {key(9, 8, 12), "A面覆铜", 101, 14, -10, false},
        {key(9, 8, 41), "中间层覆铜", (56 - 41) * 4, 14, -10, false},
        {key(9, 8, 60), "中间层覆铜", (72 - 60) * 4, 14, -10, false},
        {key(9, 8, 33), "33层", 101, 14, -10, false},
        {key(8, 7, 13), "B面走线", 202, 13, 0, false},
        {key(8, 7, 42), "42层走线line", (57 - 42) * 4, 13, 0, false},
        {key(6, 7, 60), "60走线seg", (73 - 60) * 4, 13, 0, false},
        {key(9, 8, 32), "32层", 101, 14, -10, false}, // the board's shields, caught by the copper rows
        {key(7, 7, 32), "屏蔽罩", 203, 12, 3, true},
        {key(8, 7, 7), "器件边框", 204, 12, 0, true},
        {key(2, 4, 0), "NCoval焊盘", 205, 12, 0, true},
        {key(1, 1, 80), "普通焊盘", 205, 12, 0, true},
        {key(1, 3, 79), "GND焊盘", 205, 12, 0, true},
        {key(3, 5, 77), "ringSlot", 205, 12, 0, true},
        {key(4, 9, 44), "Via", 206, 12, 3, false},
        {key(1, 3, 14), "故障备注层", 210, 12, 0, true},
        {key(7, 6, 85), "一号脚", 204, 12, 0, true},
        {key(7, 7, 83), "丝印", 204, 12, 0, true},
        {key(11, 16, 44), "过孔名称", 207, 12, 5, false},
        {key(11, 15, 89), "电压", 208, 12, 0, true},
        {key(77, 77, 77), "未知", 0, 12, 0, true},
    };
    for (const Case &c : cases) {
        const LayerStyle style = layerStyle(c.key, {});
        EXPECT_EQ(style.name, QString::fromUtf8(c.name)) << c.name;
        EXPECT_EQ(style.z, c.z) << c.name;
        EXPECT_EQ(style.itemType, c.itemType) << c.name;
        EXPECT_EQ(style.minZoom, c.minZoom) << c.name;
        EXPECT_EQ(style.shown, c.shown) << c.name;
    }
}

TEST(LayerStyle, MinimumZoomFollowsTheDrawing)
{
    fillBoardTables();
    OutLayerData parts = key(8, 7, 7);
    EXPECT_EQ(layerStyle(parts, {5, false, false}).minZoom, 1);
    // A minimum zoom of -10 in the key itself wins over the 1 that the drawing's option gives.
    parts.minZoom = -10;
    EXPECT_EQ(layerStyle(parts, {5, false, false}).minZoom, -10);
    EXPECT_EQ(layerStyle(key(1, 1, 79), {4, false, false}).minZoom, 1);
    EXPECT_EQ(layerStyle(key(1, 1, 79), {3, false, false}).minZoom, 0);

    OutLayerData copper = key(9, 8, 41);
    // Copper ignores the 7 in its key: the style stays at -10 and asks for the key to be set to 0.
    copper.minZoom = 7;
    const LayerStyle style = layerStyle(copper, {});
    EXPECT_TRUE(style.rewritesKeyMinZoom);
    EXPECT_EQ(style.keyMinZoom, 0);
    EXPECT_EQ(style.minZoom, -10);
}

TEST(LayerStyle, PensAndBrushesFollowTheTable)
{
    fillBoardTables();
    OutLayerData track = key(8, 7, 13);
    track.penWidth = 25;
    EXPECT_EQ(layerStyle(track, {}).pen.widthF(), 25);
    EXPECT_EQ(layerStyle(track, {}).pen.capStyle(), Qt::RoundCap);
    // Group 8 and group 6 are both tracks, but the first has round line ends and the second flat
    // ones.
    track.group = 6;
    EXPECT_EQ(layerStyle(track, {}).pen.capStyle(), Qt::FlatCap);

    for (const int diameter : {20, 100}) {
        g_viaDiameter = diameter;
        OutLayerData via = key(4, 9, 44);
        // The via's colour follows its number, 41, and not its kind, 44. The pen is a third of the
        // diameter in whole numbers: 6 for 20 and 33 for 100.
        via.number = 41;
        const LayerStyle style = layerStyle(via, {});
        EXPECT_EQ(style.pen.width(), diameter / 3);
        EXPECT_EQ(style.brush.color(), g_layerColors[41]);
    }
    // The diameter is global, so it goes back to 20 for what runs next.
    g_viaDiameter = 20;

    OutLayerData copper = key(9, 8, 12);
    EXPECT_EQ(layerStyle(copper, {}).brush.color(), g_layerColors[12]);
    EXPECT_EQ(layerStyle(copper, {0, false, true}).brush.color(), QColor(95, 95, 95));
    copper.darkCopper = 1;
    EXPECT_EQ(layerStyle(copper, {0, false, true}).pen.color(), QColor(8, 7, 3));

    EXPECT_EQ(layerStyle(key(9, 8, 5), {0, true, false}).pen.width(), 500);
    EXPECT_EQ(layerStyle(key(9, 8, 5), {}).pen.width(), 1);
    EXPECT_EQ(layerStyle(key(2, 4, 80), {}).brush.color(), g_layerColors[11]);
    EXPECT_EQ(layerStyle(key(1, 3, 14), {}).brush.color(), QColor(Qt::white));
    EXPECT_EQ(layerStyle(key(1, 3, 14), {}).font.pointSize(), 60);
    // A pen of width 0 is cosmetic in Qt: one pixel wide at whatever zoom.
    EXPECT_EQ(layerStyle(key(7, 6, 85), {}).pen.widthF(), 0);

    // A kind beyond the colour table takes black rather than reading past it.
    EXPECT_EQ(layerStyle(key(1, 1, 150), {}).brush.color(), QColor(Qt::black));
}
