/*
 * Drives a shown view with synthetic mouse events and direct slot calls, then reads the outcome
 * from the signals it emits, from the drawing's catalogue entry and, for handles, from rendered
 * pixels. The fixture loads a board and waits for the first scale, because each click is mapped
 * from scene to viewport through the view's transform. Pad indexes follow the sample board: 0 to 2
 * belong to U1, 3 to R7 and the rest to J1. A viewport point is good only until the view pans or
 * zooms, so tests map it after the last such change.
 */
#include "PaintRecorder.h"
#include "PartNote.h"
#include "ViewFixture.h"
#include "support/ModalBoxAnswerer.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/BoardLook.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/pages/JoinPage.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/shapes/Shapes.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct InputFixture : ViewFixture
{
    explicit InputFixture(const BoardFileData &board = sampleBoard()) : ViewFixture(board)
    {
        // The scale is set only once the event loop has run for a while after show. Clicks mapped
        // before that would use a transform that is about to change. A timeout is recorded as a
        // failure but does not stop the test.
        EXPECT_TRUE(QTest::qWaitFor([this] { return view->lastScale() > 0; }, 30000));
    }

    TextPadItem *pad(int i) const { return TextPadItem::from(drawing().padItems[i]); }

    QPoint at(QGraphicsItem *item) const { return view->mapFromScene(item->sceneBoundingRect().center()); }

    void click(QGraphicsItem *item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at(item));
    }

    QPoint at(const QPointF &scenePoint) const { return view->mapFromScene(scenePoint); }

    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *viewport = view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, modifiers, from);
        // mouseEvent is used because QTest::mouseMove takes no modifiers, and a drag with Alt must
        // carry them on its moves too. The stop halfway gives the view more than one move to
        // handle.
        QTest::mouseEvent(QTest::MouseMove, viewport, Qt::NoButton, modifiers, (from + to) / 2);
        QTest::mouseEvent(QTest::MouseMove, viewport, Qt::NoButton, modifiers, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, to);
    }

    // A note on the part R7, zoomed to.
    FaultRemarkItem *addNote()
    {
        FaultRemarkItem *note = showPartNote(view.get(), 7, QStringLiteral("R7"), QStringLiteral("short to ground"));
        // At the scale of the whole board the note could be too small for tests that press a few
        // pixels inside its corner.
        if (note)
            view->zoomAll(note->sceneBoundingRect());
        return note;
    }

    // Grabbing paints the viewport anew, so no wait for a repaint is needed. The widget position
    // serves as the image position, which holds at a device pixel ratio of 1.
    QColor pixel(const QPoint &at) const { return view->viewport()->grab().toImage().pixelColor(at); }
};

} // namespace

TEST(ViewInput, ClickingAPadLightsItsNetAndNamesIt)
{
    InputFixture f;
    // The panel is built before the click, so the net it shows later has reached it through the
    // selection.
    JoinPage panel(f.index);
    f.drawing().flyLinesShown = true;
    // Renders the whole board into a recorder and keeps the line draws. The count before the click
    // is the baseline, so lines drawn for other reasons do not matter.
    const auto flyLines = [&f] {
        return PaintRecorder::record([&f](QPainter &painter) {
            f.view->drawScene()->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 10000, 8000));
        }).ofKind("lines");
    };
    const qsizetype linesBefore = flyLines().size();
    QSignalSpy selected(f.view.get(), &InteractiveView::selectObjSignals);
    QSignalSpy resistance(f.view.get(), &InteractiveView::ResistanceAnalysisDataSignals);
    f.click(f.pad(0));
    ASSERT_EQ(selected.size(), 1);
    // 2 is what a picked pad reports; a picked part reports 1.
    EXPECT_EQ(selected[0][0].toInt(), 2);
    EXPECT_EQ(selected[0][1].toString(), "U1.1");
    EXPECT_EQ(selected[0][2].toString(), "VBAT");
    EXPECT_EQ(resistance.size(), 0) << "U1 has more than one pad";
    // Pads 0 and 1 share VBAT, so clicking one lights both.
    EXPECT_EQ(f.drawing().highlightedItems, QList<QGraphicsItem *>({f.pad(0), f.pad(1)}));
    EXPECT_EQ(f.drawing().selectMode, 1);
    EXPECT_EQ(f.drawing().selection.kind, 2);
    EXPECT_EQ(f.drawing().selection.netPads, QStringList({"U1.2", "U1.1"})) << "which the panel sorts";
    EXPECT_EQ(f.view->currentObjectName(), "VBAT");
    ASSERT_EQ(panel.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(panel.tree()->topLevelItem(0)->text(0), "VBAT") << "the panel shows the net";
    EXPECT_EQ(flyLines().size(), linesBefore + 1) << "one draw of fly lines from the clicked pad";

    f.click(f.pad(3));
    ASSERT_EQ(resistance.size(), 1) << "a pad of a part with one pad";
    const auto record = resistance[0][0].value<QSharedPointer<ResistanceAnalysisData>>();
    EXPECT_EQ(record->partName, "R7");
    EXPECT_EQ(record->entries.size(), 1);
}

TEST(ViewInput, ClicksArePressesAndReleasesCloseTogether)
{
    InputFixture f;
    QSignalSpy selected(f.view.get(), &InteractiveView::selectObjSignals);
    const QPoint p = f.at(f.pad(0));
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseMove(f.view->viewport(), p + QPoint(1, 0));
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, {}, p + QPoint(1, 0));
    EXPECT_EQ(selected.size(), 1) << "a one-pixel move is still a click";

    QTest::mousePress(f.view->viewport(), Qt::LeftButton, {}, p);
    // Along both axes together this is 1 + 1 = 2, one more than the move above. The signal count
    // stays at the 1 left by the first click.
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, {}, p + QPoint(1, 1));
    EXPECT_EQ(selected.size(), 1) << "two pixels apart is a drag";

    // -1 would mean that no dialog was asked for. A lambda connected without a context object runs
    // directly, so the answer is written before the emit returns to the view.
    int result = -1;
    QObject::connect(f.view.get(), &InteractiveView::faultNoteDialogRequested,
        [&result](int, FaultRemark *, int *answer) { *answer = result = 0; });
    QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(result, 0) << "a double-click on an object starts a note";
}

TEST(ViewInput, AltChoosesPartsOrPadsButNotBoth)
{
    InputFixture f;
    ModalBoxAnswerer answerer;
    // Set up before the clicks, since a modal box holds up the click that opens it until it is
    // answered.
    answerer.accept();
    f.click(f.pad(0), Qt::AltModifier);
    f.click(f.pad(2), Qt::AltModifier);
    EXPECT_EQ(f.view->chosenPads(), QList<QGraphicsItem *>({f.pad(0), f.pad(2)}));
    // The centre of J1 is (8000, 1200), clear of its pads at y = 1100 with a size of 60, so the
    // pick finds the part and not a pad.
    f.click(f.drawing().partItems[2], Qt::AltModifier);
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_TRUE(answerer.boxes()[0].texts.contains("前面已选择了焊盘，继续多选只能选择焊盘"));
    EXPECT_TRUE(f.view->chosenParts().isEmpty());

    FaultRemark requested;
    QObject::connect(
        f.view.get(), &InteractiveView::faultNoteDialogRequested, [&requested](int, FaultRemark *record, int *answer) {
            // Copied whole, because the pointer need not stay valid after the signal.
            requested = *record;
            *answer = 1;
        });
    f.view->FaultRemarkAddSlots();
    EXPECT_EQ(requested.remarkType, FaultRemark::PadNote);
    EXPECT_EQ(requested.remarkObj, QStringList({"U1.1", "U1.3"}));
    EXPECT_EQ(requested.model, "MODEL-1");
    EXPECT_TRUE(f.view->chosenPads().isEmpty()) << "an accepted note ends the choice";
}

TEST(ViewInput, CtrlCollectsEachNetOnce)
{
    InputFixture f;
    f.click(f.pad(0), Qt::ControlModifier);
    // Pad 1 is on VBAT like pad 0, so this click adds nothing; collected again, the net would put
    // its two pads into the list twice.
    f.click(f.pad(1), Qt::ControlModifier);
    EXPECT_EQ(f.drawing().highlightedItems, QList<QGraphicsItem *>({f.pad(0), f.pad(1)}));
    // SDA has a single pad on this board: 2 + 1 = 3.
    f.click(f.pad(2), Qt::ControlModifier);
    EXPECT_EQ(f.drawing().highlightedItems.size(), 3);
    EXPECT_TRUE(g_padFocus) << "Ctrl selections take the focus colour";
    f.click(f.pad(3));
    // The flag is global and outlasts the selection that set it, so a plain click has to clear it.
    EXPECT_FALSE(g_padFocus);
    EXPECT_FALSE(f.pad(2)->highlighted) << "a plain click ends the collection";
}

TEST(ViewInput, PartsAskForTheirSpecifications)
{
    InputFixture f;
    QSignalSpy specs(f.view.get(), &InteractiveView::partSpecsSearchSignals);
    QSignalSpy selected(f.view.get(), &InteractiveView::selectObjSignals);
    QSignalSpy search(f.view.get(), &InteractiveView::pdfSearchTextSignals);
    QSignalSpy resistance(f.view.get(), &InteractiveView::ResistanceAnalysisDataSignals);
    f.view->selectItem(-1, f.drawing().partItems[2], false);
    ASSERT_EQ(specs.size(), 1);
    EXPECT_EQ(specs[0][0].toString(), "J24") << "a connector is searched by its pin count";
    EXPECT_EQ(specs[0][1].toString(), "MODEL-1");
    // A connector sends no selectObjSignals, whereas U1 below sends one.
    EXPECT_EQ(selected.size(), 0);
    ASSERT_EQ(resistance.size(), 1);
    EXPECT_EQ(resistance[0][0].value<QSharedPointer<ResistanceAnalysisData>>()->entries.size(), 24);

    f.view->selectItem(-1, f.drawing().partItems[0], false);
    EXPECT_EQ(specs.last()[0].toString(), "U1");
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 1);
    EXPECT_EQ(search.last()[0].toString(), "U1");
    EXPECT_EQ(f.drawing().partItems[0]->highlightState, 1);
    EXPECT_EQ(f.drawing().selection.kind, 1);
    // U1 has three pads on two nets; VBAT, carried by two of them, is listed once.
    EXPECT_EQ(f.drawing().selection.partNetNames, QStringList({"VBAT", "SDA"}));
}

TEST(ViewInput, NotesNeedAPickedObject)
{
    InputFixture f;
    ModalBoxAnswerer answerer;
    // Each of the two calls below opens one box, so two answers are queued.
    answerer.accept().accept();
    f.view->FaultRemarkAddSlots();
    // The centre of pad 0 lies on both the pad and U1. This menu action works on a part, so
    // picking the pad leads to the second box.
    f.view->clickMenuItemSlot(3, f.at(f.pad(0)));
    ASSERT_EQ(answerer.boxes().size(), 2);
    EXPECT_TRUE(answerer.boxes()[0].texts.contains("您还未选择需要添加故障备注的对象(焊盘、器件、网络)"));
    EXPECT_TRUE(answerer.boxes()[1].texts.contains("请在器件上操作")) << "the pick prefers the pad to its part";

    QString feedback;
    QObject::connect(
        f.view.get(), &InteractiveView::feedbackDialogRequested, [&feedback](QString text) { feedback = text; });
    // With nothing picked, no text follows the separator.
    f.view->clickMenuItemSlot(8, {});
    EXPECT_TRUE(feedback.endsWith(" : ")) << feedback.toStdString();
}

TEST(ViewInput, EveryNetOfAPartFromTheMenu)
{
    InputFixture f;
    // Inside U1, which spans 1000 to 2000, and far below its pads at y = 1100, so the pick returns
    // the part.
    const QPoint inside = f.view->mapFromScene(QPointF(1500, 1800));
    f.view->clickMenuItemSlot(3, inside);
    // VBAT brings pads 0 and 1, SDA brings pad 2.
    QList<QGraphicsItem *> expected {f.pad(0), f.pad(1), f.pad(2)};
    EXPECT_EQ(f.drawing().highlightedItems, expected);
}

TEST(ViewInput, DraggingPansAndTheViewTurnsAndMirrors)
{
    InputFixture f;
    const QPointF before = f.view->viewCentre();
    const QPoint start(400, 300);
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(f.view->viewport(), start + QPoint(60, 0));
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, {}, start + QPoint(60, 0));
    // m11 is pixels per scene unit, so 60 pixels are 60 / m11 units. Pulling the board to the
    // right moves the centre to the left, hence the minus; the tolerance of two pixels leaves room
    // for rounding.
    const double units = 60 / f.view->transform().m11();
    EXPECT_NEAR(f.view->viewCentre().x(), before.x() - units, 2 / f.view->transform().m11());
    EXPECT_TRUE(f.drawing().highlightedItems.isEmpty()) << "a drag picks nothing";

    f.view->mirror();
    EXPECT_LT(f.view->transform().m11(), 0);
    f.view->rotateView(90);
    // A quarter turn moves the scale from m11 and m22 to m12 and m21, so m11 drops to about zero.
    EXPECT_NEAR(f.view->transform().m11(), 0, 1e-9);
}

TEST(ViewInput, DraggingANoteMovesItOnceAndKeepsItsLeaderLines)
{
    InputFixture f;
    FaultRemarkItem *note = f.addNote();
    ASSERT_NE(note, nullptr);
    // Anchors are in the note's own coordinates. The note has not moved yet, so this one is also
    // the scene position of the line's end.
    const QPointF anchor = note->anchors().value(0);
    const QPoint from = f.at(note->sceneBoundingRect().center());
    f.drag(from, from + QPoint(80, 40));
    // A difference of two mapped points depends on the scale alone, so it would hold even if the
    // view had scrolled during the drag.
    const QPointF moved = f.view->mapToScene(from + QPoint(80, 40)) - f.view->mapToScene(from);
    EXPECT_NEAR(note->dragOffsetX(), moved.x(), 1e-6);
    EXPECT_NEAR(note->dragOffsetY(), moved.y(), 1e-6);
    EXPECT_EQ(note->pos(), QPointF(note->dragOffsetX(), note->dragOffsetY())) << "moved by the view alone";
    // A child point moves with its item, so the anchor has to shift back by the offset for the sum
    // to stay the same.
    EXPECT_EQ(note->anchors()[0] + note->pos(), anchor) << "the leader line still ends at the part";
    const FaultRemark &saved = f.drawing().faultRemarks[0];
    // The record keeps whole numbers; the fraction is cut off, not rounded.
    EXPECT_EQ(saved.offsetX, int(note->dragOffsetX()));
    EXPECT_EQ(saved.offsetY, int(note->dragOffsetY()));
    EXPECT_EQ(saved.operation, 3);
}

TEST(ViewInput, NotesTakeShiftAndAltPresses)
{
    InputFixture f;
    FaultRemarkItem *note = f.addNote();
    ASSERT_NE(note, nullptr);
    const QRectF box = note->sceneBoundingRect();
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::ShiftModifier, f.at(box.center()));
    EXPECT_TRUE(note->isSelected());
    // One note width to the right of the box, so the press cannot land on the note.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.at(box.bottomRight() + QPointF(box.width(), 0)));
    EXPECT_FALSE(note->isSelected()) << "a press beside the note ends its selection";

    // Alt from the rim towards the middle: the note stays, and only a square about the middle still holds it.
    const QPoint corner = f.at(box.topLeft()) + QPoint(2, 2);
    // Checked before the resize; otherwise finding no note at this corner afterwards would prove
    // nothing.
    ASSERT_EQ(f.view->drawScene()->faultNoteAt(f.view->mapToScene(corner), f.view->transform()), note);
    f.drag(corner, f.at(box.center()), Qt::AltModifier);
    EXPECT_EQ(note->pos(), QPointF(0, 0));
    EXPECT_FALSE(note->resizing()) << "the Alt release ends the resize";
    EXPECT_EQ(f.view->drawScene()->faultNoteAt(f.view->mapToScene(corner), f.view->transform()), nullptr);
}

TEST(ViewInput, AClickedShieldShowsItsHandles)
{
    BoardFileData board = sampleBoard();
    const QRect outline(4900, 4900, 400, 400); // about R7
    // Shields are part of the board file, so they must be set before the fixture writes and loads
    // it.
    board.shields = {QPolygon(outline)};
    InputFixture f(board);
    GraphicsPolygonItem *shield = nullptr;
    for (PCBLayer *layer : f.view->drawScene()->layers()) {
        if (layer->key().kind == 32 && !layer->items().isEmpty())
            shield = dynamic_cast<GraphicsPolygonItem *>(layer->items().items().front());
    }
    ASSERT_NE(shield, nullptr);
    f.view->setLayersShown({32}, true); // shield layers start hidden
    f.view->zoomAll(QRectF(outline));
    // Mapped after the zoom, as viewport points go stale when the view changes.
    const QPoint topMiddle = f.at(QPointF(5100, 4900));
    // Within the shield, which spans 4900 to 5300, but outside R7 at 5000 to 5200, so the click
    // meets the shield and not the part.
    const QPoint inside = f.at(QPointF(4950, 5250));
    const QColor white(Qt::white);
    // Shows that white is not the colour already there, so white after the click must come from
    // the handle.
    EXPECT_NE(f.pixel(topMiddle), white);

    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, inside);
    ASSERT_TRUE(shield->isSelected());
    EXPECT_EQ(f.pixel(topMiddle), white) << "the handle on the middle of the top edge";
    QTest::mouseMove(f.view->viewport(), topMiddle);
    EXPECT_EQ(f.pixel(topMiddle), QColor(Qt::blue)) << "under the pointer";
    // Leaving the handle only ends the hover colour; the shield is still selected and its handles
    // stay.
    QTest::mouseMove(f.view->viewport(), inside);
    EXPECT_EQ(f.pixel(topMiddle), white);

    const QPointF centre = f.view->viewCentre();
    f.drag(inside, inside + QPoint(60, 0));
    EXPECT_EQ(shield->pos(), QPointF(0, 0)) << "a drag pans the board and leaves the shield";
    EXPECT_LT(f.view->viewCentre().x(), centre.x());

    // 200 units left of the shield's edge, so the click meets nothing there and ends the
    // selection.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.at(QPointF(4700, 5100)));
    EXPECT_FALSE(shield->isSelected());
    // Mapped again because the drag has panned the board, and topMiddle now shows another place.
    EXPECT_NE(f.pixel(f.at(QPointF(5100, 4900))), white);
}
