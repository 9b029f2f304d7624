/*
 * Drives a PdfView with a schematic drawn from a generated board, and compares what it hovers,
 * scrolls to and renders with the rectangles that the drawing reports. The fixture draws the
 * schematic, registers it, loads it and shows the view; its tests then map page rectangles to the
 * viewport through pageGeometry, send mouse moves there and read the hovered item back. Zooming
 * and scrolling change that geometry, so it has to be read again after either. The last test
 * builds its own view, because it must start narrow and listen to the renderer before loading.
 */
#include "schematic/pdf/PdfView.h"

#include "boardview/view/InteractiveView.h"
#include "datafiles/DrawingInfo.h"
#include "sample/set/BoardGenerator.h"
#include "sample/set/SchematicPdf.h"
#include "schematic/fixture/SchematicFixture.h"
#include "support/DisplayTest.h"
#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include <QMouseEvent>
#include <QPdfPageNavigator>
#include <QPdfPageRenderer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

// Straight to the view: moving the real pointer reaches it only after a round trip through the X server.
void moveTo(PdfView &view, QPointF point)
{
    // No button is pressed or held, so the view sees a plain hover. The viewport position and the
    // global one must describe the same spot.
    QMouseEvent move(QEvent::MouseMove, point, view.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(view.viewport(), &move);
}

class SampleSchematic : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        // A skip in the base SetUp returns from that function alone; without this check the view
        // would still be loaded and shown.
        if (IsSkipped())
            return;
        const SampleBoard::Board board = SampleBoard::generate(SampleBoard::Size {}, QStringLiteral("SAMPLE_PCB"));
        schematic = drawSchematic(board, QStringLiteral("Sample 电路图 Schematic"));
        index = addDrawing(schematic.pdf, schematic.partRects, schematic.netRects, schematic.sites);
        view.resize(1100, 800);
        ASSERT_TRUE(view.loadData(index, true));
        ASSERT_TRUE(showAndWait(&view));
    }

    // What the cursor must hit at a page point: a part before a net before a pin.
    QString expectedAt(int page, QPointF point) const
    {
        for (const SearchItem &item : schematic.partRects) {
            if (item.page == page && item.rect.contains(point))
                return "part " + item.text;
        }
        for (const SearchItem &item : schematic.netRects) {
            if (item.page == page && item.rect.contains(point))
                return "net " + item.text;
        }
        // Reached only where neither a part nor a net covers the point, so a pin inside a part's
        // rectangle is expected to answer as the part.
        for (const KolSite &site : schematic.sites) {
            if (site.page == page && QRectF(site.rect).contains(point))
                return "pin " + site.partName + "." + site.pinName;
        }
        return {};
    }

    // Words its result as expectedAt does, for instance "part U1", and gives an empty string for
    // nothing, so that the two compare directly.
    QString hovered() const
    {
        if (view.hoveredPart())
            return "part " + view.hoveredPart()->text;
        if (view.hoveredNet())
            return "net " + view.hoveredNet()->text;
        if (view.hoveredSite())
            return "pin " + view.hoveredSite()->partName + "." + view.hoveredSite()->pinName;
        return {};
    }

    // Hovers the middle of every locating rectangle that shows; returns the kinds that were hit as expected.
    QSet<QString> hoverEverythingShown(const char *state)
    {
        QSet<QString> kinds;
        QList<std::pair<int, QRectF>> rects;
        for (const SearchItem &item : schematic.partRects + schematic.netRects)
            rects.append({item.page, item.rect});
        for (const KolSite &site : schematic.sites)
            rects.append({site.page, QRectF(site.rect)});
        const QRectF shown = QRectF(view.viewport()->rect()).adjusted(8, 8, -8, -8); // clear of the bars
        for (const auto &[page, rect] : rects) {
            const QPointF device = pdfPageToDevice(view.pageGeometry(page), rect.center());
            if (!shown.contains(device))
                continue;
            moveTo(view, device.toPoint());
            // The mouse stands on whole pixels, so the expectation is taken at the page point of
            // the rounded pixel, not at the rectangle's centre. A centre at 100.4 is hovered at
            // 100, which can matter for thin rectangles on a small page.
            const QPointF point = pdfDeviceToPage(view.pageGeometry(page), device.toPoint());
            const QString expected = expectedAt(page, point);
            EXPECT_EQ(hovered(), expected) << state << " page " << page;
            // The first word is the kind: "part U1" adds "part" on the navigator's current page
            // and "part elsewhere" on another one.
            if (hovered() == expected && !expected.isEmpty())
                kinds.insert(
                    expected.section(' ', 0, 0) + (page == view.pageNavigator()->currentPage() ? "" : " elsewhere"));
        }
        return kinds;
    }

    Schematic schematic;
    int index = -1;
    PdfView view;
};

} // namespace

TEST_F(SampleSchematic, PartsNetsAndPinsAreHitBeforeAndAfterZooming)
{
    // Fitted to the width, as it opens, on the first circuit page.
    view.pageNavigator()->jump(1, QPointF(), 0);
    QSet<QString> kinds = hoverEverythingShown("fitted");
    // Guards against an empty sweep: with no rectangle on the screen, the comparisons inside would
    // pass without having tested anything.
    EXPECT_TRUE(kinds.contains("part") && kinds.contains("net") && kinds.contains("pin")) << kinds.size();
    const SearchItem part = schematic.partRects.first();
    // Asks for the geometry at each call, so the same lambda gives the part's new place after a
    // zoom.
    const auto onScreen
        = [this](const SearchItem &item) { return pdfPageRectToDevice(view.pageGeometry(item.page), item.rect); };
    moveTo(view, onScreen(part).center());
    ASSERT_TRUE(waitForInk(view, view.viewport()->rect()));
    screenshot("fitted", &view);

    view.zoomAt(2.0, onScreen(part).center());
    kinds = hoverEverythingShown("zoomed");
    EXPECT_TRUE(kinds.contains("part") && kinds.contains("net") && kinds.contains("pin")) << kinds.size();
    // The sweep left the pointer on the last rectangle it visited; the picture is to show the part
    // hovered.
    moveTo(view, onScreen(part).center());
    ASSERT_TRUE(waitForInk(view, view.viewport()->rect()));
    screenshot("zoomed-part-hovered", &view);

    // Two pages on the screen: the one below the current page answers too.
    view.zoomAt(0.6, QPointF(550, 400));
    // Puts the top of page 2 at 300 pixels below the top of the viewport, as far as the bar's
    // range allows, which leaves the end of page 1 above it.
    view.verticalScrollBar()->setValue(view.pageGeometry(2).documentRect.top() - 300);
    kinds = hoverEverythingShown("two pages");
    EXPECT_TRUE(kinds.contains("part elsewhere") || kinds.contains("net elsewhere")) << kinds.size();
    ASSERT_TRUE(waitForInk(view, view.viewport()->rect()));
    screenshot("two-pages", &view);
}

TEST_F(SampleSchematic, PinsSentByTheBoardAreCentred)
{
    view.zoomAt(1.5, QPointF(0, 0));
    // First, middle and last pin: with ten sites these are 0, 5 and 9. The outer ones are the
    // likelier to meet an edge of the document.
    for (const int i : {0, int(schematic.sites.size() / 2), int(schematic.sites.size() - 1)}) {
        const KolSite site = schematic.sites[i];
        view.pdfAccuratePositioningPinSlots(site, site.pinName);
        // Has to follow the slot call, since that call scrolls the page under the viewport.
        const QRectF shown = pdfPageRectToDevice(view.pageGeometry(site.page), QRectF(site.rect));
        const QPointF middle = QRectF(view.viewport()->rect()).center();
        // Only the document's edges keep a pin from the middle.
        const auto atEdge
            = [](const QScrollBar *bar) { return bar->value() == bar->minimum() || bar->value() == bar->maximum(); };
        // A bar without any range has its value at both ends and counts as being at the edge, so a
        // direction that cannot scroll is not checked for centring.
        if (!atEdge(view.horizontalScrollBar())) {
            // Scroll bars hold whole pixels, so the centres can agree only to within a small
            // tolerance.
            EXPECT_LT(std::abs(shown.center().x() - middle.x()), 2.0) << i;
        }
        if (!atEdge(view.verticalScrollBar())) {
            EXPECT_LT(std::abs(shown.center().y() - middle.y()), 2.0) << i;
        }
        // Holds at the document's edges as well: the pin may be off the middle there, but it must
        // be entirely visible.
        EXPECT_TRUE(QRectF(view.viewport()->rect()).contains(shown)) << i;
        if (i == int(schematic.sites.size() / 2)) {
            ASSERT_TRUE(waitForInk(view, view.viewport()->rect()));
            screenshot("pin-located", &view);
        }
    }
}

TEST_F(SampleSchematic, BoardViewAndSchematicSpeakThroughTheirSignals)
{
    // Neither loaded with a board nor shown: it takes part through its signals and slots alone.
    InteractiveView board;
    QObject::connect(
        &board, &InteractiveView::pdfAccuratePositioningPinSignals, &view, &PdfView::pdfAccuratePositioningPinSlots);
    // Connected before the board's slot, so the pick is recorded before the board view reacts to
    // it.
    QSignalSpy picked(&view, &PdfView::locatePartPinNetPdfViewToPcbViewSignals);
    QObject::connect(&view, &PdfView::locatePartPinNetPdfViewToPcbViewSignals, &board,
        &InteractiveView::locatePartPinNetPdfViewToPcbViewSlots);

    view.zoomAt(2.0, QPointF(0, 0));
    const KolSite site = schematic.sites[schematic.sites.size() / 3];
    // Both objects live in this thread, so the slot has run when emit returns and the geometry
    // below is already the scrolled one.
    emit board.pdfAccuratePositioningPinSignals(site, site.pinName);
    const QRectF shown = pdfPageRectToDevice(view.pageGeometry(site.page), QRectF(site.rect));
    EXPECT_TRUE(QRectF(view.viewport()->rect()).contains(shown));
    EXPECT_EQ(view.locatedPage(), site.page);

    // A click on the located pin goes back to the board view.
    moveTo(view, shown.center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, shown.center().toPoint());
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_FALSE(picked.last().first().toString().isEmpty());
}

// Pages asked for while the view was narrow arrive after it has widened, at their old size: every page shown still
// gets its picture at the size it is drawn.
TEST(SampleSchematicPictures, EveryShownPageBecomesSharpAfterTheViewWidens)
{
    // There is no DisplayTest fixture behind this test, so it checks for the display itself.
    if (!TestEnvironment::hasDisplay())
        GTEST_SKIP() << "no X display";
    const SampleBoard::Board board = SampleBoard::generate(SampleBoard::Size {}, QStringLiteral("SAMPLE_PCB"));
    const Schematic schematic = drawSchematic(board, QStringLiteral("Sample"));
    const int index = addDrawing(schematic.pdf, schematic.partRects, schematic.netRects, schematic.sites);
    PdfView view;
    view.resize(60, 800);
    // The renderer exists from the view's construction, so it can be listened to before loadData
    // and the first picture is not missed.
    auto *renderer = view.findChild<QPdfPageRenderer *>();
    ASSERT_TRUE(renderer);
    // Widened as the first narrow page arrives, the others rendered meanwhile: they reach the view after the
    // widening, before it paints again, as on a busy machine.
    QHash<int, QSize> pictures;
    QObject::connect(renderer, &QPdfPageRenderer::pageRendered, &view, [&](int page, QSize size) {
        // A later picture of the same page replaces the earlier one, so the old narrow size gives
        // way once the sharp one arrives.
        pictures.insert(page, size);
        // True for the first picture alone: the view is 440 wide afterwards. The sleep blocks this
        // thread, so nothing is painted while the other pages finish.
        if (view.width() < 440) {
            QThread::msleep(300);
            view.resize(440, 800);
        }
    });
    ASSERT_TRUE(view.loadData(index, true));
    view.show();
    const auto sharp = [&] {
        for (int page = 0; page < view.pageCount(); ++page) {
            const PdfPageGeometry place = view.pageGeometry(page);
            // A page drawn at 440 by 600 with a pixel ratio of 2 needs a picture of 880 by 1200. A
            // page without a picture yields an invalid size, which matches nothing and keeps the
            // wait going.
            if (place.viewportRect.intersects(view.viewport()->rect())
                && pictures.value(page) != place.documentRect.size() * view.devicePixelRatioF())
                return false;
        }
        return true;
    };
    EXPECT_EVENTUALLY(sharp());
}
