#include "../PartNote.h"
#include "support/DisplayTest.h"
#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/pages/JoinPage.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/scene/BoardBuilder.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/scene/ResistanceAnalysisData.h"
#include "boardview/shapes/Shapes.h"
#include "boardview/view/InteractiveView.h"
#include "boardview/view/ViewportChoice.h"
#include "boardview/view/ViewportWindow.h"
#include "core/ColorScheme.h"
#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "sample/set/BoardGenerator.h"
#include "sample/set/SampleContent.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

void closedServices()
{
    QFile file(Deployment::filePath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write("[hosts]\naccounts=https://127.0.0.1:9\nbusiness=https://127.0.0.1:9\n");
        file.close();
        Deployment::reload();
    }
}

// A generated board written into the data folder as a drawing of the catalogue.
int boardDrawing(const QString &nameKey, const QString &model, const QString &file)
{
    const QString folder = TestEnvironment::applicationFolder() + QStringLiteral("/kolf");
    QDir().mkpath(folder);
    const SampleBoard::Board board = SampleBoard::generate({}, nameKey);
    EXPECT_TRUE(BoardFile::write(folder + u'/' + file, board.file));
    DrawingInfo entry;
    entry.nameKey = nameKey;
    entry.parentNameKey = model;
    entry.boardFileName = file;
    entry.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(entry);
    return entry.index;
}

// The sample set's phone board.
int sampleDrawing()
{
    return boardDrawing(QStringLiteral("SAMPLE"), QStringLiteral("SAMPLE-MODEL"), QStringLiteral("sample.bin"));
}

// The first board of an edition's sample set.
int editionSampleDrawing(bool vehicle)
{
    const SampleContent::Catalogue catalogue
        = vehicle ? SampleContent::vehicleCatalogue() : SampleContent::phoneCatalogue();
    const SampleContent::Model &model = catalogue.models.first();
    return boardDrawing(model.boardKey, model.nameKey, model.boardKey + QStringLiteral(".bin"));
}

// The share of the rectangle's pixels on the screen that have the colour.
double shareOf(const QColor &colour, const QRect &onScreen)
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const qreal ratio = screen.devicePixelRatio();
    const QImage image
        = screen.copy(QRectF(QPointF(onScreen.topLeft()) * ratio, QSizeF(onScreen.size()) * ratio).toRect());
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)).rgb() == colour.rgb() ? 1 : 0;
    }
    return image.isNull() ? 0 : double(count) / (double(image.width()) * image.height());
}

// Repaints the widgets and waits until each of them has painted, so that a screenshot shows the change.
bool repainted(const QList<QWidget *> &widgets)
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };
    bool all = true;
    for (QWidget *widget : widgets) {
        PaintCounter counter;
        widget->installEventFilter(&counter);
        widget->update();
        all = QTest::qWaitFor([&counter] { return counter.paints > 0; }, 10000) && all;
        widget->removeEventFilter(&counter);
    }
    return all;
}

// The first pad of a net that locating works on.
TextPadItem *firstNetPad(const DrawingInfo &d)
{
    for (QGraphicsItem *item : d.padItems) {
        TextPadItem *pad = TextPadItem::from(item);
        if (pad && pad->record()->netIndex > 0 && BoardItemType::isPlainPad(pad->type()))
            return pad;
    }
    return nullptr;
}

// What the display shows of the view's viewport once it has painted again.
QImage viewportOnScreen(InteractiveView &view)
{
    EXPECT_TRUE(repainted({view.viewport()}));
    QCoreApplication::processEvents();
    const QPoint at = view.viewport()->mapToGlobal(QPoint());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), view.viewport()->width(), view.viewport()->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels whose colour differs by more than a few levels, or by more than the levels given.
int differing(const QImage &a, const QImage &b, int levels = 8)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                std::abs(qBlue(p[x]) - qBlue(q[x]))});
            count += d > levels ? 1 : 0;
        }
    }
    return count;
}

class BoardViewDisplay : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        closedServices();
        if (g_boardFonts.isEmpty())
            CKolFunction::buildBoardFonts();
        g_viaDiameter = 20;
        m_darkTheme = g_darkTheme;
        m_closeGPU = g_closeGPU;
    }

    // The theme and the GPU switch that a test sets go back to what they were, its colours with them.
    void TearDown() override
    {
        g_darkTheme = m_darkTheme;
        g_closeGPU = m_closeGPU;
        CKolFunction::SetAllLayersColor();
        DisplayTest::TearDown();
    }

    // The first sample board on a raster view of 1000 x 700, labelled, with every layer shown.
    static void showLabelledOnRaster(InteractiveView &view)
    {
        view.setFrameShape(QFrame::NoFrame);
        view.resize(1000, 700);
        ASSERT_TRUE(view.loadData(sampleDrawing(), {}));
        ASSERT_TRUE(showAndWait(&view));
        ASSERT_FALSE(view.paintsThroughOpenGl());
        view.loadDataTask();
        QSignalSpy labelled(view.worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
        ASSERT_TRUE(labelled.wait(30000));
        for (PCBLayer *layer : view.drawScene()->layers())
            layer->shown = true;
    }

    // The same on the dark theme, with the GPU closed.
    static void showDarkLabelledOnRaster(InteractiveView &view)
    {
        g_darkTheme = true;
        g_closeGPU = true;
        CKolFunction::SetAllLayersColor();
        showLabelledOnRaster(view);
    }

    // What the view shows when it paints every item itself, as it does while an item of the scene has children,
    // which no kept picture draws.
    static QImage paintedByTheView(InteractiveView &view, const std::function<QImage()> &shown)
    {
        auto *parent = new QGraphicsRectItem;
        new QGraphicsRectItem(parent);
        parent->setVisible(false);
        view.scene()->addItem(parent);
        const QImage whole = shown();
        view.scene()->removeItem(parent);
        delete parent;
        return whole;
    }

    // A raster view and an OpenGL one of the first sample board in the dark theme, one above the other.
    static void showRasterAndOpenGl(InteractiveView &raster, InteractiveView &openGl)
    {
        g_darkTheme = true;
        CKolFunction::SetAllLayersColor();
        g_closeGPU = true;
        openGl.useGpuViewport();
        ASSERT_TRUE(openGl.paintsThroughOpenGl());
        for (InteractiveView *view : {&raster, &openGl}) {
            view->setFrameShape(QFrame::NoFrame);
            view->move(0, view == &raster ? 0 : 540);
            view->resize(900, 460);
            ASSERT_TRUE(view->loadData(sampleDrawing(), {}));
            ASSERT_TRUE(showAndWait(view));
        }
        // The window follows the first frame.
        ASSERT_EVENTUALLY(ViewportWindow::of(openGl.viewport()) != nullptr);
    }

    // A raster view and an OpenGL one through changes of the board, the view and its size.
    static void showsWhatARasterViewShows();

    // The display's pointer over a point of the board.
    static bool pointerTo(InteractiveView *view, const QPointF &scenePoint)
    {
        const QPoint at = view->viewport()->mapToGlobal(view->mapFromScene(scenePoint));
        return xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    }

private:
    bool m_darkTheme = false;
    bool m_closeGPU = false;
};

} // namespace

TEST_F(BoardViewDisplay, TheSampleBoardInBothThemesAtThreeZoomLevels)
{
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        CKolFunction::SetAllLayersColor();
        g_closeGPU = qEnvironmentVariableIsSet("KLV_NO_GPU");
        const int index = sampleDrawing();
        QWidget window;
        window.resize(1400, 860);
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        auto *page = new PcbPage(index, QStringLiteral("U1000"), &window);
        auto *panel = new JoinPage(index, &window);
        panel->setFixedWidth(300);
        row->addWidget(page, 1);
        row->addWidget(panel);
        ASSERT_TRUE(showAndWait(&window));
        InteractiveView *view = page->graphicsView();
        EXPECT_EQ(view->paintsThroughOpenGl(), BoardViewport::gpuChosen());
        view->loadDataTask();
        QSignalSpy labelled(view->worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
        ASSERT_TRUE(labelled.wait(30000));
        for (const char *name : {"topBtn", "bottomBtn"})
            page->findChild<QPushButton *>(QLatin1String(name))->setChecked(true);
        auto *tracks = page->findChild<QCheckBox *>(QStringLiteral("copperCheckBox"));
        if (!tracks->isChecked())
            tracks->click();
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const QList<QWidget *> painted {view->viewport(), panel->tree()->viewport()};

        view->zoomBoard();
        ASSERT_TRUE(repainted(painted));
        // The screen, not the window: a grab does not reach into an OpenGL viewport.
        screenshot(theme + QStringLiteral("-whole"));

        DrawingInfo &d = *view->drawing();
        d.flyLinesShown = true;
        TextPadItem *pad = firstNetPad(d);
        ASSERT_NE(pad, nullptr);
        view->selectItem(-1, pad, false);
        view->zoomBoard();
        view->zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(1000, 1000), QSizeF(2000, 2000)));
        EXPECT_GT(panel->tree()->topLevelItemCount(), 0) << "the panel lists the net";
        ASSERT_TRUE(repainted(painted));
        screenshot(theme + QStringLiteral("-net"));
        view->zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(100, 100), QSizeF(200, 200)));
        ASSERT_TRUE(repainted(painted));
        screenshot(theme + QStringLiteral("-labels"));
        EXPECT_GT(d.zoomLevel, 2);
    }
}

TEST_F(BoardViewDisplay, ANoteDraggedAndAShieldWithItsHandles)
{
    g_darkTheme = true;
    CKolFunction::SetAllLayersColor();
    g_closeGPU = qEnvironmentVariableIsSet("KLV_NO_GPU");
    const int index = sampleDrawing();
    PcbPage page(index, QString());
    page.resize(1200, 800);
    ASSERT_TRUE(showAndWait(&page));
    InteractiveView *view = page.graphicsView();

    FaultRemarkItem *note = showPartNote(
        view, 11, QStringLiteral("U1000"), QStringLiteral("主供电对地短路 / main supply shorted to ground"));
    ASSERT_NE(note, nullptr);
    const QRectF box = note->sceneBoundingRect();
    view->zoomAll(box.adjusted(-box.width(), -box.height(), box.width(), box.height()));
    ASSERT_TRUE(pointerTo(view, box.center()));
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    for (int step = 1; step <= 4; ++step)
        ASSERT_TRUE(pointerTo(view, box.center() + QPointF(step * box.width() / 4, -step * box.height() / 4)));
    EXPECT_EVENTUALLY(note->dragOffsetX() > box.width() / 2);
    ASSERT_TRUE(repainted({view->viewport()}));
    screenshot(QStringLiteral("note-dragged"));
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    EXPECT_EVENTUALLY(g_draggedFaultRemark == nullptr);
    EXPECT_EQ(view->drawing()->faultRemarks[0].offsetX, int(note->dragOffsetX()));

    view->setLayersShown({32}, true);
    GraphicsPolygonItem *shield = nullptr;
    for (PCBLayer *layer : view->drawScene()->layers()) {
        if (layer->key().kind == 32 && !layer->items().isEmpty())
            shield = dynamic_cast<GraphicsPolygonItem *>(layer->items().items().front());
    }
    ASSERT_NE(shield, nullptr);
    const QRectF outline = shield->points().boundingRect();
    view->zoomAll(outline.adjusted(-outline.width() / 4, -outline.height() / 4, outline.width() / 4, 0));
    ASSERT_TRUE(pointerTo(view, outline.topLeft() + QPointF(20, 20)));
    ASSERT_TRUE(xdotool({"click", "1"}));
    EXPECT_EVENTUALLY(shield->isSelected());
    ASSERT_TRUE(pointerTo(view, QPointF(outline.center().x(), outline.top())));
    EXPECT_EVENTUALLY(shield->handles()[1]->fillColour() == QColor(Qt::blue)) << "the handle under the pointer";
    ASSERT_TRUE(repainted({view->viewport()}));
    screenshot(QStringLiteral("shield-handles"));
}

TEST_F(BoardViewDisplay, APointerRestingOverTheViewMovesNoBoardWhenTheViewResizes)
{
    g_darkTheme = false;
    CKolFunction::SetAllLayersColor();
    g_closeGPU = true;
    const int index = sampleDrawing();
    PcbPage page(index, QString());
    page.move(0, 0);
    page.resize(900, 600);
    // Where a modal question's button was: over the view, with no move over it since it was shown.
    ASSERT_TRUE(xdotool({"mousemove", "--sync", "300", "200"}));
    ASSERT_TRUE(showAndWait(&page));
    InteractiveView *view = page.graphicsView();
    ASSERT_EVENTUALLY(view->lastScale() > 0);
    const QRectF board = view->drawScene()->boardRect;
    const auto offCentre = [view, &board] {
        const QPointF shown = view->mapFromScene(board.center());
        return QLineF(shown, QRectF(view->viewport()->rect()).center()).length();
    };
    for (const QSize size : {QSize(1300, 800), QSize(1000, 700)}) {
        page.resize(size);
        ASSERT_EVENTUALLY(page.size() == size);
        EXPECT_LT(offCentre(), 3) << size.width();
    }
    const QPointF fitted = view->mapToScene(view->viewport()->rect().center());
    view->zoomIn();
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    EXPECT_LT(QLineF(centre, fitted).length() * view->transform().m11(), 3) << "a key's zoom keeps the centre";
    page.resize(1200, 760);
    ASSERT_EVENTUALLY(page.width() == 1200);
    const QPointF after = view->mapToScene(view->viewport()->rect().center());
    EXPECT_LT(QLineF(after, centre).length() * view->transform().m11(), 3) << "a zoomed board stays where it was";
}

TEST_F(BoardViewDisplay, TheSampleBoardsKeepTheirFillAtEveryZoomStepIntoTheirMainChip)
{
    const bool openGlThere = !BoardViewport::openGlRenderer().isEmpty();
    for (const bool openGl : {true, false}) {
        if (openGl && !openGlThere)
            continue;
        for (const bool vehicle : {false, true}) {
            for (const bool dark : {true, false}) {
                g_darkTheme = dark;
                CKolFunction::SetAllLayersColor();
                g_closeGPU = true;
                const int index = editionSampleDrawing(vehicle);
                PcbPage page(index, QString());
                InteractiveView *view = page.graphicsView();
                // On a display without graphics hardware the view keeps the raster viewport unless asked.
                if (openGl)
                    view->useGpuViewport();
                ASSERT_EQ(view->paintsThroughOpenGl(), openGl);
                page.move(0, 0);
                page.resize(1300, 800);
                ASSERT_TRUE(showAndWait(&page));
                ASSERT_EVENTUALLY((ViewportWindow::of(view->viewport()) != nullptr) == openGl);
                view->loadDataTask();
                QSignalSpy labelled(view->worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
                ASSERT_TRUE(labelled.wait(30000));
                PartItem *chip = view->drawScene()->findPart(QStringLiteral("U1000"));
                ASSERT_NE(chip, nullptr);
                const QRect viewport(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
                const QString name
                    = QStringLiteral("%1-%2-%3")
                          .arg(openGl ? "opengl" : "raster", vehicle ? "vehicle" : "phone", dark ? "dark" : "light");
                for (const int steps : {0, 3, 4, 5, 6}) {
                    view->zoomBoard();
                    view->zoomAll(QRectF(chip->sceneBoundingRect().center(), QSizeF(0, 0)));
                    view->zoomInSteps(steps);
                    ASSERT_TRUE(repainted({view->viewport()}));
                    screenshot(QStringLiteral("%1-zoom%2").arg(name).arg(steps));
                    // Between the balls of the chip the frame's fill shows, at every step.
                    EXPECT_GT(shareOf(QColor(11, 89, 128), viewport), 0.05) << name.toStdString() << " zoom " << steps;
                }
            }
        }
    }
}

// A raster view copies its board from a picture that it draws again only in part or not at all: after each
// change, what it shows is what a picture drawn anew shows.
TEST_F(BoardViewDisplay, ARasterViewFollowsEveryChangeOfTheBoardAsAPictureDrawnAnew)
{
    InteractiveView view;
    ASSERT_NO_FATAL_FAILURE(showDarkLabelledOnRaster(view));
    view.zoomBoard();
    DrawingInfo &d = *view.drawing();
    d.copperLinesShown = true;
    TextPadItem *pad = firstNetPad(d);
    ASSERT_NE(pad, nullptr);
    const auto zoomToPad = [&view, pad] {
        view.zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(1500, 1500), QSizeF(3000, 3000)));
    };
    // A pad of another net, for the fly lines that follow the light from one net to the next.
    TextPadItem *other = nullptr;
    for (QGraphicsItem *item : d.padItems) {
        TextPadItem *candidate = TextPadItem::from(item);
        if (candidate && BoardItemType::isPlainPad(candidate->type()) && candidate->record()->netIndex > 0
            && candidate->record()->netIndex != pad->record()->netIndex
            && QLineF(candidate->sceneBoundingRect().center(), pad->sceneBoundingRect().center()).length() > 20000)
            other = candidate;
    }
    ASSERT_NE(other, nullptr);
    // The pad's part, and a layer of tracks, which lie under the pads.
    PartItem *part = nullptr;
    PCBLayer *tracks = nullptr;
    for (PCBLayer *layer : view.drawScene()->layers()) {
        for (QGraphicsItem *item : layer->items().items()) {
            if (auto *candidate = dynamic_cast<PartItem *>(item);
                candidate && item->type() == BoardItemType::Part && candidate->partIndex == pad->record()->partIndex)
                part = candidate;
        }
        if (layer->type() == LayerItemType::Tracks && layer->items().items().size() > 10 && !tracks)
            tracks = layer;
    }
    ASSERT_NE(part, nullptr);
    ASSERT_NE(tracks, nullptr);
    ResistanceAnalysisData readings;

    struct Change
    {
        const char *what;
        std::function<void()> make;
    };
    const QList<Change> changes {
        {"a pad's net lit", [&] { view.selectItem(pad->record()->netIndex, pad, false); }},
        {"the light cleared", [&] { view.clearSelection(); }},
        {"one pad lit", [&] { view.selectItem(-1, pad, false); }},
        {"zoomed in on the pad", zoomToPad},
        {"panned by whole pixels", [&] { view.translate(QPointF(-41 / view.transform().m11(), 0)); }},
        {"tracks hidden", [&] { d.copperLinesShown = false; }},
        {"tracks shown", [&] { d.copperLinesShown = true; }},
        {"only the current net", [&] { d.onlyCurrentNet = true; }},
        {"another pad lit while only the current net shows", [&] { view.selectItem(-1, other, false); }},
        {"every net again", [&] { d.onlyCurrentNet = false; }},
        {"the top layers hidden",
            [&] {
                view.setLayersShown({1, 7, 10, 12, 37, 39, 40}, false);
            }},
        {"the top layers shown",
            [&] {
                view.setLayersShown({1, 7, 10, 12, 37, 39, 40}, true);
            }},
        {"the light theme",
            [&] {
                g_darkTheme = false;
                refreshAllBoardViews();
            }},
        {"the whole board", [&] { view.zoomBoard(); }},
        {"another pad added to the light", [&] { view.selectItem(-1, d.padItems.value(7), true); }},
        {"a part lit", [&] { view.selectItem(-1, part, false); }},
        {"a lit part outlined, not filled", [&] { g_partBgHighLight = false; }},
        {"a lit part filled again", [&] { g_partBgHighLight = true; }},
        {"a layer of tracks lit", [&] { view.drawScene()->highlightItems({tracks}); }},
        {"the light cleared from the tracks", [&] { view.clearSelection(); }},
        {"fly lines over a net",
            [&] {
                d.flyLinesShown = true;
                d.selectMode = 1;
                view.selectItem(pad->record()->netIndex, pad, false);
            }},
        {"fly lines over another net", [&] { view.selectItem(other->record()->netIndex, other, false); }},
        {"fly lines hidden", [&] { d.flyLinesShown = false; }},
        {"close on the pad", [&] { view.zoomAll(pad->sceneBoundingRect().adjusted(-300, -300, 300, 300)); }},
        {"the pad's net lit where pads show their names",
            [&] { view.selectItem(pad->record()->netIndex, pad, false); }},
        {"a measured value written into the pad",
            [&] {
                readings.setData(view.drawingIndex(), QStringLiteral("part"), {pad});
                readings.showMeasuredValues({QStringLiteral("88.8")});
            }},
    };
    QImage before = viewportOnScreen(view);
    for (const Change &change : changes) {
        change.make();
        const QImage followed = viewportOnScreen(view);
        view.boardChanged();
        const QImage anew = viewportOnScreen(view);
        EXPECT_GT(differing(before, anew), 0) << change.what << " shows on the board";
        // A picture moved by a pan keeps the edges that its shapes had where the viewport's border cut them, a
        // level or two off here and there.
        EXPECT_LE(differing(followed, anew), 16) << change.what;
        before = anew;
    }
}

// An OpenGL view shows the picture of the board that a raster view shows, after changes that draw it again in
// part, whole or not at all: what changed of the picture goes to the framebuffer, which keeps the rest. What the
// picture leaves for the view to paint, an item with children, still shows, and once it is gone the picture shows
// again.
// Where the driver shows rectangles of the back buffer by themselves, the window writes only what changed into it and
// shows that; elsewhere it keeps the picture in a texture and swaps whole frames. Either shows every pixel as the
// raster view does.
TEST_F(BoardViewDisplay, AnOpenGlViewShowsWhatARasterViewShowsThroughEveryChange)
{
    if (BoardViewport::openGlRenderer().isEmpty())
        GTEST_SKIP() << "no OpenGL context on this display";
    for (const bool inPart : {true, false}) {
        SCOPED_TRACE(inPart ? "shown in part" : "whole frames swapped");
        ViewportWindow::setShowingInPart(inPart);
        showsWhatARasterViewShows();
        ViewportWindow::setShowingInPart(true);
    }
}

void BoardViewDisplay::showsWhatARasterViewShows()
{
    InteractiveView raster;
    InteractiveView openGl;
    ASSERT_NO_FATAL_FAILURE(showRasterAndOpenGl(raster, openGl));
    const QList<InteractiveView *> views {&raster, &openGl};
    for (InteractiveView *view : views) {
        view->drawing()->copperLinesShown = true;
        for (PCBLayer *layer : view->drawScene()->layers())
            layer->shown = true;
    }
    struct Change
    {
        const char *what;
        std::function<void(InteractiveView &, TextPadItem &)> make;
    };
    const QList<Change> changes {
        {"a pad's net lit",
            [](InteractiveView &view, TextPadItem &pad) { view.selectItem(pad.record()->netIndex, &pad, false); }},
        {"zoomed in on the pad",
            [](InteractiveView &view, TextPadItem &pad) {
                view.zoomAll(QRectF(pad.sceneBoundingRect().center() - QPointF(1500, 1500), QSizeF(3000, 3000)));
            }},
        {"panned by whole pixels",
            [](InteractiveView &view, TextPadItem &) { view.translate(QPointF(-41 / view.transform().m11(), 0)); }},
        {"the light cleared", [](InteractiveView &view, TextPadItem &) { view.clearSelection(); }},
        {"tracks hidden", [](InteractiveView &view, TextPadItem &) { view.drawing()->copperLinesShown = false; }},
        {"the light theme",
            [](InteractiveView &view, TextPadItem &) {
                g_darkTheme = false;
                view.colorSchemeChanged();
            }},
        {"the whole board", [](InteractiveView &view, TextPadItem &) { view.zoomBoard(); }},
    };
    QImage before = viewportOnScreen(openGl);
    for (const Change &change : changes) {
        for (InteractiveView *view : views) {
            TextPadItem *pad = firstNetPad(*view->drawing());
            ASSERT_NE(pad, nullptr);
            change.make(*view, *pad);
        }
        // The OpenGL view's frame reaches the screen once the driver has drawn it, a little after the paint.
        const QImage onRaster = viewportOnScreen(raster);
        EXPECT_EVENTUALLY(differing(viewportOnScreen(openGl), onRaster) == 0) << change.what;
        const QImage shown = viewportOnScreen(openGl);
        EXPECT_GT(differing(before, shown), 0) << change.what << " shows on the OpenGL view";
        before = shown;
    }
    const QImage onRaster = viewportOnScreen(raster);
    EXPECT_EVENTUALLY(differing(viewportOnScreen(openGl), onRaster) == 0) << "repainted unchanged";
    // A new size makes the OpenGL widget's framebuffer anew, holding nothing of the picture.
    for (InteractiveView *view : views)
        view->resize(860, 430);
    const QImage resized = viewportOnScreen(raster);
    EXPECT_EVENTUALLY(differing(viewportOnScreen(openGl), resized) == 0) << "resized";

    const QRect square(430, 210, 40, 40);
    QList<QGraphicsRectItem *> parents;
    for (InteractiveView *view : views) {
        auto *parent = new QGraphicsRectItem;
        parent->setZValue(1e9);
        auto *child = new QGraphicsRectItem(view->mapToScene(square).boundingRect(), parent);
        child->setBrush(QColor(Qt::magenta));
        child->setPen(Qt::NoPen);
        view->scene()->addItem(parent);
        parents.append(parent);
        viewportOnScreen(*view);
        const QRect inside(view->viewport()->mapToGlobal(square.topLeft() + QPoint(5, 5)), QSize(30, 30));
        EXPECT_GT(shareOf(QColor(Qt::magenta), inside), 0.95) << (view == &raster ? "raster" : "OpenGL");
    }
    for (QGraphicsRectItem *parent : std::as_const(parents)) {
        parent->scene()->removeItem(parent);
        delete parent;
    }
    const QImage again = viewportOnScreen(raster);
    EXPECT_EVENTUALLY(differing(viewportOnScreen(openGl), again) == 0) << "the picture again";
}

// The windows of every OpenGL view share one context: each shows its own board as a raster view does, one changed
// leaves the other as it was, and one that goes leaves the other showing.
TEST_F(BoardViewDisplay, TwoOpenGlViewsEachShowTheirOwnBoardThroughOneContext)
{
    if (BoardViewport::openGlRenderer().isEmpty())
        GTEST_SKIP() << "no OpenGL context on this display";
    InteractiveView raster;
    InteractiveView kept;
    auto gone = std::make_unique<InteractiveView>();
    const QList<InteractiveView *> views {&raster, &kept, gone.get()};
    for (int i = 0; i < views.size(); ++i) {
        InteractiveView *view = views[i];
        if (view != &raster)
            view->useGpuViewport();
        view->setFrameShape(QFrame::NoFrame);
        view->move(i % 2 * 640, i / 2 * 420);
        view->resize(600, 360);
        ASSERT_TRUE(view->loadData(sampleDrawing(), {}));
        ASSERT_TRUE(showAndWait(view));
    }
    ASSERT_EVENTUALLY(ViewportWindow::of(kept.viewport()) && ViewportWindow::of(gone->viewport()));
    const QImage whole = viewportOnScreen(raster);
    EXPECT_EVENTUALLY(differing(viewportOnScreen(kept), whole) == 0);
    EXPECT_EVENTUALLY(differing(viewportOnScreen(*gone), whole) == 0);
    const auto zoomIn = [](InteractiveView *view) {
        const TextPadItem *pad = firstNetPad(*view->drawing());
        ASSERT_NE(pad, nullptr);
        view->zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(1500, 1500), QSizeF(3000, 3000)));
    };
    for (InteractiveView *view : {&raster, gone.get()})
        zoomIn(view);
    const QImage zoomed = viewportOnScreen(raster);
    ASSERT_GT(differing(zoomed, whole), 0);
    EXPECT_EVENTUALLY(differing(viewportOnScreen(*gone), zoomed) == 0);
    EXPECT_EQ(differing(viewportOnScreen(kept), whole), 0) << "the other view as it was";
    gone.reset();
    zoomIn(&kept);
    EXPECT_EVENTUALLY(differing(viewportOnScreen(kept), zoomed) == 0) << "after the other view went";
}

// Taking an OpenGL viewport makes the window build its native window anew. Qt's X11 plugin keeps the native window
// that a held button was pressed in without learning that it went, and hiding another window of the program, as
// the floating tool bar is hidden and shown again then, read it after it was freed: a view asked for the viewport
// while the button is held takes it once the button is released.
TEST_F(BoardViewDisplay, AViewTakesAnOpenGlViewportOnlyOnceTheMouseButtonIsReleased)
{
    if (BoardViewport::openGlRenderer().isEmpty())
        GTEST_SKIP() << "no OpenGL context on this display";
    g_closeGPU = true;
    InteractiveView view;
    view.move(0, 0);
    view.resize(800, 500);
    ASSERT_TRUE(view.loadData(sampleDrawing(), {}));
    ASSERT_TRUE(showAndWait(&view));
    QWidget bar(&view, Qt::Tool | Qt::FramelessWindowHint);
    bar.resize(120, 30);
    bar.move(view.frameGeometry().right() + 40, 0);
    ASSERT_TRUE(showAndWait(&bar));
    const QPoint at = view.viewport()->mapToGlobal(QPoint(400, 250));
    // A move to where the pointer is already would wait for ever.
    if (QCursor::pos() != at) {
        ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}));
    }
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    ASSERT_EVENTUALLY(QGuiApplication::mouseButtons() == Qt::LeftButton);
    view.useGpuViewport();
    EXPECT_FALSE(view.paintsThroughOpenGl()) << "while the button is held";
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    ASSERT_EVENTUALLY(view.paintsThroughOpenGl());
    bar.hide();
    EXPECT_TRUE(showAndWait(&bar));
    EXPECT_TRUE(repainted({view.viewport()}));
}

// The OpenGL window laid over the viewport takes no input: a click lights the net of the pad under the pointer and
// the wheel zooms, as on a raster view, and the view shows what a raster view shows then.
TEST_F(BoardViewDisplay, TheMouseReachesAnOpenGlViewThroughItsWindow)
{
    if (BoardViewport::openGlRenderer().isEmpty())
        GTEST_SKIP() << "no OpenGL context on this display";
    InteractiveView raster;
    InteractiveView openGl;
    ASSERT_NO_FATAL_FAILURE(showRasterAndOpenGl(raster, openGl));
    for (InteractiveView *view : {&raster, &openGl}) {
        TextPadItem *pad = firstNetPad(*view->drawing());
        ASSERT_NE(pad, nullptr);
        view->zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(1500, 1500), QSizeF(3000, 3000)));
        ASSERT_TRUE(pointerTo(view, pad->sceneBoundingRect().center()));
        ASSERT_TRUE(xdotool({"click", "1"}));
        EXPECT_EVENTUALLY(view->drawing()->highlightedItems.contains(pad)) << (view == &raster ? "raster" : "OpenGL");
        const qreal scale = view->transform().m11();
        ASSERT_TRUE(xdotool({"click", "4"}));
        EXPECT_EVENTUALLY(view->transform().m11() > scale) << (view == &raster ? "raster" : "OpenGL");
    }
    const QImage onRaster = viewportOnScreen(raster);
    EXPECT_EVENTUALLY(differing(viewportOnScreen(openGl), onRaster) == 0);
}

// The picture a raster view keeps is drawn in bands on several threads at once; it shows what the view shows when
// it paints the whole scene by itself (as it does while an item of the scene has children), at the whole board and
// zoomed in to where the pads carry their names: no shape left out or moved, only a thin track's antialiasing a
// little different here and there where it crosses from one band into the next.
// Labels arriving after the first frame show where pads draw their texts, and leave the rest as it was: the picture
// a raster view keeps is the one it would draw anew, at the whole board and close on a pad.
TEST_F(BoardViewDisplay, LabelsArrivingAfterTheFirstFrameShowAsInAPictureDrawnAnew)
{
    g_darkTheme = true;
    g_closeGPU = true;
    CKolFunction::SetAllLayersColor();
    const int drawing = sampleDrawing();
    for (const bool close : {false, true}) {
        InteractiveView view;
        view.setFrameShape(QFrame::NoFrame);
        view.resize(1000, 700);
        ASSERT_TRUE(view.loadData(drawing, {}));
        ASSERT_TRUE(showAndWait(&view));
        for (PCBLayer *layer : view.drawScene()->layers())
            layer->shown = true;
        TextPadItem *pad = firstNetPad(*view.drawing());
        ASSERT_NE(pad, nullptr);
        if (close)
            view.zoomAll(pad->sceneBoundingRect().adjusted(-300, -300, 300, 300));
        const QImage unlabelled = viewportOnScreen(view);
        view.loadDataTask();
        QSignalSpy labelled(view.worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
        ASSERT_TRUE(labelled.wait(30000));
        const QImage followed = viewportOnScreen(view);
        view.boardChanged();
        const QImage anew = viewportOnScreen(view);
        EXPECT_EQ(differing(followed, anew, 0), 0) << (close ? "close on a pad" : "the whole board");
        // Close on a pad its name and net show.
        if (close) {
            EXPECT_GT(differing(unlabelled, anew), 0);
        }
    }
}

TEST_F(BoardViewDisplay, ARasterViewDrawnInBandsShowsWhatTheViewPaintsWhole)
{
    InteractiveView view;
    ASSERT_NO_FATAL_FAILURE(showDarkLabelledOnRaster(view));
    DrawingInfo &d = *view.drawing();
    d.copperLinesShown = true;
    TextPadItem *pad = firstNetPad(d);
    ASSERT_NE(pad, nullptr);
    for (int steps = 0; steps <= 6; steps += 2) {
        view.zoomBoard();
        view.zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(4000, 4000), QSizeF(8000, 8000)));
        view.zoomInSteps(steps);
        view.boardChanged();
        const QImage inBands = viewportOnScreen(view);
        const QImage whole = paintedByTheView(view, [&view] { return viewportOnScreen(view); });
        EXPECT_EQ(differing(inBands, whole, 96), 0) << steps << " steps in";
        EXPECT_LE(differing(inBands, whole), 8) << steps << " steps in";
    }
}

// The shields go to the band threads with the layers around them while none is selected; a selected one shows its
// handles, which the view paints itself.
TEST_F(BoardViewDisplay, ShieldsDrawnInBandsShowAsTheViewPaintsThemAndWithTheirHandlesOnceSelected)
{
    InteractiveView view;
    ASSERT_NO_FATAL_FAILURE(showDarkLabelledOnRaster(view));
    view.setLayersShown({32}, true);
    GraphicsPolygonItem *shield = nullptr;
    for (PCBLayer *layer : view.drawScene()->layers()) {
        if (layer->key().kind == 32 && !layer->items().isEmpty())
            shield = dynamic_cast<GraphicsPolygonItem *>(layer->items().items().front());
    }
    ASSERT_NE(shield, nullptr);
    const QRectF outline = shield->points().boundingRect();
    view.zoomAll(outline.adjusted(-outline.width() / 4, -outline.height() / 4, outline.width() / 4, 0));
    QImage plain;
    for (const bool selected : {false, true}) {
        shield->setSelected(selected);
        const QImage inBands = viewportOnScreen(view);
        const QImage whole = paintedByTheView(view, [&view] { return viewportOnScreen(view); });
        EXPECT_EQ(differing(inBands, whole, 96), 0) << (selected ? "selected" : "none selected");
        EXPECT_LE(differing(inBands, whole), 8) << (selected ? "selected" : "none selected");
        if (selected) {
            EXPECT_GT(differing(plain, inBands), 0) << "the handles show";
        }
        plain = inBands;
    }
}

TEST_F(BoardViewDisplay, TracksAndViasThatShareAnItemAreDrawnAndPickedAsEachOnItsOwn)
{
    // The board drawn with a track or via to an item, then with tracks and vias sharing items, at zooms and with a
    // net lit (drawn again only where it changed).
    struct Shown
    {
        size_t trackItems = 0;
        size_t tracks = 0;
        size_t viaItems = 0;
        size_t vias = 0;
        std::vector<QImage> pictures;
        std::vector<int> pickedNets;
    };
    const auto show = [](int perItem) {
        Shown shown;
        const int before = BoardBuilder::shapesPerItem;
        BoardBuilder::shapesPerItem = perItem;
        InteractiveView view;
        showDarkLabelledOnRaster(view);
        BoardBuilder::shapesPerItem = before;
        DrawingInfo &d = *view.drawing();
        d.copperLinesShown = true;
        std::vector<QPointF> onTracks;
        for (PCBLayer *layer : view.drawScene()->layers()) {
            for (QGraphicsItem *item : layer->items().items()) {
                if (const auto *via = dynamic_cast<const ViaItem *>(item)) {
                    ++shown.viaItems;
                    shown.vias += size_t(via->viaCount());
                }
                if (item->type() != BoardItemType::Track)
                    continue;
                const auto *track = static_cast<const CopperLineItem *>(item);
                ++shown.trackItems;
                shown.tracks += size_t(track->polylineCount());
                for (int i = 0; i < track->polylineCount() && onTracks.size() < 40; i += 7)
                    onTracks.push_back(QPointF(track->polyline(i)[0]));
            }
        }
        for (const QPointF &at : onTracks) {
            int net = -1;
            view.drawScene()->pickItemAt(net, at, {});
            shown.pickedNets.push_back(net);
        }
        TextPadItem *pad = firstNetPad(d);
        for (int steps = 0; steps <= 6; steps += 3) {
            view.zoomBoard();
            view.zoomAll(QRectF(pad->sceneBoundingRect().center() - QPointF(4000, 4000), QSizeF(8000, 8000)));
            view.zoomInSteps(steps);
            view.boardChanged();
            shown.pictures.push_back(viewportOnScreen(view));
            view.drawScene()->highlightNet(pad->record()->netIndex);
            shown.pictures.push_back(viewportOnScreen(view));
            view.clearSelection();
        }
        return shown;
    };
    const Shown alone = show(1);
    const Shown shared = show(BoardBuilder::shapesPerItem);
    EXPECT_EQ(alone.trackItems, alone.tracks);
    EXPECT_EQ(shared.tracks, alone.tracks);
    EXPECT_LT(shared.trackItems * 2, shared.tracks) << "most tracks share an item";
    EXPECT_EQ(alone.viaItems, alone.vias);
    EXPECT_EQ(shared.vias, alone.vias);
    EXPECT_LT(shared.viaItems * 2, shared.vias) << "most vias share an item";
    EXPECT_EQ(shared.pickedNets, alone.pickedNets);
    ASSERT_EQ(shared.pictures.size(), alone.pictures.size());
    for (size_t i = 0; i < alone.pictures.size(); ++i)
        EXPECT_EQ(differing(shared.pictures[i], alone.pictures[i], 0), 0) << "picture " << i;
}

// Nothing draws the part under the mouse: moving over parts and off them follows the part without a repaint.
TEST_F(BoardViewDisplay, TheMouseMovingOverPartsRepaintsNothing)
{
    g_closeGPU = true;
    InteractiveView view;
    view.resize(900, 600);
    ASSERT_TRUE(view.loadData(sampleDrawing(), {}));
    ASSERT_TRUE(showAndWait(&view));
    // A part under a point of the board, and a point of the view off the parts.
    QGraphicsItem *part = nullptr;
    QPointF over;
    for (QGraphicsItem *item : view.drawing()->padItems) {
        over = item->sceneBoundingRect().center();
        part = view.drawScene()->partOutlineAt(over, view.transform());
        if (part)
            break;
    }
    ASSERT_NE(part, nullptr);
    const QPointF off = view.mapToScene(QPoint(2, 2));
    ASSERT_EQ(view.drawScene()->partOutlineAt(off, view.transform()), nullptr);
    ASSERT_TRUE(repainted({view.viewport()}));
    int paints = 0;
    struct PaintCounter : QObject
    {
        int &paints;
        explicit PaintCounter(int &paints) : paints(paints) { }
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter(paints);
    view.viewport()->installEventFilter(&counter);
    for (const auto &[at, rect] : {std::pair(over, part->sceneBoundingRect()), std::pair(off, QRectF(0, 0, 0, 0))}) {
        ASSERT_TRUE(pointerTo(&view, at));
        EXPECT_EVENTUALLY(g_hoverPartRect == rect);
        QCoreApplication::processEvents();
    }
    view.viewport()->removeEventFilter(&counter);
    EXPECT_EQ(paints, 0);
}

// In the main window the board's view does not stand at the window's corner. Without graphics acceleration the
// view paints through the window's backing store, whose offset the painter's device transformation carries: the
// board is still drawn up to the view's right and bottom edges.
TEST_F(BoardViewDisplay, AViewInsideAWindowDrawsTheBoardUpToItsEdges)
{
    g_darkTheme = true;
    CKolFunction::SetAllLayersColor();
    g_closeGPU = true;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(300, 100, 0, 0);
    auto *page = new PcbPage(editionSampleDrawing(false), QString());
    layout->addWidget(page);
    window.move(0, 0);
    window.resize(1300, 800);
    ASSERT_TRUE(showAndWait(&window));
    InteractiveView *view = page->graphicsView();
    ASSERT_FALSE(view->paintsThroughOpenGl());
    PartItem *chip = view->drawScene()->findPart(QStringLiteral("U1000"));
    ASSERT_NE(chip, nullptr);
    // The chip's balls fill the view.
    view->zoomAll(chip->sceneBoundingRect());
    view->zoomInSteps(2);
    ASSERT_TRUE(repainted({view->viewport()}));
    screenshot(QStringLiteral("edges"));
    const QRect shown(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    const QColor fill(11, 89, 128);
    EXPECT_LT(shareOf(fill, QRect(shown.right() - 150, shown.top(), 150, shown.height())), 0.9) << "right edge";
    EXPECT_LT(shareOf(fill, QRect(shown.left(), shown.bottom() - 80, shown.width(), 80)), 0.9) << "bottom edge";
}

// A raster view away from its window's corner shows its picture there pixel for pixel, whole and in the strip that a
// pan uncovers, as the view paints it on a device of its own.
TEST_F(BoardViewDisplay, ARasterViewInsideAWindowShowsItsPictureAsItIs)
{
    g_darkTheme = true;
    g_closeGPU = true;
    CKolFunction::SetAllLayersColor();
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(37, 23, 11, 5);
    auto *view = new InteractiveView;
    layout->addWidget(view);
    window.move(0, 0);
    window.resize(1000, 700);
    ASSERT_TRUE(view->loadData(sampleDrawing(), {}));
    ASSERT_TRUE(showAndWait(&window));
    ASSERT_FALSE(view->paintsThroughOpenGl());
    view->zoomInSteps(2);
    const auto painted = [view] { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(differing(viewportOnScreen(*view), painted(), 0), 0) << "whole";
    // The pan moves the pixels shown and repaints only the strip it uncovers.
    struct Painted : QObject
    {
        QRegion region;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } repaint;
    view->viewport()->installEventFilter(&repaint);
    QScrollBar *bar = view->horizontalScrollBar();
    ASSERT_GT(bar->maximum() - bar->value(), 29);
    bar->setValue(bar->value() + 29);
    ASSERT_TRUE(QTest::qWaitFor([&repaint] { return !repaint.region.isEmpty(); }, 10000));
    view->viewport()->removeEventFilter(&repaint);
    EXPECT_NE(repaint.region, QRegion(view->viewport()->rect()));
    QCoreApplication::processEvents();
    const QPoint at = view->viewport()->mapToGlobal(QPoint());
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, at.x(), at.y(), view->viewport()->width(), view->viewport()->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // What the view scrolled on the screen is left to the window; the strip is what the view showed anew.
    const QImage now = painted();
    for (const QRect &strip : repaint.region)
        EXPECT_EQ(differing(shown.copy(strip), now.copy(strip), 0), 0) << "after the pan";
}

// A photo of the board shown over it is drawn in every band of the picture, each time the picture is drawn anew.
TEST_F(BoardViewDisplay, APhotoOverTheBoardShowsInEveryBandOfARasterView)
{
    InteractiveView view;
    ASSERT_NO_FATAL_FAILURE(showDarkLabelledOnRaster(view));
    DrawingInfo &d = *view.drawing();
    QImage photo(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 400, y * 255 / 300, 160));
    }
    d.photoAlt = photo;
    d.photoOverlay = true;
    view.zoomBoard();
    view.zoomInSteps(2);
    const auto grabbed = [&view] { return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage whole = paintedByTheView(view, grabbed);
    // The frames are drawn on several threads at once: a fault between them shows in some frames only.
    int framesOff = 0;
    for (int frame = 0; frame < 60; ++frame) {
        view.boardChanged();
        const QImage inBands = grabbed();
        framesOff += differing(inBands, whole) > 0 ? 1 : 0;
    }
    EXPECT_EQ(framesOff, 0);
    d.photoOverlay = false;
    d.photoAlt = QImage();
}
