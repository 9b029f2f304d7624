/*
 * Tests the scene and its layers on a small board built in code: which item a point picks, what a
 * highlight reaches, and what gets painted. Most tests start from netBoard(), some after adding to
 * it, and then drive the scene or set flags on the drawing and layers directly. Painting is
 * checked by counting the shapes a PaintRecorder collects. Highlights and flags persist within a
 * test, so its steps depend on their order.
 */
#include "BuiltBoard.h"
#include "PaintRecorder.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/FaultRemarkItem.h"
#include "core/Preferences.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

namespace {

// Nets: 0 "GND", 1 "VBAT", 2 "SDA", 3 "SCL"; parts "U1" (big) and "R1" (small, inside U1).
BoardFileData netBoard()
{
    // The pad items are numbered in this order: the rect pads are 0 to 4, the ground pad 5 and the
    // oval pad 6. The tests address pads by these indices, so a pad inserted here shifts the ones
    // after it.
    BoardFileData b;
    b.version = 3;
    b.boardRect = QRect(0, 0, 10000, 10000);
    b.netNames = {"GND", "VBAT", "SDA", "SCL"};
    b.pinNames = {"1", "2", "3"};
    b.parts[1] = {BoardPart {QPolygon({{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}}), {}, 0, 10, "U1"},
        BoardPart {QPolygon({{1000, 1000}, {1500, 1000}, {1500, 1500}, {1000, 1500}}), {}, 0, 10, "R1"}};
    // The last three arguments of padAt are net, part and pin index: the second pad is net 1, part
    // 0, pin 1, found below as "U1.2".
    b.rectPads = {padAt(100, 100, 50, 1, 0, 0), padAt(300, 100, 50, 1, 0, 1), padAt(500, 100, 50, 2, 1, 0),
        padAt(700, 100, 50, 0, 1, 1), padAt(900, 100, 50, 3, 1, 2)};
    b.gndRoundPads = {padAt(1100, 100, 50, 0)};
    b.ovalPads1 = {OvalPad {padAt(1300, 100, 50, 1, 1, 2), 2, 1}};
    // The first two tracks share one path on different layer kinds and nets, so a point there has
    // to choose between them. The third runs under the first pad.
    b.tracks = {TrackLayer {41, 10, 1, {QPolygon({{100, 2000}, {3000, 2000}})}},
        TrackLayer {44, 10, 2, {QPolygon({{100, 2000}, {3000, 2000}})}},
        TrackLayer {12, 10, 1, {QPolygon({{120, 125}, {4000, 125}})}}};
    return b;
}

TextPadItem *pad(const BuiltBoard &board, int i)
{
    return TextPadItem::from(board.drawing.padItems[i]);
}

int picked(BuiltBoard &board, QPointF at, QGraphicsItem **item = nullptr)
{
    // No net has the number -5, so getting it back shows that the pick left the net untouched.
    int net = -5;
    QGraphicsItem *hit = board.scene.pickItemAt(net, at, {});
    if (item)
        *item = hit;
    return net;
}

} // namespace

TEST(ScenePicking, PadsComeFirstThenTheLowestTrackThenTheSmallestPart)
{
    BuiltBoard board(netBoard());
    board.showAll();
    QGraphicsItem *hit = nullptr;
    EXPECT_EQ(picked(board, {125, 125}, &hit), -5) << "a pad over a track: the net stays";
    EXPECT_EQ(hit, pad(board, 0));

    // The point is 4 off the centre line of tracks 10 wide, so both are hit. Kind 41 carries net 1
    // and kind 44 net 2, hence the 1.
    EXPECT_EQ(picked(board, {2000, 2004}, &hit), 1) << "two tracks: the lower layer kind wins";
    EXPECT_EQ(hit->type(), 11);
    picked(board, {2000, 2040}, &hit);
    EXPECT_NE(hit->type(), 11) << "beyond the width of every segment";

    picked(board, {1200, 1200}, &hit);
    EXPECT_EQ(hit, board.drawing.partItems[1]) << "the smaller of two parts";
    picked(board, {4000, 4000}, &hit);
    EXPECT_EQ(hit, board.drawing.partItems[0]);
    picked(board, {9000, 9000}, &hit);
    EXPECT_EQ(hit, nullptr);

    // With the plain pads hidden, the track of kind 12 under the same point is the next candidate.
    for (PCBLayer *layer : board.layers(1, 1, 80))
        layer->shown = false;
    picked(board, {125, 125}, &hit);
    EXPECT_EQ(hit->type(), 11) << "a hidden layer is not picked";
}

TEST(ScenePicking, FindsByName)
{
    BuiltBoard board(netBoard());
    EXPECT_EQ(board.scene.findPart("R1"), board.drawing.partItems[1]);
    // Part names match by exact case, and a failed search gives null.
    EXPECT_EQ(board.scene.findPart("r1"), nullptr);
    EXPECT_EQ(board.scene.findPad("R1", "3"), pad(board, 4));
    EXPECT_EQ(board.scene.findPadByDesignator("U1.2"), pad(board, 1));
    // A designator needs both the part and the pin, joined by a dot.
    EXPECT_EQ(board.scene.findPadByDesignator("U1"), nullptr);
    // This search sees only pads that are lit, so the same designator gives null before the net is
    // highlighted and the pad after.
    EXPECT_EQ(board.scene.findHighlightedPad("U1.1"), nullptr);
    board.scene.highlightNet(1);
    EXPECT_EQ(board.scene.findHighlightedPad("U1.1"), pad(board, 0));

    QList<int> nets;
    QStringList names;
    // Net 1 itself is left out of the result, and names run parallel to nets.
    board.scene.connectedNets(1, nets, names);
    // Layer by layer: the ground pad lies in the ground layer, made after the plain one.
    EXPECT_EQ(nets, QList<int>({2, 3, 0}));
    EXPECT_EQ(names, QStringList({"SDA", "SCL", "GND"})) << "one name per net";
}

TEST(ScenePicking, ClickHighlightFollowsTheNetAndItsGroup)
{
    BoardFileData b = netBoard();
    // Puts nets 2 and 3 in one group, so that clicking pad 2 (SDA) below also lights pad 4 (SCL).
    b.netZkText = R"({"netZK":[["SDA","SCL"]]})";
    b.netZkLength = qint32(b.netZkText.size());
    BuiltBoard board(b);
    DrawScene &scene = board.scene;

    scene.highlightItem(-1, pad(board, 0), false);
    QList<QGraphicsItem *> expected {pad(board, 0), pad(board, 1), pad(board, 6)};
    // The comparison is by order too, so the layers are gathered in the scene's own order and
    // placed after the pads.
    for (PCBLayer *layer : board.scene.layers()) {
        if (layer->key().net == 1 && layer->type() == 13)
            expected.append(layer);
    }
    EXPECT_EQ(board.drawing.highlightedItems, expected) << "the clicked pad first, its net's pads and track layers";
    EXPECT_TRUE(pad(board, 6)->highlighted) << "oval pads share the net's highlight";

    scene.highlightItem(-1, pad(board, 2), false);
    EXPECT_TRUE(pad(board, 4)->highlighted) << "a net of a group lights the whole group";
    EXPECT_FALSE(pad(board, 0)->highlighted);
    EXPECT_FALSE(pad(board, 6)->highlighted) << "cleared with the rest";

    // The last argument chooses between adding to the highlight and replacing it.
    scene.highlightItem(-1, pad(board, 0), true);
    EXPECT_TRUE(pad(board, 0)->highlighted);
    EXPECT_FALSE(pad(board, 1)->highlighted) << "adding lights the pad alone";

    scene.highlightItem(-1, pad(board, 5), false);
    EXPECT_TRUE(board.drawing.highlightedItems.isEmpty()) << "a ground pad of net -1 lights nothing";

    scene.highlightItem(-1, board.drawing.partItems[1], false);
    EXPECT_EQ(board.drawing.partItems[1]->highlightState, 1);
    scene.clearHighlight();
    EXPECT_EQ(board.drawing.partItems[1]->highlightState, 0);
}

TEST(ScenePicking, CollectedNetsAreHighlightedWithTheirTrackLayers)
{
    BuiltBoard board(netBoard());
    QList<QGraphicsItem *> items;
    board.scene.collectNetItems({2, 1}, items);
    const QList<PCBLayer *> middle41 = board.layers(8, 7, 41);
    // The list must hold exactly one layer before its first element is used, so this check ends
    // the test on failure.
    ASSERT_EQ(middle41.size(), 1);
    EXPECT_TRUE(items.contains(middle41[0]));
    EXPECT_TRUE(items.contains(pad(board, 2)));
    EXPECT_FALSE(items.contains(board.layers(8, 7, 12)[0])) << "the outer sides are not collected";
    board.scene.highlightItems(items);
    EXPECT_TRUE(middle41[0]->highlighted) << "track layers take the highlight";
    board.scene.clearHighlight();
    EXPECT_FALSE(middle41[0]->highlighted);
}

TEST(ScenePicking, SelectionListsNamesOnce)
{
    BuiltBoard board(netBoard());
    board.scene.highlightNet(1);
    SelectionRecord selection;
    board.scene.describePadSelection(pad(board, 0), selection);
    EXPECT_EQ(selection.text, "VBAT");
    // Pads 0 and 1 are both on U1, yet the part is listed once.
    EXPECT_EQ(selection.netParts, QStringList({"U1"}));
    EXPECT_EQ(selection.netPads, QStringList({"U1.1", "U1.2"}));
}

TEST(LayerPainting, WhatALayerDrawsFollowsTheDrawing)
{
    BuiltBoard board(netBoard());
    PCBLayer *tracks = board.layers(8, 7, 41)[0];
    PCBLayer *pads = board.layers(1, 1, 80)[0];
    const auto drawn = [](PCBLayer *layer) {
        return PaintRecorder::record([layer](QPainter &painter) {
            QStyleOptionGraphicsItem option;
            // The exposed area is far larger than the board, so no shape is left out for lying
            // outside it. Only the layer's and the drawing's flags decide the count.
            option.exposedRect = QRectF(-1e6, -1e6, 2e6, 2e6);
            layer->paint(&painter, &option, nullptr);
        }).shapes.size();
    };
    // Of the five rect pads, pad 3 is on GND and lies in the ground layer, which leaves four here.
    EXPECT_EQ(drawn(pads), 4);
    EXPECT_EQ(drawn(tracks), 0) << "track layers start hidden";
    tracks->shown = true;
    EXPECT_EQ(drawn(tracks), 0) << "tracks are off in the drawing";
    // Tracks need both this switch and the layer's own flag; the checks before and after turn on
    // one at a time.
    board.drawing.copperLinesShown = true;
    EXPECT_EQ(drawn(tracks), 1);
    tracks->shown = false;
    tracks->highlighted = true;
    EXPECT_EQ(drawn(tracks), 1) << "a highlighted layer draws even when hidden";
    board.drawing.onlyCurrentNet = true;
    EXPECT_EQ(drawn(pads), 0);
    EXPECT_EQ(drawn(tracks), 1);
    // Reset first, as this mode alone would already bring the pads to 0 and hide the effect of the
    // photo.
    board.drawing.onlyCurrentNet = false;
    board.drawing.photoOverlay = true;
    EXPECT_EQ(drawn(pads), 0) << "the photo covers the board";
}

TEST(LayerPainting, TheCurrentNetAloneKeepsItsPadsTracksAndTheFrame)
{
    BoardFileData b = netBoard();
    b.outlines = {QPolygon({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}})};
    BuiltBoard board(b);
    board.drawing.copperLinesShown = true;
    board.drawing.zoomLevel = 10;
    const auto drawnBy = [&board](qint32 group, qint32 kind) {
        int shapes = 0;
        for (PCBLayer *layer : board.scene.layers()) {
            if (layer->key().group != group || layer->key().kind != kind)
                continue;
            // The layer holds its own zoom level besides the drawing's, so both are set to 10
            // before painting.
            layer->setZoomLevel(10);
            shapes += int(PaintRecorder::record([layer](QPainter &painter) {
                QStyleOptionGraphicsItem option;
                option.exposedRect = QRectF(-1e6, -1e6, 2e6, 2e6);
                layer->paint(&painter, &option, nullptr);
            }).shapes.size());
        }
        return shapes;
    };
    // Counted before the mode is switched on, to compare with the count afterwards.
    const int frame = drawnBy(9, 5);
    ASSERT_GT(frame, 0);
    ASSERT_GT(drawnBy(8, 7), 0);
    board.scene.highlightItem(-1, pad(board, 0), false); // net 1, "VBAT": pads 0 and 1 and its tracks
    board.drawing.onlyCurrentNet = true;
    EXPECT_EQ(drawnBy(1, 80), 2) << "the net's two plain pads, not the other nets' pads";
    // The track layers were never set to shown here; the highlight is what makes them draw.
    EXPECT_GT(drawnBy(8, 12), 0) << "the net's tracks";
    EXPECT_EQ(drawnBy(9, 5), frame) << "the board keeps its frame";
    EXPECT_EQ(drawnBy(8, 7), 0) << "part outlines go";
    board.scene.clearHighlight();
    // With nothing highlighted there is no current net, so the mode leaves no pads at all.
    EXPECT_EQ(drawnBy(1, 80), 0);
}

TEST(DrawScene, LayersByKeyAndShownByKind)
{
    BuiltBoard board(netBoard());
    DrawScene &scene = board.scene;
    OutLayerData key = layerKey(1, 1, 80);
    key.minZoom = -10;
    PCBLayer *pads = scene.getOrCreateLayer(key, board.index, true);
    // The z-order is not part of a layer's identity, so the same layer comes back. A different
    // number makes a new one.
    key.zOrder = 77;
    EXPECT_EQ(scene.getOrCreateLayer(key, board.index, true), pads);
    key.number = 1;
    PCBLayer *other = scene.getOrCreateLayer(key, board.index, true);
    EXPECT_NE(other, pads);
    EXPECT_EQ(other->listIndex, scene.layers().size() - 1);

    OutLayerData via = layerKey(4, 9, 43);
    // The layer's kind is 43, so the call with 40 can only reach it through this number.
    via.number = 40;
    PCBLayer *vias = scene.createLayer(via, board.index, true);
    scene.setLayersShown({40}, true);
    EXPECT_TRUE(vias->shown) << "vias also answer to their first layer";
    scene.setLayersShown({12}, true);
    EXPECT_TRUE(board.layers(8, 7, 12)[0]->shown);
}

TEST(DrawScene, LayersKeepTheirLookAfterAColourChange)
{
    BoardFileData b = netBoard();
    b.tracks = {TrackLayer {13, 25, 1, {QPolygon({{0, 0}, {10, 0}})}}};
    b.pinOneMarks = {QLine(0, 0, 10, 0)};
    // Copper of net 1 (VBAT) and of net 4, a ground net of the name table.
    b.netNames.append("GND2");
    b.frontCopper = {CopperAreas {41, 1, 0, {QPolygon({{0, 0}, {10, 0}, {10, 10}})}},
        CopperAreas {42, 4, 0, {QPolygon({{0, 0}, {10, 0}, {10, 10}})}}};
    BuiltBoard board(b);
    OutLayerData notes = layerKey(1, 3, 14);
    notes.minZoom = -10;
    PCBLayer *noteLayer = board.scene.getOrCreateLayer(notes, board.index, true);
    // Every layer checked below exists by now, so each has gone through the recolouring.
    board.scene.updateLayerColors();
    EXPECT_EQ(board.layers(8, 7, 13)[0]->pen().widthF(), 25) << "side-B tracks keep their width";
    EXPECT_EQ(board.layers(1, 1, 80)[0]->brush().color(), g_layerColors[80]);
    EXPECT_EQ(noteLayer->brush().color(), QColor(Qt::white)) << "notes keep their white box";
    EXPECT_EQ(board.layers(7, 6, 85)[0]->pen().widthF(), 0) << "pin-1 marks keep their thin pen";
    EXPECT_EQ(board.layers(9, 8, 41)[0]->brush().color(), g_layerColors[41]);
    EXPECT_EQ(board.layers(9, 8, 42)[0]->brush().color(), QColor(95, 95, 95)) << "ground copper by its net's name";
}

TEST(DrawScene, ArrowKeysNudgeTheSelection)
{
    BuiltBoard board(netBoard());
    auto *shape = board.scene.addRect(0, 0, 10, 10);
    // Qt ignores setSelected on an item without this flag.
    shape->setFlag(QGraphicsItem::ItemIsSelectable);
    QSignalSpy moved(&board.scene, &DrawScene::itemMoved);
    // With nothing selected, a key release must not report a move.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&board.scene, &release);
    EXPECT_EQ(moved.size(), 0);

    shape->setSelected(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&board.scene, &press);
    QCoreApplication::sendEvent(&board.scene, &release);
    ASSERT_EQ(moved.size(), 1);
    // The shape starts at (0, 0), so its offset and its new position are the same here.
    EXPECT_EQ(moved[0][1].toPointF(), QPointF(-1, 0));
    EXPECT_EQ(shape->pos(), QPointF(-1, 0));
}

TEST(DrawScene, ForegroundDrawsLeaderAndFlyLines)
{
    BuiltBoard board(netBoard());
    const auto lines = [&board] {
        return PaintRecorder::record([&board](QPainter &painter) {
            board.scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        }).ofKind("lines");
    };
    // The board may draw lines of its own, so later counts are compared with this one.
    const auto before = lines().size();
    board.scene.highlightNet(1);
    board.drawing.flyLinesShown = true;
    EXPECT_EQ(lines().size(), before) << "nothing was picked by a click";
    // Net 1 is already lit; the select mode is the only change that brings the fly line in.
    board.drawing.selectMode = 1;
    const auto fly = lines();
    ASSERT_EQ(fly.size(), before + 1);
    EXPECT_EQ(fly.last().pen, g_layerColors[97]);

    board.drawing.flyLinesShown = false;
    auto *note = new FaultRemarkItem(QRect(0, 0, 10, 10), "n", {QPointF(50, 50)}, 0, 0, 0, 12);
    // The note goes into the drawing's list but is never added to the scene. The test therefore
    // deletes it, after clearing the list so that no stale pointer stays behind.
    board.drawing.faultRemarkItems.append(note);
    const auto leaders = lines();
    ASSERT_EQ(leaders.size(), before + 1);
    EXPECT_EQ(leaders.last().pen, QColor(128, 128, 128));
    g_hideFaultRemarkItems = true;
    EXPECT_EQ(lines().size(), before);
    // The flag is global and would carry over into other tests. The check before it is an EXPECT,
    // so this line runs even when that fails.
    g_hideFaultRemarkItems = false;
    board.drawing.faultRemarkItems.clear();
    delete note;
}
