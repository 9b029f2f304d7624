/*
 * Builds whole boards from small hand-made BoardFileData and checks the scene, the drawing's lists
 * and the layout that come out. A BuiltBoard runs all steps of the builder; its items() and
 * layers() then look up results by group, subgroup and kind, the three numbers that recur in the
 * checks. One test drives BoardBuilder itself to stop after the first step, and one calls
 * splitOpenOutline without a build. Much of what is checked is order: positions in lists, the
 * order in which layers are made, and results from several threads that have to end up with the
 * right part.
 */
#include "BuiltBoard.h"

#include "boardview/items/BoardItems.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A board of 2000 by 1000 without parts or pads, its centre at 1000,500. Its nets are 0 GND, 1
// VBAT, 2 SDA and 3 GND3, so 0 and 3 are ground by name; the tests count on these numbers.
BoardFileData baseBoard(int version = 3)
{
    BoardFileData b;
    b.version = version;
    b.boardRect = QRect(0, 0, 2000, 1000);
    b.netNames = {"GND", "VBAT", "SDA", "GND3"};
    b.pinNames = {"1", "2"};
    return b;
}

int padCount(const BuiltBoard &board, qint32 group, qint32 subGroup, qint32 kind)
{
    return int(board.items(group, subGroup, kind).size());
}

} // namespace

TEST(BoardBuilder, PlacesPadsByTheirSectionAndNet)
{
    BoardFileData b = baseBoard();
    // The last argument is the net: 0 and 3 are ground, 1 is not, and 99 lies past the four names.
    b.rectPads = {padAt(10, 10, 5, 0), padAt(20, 10, 5, 1), padAt(30, 10, 5, 3), padAt(40, 10, 5, 99)};
    b.gndRectPads = {padAt(50, 10, 5, 1)};
    b.ncRoundPads = {padAt(60, 10, 5, 1)};
    b.ovalPads2 = {OvalPad {padAt(70, 10, 8, -1), 2, 1}, OvalPad {padAt(80, 10, 8, 0), 2, 1}};
    // Three angled pads of the same shape that differ only in their net: 0, -2 and 1.
    b.angledPads = {AngledPad {QPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), 0, 0, 0},
        AngledPad {QPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), 0, 0, -2},
        AngledPad {QPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), 0, 0, 1}};
    AngledOvalRecord groundOval;
    groundOval.values[2] = 0; // net "GND"
    b.angledOvals = {groundOval};
    BuiltBoard board(b);

    // Ground by name (GND, GND3), an index past the table is no ground.
    EXPECT_EQ(padCount(board, 1, 1, 2), 2);
    EXPECT_EQ(padCount(board, 1, 1, 80), 2 + 1) << "two plain pads and one angled pad on net 1";
    EXPECT_EQ(board.drawing.gndRectPadRecords.size(), 1);
    EXPECT_EQ(board.drawing.gndRectPadRecords[0]->netIndex, GroundNet) << "the section overwrites the net";
    EXPECT_EQ(board.drawing.ncRoundPadRecords[0]->netIndex, UnconnectedNet);
    // Angled pads go by the stored net index: 0 with the ground pads, -2 with the unconnected ones.
    EXPECT_EQ(padCount(board, 1, 1, 79), 1 + 1);
    // The pad of the ground section and the angled pad on net 0.
    EXPECT_EQ(board.layout.gndRectPads.size(), 2);
    EXPECT_EQ(board.layout.ncRectPads.size(), 1);
    // Second oval group: net -1 is ground, any other net is "other" whatever its name.
    ASSERT_EQ(padCount(board, 2, 4, 2), 1);
    ASSERT_EQ(padCount(board, 2, 4, 0), 1);
    EXPECT_EQ(static_cast<PadOvalItem *>(board.items(2, 4, 0)[0])->fillColor(), g_layerColors[78]);
    // The angled oval on net 0 is found under kind 80 and told apart by its colour, 79 against 78
    // for the plain oval above.
    EXPECT_EQ(static_cast<PadOvalItemAngle *>(board.items(2, 4, 80)[0])->fillColor(), g_layerColors[79]);

    // A pad's listIndex has to be its position in padItems, whatever section it came from.
    for (qsizetype i = 0; i < board.drawing.padItems.size(); ++i)
        EXPECT_EQ(TextPadItem::from(board.drawing.padItems[i])->listIndex, i);
    EXPECT_EQ(board.layout.allPads.size(), board.drawing.padItems.size());
}

TEST(BoardBuilder, MirroredLayoutsCopyThePadsOfTheirSections)
{
    struct Case
    {
        const char *method;
        SideLayout mode;
        int copies;
        // Pads are stored by their upper left corner, so mirroring takes off the pad's size too: a
        // pad 10 wide at x 100 covers 100 to 110, and its copy on a board 2000 wide covers 1890 to
        // 1900. With "updown" the same is done to y, giving 890 on a height of 1000.
        QPoint firstCopy;
    } cases[] = {
        {"", SideLayout::None, 0, {}},
        {"AB", SideLayout::AB, 3, {2000 - 100 - 10, 100}},
        {"updown", SideLayout::UpDown, 3, {100, 1000 - 100 - 10}},
    };
    for (const Case &c : cases) {
        BoardFileData b = baseBoard();
        b.methodAB = c.method;
        b.rectPads = {padAt(500, 500, 10, 1)}; // section 14 has no copies
        b.holePads = {HolePad {padAt(100, 100, 10, 1), 3}};
        b.ovalPads1 = {OvalPad {padAt(300, 300, 10, 1), 2, 1}, OvalPad {padAt(300, 300, 10, 1), 2, 0}};
        b.ovalPads3 = {OvalPad {padAt(400, 400, 10, 1), 2, 0}};
        BuiltBoard board(b);
        EXPECT_EQ(board.layout.mode, c.mode) << c.method;
        // Five pads are given: one rectangular, one hole and three ovals. The rectangular one has
        // no copy, the hole pad has one, and the other two copies come from the ovals.
        EXPECT_EQ(board.drawing.padItems.size(), 5 + c.copies) << c.method;
        if (c.copies > 0) {
            // A copy follows its original at once: position 0 is the rectangular pad, 1 the hole
            // pad and 2 its copy.
            const PadRecord *copy = TextPadItem::from(board.drawing.padItems[2])->record();
            EXPECT_EQ(QPoint(copy->x, copy->y), c.firstCopy) << c.method;
            // With copies, padItems holds 8 pads and allPads 7.
            EXPECT_EQ(board.layout.allPads.size(), 5 + c.copies - 1) << "the hole pad's copy is left out";
        }
    }
}

TEST(BoardBuilder, TracksOfTheOuterLayerGoToTheSideTheyLieOn)
{
    struct Case
    {
        const char *method;
        QPoint centre;
        // The layer the track must end up on. "AB" compares x with the centre 1000 and "updown"
        // compares y with 500; only a track beyond the centre moves from 12 to 13. Without a
        // method it stays on 12, even at 1900,900.
        qint32 kind;
    } cases[] = {
        {"", {1900, 900}, 12},
        {"AB", {1500, 10}, 13},
        {"AB", {1000, 10}, 12}, // exactly on the board's centre
        {"updown", {10, 800}, 13},
        {"updown", {10, 500}, 12},
    };
    for (const Case &c : cases) {
        BoardFileData b = baseBoard();
        b.methodAB = c.method;
        // A line of 10 units whose middle is exactly the case's point, so the comparison with the
        // board's centre is made at that value.
        b.tracks = {TrackLayer {12, 4, 1, {QPolygon({c.centre - QPoint(5, 0), c.centre + QPoint(5, 0)})}}};
        BuiltBoard board(b);
        const QList<PCBLayer *> own = board.layers(8, 7, c.kind);
        ASSERT_EQ(own.size(), 1) << c.method;
        EXPECT_EQ(own[0]->items().items().size(), 1u) << c.method << " " << c.centre.x();
        EXPECT_EQ(own[0]->key().net, 1);
        EXPECT_EQ(own[0]->key().penWidth, 4);
        // Both outer layers are known in each case, though only one of them holds the track.
        EXPECT_TRUE(board.layout.hasLayer(12) && board.layout.hasLayer(13));
    }
}

TEST(BoardBuilder, TracksOfManyEntriesAreMadeOnceEachWhileTheFileSharesThem)
{
    // The entries are made on several threads at once from a list that the file's data shares: reading it must not
    // copy it on each of them.
    BoardFileData b = baseBoard();
    for (int e = 0; e < 400; ++e) {
        // Layer, width and net repeat after 4, 3 and 5 entries, which makes 60 different keys for
        // 400 entries. Several entries therefore meet on one layer, and a lost or doubled one
        // changes the total.
        TrackLayer entry {3 + e % 4, 2 + e % 3, e % 5, {}};
        for (int i = 0; i < 8; ++i)
            entry.polylines.append(QPolygon({{e, i * 10}, {e + 100, i * 10}}));
        b.tracks.append(entry);
    }
    // A clash between threads need not show in a single build, so the same data is built ten
    // times.
    for (int round = 0; round < 10; ++round) {
        BuiltBoard board(b);
        qsizetype tracks = 0;
        for (qint32 kind = 3; kind < 8; ++kind) {
            // Polylines are counted and not items, since one item may hold several of them.
            for (const QGraphicsItem *item : board.items(8, 7, kind))
                tracks += static_cast<const CopperLineItem *>(item)->polylineCount();
        }
        ASSERT_EQ(tracks, 400 * 8);
    }
}

TEST(BoardBuilder, CopperAndViaLayers)
{
    BoardFileData b = baseBoard();
    const QPolygon square({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // The numbers of an entry are its type, its net and whether it is dark copper. The second
    // entry also carries an empty polygon, which has to do no harm.
    b.frontCopper = {CopperAreas {41, 1, 0, {square}}, CopperAreas {12, 2, 1, {square, QPolygon()}}};
    b.backCopper = {CopperAreas {44, 1, 0, {square}}, CopperAreas {44, 1, 0, {square}}};
    b.vias = {ViaGroup {40, 43, {{10, 10}, {20, 20}}}};
    b.tracks = {TrackLayer {250, 4, 1, {}}};
    BuiltBoard board(b);
    // Type 41 also gets a layer at 41 + 16 = 57; type 12 is no middle layer and gets none at 28.
    EXPECT_EQ(board.layers(9, 8, 41 + 16).size(), 1) << "the empty companion of a middle copper type";
    EXPECT_TRUE(board.layers(9, 8, 12 + 16).isEmpty());
    ASSERT_EQ(board.layers(9, 8, 12).size(), 1);
    EXPECT_EQ(board.layers(9, 8, 12)[0]->key().darkCopper, 1);
    EXPECT_EQ(board.layers(9, 8, 12)[0]->key().net, 2);
    EXPECT_EQ(board.layers(9, 8, 44).size(), 1 + 2) << "back copper looks up its key, then always adds a layer";
    // Two vias close together, in one item.
    ASSERT_EQ(board.items(4, 9, 43).size(), 1);
    const auto *vias = dynamic_cast<const ViaItem *>(board.items(4, 9, 43)[0]);
    ASSERT_NE(vias, nullptr);
    ASSERT_EQ(vias->viaCount(), 2);
    // A via's bounds reach 10 units to each side of its centre, so the one at 10,10 covers 0 to
    // 20. The one at 20,20 covers 10 to 30, which makes the item's rectangle 0 to 30.
    EXPECT_EQ(vias->viaBounds(0), QRectF(0, 0, 20, 20));
    EXPECT_EQ(vias->boundingRect(), QRectF(0, 0, 30, 30));
    EXPECT_EQ(board.layers(11, 16, 43).size(), 1);
    // The pair is kept with the larger number first, though the group gave 40 and then 43.
    EXPECT_EQ(board.layout.viaLayerPairs, QList<QPoint> {QPoint(43, 40)});
    // The via group names 40 and 43, and the layers it passes through count too: 42 appears in no
    // other entry.
    for (int number = 40; number <= 43; ++number)
        EXPECT_TRUE(board.layout.hasLayer(number)) << number;
    EXPECT_FALSE(board.layout.hasLayer(44)) << "back copper names no middle layer";
    EXPECT_FALSE(board.layout.hasLayer(250));
}

TEST(BoardBuilder, OneLayerPerKindEvenWhereTheLayerRewritesItsKey)
{
    // Holes, the frame and shields get their minimum zoom from the layer, not from the key asked for.
    BoardFileData b = baseBoard();
    const QPolygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    b.holes = {square, square.translated(20, 0), square.translated(40, 0)};
    BuiltBoard board(b);
    // If a rewritten key were not found again, each hole would make a layer of its own and there
    // would be three.
    ASSERT_EQ(board.layers(9, 10, 6).size(), 1);
    EXPECT_EQ(board.items(9, 10, 6).size(), 3);
}

TEST(BoardBuilder, PartsAndTheirLabels)
{
    BoardFileData b = baseBoard();
    // The index of parts is the section. Z1 has no outline at all: it gets a name and an item but
    // no label.
    b.parts[0] = {BoardPart {{}, {}, 0, 10, "Z1"}};
    b.parts[2] = {BoardPart {QPolygon({{0, 0}, {100, 0}, {100, 40}, {0, 40}}), {}, 90, 12, "R1"},
        BoardPart {QPolygon({{200, 0}, {300, 40}}), {}, -90, 12, "R2"}};
    b.parts[5] = {BoardPart {QPolygon({{0, 0}, {10, 10}}), {}, 0, 8, "C9"}};
    BuiltBoard board(b);
    // Names and items run through the sections in order, so a part's index counts on from one
    // section to the next: C9 is the first of its section and has index 3.
    EXPECT_EQ(board.drawing.partNames, QStringList({"Z1", "R1", "R2", "C9"}));
    ASSERT_EQ(board.drawing.partItems.size(), 4);
    EXPECT_EQ(board.drawing.partItems[2]->partIndex, 2);
    EXPECT_EQ(board.drawing.partItems[3]->partIndex, 3);

    const QList<QGraphicsItem *> labels = board.items(11, 11, 83);
    ASSERT_EQ(labels.size(), 3) << "no label for the segment part";
    const auto *r1 = static_cast<PartLabelItem *>(labels[0]);
    const QPoint c = board.drawing.partItems[1]->boundRect.center();
    EXPECT_EQ(r1->angle(), 90);
    // A label turned by 90 degrees has its width and height swapped, so half the height moves x
    // and half the width moves y. Both are cut to whole numbers before halving: a text of 31 by 15
    // is moved by 7 to the right and 15 up.
    EXPECT_EQ(r1->position(), QPointF(c.x() + int(r1->size().height()) / 2, c.y() - int(r1->size().width()) / 2));
    EXPECT_EQ(static_cast<PartLabelItem *>(labels[1])->angle(), -90);
    // R1 and R2 share a layer and C9 has the other, for the labels as well as for the outlines.
    EXPECT_EQ(board.layers(11, 11, 83).size(), 2) << "sections 7 and 10 label into sides -10 and 3";
    EXPECT_EQ(board.layers(8, 7, 7).size(), 2);
}

TEST(BoardBuilder, LabelsOfManyPartsAreMeasuredAsOneWouldBeAlone)
{
    // Enough parts for the names to be measured on several threads.
    BoardFileData b = baseBoard();
    for (int i = 0; i < 2500; ++i) {
        const QString name = (i % 3 == 0 ? QStringLiteral("R") : QStringLiteral("WWU")) + QString::number(i);
        // Section, angle and font size (6 to 14) change from part to part, and so do the names, so
        // that a measurement given to the wrong part is likely to show as a wrong size.
        b.parts[size_t(2 + i % 4)].append(
            BoardPart {QPolygon({{i, 0}, {i + 10, 10}}), {}, i % 2 == 0 ? 0 : 90, 6 + i % 9, name});
    }
    BuiltBoard board(b);
    QList<const PartItem *> parts;
    for (const PartItem *part : std::as_const(board.drawing.partItems))
        parts.append(part);
    ASSERT_EQ(parts.size(), 2500);
    for (const PartItem *part : parts) {
        // An assertion, because the label is used in the next lines.
        ASSERT_NE(part->label, nullptr) << part->partName.toStdString();
        EXPECT_EQ(part->label->text(), part->partName);
        // The reference is measured here, by itself on the test's own thread.
        EXPECT_EQ(part->label->size(), PartLabelItem::sizeOf(part->partName, part->fontSize))
            << part->partName.toStdString();
    }
}

TEST(BoardBuilder, LabelLayersStandWhereThePartsMadeThemAmongTheLayers)
{
    // The labels join their layers at the end of the build; their layers are made with the parts, before those
    // of the shields and pads, as layers made alike paint in the order they were made.
    BoardFileData b = baseBoard();
    // Two parts in different sections, so that there are two label layers whose order can be
    // compared.
    b.parts[2] = {BoardPart {QPolygon({{0, 0}, {100, 40}}), {}, 0, 12, "R1"}};
    b.parts[5] = {BoardPart {QPolygon({{0, 0}, {10, 10}}), {}, 0, 8, "C9"}};
    b.shields = {QPolygon({{0, 0}, {50, 0}, {50, 50}})};
    b.rectPads = {PadRecord {10, 10, 5, 5, 0, 0, 1, 0, 0, 0}};
    BuiltBoard board(b);
    const QList<PCBLayer *> labels = board.layers(11, 11, 83);
    ASSERT_EQ(labels.size(), 2);
    const int shields = board.layers(9, 8, 32).value(0)->listIndex;
    const int pads = board.layers(1, 1, 80).value(0)->listIndex;
    // A lower listIndex means made earlier. The expected order is part outlines, first label
    // layer, second label layer, shields, pads.
    EXPECT_LT(board.layers(8, 7, 7).value(0)->listIndex, labels[0]->listIndex);
    EXPECT_LT(labels[0]->listIndex, labels[1]->listIndex);
    EXPECT_LT(labels[1]->listIndex, shields);
    EXPECT_LT(shields, pads);
    // Both labels have arrived in these early layers although they join them last.
    EXPECT_EQ(board.items(11, 11, 83).size(), 2);
}

TEST(BoardBuilder, ABuildLeftAfterItsFirstStepEndsWithoutItsLabelsAndTracks)
{
    // The labels and track items are made on build threads from the first step on and join their layers in later
    // steps: a view closed between steps, whose file's data may go first, leaves them out.
    auto b = std::make_unique<BoardFileData>(baseBoard());
    for (int i = 0; i < 600; ++i)
        b->parts[2].append(BoardPart {QPolygon({{i, 0}, {i + 10, 10}}), {}, 0, 8, QStringLiteral("R%1").arg(i)});
    // The two track lines would give items at group 8, subgroup 7, kind 3, if the later steps ran.
    b->tracks = {TrackLayer {3, 4, 1, {QPolygon({{0, 0}, {100, 0}}), QPolygon({{0, 10}, {100, 10}})}}};
    const int index = BuiltBoard::appendDrawing({}, {});
    DrawScene scene;
    BoardLayout layout;
    {
        BoardBuilder builder(scene, CKolFunction::nodeInfos[size_t(index)], index, layout);
        builder.start();
        // Runs the first of the builder's steps and leaves the others undone.
        builder.steps(*b).front()();
        // The file's data goes while the builder still lives and its threads may be at work, so
        // what they use must not depend on this object. The builder itself ends at the brace
        // below, before the scene is counted.
        b.reset();
    }
    int labels = 0;
    int tracks = 0;
    for (PCBLayer *layer : scene.layers()) {
        const OutLayerData &k = layer->key();
        const int items = int(layer->items().items().size());
        if (k.group == 11 && k.subGroup == 11)
            labels += items;
        if (k.group == 8 && k.subGroup == 7 && k.kind == 3)
            tracks += items;
    }
    EXPECT_EQ(labels, 0);
    EXPECT_EQ(tracks, 0);
    // The part items are made in the first step, which shows that it did run and that only labels
    // and tracks are left out.
    EXPECT_EQ(CKolFunction::nodeInfos[size_t(index)].partItems.size(), 600);
}

TEST(BoardBuilder, NetGroupsJoinOnlyNetsTheBoardKnows)
{
    BoardFileData b = baseBoard();
    b.netNames = {"N0", "N1", "N2", "N3", "N4"};
    // N1 and N2 join first, and N2 with N0 extends them to 0, 1, 2. NOPE, X and Y are no nets of
    // this board, so those two pairs join nothing. N4 and N3 make the second group.
    b.netZkText = R"({"netZK":[["N1","N2"],["N2","N0"],["N3","NOPE"],["X","Y"],["N4","N3"]]})";
    b.netZkLength = qint32(b.netZkText.size());
    BuiltBoard board(b);
    // Pairs with unknown names are kept in the list as well; the missing net has index -1.
    ASSERT_EQ(board.layout.netZkPairs.size(), 5);
    EXPECT_EQ(board.layout.netZkPairs[2].secondIndex, -1);
    ASSERT_EQ(board.scene.netGroups.size(), 2);
    EXPECT_EQ(board.scene.netGroups[0], QList<int>({0, 1, 2}));
    // The members are in ascending order, though the pair named N4 before N3.
    EXPECT_EQ(board.scene.netGroups[1], QList<int>({3, 4}));
    // The whole group that holds net 0, including net 0 itself and net 1, which is joined to it
    // only through net 2.
    EXPECT_EQ(board.layout.netsJoinedToZero, QList<int>({0, 1, 2}));

    BoardFileData broken = baseBoard();
    // Text that cannot be parsed gives no groups, and the rest of the board is still built.
    broken.netZkText = "{not json";
    broken.netZkLength = qint32(broken.netZkText.size());
    BuiltBoard still(broken);
    EXPECT_TRUE(still.scene.netGroups.isEmpty());
}

TEST(BoardBuilder, DetailLevelAndSides)
{
    struct Size
    {
        qint32 w;
        qint32 h;
        // The level grows with the board, from 0 at 50000 by 30000 to 5 at 500000 by 500000. A
        // negative width counts by its absolute value: -200000 gives 2, as 200000 does.
        int detail;
    } sizes[] = {{500000, 500000, 5}, {200000, 100000, 2}, {50000, 30000, 0}, {80000, 90000, 1}, {-200000, 100000, 2}};
    for (const Size &s : sizes) {
        BoardFileData b = baseBoard();
        b.boardRect = QRect(0, 0, s.w, s.h);
        BuiltBoard board(b);
        EXPECT_EQ(board.drawing.detailLevel, s.detail) << s.w << "x" << s.h;
        EXPECT_EQ(board.drawing.boardWidth, std::abs(s.w));
    }
    // The same size gave level 5 above; for the special model it is 1, and the zoom step is 3.
    BoardFileData special = baseBoard();
    special.boardRect = QRect(0, 0, 500000, 500000);
    BuiltBoard model(special, {}, BoardBuilder::SpecialModel);
    EXPECT_EQ(model.drawing.detailLevel, 1);
    EXPECT_EQ(model.layout.zoomStepFactor, 3.0);

    struct Method
    {
        const char *text;
        SideLayout mode;
    } methods[] = {{"Open", SideLayout::Open}, {"updown Open", SideLayout::Open}, {"open ab", SideLayout::None}};
    // "Open" wins over "updown" where both stand in the text, and it is matched by letter case:
    // "open ab" gives no mode.
    for (const Method &m : methods) {
        BoardFileData b = baseBoard();
        b.methodAB = m.text;
        b.outlines = {QPolygon({{0, 0}, {100, 0}, {100, 100}}), QPolygon({{300, 0}, {400, 100}})};
        BuiltBoard board(b);
        EXPECT_EQ(board.layout.mode, m.mode) << m.text;
    }
    // The board's data names no method here; the model given to the build supplies "updown".
    BoardFileData phone = baseBoard();
    BuiltBoard upDown(phone, {}, "IDS_IPHXNE7_QUAL");
    EXPECT_EQ(upDown.drawing.methodAB, "updown");
    EXPECT_EQ(upDown.layout.mode, SideLayout::UpDown);
}

TEST(BoardBuilder, OpenBoardsSplitTheirSecondSide)
{
    BoardLayout layout;
    layout.sideARect = QRectF(0, 0, 100, 100);
    // With a single outline on the second side there is nothing to divide: it goes to the left
    // group, and the right one stays empty with a null rectangle.
    layout.sideBOutlines = {QPolygon({{10, 0}, {40, 50}})};
    splitOpenOutline(layout);
    EXPECT_EQ(layout.leftGroup.size(), 1);
    EXPECT_TRUE(layout.rightGroup.isEmpty());
    EXPECT_TRUE(layout.rightRect.isNull());
}

TEST(BoardBuilder, LabelLayersWaitOutsideTheScene)
{
    BuiltBoard board(baseBoard());
    EXPECT_EQ(board.drawing.padNameLayers.size(), 4);
    EXPECT_EQ(board.drawing.valueLayersA.size(), 4);
    EXPECT_EQ(board.drawing.valueLayersB.size(), 4);
    EXPECT_EQ(board.drawing.netNameLayers.size(), 6);
    // These layers exist after the build but belong to no scene, so they are not painted until
    // they are added to one.
    for (PCBLayer *layer : board.drawing.netNameLayers)
        EXPECT_EQ(layer->scene(), nullptr);
    EXPECT_EQ(board.layout.lastScale, -100);
    // Half of the base board's 2000 by 1000.
    EXPECT_EQ(board.layout.centre, QPointF(1000, 500));
}
