/*
 * Exercises the board view as a drawing tab uses it: a board file is loaded, fitted, painted,
 * labelled by a worker thread, zoomed and closed. A view puts its items into the shared
 * DrawingInfo and clears them when it goes, so many checks read that entry and not the view.
 * Fitting, painting and the arrival of labels depend on the event loop, which is why those checks
 * wait for a condition. Tests that change global switches, settings or service addresses put them
 * back at the end, as later tests share them.
 */
#include "ViewFixture.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/view/ViewportChoice.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Sorted names of the files now in the data folder; a file set aside shows up here under its new
// name.
QStringList dataFiles()
{
    return QDir(ViewFixture::dataFolder()).entryList(QDir::Files, QDir::Name);
}

// Sends one wheel step straight to the viewport. A delta of 120 is one notch of a common mouse
// wheel. The event is handled before the call returns, so the zoom level can be read right after
// it.
void wheel(InteractiveView &view, int delta, bool inverted = false)
{
    const QPointF at(100, 100);
    QWheelEvent event(at, view.mapToGlobal(at.toPoint()), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, inverted);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

// Waiting runs the event loop, so results queued for the GUI thread can arrive meanwhile. The
// second test covers a worker that had finished before the spy was listening.
bool waitForLabels(InteractiveView &view)
{
    QSignalSpy done(view.worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
    return done.wait(20000) || isWorkerFinished(*view.drawing());
}

} // namespace

TEST(InteractiveView, OpensABoardFittedWithItsLayers)
{
    ViewFixture f(sampleBoard());
    ASSERT_TRUE(f.loaded);
    EXPECT_EQ(f.drawing().view, f.view.get());
    EXPECT_EQ(g_currentBoardView, f.view.get());
    EXPECT_EQ(f.drawing().padItems.size(), 28);
    EXPECT_EQ(f.drawing().partNames, QStringList({"U1", "R7", "J1"}));
    ASSERT_EVENTUALLY(f.view->lastScale() > 0);
    const QSize viewport = f.view->viewport()->size();
    // A viewport of 800 by 600 would give the smaller of 0.08 and 0.075, so the height would
    // decide.
    EXPECT_FLOAT_EQ(float(f.view->lastScale()), std::min(viewport.width() / 10000.0f, viewport.height() / 8000.0f))
        << "the board fits the smaller of the two ratios";
    EXPECT_EQ(f.drawing().zoomLevel, 0);
    // Scene units covered by one screen pixel. Scrolling moves in whole pixels, so the centre can
    // miss the exact middle by up to about that much.
    const double pixel = 1 / f.view->lastScale();
    EXPECT_NEAR(f.view->viewCentre().x(), 5000, pixel);
    EXPECT_NEAR(f.view->viewCentre().y(), 4000, pixel);
}

TEST(InteractiveView, TheBoardIsFittedToTheSizeTheViewEndsWithUntilTheUserMovesIt)
{
    ViewFixture f(sampleBoard());
    ASSERT_EVENTUALLY(f.view->lastScale() > 0);
    // The window settles after a first size, as it does after a question at opening.
    f.view->resize(1200, 500);
    ASSERT_EVENTUALLY(f.view->width() == 1200);
    const QRectF shown = f.view->mapFromScene(QRectF(0, 0, 10000, 8000)).boundingRect();
    const QRectF viewport = f.view->viewport()->rect();
    EXPECT_NEAR(shown.height(), viewport.height(), 2) << "the board fills the final height";
    EXPECT_NEAR(shown.center().x(), viewport.center().x(), 2) << "and sits in the middle";
    EXPECT_NEAR(shown.center().y(), viewport.center().y(), 2);
    // Squeezed to nothing, as the function area's full mode leaves the board's pane, and given room again.
    f.view->resize(0, 500);
    ASSERT_EVENTUALLY(f.view->width() == 0);
    f.view->resize(1200, 500);
    ASSERT_EVENTUALLY(f.view->width() == 1200);
    EXPECT_NEAR(f.view->mapFromScene(QRectF(0, 0, 10000, 8000)).boundingRect().height(), viewport.height(), 2)
        << "the board is fitted again";

    // Zooming by hand ends the automatic fit. From here on a resize may change only how much of
    // the board is visible, not its scale or centre.
    f.view->zoomIn();
    const QPointF centre = f.view->viewCentre();
    const double scale = f.view->transform().m11();
    f.view->resize(900, 700);
    ASSERT_EVENTUALLY(f.view->width() == 900);
    EXPECT_EQ(f.view->transform().m11(), scale) << "a zoomed board keeps its zoom";
    const double pixel = 1 / scale;
    EXPECT_NEAR(f.view->mapToScene(f.view->viewport()->rect().center()).x(), centre.x(), 2 * pixel) << "and its centre";
}

TEST(InteractiveView, OpensAtTheAngleTheDrawingWasLeftAt)
{
    fillBoardTables();
    g_closeGPU = true;
    ViewFixture::writeFile(QStringLiteral("turned.bin"), qCompress(writeBoardFile(sampleBoard())));
    for (const int angle : {0, 90, 180, 270}) {
        // Every angle gets its own drawing over the same file, because the saved angle is looked
        // up by the drawing's code. Angle 0 is left without an entry, which also checks the
        // default.
        const int index = ViewFixture::addDrawing(QStringLiteral("turned.bin"));
        DrawingInfo &drawing = CKolFunction::nodeInfos[size_t(index)];
        drawing.code = QStringLiteral("0810%1").arg(index);
        if (angle != 0)
            g_pcbRotates.insert(drawing.code, angle);
        InteractiveView view;
        view.resize(800, 600);
        ASSERT_TRUE(view.loadData(index, {}));
        view.show();
        ASSERT_EVENTUALLY(view.lastScale() > 0);
        // The angle is read from the first row of the matrix; an even scale cancels out in atan2.
        // The result runs from -180 to 180, so 270 degrees comes back as -90 and is brought into
        // range by (-90 + 360) % 360.
        const QTransform turn = view.transform();
        const long shown = std::lround(qRadiansToDegrees(std::atan2(turn.m12(), turn.m11())));
        EXPECT_EQ((shown + 360) % 360, angle);
    }
}

TEST(InteractiveView, PaintsThroughOpenGlOnlyWhereHardwareDraws)
{
    fillBoardTables();
    ViewFixture::writeFile("gl.bin", qCompress(writeBoardFile(sampleBoard())));
    const int index = ViewFixture::addDrawing("gl.bin");
    // The expected result depends on the machine: with a software renderer both passes must paint
    // without OpenGL, and with a hardware one only the pass that leaves the GPU on uses it.
    const bool hardware = !BoardViewport::isSoftwareRenderer(BoardViewport::openGlRenderer());
    for (const bool closeGpu : {true, false}) {
        g_closeGPU = closeGpu;
        InteractiveView view;
        view.resize(400, 300);
        ASSERT_TRUE(view.loadData(index, {}));
        view.show();
        ASSERT_EVENTUALLY(view.lastScale() > 0);
        EXPECT_EQ(view.paintsThroughOpenGl(), !closeGpu && hardware) << closeGpu;
    }
    g_closeGPU = true;
}

TEST(InteractiveView, SoftwareRenderersAreNoGpu)
{
    // The names are chosen to defeat a simple text search. LLVM also appears in the name of a
    // hardware AMD driver, Mesa in that of an Intel one, and Swrve merely begins with SWR. An
    // empty or blank name counts as software, so an unknown renderer does not turn OpenGL on.
    const struct
    {
        const char *renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"zink (lavapipe)", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"Google SwiftShader", true},
        {"GDI Generic", true},
        {"Microsoft Basic Render Driver", true},
        {"", true},
        {"  ", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
        {"Swrve", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BoardViewport::isSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

TEST(InteractiveView, TheRendererIsLearntOncePerDriverSetUpAndKept)
{
    // Learnt by the program beside this one, and kept with the stamp of what decides it.
    QSettings().remove(QStringLiteral("boardViewport"));
    // Drops what this process remembers. Kept settings survive it, as the loop below relies on, so
    // the settings are removed separately to start from nothing.
    BoardViewport::forgetRenderer();
    EXPECT_FALSE(BoardViewport::knownRenderer());
    const QByteArray learnt = BoardViewport::openGlRenderer();
    EXPECT_EQ(QSettings().value(QStringLiteral("boardViewport/renderer")).toString().toUtf8(), learnt);
    EXPECT_EQ(QSettings().value(QStringLiteral("boardViewport/driverStamp")).toString(), BoardViewport::driverStamp());
    EXPECT_EQ(BoardViewport::driverStamp(), BoardViewport::driverStamp());
    // At a later start it is read, and a hardware renderer kept there is chosen; a renderer kept for another set-up
    // is not taken.
    const struct
    {
        const char *stamp;
        bool taken;
    } cases[] = {{"", true}, {"another set-up", false}};
    // An empty stamp in the table stands for the present one. The memory is cleared after the
    // settings are written, so the next question has to read them.
    for (const auto &c : cases) {
        QSettings().setValue(QStringLiteral("boardViewport/renderer"), QStringLiteral("Hardware GPU 3000"));
        QSettings().setValue(QStringLiteral("boardViewport/driverStamp"),
            *c.stamp ? QString::fromLatin1(c.stamp) : BoardViewport::driverStamp());
        BoardViewport::forgetRenderer();
        g_closeGPU = false;
        // Both questions come before learnRenderer, since learning would fill in the answer. With
        // a foreign stamp nothing is known yet, so the GPU is not chosen even though the kept name
        // looks like hardware.
        EXPECT_EQ(BoardViewport::knownRenderer().has_value(), c.taken) << c.stamp;
        EXPECT_EQ(BoardViewport::gpuChosen(), c.taken) << c.stamp;
        bool called = false;
        QObject context;
        // With a known renderer the callback runs inside this call. Otherwise it comes later
        // through the event loop, and the name learnt at the top replaces the made-up one.
        BoardViewport::learnRenderer(&context, [&called] { called = true; });
        EXPECT_EQ(called, c.taken) << "called at once where known";
        ASSERT_EVENTUALLY(called);
        EXPECT_EQ(BoardViewport::openGlRenderer(), c.taken ? QByteArray("Hardware GPU 3000") : learnt) << c.stamp;
    }
    g_closeGPU = true;
    QSettings().remove(QStringLiteral("boardViewport"));
    BoardViewport::forgetRenderer();
}

TEST(InteractiveView, DamagedFilesAreSetAsideWithTheirMessage)
{
    const QByteArray good = writeBoardFile(sampleBoard());
    QByteArray badTrailer = good;
    // Compressed after the cut, so unpacking succeeds and the fault is left for the board reader
    // to find.
    badTrailer.chop(1);
    // The sections end early: what the counts announce runs past the bytes.
    const QByteArray cutShort = good.left(good.size() / 2) + good.right(4);
    struct Case
    {
        const char *what;
        QByteArray bytes;
        bool write;
        const char *reasonBox; // the message shown, or none
        bool setAside;
    } cases[] = {
        {"missing", {}, false, nullptr, false},
        {"empty", {}, true, nullptr, true},
        {"not compressed", "plainly not zlib data at all", true, "PCB文件格式错误", true},
        {"wrong trailer", qCompress(badTrailer), true, "PCB文件格式错误", true},
        {"cut short", qCompress(cutShort), true, "PCB文件格式错误", true},
    };
    // A missing file gives no message and nothing to set aside, yet leaves the six label layers.
    // An empty file is set aside silently. The other three show the message and are set aside;
    // none of the written files leaves label layers.
    for (const Case &c : cases) {
        const QString name = QStringLiteral("damaged-%1.bin").arg(c.what).replace(' ', '-');
        if (c.write)
            ViewFixture::writeFile(name, c.bytes);
        const int index = ViewFixture::addDrawing(name);
        ModalBoxAnswerer answerer;
        // Arranged before loading, because a modal box holds loadData until someone closes it.
        if (c.reasonBox)
            answerer.accept();
        InteractiveView view;
        EXPECT_FALSE(view.loadData(index, {})) << c.what;
        ASSERT_EQ(answerer.boxes().size(), c.reasonBox ? 1 : 0) << c.what;
        if (c.reasonBox) {
            EXPECT_TRUE(answerer.boxes()[0].texts.contains(QString::fromUtf8(c.reasonBox))) << c.what;
        }
        const QStringList files = dataFiles();
        EXPECT_EQ(files.contains(name), c.write && !c.setAside) << c.what;
        // A file set aside keeps its old name as the end of the new one, so a different name with
        // that ending is the renamed file.
        const bool renamed = std::any_of(
            files.cbegin(), files.cend(), [&name](const QString &f) { return f != name && f.endsWith(name); });
        EXPECT_EQ(renamed, c.setAside) << c.what;
        EXPECT_EQ(CKolFunction::nodeInfos[size_t(index)].netNameLayers.size(), c.write ? 0 : 6)
            << "a board that cannot be opened still shows an empty board with its label layers";
        EXPECT_TRUE(CKolFunction::nodeInfos[size_t(index)].padItems.isEmpty()) << "nothing of a damaged board";
    }
}

TEST(InteractiveView, LabellingRunsOnItsThreadAndLandsOnTheGuiThread)
{
    ViewFixture f(sampleBoard());
    f.view->loadDataTask();
    ASSERT_NE(f.view->workerThread(), nullptr);
    EXPECT_EQ(f.view->workerThread()->objectName(), "DataTaskForPCB");
    ASSERT_TRUE(waitForLabels(*f.view));
    // The worker may be done before the GUI thread has taken over its results, so the layers and
    // names are awaited and not read at once.
    ASSERT_EVENTUALLY(!f.drawing().netNameLayers.isEmpty() && f.drawing().netNameLayers[0]->scene());
    ASSERT_EVENTUALLY(TextPadItem::from(f.drawing().padItems[0])->netName == QString("VBAT"));
    const TextPadItem *ground = TextPadItem::from(f.drawing().padItems[3]);
    EXPECT_EQ(ground->netName, "GND");
    EXPECT_EQ(ground->padName, "1");
    // Sizes 300 rank at level 1 of both tables; the board's detail level is 0.
    EXPECT_EQ(ground->nameMinZoom, 1);
    EXPECT_EQ(ground->netMinZoom, 1);
    EXPECT_TRUE(isWorkerFinished(f.drawing()));
}

TEST(InteractiveView, ABoardShownIsPaintedBeforeItsLabellingStarts)
{
    fillBoardTables();
    ViewFixture::writeFile("first.bin", qCompress(writeBoardFile(sampleBoard())));
    const int index = ViewFixture::addDrawing("first.bin");
    // Shown and labelled at once, as a drawing tab opens its board; and labelled while hidden, which paints nothing.
    for (const bool shown : {true, false}) {
        InteractiveView view;
        view.resize(400, 300);
        ASSERT_TRUE(view.loadData(index, {}));
        // Atomic because the GUI thread counts the paints while the worker's thread reads the
        // count.
        std::atomic<int> paints {0};
        struct Counter : QObject
        {
            std::atomic<int> &paints;
            explicit Counter(std::atomic<int> &p) : paints(p) { }
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    ++paints;
                // Returning false lets the paint go on to the viewport; the filter only counts.
                return false;
            }
        } counter(paints);
        view.viewport()->installEventFilter(&counter);
        if (shown)
            view.show();
        view.loadDataTask();
        ASSERT_NE(view.worker(), nullptr);
        std::atomic<int> paintsAtStart {-1};
        // The direct connection runs the lambda in the sending thread at the moment of the signal.
        // A queued one would read the counter later, when further paints could have been added.
        QObject::connect(
            view.worker(), &DataTaskForPCB::textForPCBFinishSignal, view.worker(),
            [&] { paintsAtStart = paints.load(); }, Qt::DirectConnection);
        ASSERT_TRUE(waitForLabels(view));
        EXPECT_EQ(paintsAtStart > 0, shown);
        view.viewport()->removeEventFilter(&counter);
    }
}

TEST(InteractiveView, ClosingDuringLabellingAndReopeningKeepsOneBoard)
{
    ViewFixture f(sampleBoard());
    // Noted before closing, which empties these lists. Each reopening must reach the same numbers;
    // leftovers from an earlier view would make them grow.
    const qsizetype pads = f.drawing().padItems.size();
    const qsizetype parts = f.drawing().partItems.size();
    f.view->loadDataTask();
    f.view.reset(); // while the labelling may still run
    EXPECT_TRUE(f.drawing().padItems.isEmpty());
    EXPECT_EQ(f.drawing().view, nullptr);
    for (int round = 0; round < 3; ++round) {
        InteractiveView view;
        view.resize(800, 600);
        ASSERT_TRUE(view.loadData(f.index, {}));
        EXPECT_EQ(f.drawing().padItems.size(), pads) << round;
        EXPECT_EQ(f.drawing().partItems.size(), parts) << round;
        EXPECT_EQ(f.drawing().netNames.size(), 4) << round;
        EXPECT_EQ(f.drawing().netNameLayers.size(), 6) << round;
        view.loadDataTask();
        // The first two rounds close the view with labelling under way; only the last lets it
        // finish, which shows that the cut-off runs do not spoil a later one.
        if (round == 2) {
            ASSERT_TRUE(waitForLabels(view));
            EXPECT_EVENTUALLY(TextPadItem::from(f.drawing().padItems[0])->netName == QString("VBAT"))
                << "the last view labels its board whole";
        }
    }
}

TEST(InteractiveView, ClosingDoesNotWaitForAServerThatNeverAnswers)
{
    // It takes the connections and says nothing: every call of the labelling would wait out its time-out,
    // a minute an attempt.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // useClosedServices leaves an existing file alone, so this address holds until the last line
    // of the test puts the closed one back.
    useServicesAt("https://127.0.0.1:" + QByteArray::number(silent.serverPort()));
    {
        ViewFixture f(sampleBoard());
        f.view->loadDataTask();
        // A pending connection proves that a call is under way, so the closing below really meets
        // a worker that is waiting for the server.
        ASSERT_EVENTUALLY(silent.hasPendingConnections());
        QElapsedTimer closing;
        closing.start();
        f.view.reset();
        EXPECT_LT(closing.elapsed(), 10000);
        EXPECT_TRUE(f.drawing().padItems.isEmpty());
    }
    useServicesAt(ClosedServices);
}

TEST(InteractiveView, WheelZoomStaysWithinItsLevels)
{
    ViewFixture f(sampleBoard());
    ASSERT_EVENTUALLY(f.view->lastScale() > 0);
    // Ten notches in, and later four out, reach the limits, and further steps must not pass them.
    for (int i = 0; i < 10; ++i)
        wheel(*f.view, 120);
    EXPECT_EQ(f.drawing().zoomLevel, InteractiveView::MaxZoomLevel);
    f.view->zoomBoard();
    EXPECT_EQ(f.drawing().zoomLevel, 0);
    for (int i = 0; i < 4; ++i)
        wheel(*f.view, -120);
    EXPECT_EQ(f.drawing().zoomLevel, InteractiveView::MinZoomLevel);
    // Sent at the lowest level on purpose: if the direction were not swapped, this step would
    // raise the level. The next one, swapped as well, has to raise it by one.
    wheel(*f.view, 120, true);
    EXPECT_EQ(f.drawing().zoomLevel, InteractiveView::MinZoomLevel) << "inverted scrolling swaps the directions";
    wheel(*f.view, -120, true);
    EXPECT_EQ(f.drawing().zoomLevel, InteractiveView::MinZoomLevel + 1);

    // The level is below zero at this point, so a layer that was not told of the full view would
    // still hold the old value.
    f.view->zoomBoard();
    for (PCBLayer *layer : f.view->drawScene()->layers())
        EXPECT_EQ(layer->zoomLevel, 0) << "the full view tells every layer";
}

TEST(InteractiveView, FitsARectangleInWholeSteps)
{
    ViewFixture f(sampleBoard());
    ASSERT_EVENTUALLY(f.view->lastScale() > 0);
    // As the fit measures it: between the scene points of the viewport's corner pixels.
    const auto visibleSide = [&f] {
        const QRect r = f.view->viewport()->rect();
        const QPointF a = f.view->mapToScene(r.topLeft());
        const QPointF b = f.view->mapToScene(r.bottomRight());
        return std::min(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    };
    // Goes back to the full view first, so each result counts from level 0 and the side measured
    // there stays valid for every rectangle.
    const auto levelAfter = [&f](const QRectF &rect) {
        f.view->zoomBoard();
        f.view->zoomAll(rect);
        return f.drawing().zoomLevel;
    };
    const double side = visibleSide();
    EXPECT_EQ(levelAfter(QRectF(100, 100, side, side / 2)), 0) << "exactly the visible side";
    // Zooming in starts strictly below a quarter of the visible side: exactly a quarter stays at
    // level 0, and one scene unit less gives level 1. In the other direction, a rectangle three
    // times the side ends two whole steps out.
    EXPECT_EQ(levelAfter(QRectF(100, 100, side / 4, 10)), 0) << "a quarter is not zoomed in";
    EXPECT_EQ(levelAfter(QRectF(100, 100, side / 4 - 1, 10)), 1);
    EXPECT_EQ(levelAfter(QRectF(100, 100, side * 3, 10)), -2);
    EXPECT_EQ(levelAfter(QRectF(3000, 3000, 0, 0)), 0) << "a rectangle without size is only centred";
    EXPECT_NEAR(f.view->viewCentre().x(), 3000, 2 / f.view->transform().m11()) << "within two pixels";
}
