/*
 * Checks how names coming from other pages, the schematic and the search become highlighted items
 * and a zoom, and how remark records become notes on the board. Tests call the view's slots and
 * read the result from the drawing entry. A remark is recorded in faultRemarks in any case, but
 * gets an item only if something it names is on the board. The item finds its record by index, so
 * adding and removing records must keep the two in step.
 */
#include "ViewFixture.h"
#include "support/ModalBoxAnswerer.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct LocateFixture : ViewFixture
{
    LocateFixture() : ViewFixture(sampleBoard())
    {
        // Locating changes zoom and centre, so the first fit has to be over before a test compares
        // them.
        EXPECT_TRUE(QTest::qWaitFor([this] { return view->lastScale() > 0; }, 30000));
    }
    TextPadItem *pad(int i) const { return TextPadItem::from(drawing().padItems[i]); }
};

// The two descriptions differ, so a test can tell which language a note shows. The objects are
// part names, net names or part.pin, according to the type.
FaultRemark remark(int id, int type, QStringList objects)
{
    FaultRemark r;
    r.remarkId = id;
    r.remarkType = type;
    r.remarkObj = objects;
    r.createAccount = "tech";
    r.descCn = "主供电对地短路";
    r.descEn = "main supply shorted";
    return r;
}

} // namespace

TEST(ViewLocate, PadsFromOtherPagesWithAWarningForEachMissingOne)
{
    LocateFixture f;
    ModalBoxAnswerer answerer;
    answerer.accept();
    // U9 is not on the board: its name brings a warning but does not keep U1.2 from being lit.
    f.view->locatePads({"U1.2", "U9.9"});
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_TRUE(answerer.boxes()[0].texts.contains("U9.9:未发现该位号焊盘，请确认点位图数据是否修改过"));
    EXPECT_EQ(f.drawing().highlightedItems, QList<QGraphicsItem *>({f.pad(1)}));
    EXPECT_GT(f.drawing().zoomLevel, 0) << "zoomed to the pad";
}

TEST(ViewLocate, NamesFromTheSchematic)
{
    LocateFixture f;
    // With 2 the first name is a net; with 1 it is a part and the second name belongs to it.
    // Ground is refused in either place.
    f.view->locatePartPinNetPdfViewToPcbViewSlots("GND", {}, 2);
    f.view->locatePartPinNetPdfViewToPcbViewSlots("R7", "GND", 1);
    EXPECT_TRUE(f.drawing().highlightedItems.isEmpty()) << "the ground net is never located";

    f.view->locatePartPinNetPdfViewToPcbViewSlots("U1", "3", 1);
    EXPECT_EQ(f.drawing().highlightedItems, QList<QGraphicsItem *>({f.pad(2)}));
    EXPECT_TRUE(g_padFocus);

    f.view->locatePartPinNetPdfViewToPcbViewSlots("VBAT", {}, 2);
    EXPECT_EQ(f.drawing().highlightedItems, QList<QGraphicsItem *>({f.pad(0), f.pad(1)}));

    // Back to the whole board, so the zoom level checked below comes from the search and is not
    // left over from VBAT.
    f.view->zoomBoard();
    f.view->LocatePartNetSlots("R7", false);
    EXPECT_EQ(f.drawing().partItems[1]->highlightState, 1);
    EXPECT_GT(f.drawing().zoomLevel, 0);
}

TEST(ViewLocate, ANetWithoutItemsChangesNothing)
{
    BoardFileData b = sampleBoard();
    b.netNames.append("NET_JOIN"); // a reserved name that no pad or track uses
    // The plain fixture is used because the other one loads the sample board. The file name of its
    // own leaves board.bin alone.
    ViewFixture f(b, "reserved-net.bin");
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.view->lastScale() > 0; }, 30000));
    // Gives the view a highlight and a zoom that a failed search could wrongly clear.
    f.view->locateParts({"R7"});
    const QList<QGraphicsItem *> highlighted = f.drawing().highlightedItems;
    ASSERT_FALSE(highlighted.isEmpty());
    const auto centre = [&f] { return f.view->mapToScene(f.view->viewport()->rect().center()); };
    const QPointF before = centre();
    const int zoom = f.drawing().zoomLevel;
    const std::pair<const char *, std::function<void()>> calls[] = {
        {"list of nets", [&f] { f.view->locateNets({"NET_JOIN"}); }},
        {"search", [&f] { f.view->LocatePartNetSlots("NET_JOIN", true); }},
        {"schematic", [&f] { f.view->locatePartPinNetPdfViewToPcbViewSlots("NET_JOIN", {}, 2); }},
    };
    // Each call is compared with the state before the first one, so a small change by any of them
    // also shows in those that follow.
    for (const auto &[from, call] : calls) {
        call();
        EXPECT_EQ(f.drawing().highlightedItems, highlighted) << from;
        EXPECT_EQ(f.drawing().zoomLevel, zoom) << from;
        EXPECT_LT(QLineF(centre(), before).length(), 1.0) << from;
    }
}

TEST(ViewLocate, PartsOnlyLocatedKeepTheSelection)
{
    LocateFixture f;
    f.view->selectItem(-1, f.pad(0), false);
    const QList<QGraphicsItem *> before = f.drawing().highlightedItems;
    // Centres the view on R7 but leaves the lit net of pad 0 as it is.
    f.view->onlyLocatePart("R7");
    EXPECT_EQ(f.drawing().highlightedItems, before);
    const QPointF centre = f.drawing().partItems[1]->sceneBoundingRect().center();
    EXPECT_NEAR(f.view->viewCentre().x(), centre.x(), 2 / f.view->transform().m11());

    // Three empty lists are a valid request and clear the highlight.
    f.view->locateObjects({}, {}, {});
    EXPECT_TRUE(f.drawing().highlightedItems.isEmpty());
    // The arguments are nets, parts and pads, yet the highlighted list comes out the other way
    // round: pad, part, then the pad of SDA.
    f.view->locateObjects({"SDA"}, {"R7"}, {"U1.1"});
    EXPECT_EQ(f.drawing().highlightedItems, QList<QGraphicsItem *>({f.pad(0), f.drawing().partItems[1], f.pad(2)}));
}

TEST(ViewLocate, PinsAreShownInTheSchematic)
{
    LocateFixture f;
    KolSite site;
    site.partName = "U1";
    site.pinName = "2";
    site.page = 3;
    // The only site on record names U1 and pin 2, which is pad 1 of the board; its page is what
    // the signal must carry.
    f.drawing().sites = {site};
    QSignalSpy located(f.view.get(), &InteractiveView::pdfAccuratePositioningPinSignals);
    f.view->selectItem(-1, f.pad(1), false);
    ASSERT_EQ(located.size(), 1);
    EXPECT_EQ(located[0][0].value<KolSite>().page, 3);
    EXPECT_EQ(located[0][1].toString(), "2");
}

TEST(FaultNoteItems, RemarksBecomeNotesOnce)
{
    LocateFixture f;
    const QList<FaultRemark> remarks {remark(1, FaultRemark::PartNote, {"U1"}),
        remark(2, FaultRemark::NetNote, {"SDA"}), remark(3, FaultRemark::PadNote, {"U1.1", "U1.3", "X.9"}),
        remark(4, FaultRemark::PartNote, {"NOPE"}), remark(5, FaultRemark::NetNote, {"NOPADS"})};
    f.view->updateFaultRemarks(remarks);
    // The same ids again must add neither records nor items, or the counts below would be 10 and
    // 6.
    f.view->updateFaultRemarks(remarks);
    EXPECT_EQ(f.drawing().faultRemarks.size(), 5) << "a remark missing from the board is still recorded";
    ASSERT_EQ(f.drawing().faultRemarkItems.size(), 3);
    auto *pins = static_cast<FaultRemarkItem *>(f.drawing().faultRemarkItems[2]);
    // X.9 names no pad, so the note keeps anchors for U1.1 and U1.3 alone.
    EXPECT_EQ(pins->anchors().size(), 2);
    EXPECT_TRUE(pins->text().startsWith("tech Note\r\n")) << "not in Chinese: the English description";
    const QPointF inside = pins->sceneBoundingRect().center();
    EXPECT_EQ(f.view->drawScene()->faultNoteAt(inside, {}), pins) << "a note shows at once";
}

TEST(FaultNoteItems, NotesAddedChangedAndDeletedShowAtOnce)
{
    LocateFixture f;
    DrawingInfo &d = f.drawing();
    d.referenceList3 = {AnnotationRecord {"R7", "应用处理器", "application processor", {}, {}},
        AnnotationRecord {"U1", "电源管理", "power management", {}, {}}};
    // Points into the list just assigned, so that list must not grow or be replaced later in the
    // test.
    d.partItems[1]->referenceEntry = &d.referenceList3[0];
    // Plays the part of the dialog: what it writes through the record pointer is in place when the
    // emit returns, and the view makes the note from it.
    QObject::connect(
        f.view.get(), &InteractiveView::faultNoteDialogRequested, [](int, FaultRemark *record, int *answer) {
            record->remarkId = 42; // what the server gave the saved note
            record->descEn = "shorted to ground";
            *answer = 1;
        });
    f.view->selectItem(-1, d.partItems[1], false);
    f.view->FaultRemarkAddSlots();
    // Reads the items afresh each time, as those from an earlier call may be gone after a remark
    // changes.
    const auto notes = [&d] {
        QStringList texts;
        for (QGraphicsItem *item : std::as_const(d.faultRemarkItems))
            texts.append(static_cast<FaultRemarkItem *>(item)->text());
        return texts;
    };
    ASSERT_EQ(notes().size(), 1) << "a saved note shows without reopening the drawing";
    EXPECT_TRUE(notes()[0].contains("应用处理器"));
    EXPECT_TRUE(notes()[0].contains("shorted to ground"));
    auto *added = static_cast<FaultRemarkItem *>(d.faultRemarkItems[0]);
    const QPointF addedAt = added->sceneBoundingRect().center();
    EXPECT_EQ(f.view->drawScene()->faultNoteAt(addedAt, {}), added);

    // A note that comes from the server without its annotation takes the one of its part.
    f.view->updateFaultRemarks({remark(43, FaultRemark::NetNote, {"SDA"}), remark(44, FaultRemark::PartNote, {"U1"})});
    ASSERT_EQ(notes().size(), 3);
    // U1 was not linked to its annotation above, so the text had to be found in the list.
    EXPECT_TRUE(notes()[2].contains("电源管理"));

    // A copy that keeps id 42, so it stands for the note already shown and the count stays at 3.
    FaultRemark changed = d.faultRemarks[0];
    changed.descEn = "open circuit";
    f.view->replaceFaultRemark(changed);
    ASSERT_EQ(notes().size(), 3);
    EXPECT_EQ(notes().filter("open circuit").size(), 1);
    EXPECT_TRUE(notes().filter("shorted to ground").isEmpty()) << "the old text goes";

    // Records behind the removed one move up by one. An item with its old index would then show
    // another remark or point past the end, which the loop below checks.
    f.view->removeFaultRemark(43);
    ASSERT_EQ(notes().size(), 2);
    EXPECT_EQ(d.faultRemarks.size(), 2);
    for (QGraphicsItem *item : std::as_const(d.faultRemarkItems)) {
        auto *note = static_cast<FaultRemarkItem *>(item);
        EXPECT_NE(d.faultRemarks[note->remarkIndex()].remarkId, 43) << "each note keeps its own remark";
        const QPointF inside = note->sceneBoundingRect().center();
        EXPECT_EQ(f.view->drawScene()->faultNoteAt(inside, {}), note);
    }
    f.view->removeFaultRemark(42);
    f.view->removeFaultRemark(44);
    EXPECT_TRUE(d.faultRemarkItems.isEmpty());
    // The place where the first note was found, so the scene has let go of it as well as the list.
    EXPECT_EQ(f.view->drawScene()->faultNoteAt(addedAt, {}), nullptr);
}

TEST(FaultNoteItems, ADraggedNoteSavesItsOffsets)
{
    LocateFixture f;
    f.view->loadDataTask();
    QSignalSpy done(f.view->worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
    ASSERT_TRUE(done.wait(20000));
    f.view->updateFaultRemarks({remark(7, FaultRemark::PartNote, {"R7"})});
    ASSERT_EQ(f.drawing().faultRemarkItems.size(), 1);
    auto *note = static_cast<FaultRemarkItem *>(f.drawing().faultRemarkItems[0]);
    // More remarks afterwards: the list they join grows, and the note still finds its own.
    QList<FaultRemark> more;
    // Forty records are enough to make the list reallocate, which a pointer to the first record
    // would not survive, though its index does. None names a net of the board, so no further item
    // appears.
    for (int id = 100; id < 140; ++id)
        more.append(remark(id, FaultRemark::NetNote, {"NOPADS"}));
    f.view->updateFaultRemarks(more);
    const QPointF anchor = note->anchors()[0];
    // Set up after the updates, so only what the drag sends is counted.
    QSignalSpy saved(f.view->worker(), &DataTaskForPCB::FaultRemarkModifySignal);

    const QPoint from = f.view->mapFromScene(note->sceneBoundingRect().center());
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(f.view->viewport(), from + QPoint(40, 20));
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, {}, from + QPoint(40, 20));
    const FaultRemark &stored = f.drawing().faultRemarks[0];
    EXPECT_GT(stored.offsetX, 0);
    EXPECT_GT(stored.offsetY, 0);
    EXPECT_EQ(note->anchors()[0] + QPointF(note->dragOffsetX(), note->dragOffsetY()), anchor);
    // The drag has a move and a release but is saved once, with the remark's id 7 and the same
    // whole offset as the stored record.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0][4].toInt(), 7);
    EXPECT_EQ(saved[0][2].toInt(), stored.offsetX);
}
