/*
 * Checks PdfView against a three-page drawing whose parts, nets and pins are also drawn as
 * coloured boxes, so a rendered picture shows whether the hover rectangles lie where the page is
 * drawn. Sample builds the PDF and puts it on record, loadData opens it by index, events go to the
 * viewport, and hover, signals, scroll position or search hits are read back. pageGeometry turns
 * page coordinates into pixels and changes with zoom, scroll and size, so it is asked for afresh.
 * Other tests cover work beside the view: reading page texts and reporting searches.
 */
#include "schematic/pdf/PdfView.h"

#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/fixture/SchematicFixture.h"
#include "support/Eventually.h"
#include "support/HttpsServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>

// QtCore exports this array but does not declare it in a public header. A later test puts its own
// functions into it to hear of objects being made and destroyed.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

// Drawn colours may be slightly off, so each channel may differ by up to 11.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12
        && std::abs(a.blue() - b.blue()) < 12;
}

// The three fills lie much further apart than near() allows, so one cannot pass for another.
const QColor PartFill(220, 40, 40);
const QColor NetFill(40, 170, 60);
const QColor SiteFill(60, 60, 200);

// Three pages of 400 x 300 points: parts, nets and pins on each, and text that names them.
struct Sample
{
    TestSchematic sheets;
    QList<SearchItem> parts {locateItem("R12", 0, {40, 60, 60, 30}), locateItem("C7", 1, {330, 250, 50, 30}),
        locateItem("U2", 2, {150, 100, 40, 40})};
    QList<SearchItem> nets {locateItem("VBAT", 0, {200, 150, 100, 20}), locateItem("GND", 2, {10, 200, 40, 40}),
        // inside the part U2: the part wins
        locateItem("SHADOW", 2, {160, 110, 20, 20})};
    QList<KolSite> sites;
    int index = -1;

    // The record is made last, from the finished lists and pages, and index then leads to it.
    Sample()
    {
        KolSite site;
        site.partName = "C1";
        site.pinName = "2";
        site.page = 0;
        site.rect = QRect(300, 220, 20, 20);
        sites.append(site);
        for (const SearchItem &item : parts)
            sheets.boxes.append({item.page, item.rect, PartFill});
        // SHADOW is left undrawn: it lies in the middle of U2, and a box of its own would spoil
        // the colour checked there.
        for (const SearchItem &item : nets.first(2))
            sheets.boxes.append({item.page, item.rect, NetFill});
        sheets.boxes.append({0, QRectF(site.rect), SiteFill});
        // R12 stands once on pages 0 and 1 and twice on page 2, and r12 once in lower case on page
        // 0. The search tests count on these numbers.
        sheets.lines = {{"R12 C1 VBAT", "r12 lower"}, {"C7 R12 GND"}, {"GND R12 R12 U2"}};
        index = addDrawing(makePdf(sheets), parts, nets, sites);
    }
};

// A button passed here counts as held during the move, which makes the move part of a drag.
void moveTo(PdfView &view, QPointF point, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, point, view.viewport()->mapToGlobal(point), Qt::NoButton, buttons, {});
    QCoreApplication::sendEvent(view.viewport(), &move);
}

// The move in the middle carries the travel, so one helper serves for clicks, with press and
// release close together, and for drags.
void click(PdfView &view, QPointF press, QPointF release)
{
    QMouseEvent down(
        QEvent::MouseButtonPress, press, view.viewport()->mapToGlobal(press), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &down);
    moveTo(view, release, Qt::LeftButton);
    QMouseEvent up(
        QEvent::MouseButtonRelease, release, view.viewport()->mapToGlobal(release), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(view.viewport(), &up);
}

// Gives one text for what is under the cursor, asking for a part first, then a net, then a pin;
// the text is empty when nothing is hovered.
QString hovered(const PdfView &view)
{
    if (view.hoveredPart())
        return "part " + view.hoveredPart()->text;
    if (view.hoveredNet())
        return "net " + view.hoveredNet()->text;
    if (view.hoveredSite())
        return "pin " + view.hoveredSite()->partName + "." + view.hoveredSite()->pinName;
    return {};
}

struct ViewState
{
    const char *name;
    std::function<void(PdfView &)> apply;
};

// The states are applied one after another to the same view, so each starts from what the last
// left behind: the scroll between two pages happens at zoom 0.5, for one. A new order would test
// other combinations.
const ViewState States[] = {
    {"fitted to the width, before any zoom", [](PdfView &) {}},
    {"zoomed in", [](PdfView &v) { v.zoomAt(2.5, QPointF(100, 80)); }},
    {"zoomed out, pages narrower than the view", [](PdfView &v) { v.zoomAt(0.5, QPointF(10, 10)); }},
    {"scrolled between two pages",
        [](PdfView &v) { v.verticalScrollBar()->setValue(v.pageGeometry(1).documentRect.top() - 200); }},
    {"fitted to a narrower width", [](PdfView &v) { v.resize(480, 500); }},
    {"zoomed by the wheel at the cursor",
        [](PdfView &v) {
            QWheelEvent wheel(
                QPointF(300, 200), QPointF(300, 200), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(v.viewport(), &wheel);
            QCoreApplication::sendEvent(v.viewport(), &wheel);
        }},
};

} // namespace

TEST(PdfView, OverlaysAndHitsFollowThePagesAsDrawn)
{
    Sample sample;
    PdfView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(sample.index, true));
    view.show();
    EXPECT_EQ(CKolFunction::nodeInfos[size_t(sample.index)].documentView, &view);

    struct Target
    {
        int page;
        QRectF rect;
        QColor fill;
        QString hit;
    };
    // hit is what hovered() must say with the cursor at the centre of rect. SHADOW has the same
    // centre as U2, so that target also shows that the part wins.
    const Target targets[] = {
        {0, sample.parts[0].rect, PartFill, "part R12"},
        {0, sample.nets[0].rect, NetFill, "net VBAT"},
        {0, QRectF(sample.sites[0].rect), SiteFill, "pin C1.2"},
        {1, sample.parts[1].rect, PartFill, "part C7"},
        {2, sample.parts[2].rect, PartFill, "part U2"},
        {2, sample.nets[1].rect, NetFill, "net GND"},
    };
    for (const ViewState &state : States) {
        state.apply(view);
        // A target counts when it lies wholly inside the viewport; one cut off at the edge could
        // be sampled outside the picture.
        QList<std::pair<int, QRectF>> visible;
        for (const Target &target : targets) {
            const QRectF device = pdfPageRectToDevice(view.pageGeometry(target.page), target.rect);
            if (QRectF(view.viewport()->rect()).contains(device))
                visible.append({target.page, target.rect});
        }
        // Without this, a state that scrolled the targets out of sight would pass with nothing
        // checked.
        ASSERT_FALSE(visible.isEmpty()) << state.name;
        const QImage image = renderedViewport(view, visible);
        for (const Target &target : targets) {
            const QRectF device = pdfPageRectToDevice(view.pageGeometry(target.page), target.rect);
            if (!QRectF(view.viewport()->rect()).contains(device))
                continue;
            // Two pixels inside and three outside leave room for rounding and soft edges. Opposite
            // corners together pin down the four sides of the box.
            const QRect inside = device.adjusted(2, 2, -2, -2).toRect();
            const QRect outside = device.adjusted(-3, -3, 3, 3).toRect();
            for (const QPoint &corner : {inside.topLeft(), inside.bottomRight(), inside.center()})
                EXPECT_TRUE(near(image.pixelColor(corner), target.fill))
                    << state.name << " " << target.hit.toStdString();
            for (const QPoint &corner : {outside.topLeft(), outside.bottomRight()})
                EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white)) << state.name << " " << target.hit.toStdString();
            moveTo(view, device.center());
            EXPECT_EQ(hovered(view), target.hit) << state.name;
            // Leaving the box must clear the hover, so nothing is hovered when the next state is
            // applied.
            moveTo(view, outside.topLeft());
            EXPECT_EQ(hovered(view), "") << state.name;
        }
    }
}

TEST(PdfView, ClicksLocateInTheBoardAndDragsScroll)
{
    Sample sample;
    PdfView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(sample.index, true));
    QSignalSpy located(&view, &PdfView::locatePartPinNetPdfViewToPcbViewSignals);

    struct Row
    {
        QRectF rect;
        int dx; // |dx| + |dy| below 2 is a click
        QList<QVariant> sent;
    };
    // The sent values are the name, the pin and the kind: 0 for a part, 1 for a pin, 2 for a net.
    // The last row travels 2 pixels and so sends nothing.
    const Row rows[] = {
        {sample.parts[0].rect, 1, {"R12", "", 0}},
        {sample.nets[0].rect, 0, {"VBAT", "", 2}},
        {QRectF(sample.sites[0].rect), 0, {"C1", "2", 1}},
        {sample.parts[0].rect, 2, {}},
    };
    for (const Row &row : rows) {
        located.clear();
        const QPointF centre = pdfPageRectToDevice(view.pageGeometry(0), row.rect).center();
        // The cursor arrives before the press, as with a real mouse, so the item is already
        // hovered when the button goes down.
        moveTo(view, centre);
        click(view, centre, centre + QPointF(row.dx, 0));
        if (row.sent.isEmpty()) {
            EXPECT_TRUE(located.isEmpty());
        } else {
            ASSERT_EQ(located.size(), 1);
            EXPECT_EQ(located.first(), row.sent);
        }
    }

    // The board view empties the drawing's lists while a part is hovered: what is hovered stays whole.
    const QPointF onPart = pdfPageRectToDevice(view.pageGeometry(0), sample.parts[0].rect).center();
    moveTo(view, onPart);
    DrawingInfo &record = CKolFunction::nodeInfos[size_t(sample.index)];
    record.partRects.clear();
    record.netRects.clear();
    record.sites.clear();
    // repaint() draws at once, with the part still hovered and the lists already empty. A view
    // that kept pointers into those lists would read destroyed items here and in the click below.
    view.viewport()->repaint();
    located.clear();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onPart.toPoint());
    ASSERT_EQ(located.size(), 1);
    EXPECT_EQ(located.first().first(), "R12");

    const int top = view.verticalScrollBar()->value();
    // The page follows the cursor: dragging 100 pixels up raises the scroll value by 100.
    click(view, QPointF(300, 300), QPointF(300, 200));
    EXPECT_EQ(view.verticalScrollBar()->value(), top + 100);

    QSignalSpy doubleClicks(&view, &PdfView::pdfViewMouseDClickSignal);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(doubleClicks.size(), 1);
}

TEST(PdfView, ZoomStepsStayWithinTheirLimits)
{
    Sample sample;
    PdfView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(sample.index, true));
    const auto wheel = [&view](int delta) {
        QWheelEvent event(
            QPointF(200, 200), QPointF(200, 200), {}, QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &event);
    };
    struct Row
    {
        double from;
        std::function<void()> step;
        double to;
    };
    // The wheel goes as far as 10 and 0.2 and stays there. The zoom methods work by a factor of
    // 1.5, so 6 goes to 9 and 3 to 2, and they drop a step that would go too far: 8 would give 12,
    // and 0.25 about 0.17.
    const Row rows[] = {
        {8, [&] { wheel(120); }, 10},
        {10, [&] { wheel(120); }, 10},
        {0.25, [&] { wheel(-120); }, 0.2},
        {0.2, [&] { wheel(-120); }, 0.2},
        {8, [&] { view.zoomEnlarge(); }, 8},
        {6, [&] { view.zoomEnlarge(); }, 9},
        {0.25, [&] { view.zoomReduce(); }, 0.25},
        {3, [&] { view.zoomReduce(); }, 2},
    };
    for (const Row &row : rows) {
        view.zoomAt(row.from, QPointF(0, 0));
        row.step();
        // The view's own factor and the one QPdfView holds must not drift apart.
        EXPECT_DOUBLE_EQ(view.viewZoomFactor(), row.to) << row.from;
        EXPECT_DOUBLE_EQ(view.zoomFactor(), row.to) << row.from;
    }
}

TEST(PdfView, ZoomKeepsThePointUnderTheAnchor)
{
    Sample sample;
    PdfView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(sample.index, true));
    // Scrolled down, the view has room to move both up and down when the zoom changes.
    view.verticalScrollBar()->setValue(300);
    for (const QPointF anchor : {QPointF(350, 250), QPointF(600, 50), QPointF(20, 480)}) {
        // Factors at which the pages are wider than the view, so that nothing is clamped.
        for (const double factor : {1.7, 3.0, 2.2}) {
            // The anchor must lie on a page and not in a gap, or there would be no page point to
            // follow.
            const int page = view.pageAt(anchor.toPoint());
            ASSERT_GE(page, 0);
            // The page point under the anchor is taken before the zoom and mapped back after it.
            // Scroll bars stand on whole pixels, so the way back may miss by a little.
            const QPointF point = pdfDeviceToPage(view.pageGeometry(page), anchor);
            view.zoomAt(factor, anchor);
            const QPointF back = pdfPageToDevice(view.pageGeometry(page), point);
            EXPECT_LT((back - anchor).manhattanLength(), 2.0) << factor << " " << anchor.x();
        }
    }
}

TEST(PdfView, PinsFromTheBoardAreCentred)
{
    Sample sample;
    PdfView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(sample.index, true));
    KolSite pin;
    pin.partName = "C7";
    pin.pinName = "1";
    pin.page = 1;
    // The centre, (190, 140), is close to the middle of a 400 x 300 page, so the ends of the
    // scroll range do not keep it from being centred.
    pin.rect = QRect(180, 130, 20, 20);
    // View and pin are captured by reference, so each call measures with the zoom and scroll of
    // that moment.
    const auto offCentre = [&view, &pin] {
        const QPointF centre = pdfPageRectToDevice(view.pageGeometry(pin.page), QRectF(pin.rect)).center();
        return centre - QRectF(view.viewport()->rect()).center();
    };

    // From the fitted width the view goes to actual size first, where the page is narrower than the view.
    view.pdfAccuratePositioningPinSlots(pin, "1");
    EXPECT_DOUBLE_EQ(view.viewZoomFactor(), 1.0);
    // At actual size the page is about 533 pixels wide in a view of 700. There is nothing to
    // scroll sideways, so the height alone is checked.
    EXPECT_LT(std::abs(offCentre().y()), 2.0);
    EXPECT_TRUE(view.hasLocated());
    EXPECT_EQ(view.locatedPage(), 1);

    view.zoomAt(2.0, QPointF(0, 0));
    // A zoom already chosen is kept, and at 2.0 the page is wide enough to centre the pin in both
    // directions.
    view.pdfAccuratePositioningPinSlots(pin, "1");
    EXPECT_DOUBLE_EQ(view.viewZoomFactor(), 2.0);
    EXPECT_LT(offCentre().manhattanLength(), 2.0);

    // A site past the last page changes nothing.
    const int scroll = view.verticalScrollBar()->value();
    // Pages count from 0, so the page count is the first number past the end. The located page and
    // the scroll position must stay those of the call before.
    pin.page = view.document()->pageCount();
    view.pdfAccuratePositioningPinSlots(pin, "1");
    EXPECT_EQ(view.locatedPage(), 1);
    EXPECT_EQ(view.verticalScrollBar()->value(), scroll);
}

TEST(PdfView, SearchesFindNamesExactlyAndTextAnywhere)
{
    Sample sample;
    PdfView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(sample.index, true));

    // With false the names on record are searched, and the hit carries the recorded rectangle.
    view.pdfSearchText("R12", false);
    ASSERT_EQ(view.searchItems.size(), 1);
    EXPECT_EQ(view.searchItems[0].rect, sample.parts[0].rect);
    EXPECT_FALSE(view.searchItems[0].byIndex);
    view.pdfSearchText("r12", false); // names match in their own case only
    EXPECT_TRUE(view.searchItems.isEmpty());
    view.pdfSearchText("GND", false);
    ASSERT_EQ(view.searchItems.size(), 1);
    // The text of page 1 names GND too, but the net is on record for page 2. A single hit there
    // shows that the text was not searched.
    EXPECT_EQ(view.searchItems[0].page, 2);

    // Straight after loading: pages the text pass has not reached are read for the search.
    view.pdfSearchText("R12", true);
    QList<int> pages;
    for (const SearchItem &hit : view.searchItems) {
        pages.append(hit.page);
        EXPECT_TRUE(hit.byIndex);
        // index is the offset of the hit in the text of its page, so the three characters from
        // there must be the name again.
        EXPECT_EQ(view.pageTextRecord(hit.page).text.mid(hit.index, 3), "R12");
    }
    // One hit each on pages 0 and 1 and two on page 2, in page order. The lower-case r12 on page 0
    // is not among them.
    ASSERT_EQ(pages, (QList<int> {0, 1, 2, 2}));
    EXPECT_FALSE(view.searchItems[0].context.contains('\n'));

    // Locating the last hit must give a rectangle for it on page 2 and scroll that into sight.
    view.locateSearchItem(view.searchItems[3]);
    EXPECT_EQ(view.locatedPage(), 2);
    EXPECT_FALSE(view.locatedRect().isEmpty());
    const QRectF device = pdfPageRectToDevice(view.pageGeometry(2), view.locatedRect());
    EXPECT_TRUE(QRectF(view.viewport()->rect()).contains(device));
}

TEST(PdfView, BadDocumentsLeaveAnEmptyUsableView)
{
    // The record stays when its file is removed. With a file that is no PDF and an index that
    // addDrawing did not return, that makes three ways for loadData to fail.
    const int missing = addDrawing({}, {}, {}, {}, "absent");
    QFile::remove(dataFolder() + "/absent.jmpf");
    const int damaged = addDrawing("%PDF-1.4 this is no document", {}, {}, {}, "damaged");
    for (const int index : {missing, damaged, 999}) {
        PdfView view;
        view.resize(400, 300);
        EXPECT_FALSE(view.loadData(index, true)) << index;
        EXPECT_FALSE(view.isLoaded());
        // These calls have no document to work on; they must return without a crash, and the
        // search without hits.
        moveTo(view, QPointF(100, 100));
        view.pdfSearchText("R12", true);
        EXPECT_TRUE(view.searchItems.isEmpty());
        view.zoomEnlarge();
        view.pdfAccuratePositioningPinSlots(KolSite(), "1");
    }
}

TEST(PdfView, ClosingWhileTextsAreReadWaitsForTheReading)
{
    TestSchematic sheets;
    sheets.pages = 60;
    const int index = addDrawing(makePdf(sheets), {}, {}, {});
    for (int i = 0; i < 5; ++i) {
        auto *view = new PdfView;
        ASSERT_TRUE(view->loadData(index, true));
        // Shown, its first pages drawn and the pass started: deleting now stops it part way.
        view->show();
        // A short pass may end before a poll sees it running, so a finished one is accepted too.
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->pageTextsBeingRead() || view->pageTextsDone(); }, 10000));
        // From none to four turns of the event loop go by, so the deletions meet the pass at
        // different stages.
        for (int turn = 0; turn < i; ++turn)
            QCoreApplication::processEvents();
        delete view; // must neither crash nor leave the pass reading a deleted document
    }
    // A view left alone must still read to the end: page 59 is the last of 60. The spy is set up
    // before show(), so the signal cannot be missed.
    PdfView view;
    ASSERT_TRUE(view.loadData(index, true));
    QSignalSpy finished(&view, &PdfDocumentView::pageTextsFinished);
    view.show();
    EXPECT_TRUE(finished.wait(20000));
    EXPECT_TRUE(view.pageTextsDone());
    EXPECT_EQ(view.pageTextRecord(59).text, "page 59");
}

// Every object made while it is set, for as long as it lives: what a view leaves behind once it is gone. The
// hooks run on whichever thread makes or destroys an object, so the set is guarded.
std::mutex g_madeMutex;

// Callers hold g_madeMutex while they use the set, which is created on the first call.
std::set<QObject *> &madeObjects()
{
    static std::set<QObject *> made;
    return made;
}

// Runs from within QObject's constructor, when the derived part of the object does not exist yet.
// So the pointer is just stored, and asking for its type waits until the test reads the set.
void noteMade(QObject *object)
{
    const std::lock_guard lock(g_madeMutex);
    madeObjects().insert(object);
}

// Objects made before the hooks were set also come by here; erasing a pointer that is not in the
// set does nothing.
void noteGone(QObject *object)
{
    const std::lock_guard lock(g_madeMutex);
    madeObjects().erase(object);
}

TEST(PdfView, ClosedViewsLeaveNoThreadBehind)
{
    const int index = addDrawing(makePdf(TestSchematic()), {}, {}, {});
    // The places in qtHookData that QtCore calls for an object made and for an object destroyed.
    enum { AddObject = 3, RemoveObject = 4 };
    qtHookData[AddObject] = reinterpret_cast<quintptr>(&noteMade);
    qtHookData[RemoveObject] = reinterpret_cast<quintptr>(&noteGone);
    for (int i = 0; i < 3; ++i) {
        // The view is destroyed at the end of each round, after its texts have been read, so a
        // thread it started for itself has to be gone when the set is looked through.
        auto view = std::make_unique<PdfView>();
        ASSERT_TRUE(view->loadData(index, true));
        view->show();
        ASSERT_EVENTUALLY(view->pageTextsDone());
    }
    // Pooled workers stay for later work; a thread that has ended and is still there is lost. The hooks stay set
    // while the set is read, so that an object another thread destroys meanwhile waits to leave it first.
    int threads = 0;
    {
        const std::lock_guard lock(g_madeMutex);
        for (QObject *object : madeObjects()) {
            auto *thread = qobject_cast<QThread *>(object);
            // A pointer to something other than a thread casts to null and adds 0, and so does a
            // thread that is still running.
            threads += thread && thread->isFinished() ? 1 : 0;
        }
        // The hooks are taken out and the set emptied under the same lock. A thread still waiting
        // in noteGone then finds nothing to erase.
        qtHookData[AddObject] = 0;
        qtHookData[RemoveObject] = 0;
        madeObjects().clear();
    }
    EXPECT_EQ(threads, 0);
}

TEST(PdfView, SearchesAreCountedWithoutWaitingForTheService)
{
    // A usage-log service that holds every answer until the test lets it go.
    HttpsServer server;
    std::mutex mutex;
    std::condition_variable released;
    bool answer = false;
    QList<QJsonObject> bodies;
    server.server().Post("/api/v1/drawing_usage_log_controller/add", [&](const auto &request, auto &response) {
        // The body is noted before the wait, so the test can see that a report has come in while
        // its answer is held. The wait gives up the mutex meanwhile, which lets received() and
        // other handlers take it.
        std::unique_lock lock(mutex);
        bodies.append(QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
        released.wait(lock, [&] { return answer; });
        response.set_content(R"({"code":1000,"msg":"","data":null})", "application/json");
    });
    server.start();
    // The address is taken from the started server, and reload() follows so that the new host is
    // in use before the first search.
    server.trust("[hosts]\nbusiness=" + server.baseUrl().toUtf8() + "\n");
    Deployment::reload();

    Sample sample;
    CKolFunction::nodeInfos[size_t(sample.index)].parentNameKey = "IPHONE_12";
    PdfView view;
    ASSERT_TRUE(view.loadData(sample.index, true));
    view.pdfSearchText("R12", true);
    EXPECT_EQ(view.searchItems.size(), 4); // here already, while the service holds its answer
    view.pdfSearchText("R12", false);
    EXPECT_EQ(view.searchItems.size(), 1);
    view.pdfSearchText("no such text", true); // no hits, nothing counted
    // bodies grows on the server's threads, so its size is read under the mutex.
    const auto received = [&] {
        std::lock_guard lock(mutex);
        return bodies.size();
    };
    // At least one report must arrive while the answers are still held; the second is asked for
    // after their release.
    EXPECT_EVENTUALLY(received() >= 1);
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so a handler between its check and its wait cannot miss the change.
        answer = true;
    }
    released.notify_all();
    // Three searches make two reports, because the one without hits sends none.
    EXPECT_EVENTUALLY(received() == 2);
    std::lock_guard lock(mutex);
    QList<std::pair<int, QString>> kinds;
    for (const QJsonObject &body : bodies) {
        kinds.append({body.value("tjType").toInt(), body.value("tjNameM").toString()});
        EXPECT_EQ(body.value("model").toString(), "IPHONE_12");
        EXPECT_EQ(body.value("pcbName").toString(), "sample");
    }
    std::sort(kinds.begin(), kinds.end()); // the reports go side by side
    EXPECT_EQ(kinds,
        (QList<std::pair<int, QString>> {{10, "func_statistics_pcbToYlt"}, {11, "func_statistics_pcbToYltIndex"}}));
}

TEST(PdfView, ResizingKeepsThePlaceInTheDocument)
{
    Sample sample;
    PdfView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(sample.index, true));
    view.show();
    struct Row
    {
        const char *what;
        std::function<void()> zoom;
    };
    const Row rows[] = {
        {"at zoom 2", [&] { view.zoomAt(2.0, QPointF(0, 0)); }},
        {"fitted to the width", [&] { view.setZoomMode(QPdfView::ZoomMode::FitToWidth); }},
    };
    for (const Row &row : rows) {
        // The row before left the view at 520 x 380, so each row starts again from the same size.
        view.resize(700, 500);
        row.zoom();
        view.verticalScrollBar()->setValue(view.pageGeometry(1).documentRect.top() + 150);
        const int page = view.pageAt(QPoint(0, 0));
        // The page point in the top left corner of the viewport is the place that must be kept.
        const QPointF point = pdfDeviceToPage(view.pageGeometry(page), QPointF(0, 0));
        for (const QSize size : {QSize(900, 400), QSize(520, 380)}) {
            view.resize(size);
            // Lets events posted by the resize be handled before the position is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(view.pageAt(QPoint(0, 0)), page) << row.what;
            // The corner is the origin, so the length of the mapped point is how far the place has
            // moved. In the fitted row the page is scaled with the width, so an unchanged scroll
            // value would show another place.
            const QPointF back = pdfPageToDevice(view.pageGeometry(page), point);
            EXPECT_LT(back.manhattanLength(), 2.0) << row.what << " " << size.width();
        }
    }
}

TEST(PdfView, TheDocumentsOwnSearchLocatesItsLastResult)
{
    Sample sample;
    PdfView view;
    view.resize(700, 500);
    ASSERT_TRUE(view.loadData(sample.index, true));
    view.show();
    view.searchText(QString()); // nothing
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    // The last result is on the last page: the view scrolls it into the band between two and three fifths of its
    // height, its zoom kept.
    view.searchText("R12");
    // Two pixels of slack are allowed at either end: in a viewport 500 high the band runs from 200
    // to 300, and 198 to 302 passes.
    const auto inBand = [&view] {
        const double y = pdfPageToDevice(view.pageGeometry(2), QPointF(75, 16)).y();
        return y >= view.viewport()->height() * 2 / 5 - 2 && y <= view.viewport()->height() * 3 / 5 + 2;
    };
    // The search goes on after searchText returns, so the position is polled until the view has
    // scrolled.
    ASSERT_TRUE(QTest::qWaitFor(inBand, 10000));
    EXPECT_EQ(view.zoomMode(), QPdfView::ZoomMode::FitToWidth);
}
