#include "bench/Bench.h"
#include "bench/BoardReference.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/view/InteractiveView.h"
#include "boardview/view/ViewportChoice.h"
#include "boardview/view/ViewportWindow.h"
#include "core/ColorScheme.h"
#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "platform/AppFolder.h"
#include "platform/SystemMemory.h"
#include "sample/set/BoardGenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

namespace {

const QSize FrameSize(1600, 900);

// The generated board of the benchmarks: 5,000 parts, 30,000 pads, 6,000 nets, 60,000 track polylines and 20,000
// vias, and one twice that size.
struct BenchBoard
{
    BoardFile::Data data;
    QString fileName;
};

// The benchmarks' proportions, or those of the boards that the sample writer makes.
const BenchBoard &board(int parts, bool asSampled = false)
{
    static QHash<int, BenchBoard *> boards;
    const int key = asSampled ? -parts : parts;
    if (BenchBoard *made = boards.value(key))
        return *made;
    auto *made = new BenchBoard;
    const SampleBoard::Size size = asSampled ? SampleBoard::Size {parts} : SampleBoard::benchmarkSize(parts);
    made->data = SampleBoard::generate(size, QStringLiteral("BENCH%1").arg(key)).file;
    made->fileName = QStringLiteral("bench%1.bin").arg(key);
    const QString folder = Platform::applicationFolder() + QStringLiteral("/kolf");
    QDir().mkpath(folder);
    BoardFile::write(folder + u'/' + made->fileName, made->data);
    boards.insert(key, made);
    return *made;
}

void prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Every service at a closed port on loopback: the labelling's calls fail at once.
    QFile file(Deployment::filePath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write("[hosts]\naccounts=https://127.0.0.1:9\nbusiness=https://127.0.0.1:9\n");
        file.close();
        Deployment::reload();
    }
    CKolFunction::buildBoardFonts();
    CKolFunction::SetAllLayersColor();
    g_viaDiameter = 20;
    g_closeGPU = false;
    g_copperLineShow = true;
}

int addDrawing(const BenchBoard &b)
{
    DrawingInfo entry;
    entry.nameKey = b.fileName;
    entry.boardFileName = b.fileName;
    entry.copperLinesShown = true;
    entry.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(entry);
    return entry.index;
}

// The viewport a benchmark paints through: the one a board view chooses on this machine as the program starts
// (the GPU not closed), or either of the two.
enum class Viewport { Chosen, Raster, OpenGl };

bool paintsThroughOpenGl(Viewport viewport)
{
    prepare();
    return viewport == Viewport::OpenGl || (viewport == Viewport::Chosen && BoardViewport::gpuChosen());
}

QString viewportName(Viewport viewport)
{
    return paintsThroughOpenGl(viewport) ? QStringLiteral("OpenGL") : QStringLiteral("raster");
}

// Counts the paint events of a widget.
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

// Handles events as they come until the condition holds, for at most 30 s: without sleeping between looks, so that
// the time it takes is the program's and not that of a poll.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer waited;
    waited.start();
    // Wakes the loop now and then to look at the time.
    QTimer wake;
    wake.start(50);
    while (!condition()) {
        if (waited.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Returns when what the widget painted is on the display.
void waitUntilShown(QWidget *widget)
{
    ViewportWindow *window = ViewportWindow::of(widget);
    if (!window || !window->finish())
        QGuiApplication::sync();
}

// Asks the widget for a whole repaint and returns when it has painted and what it painted is on the display: as
// the program's event loop repaints, through its window's backing store until the display server has taken it,
// and for an OpenGL window until the driver has drawn. The next frame then finds the display idle.
void repaintShown(QWidget *widget)
{
    PaintCounter counter;
    widget->installEventFilter(&counter);
    widget->update();
    waitFor([&counter] { return counter.paints > 0; });
    widget->removeEventFilter(&counter);
    waitUntilShown(widget);
}

// A view of the board that is open, fitted and shown on the display, with every layer shown.
struct OpenBoard
{
    // With labelling, the view starts it as a drawing tab does, once the view is shown, and is done when the view's
    // first frame is on the display.
    enum class Labelling { Later, AsATabOpens };
    OpenBoard(const BenchBoard &b, Viewport viewport, Labelling labelling = Labelling::Later) : index(addDrawing(b))
    {
        prepare();
        // The program's own choice stands for the chosen viewport; the other two are set here.
        g_closeGPU = viewport != Viewport::Chosen;
        if (viewport == Viewport::OpenGl)
            view.useGpuViewport();
        view.setFrameShape(QFrame::NoFrame);
        view.resize(FrameSize);
        view.loadData(index, {});
        for (PCBLayer *layer : view.drawScene()->layers())
            layer->shown = true;
        PaintCounter counter;
        view.viewport()->installEventFilter(&counter);
        view.show();
        view.resize(FrameSize);
        g_closeGPU = false;
        if (labelling == Labelling::AsATabOpens)
            view.loadDataTask();
        // Painted as soon as it is exposed.
        exposed = waitFor([&counter] { return counter.paints > 0; });
        view.viewport()->removeEventFilter(&counter);
        waitUntilShown(view.viewport());
    }

    // The whole viewport painted and shown, as the program paints it.
    void frame() { repaintShown(view.viewport()); }

    bool label()
    {
        view.loadDataTask();
        QSignalSpy done(view.worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
        return done.wait(120000);
    }

    // Whole steps in, around a point of the board where parts lie close; three unless asked.
    void zoomIn(int steps = 3)
    {
        const QPointF focus = view.mapToScene(QPoint(FrameSize.width() * 7 / 10, FrameSize.height() * 35 / 100));
        view.setTransformationAnchor(QGraphicsView::AnchorViewCenter);
        view.centerOn(focus);
        view.zoomInSteps(steps);
        view.centerOn(focus);
        view.setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    }

    int index;
    InteractiveView view;
    bool exposed = false;
};

// What the reference draws: the board's pads, vias and tracks.
struct ReferenceShapes
{
    explicit ReferenceShapes(const BoardFile::Data &data) : data(data), bounds(data.rect)
    {
        const auto addPads = [](const QList<BoardFile::Pad> &pads, QList<QRect> &into) {
            for (const BoardFile::Pad &pad : pads)
                into.append(pad.rect);
        };
        addPads(data.rectPads, rects);
        addPads(data.groundRectPads, rects);
        addPads(data.unconnectedRectPads, rects);
        addPads(data.roundPads, rounds);
        addPads(data.groundRoundPads, rounds);
        addPads(data.unconnectedRoundPads, rounds);
        for (const BoardFile::OvalPad &pad : data.ovalPads1 + data.ovalPads2 + data.ovalPads3)
            rects.append(pad.pad.rect);
    }

    // A plain painter loop that draws them one by one, fitted into the frame.
    void paint(QPainter &painter) const
    {
        const double s = std::min(FrameSize.width() / bounds.width(), FrameSize.height() / bounds.height());
        painter.fillRect(QRect(QPoint(), FrameSize), Qt::black);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(s, s);
        painter.translate(-bounds.topLeft());
        for (const BoardFile::TrackLayer &layer : data.tracks) {
            painter.setPen(QPen(QBrush(Qt::green), layer.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (const QPolygon &polyline : layer.polylines)
                painter.drawPolyline(polyline);
        }
        painter.setPen(QPen(Qt::yellow));
        painter.setBrush(Qt::yellow);
        for (const QRect &r : std::as_const(rects))
            painter.drawRect(r);
        for (const QRect &r : std::as_const(rounds))
            painter.drawEllipse(r);
        painter.setPen(QPen(QBrush(Qt::red), 20 / 3));
        for (const BoardFile::Vias &vias : data.vias) {
            for (const QPoint &c : vias.centres)
                painter.drawEllipse(QRectF(c.x() - 10, c.y() - 10, 20, 20));
        }
    }

    const BoardFile::Data &data;
    QRectF bounds;
    QList<QRect> rects;
    QList<QRect> rounds;
};

// The reference frame R: the painter loop into an image. Every viewport is measured against this one R, so that the
// lines of the two viewports compare.
class Reference
{
public:
    Reference() : m_shapes(board(5000).data) { }

    // One frame, in nanoseconds.
    qint64 time()
    {
        QElapsedTimer timer;
        timer.start();
        QImage image(FrameSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        m_shapes.paint(painter);
        painter.end();
        return timer.nsecsElapsed();
    }

private:
    ReferenceShapes m_shapes;
};

// Runs of each measurement and of the reference, taken in turns.
constexpr int Runs = 7;

// A measurement on a viewport and the reference R in turns, each run of it timed by the measurement itself (see
// runInTurns).
TimedRuns againstReference(Viewport viewport, const std::function<qint64()> &measured, int runs)
{
    prepare();
    noteBenchmark(viewportName(viewport));
    Reference reference;
    return runInTurns(runs, measured, [&reference] { return reference.time(); });
}

// The nanoseconds a piece of work takes.
qint64 timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

// From the board's file to its first frame on the display, with the labelling started as a drawing tab starts it,
// against the reference.
TimedRuns firstFrameOf(const BenchBoard &b, int runs, Viewport viewport)
{
    return againstReference(
        viewport,
        [&b, viewport] {
            QElapsedTimer timer;
            timer.start();
            OpenBoard open(b, viewport, OpenBoard::Labelling::AsATabOpens);
            return timer.nsecsElapsed();
        },
        runs);
}

TimedRuns firstFrame(Viewport viewport, int runs)
{
    return firstFrameOf(board(5000), runs, viewport);
}

TimedRuns wholeFrame(Viewport viewport, int runs)
{
    OpenBoard open(board(5000), viewport);
    open.frame();
    return againstReference(
        viewport, [&open] { return timed([&open] { open.frame(); }); }, runs);
}

TimedRuns zoomedFrame(Viewport viewport, int runs)
{
    OpenBoard open(board(5000), viewport);
    open.label();
    open.zoomIn();
    open.frame();
    return againstReference(
        viewport, [&open] { return timed([&open] { open.frame(); }); }, runs);
}

// The frame after a zoom step out to the whole board: a board view draws it anew.
TimedRuns wholeFrameAnew(Viewport viewport, int runs)
{
    OpenBoard open(board(5000), viewport);
    open.frame();
    return againstReference(
        viewport,
        [&open] {
            open.view.zoomInSteps(1);
            open.frame();
            return timed([&open] {
                open.view.zoomBoard();
                open.frame();
            });
        },
        runs);
}

// The frame after the third zoom step in, with labels: drawn anew.
TimedRuns zoomedFrameAnew(Viewport viewport, int runs)
{
    OpenBoard open(board(5000), viewport);
    open.label();
    open.frame();
    return againstReference(
        viewport,
        [&open] {
            open.view.zoomBoard();
            open.zoomIn(2);
            open.frame();
            return timed([&open] {
                open.view.setTransformationAnchor(QGraphicsView::AnchorViewCenter);
                open.view.zoomInSteps(1);
                open.view.setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
                open.frame();
            });
        },
        runs);
}

TimedRuns pickAndHighlight(Viewport viewport, int runs)
{
    OpenBoard open(board(5000), viewport);
    DrawingInfo &d = *open.view.drawing();
    // A pad of a signal net with several pads. Ground pins lie on the ground net, the board's largest by far (over
    // a third of its pads): lighting it is much like drawing the frame anew, which has a line of its own.
    QHash<int, int> padsOfNet;
    for (QGraphicsItem *item : d.padItems) {
        if (const TextPadItem *pad = TextPadItem::from(item))
            ++padsOfNet[pad->record()->netIndex];
    }
    TextPadItem *chosen = nullptr;
    for (QGraphicsItem *item : d.padItems) {
        TextPadItem *pad = TextPadItem::from(item);
        if (pad && BoardItemType::isPlainPad(pad->type()) && pad->record()->netIndex > 0
            && padsOfNet.value(pad->record()->netIndex) > 1 && padsOfNet.value(pad->record()->netIndex) < 100) {
            chosen = pad;
            break;
        }
    }
    const QPointF at = chosen->sceneBoundingRect().center();
    DrawScene *scene = open.view.drawScene();
    open.frame();
    return againstReference(
        viewport,
        [&] {
            const qint64 time = timed([&] {
                int net = -1;
                QGraphicsItem *item = scene->pickItemAt(net, at, {});
                open.view.selectItem(net, item, false);
                open.frame();
            });
            open.view.clearSelection();
            open.frame();
            return time;
        },
        runs);
}

TimedRuns labelling(Viewport viewport, int runs)
{
    const BenchBoard &b = board(5000);
    return againstReference(
        viewport,
        [&b, viewport] {
            OpenBoard open(b, viewport);
            open.frame();
            return timed([&open] {
                open.label();
                open.frame();
            });
        },
        runs);
}

double twiceTheSize()
{
    const auto openAndLabel = [](int parts) {
        const BenchBoard &b = board(parts);
        return timed([&b] {
            OpenBoard open(b, Viewport::Chosen);
            open.frame();
            open.label();
        });
    };
    board(10000);
    noteBenchmark(viewportName(Viewport::Chosen));
    return medianRatio(
        3, [&] { return openAndLabel(10000); }, [&] { return openAndLabel(5000); });
}

double memoryAddedBy(const BenchBoard &b, Viewport viewport)
{
    const double before = heapInUseMB();
    OpenBoard open(b, viewport);
    open.frame();
    open.label();
    open.frame();
    noteBenchmark(viewportName(viewport));
    return heapInUseMB() - before;
}

double memoryAdded(Viewport viewport)
{
    return memoryAddedBy(board(5000), viewport);
}

// The board of 20,000 parts that the sample writer makes.
const BenchBoard &bigBoard()
{
    prepare();
    return board(20000, true);
}

// Opened by a page as the main window opens it, labelled and zoomed in to where its pad texts show, as a user looks
// at it: the heap added, and in the note the private memory added.
double bigBoardMemory()
{
    const int index = addDrawing(bigBoard());
    const double before = heapInUseMB();
    const double residentBefore = CKolFunction::processPrivateMemoryMB();
    double added = 0;
    {
        PcbPage page(index, QString());
        page.resize(FrameSize);
        page.show();
        InteractiveView *view = page.graphicsView();
        view->loadDataTask();
        const bool labelled = QTest::qWaitFor(
            [view] {
                if (view->isBuilding() || !view->worker() || !isWorkerFinished(*view->drawing()))
                    return false;
                const TextPadItem *pad = TextPadItem::from(view->drawing()->padItems.value(0));
                return pad && !pad->padName.isEmpty();
            },
            300000);
        if (!labelled)
            return 10000;
        repaintShown(view->viewport());
        const QPointF focus = view->mapToScene(view->viewport()->rect().center());
        for (int step = 0; step < 6; ++step) {
            view->setTransformationAnchor(QGraphicsView::AnchorViewCenter);
            view->centerOn(focus);
            view->zoomInSteps(1);
            repaintShown(view->viewport());
        }
        added = heapInUseMB() - before;
        noteBenchmark(QStringLiteral("%1; private memory %2 MB more")
                          .arg(viewportName(Viewport::Chosen))
                          .arg(CKolFunction::processPrivateMemoryMB() - residentBefore, 0, 'f', 1));
    }
    return added;
}

double bigBoardFirstFrame()
{
    return firstFrameOf(bigBoard(), 3, Viewport::Chosen).ratio();
}

// The longest time, in seconds, that the GUI thread stays away from its event loop while a page opens the big
// board as the main window does, labels it and shows its first frame.
double bigBoardLongestStall()
{
    const int index = addDrawing(bigBoard());
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    std::unique_ptr<PcbPage> page;
    QTimer::singleShot(0, [&] {
        page = std::make_unique<PcbPage>(index, QString());
        page->resize(FrameSize);
        page->show();
        page->graphicsView()->loadDataTask();
    });
    clock.start();
    beat.start();
    // Built, labelled and painted.
    const bool opened = QTest::qWaitFor(
        [&page] {
            InteractiveView *view = page ? page->graphicsView() : nullptr;
            if (!view || view->isBuilding() || !view->worker() || !isWorkerFinished(*view->drawing()))
                return false;
            // The labels have reached the pads.
            const TextPadItem *pad = TextPadItem::from(view->drawing()->padItems.value(0));
            return pad && !pad->padName.isEmpty();
        },
        300000);
    if (opened)
        repaintShown(page->graphicsView()->viewport());
    beat.stop();
    // The last stretch: from the last beat to the end.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    page.reset();
    noteBenchmark(viewportName(Viewport::Chosen));
    return opened ? double(longest) / 1e9 : 300.0;
}

// What choosing the viewport costs the GUI thread as a board view is first shown, in ms, and adds to the heap, in MB:
// the worse of a start at which the renderer is kept and the first start on this display, at which it is learnt.
struct ChoiceCost
{
    double ms = 0;
    double mb = 0;
};

ChoiceCost viewportChoiceCost()
{
    prepare();
    ChoiceCost worst;
    for (const bool kept : {false, true, false, true}) {
        BoardViewport::openGlRenderer();
        if (!kept)
            QSettings().remove(QStringLiteral("boardViewport"));
        BoardViewport::forgetRenderer();
        QObject context;
        bool known = false;
        const double before = heapInUseMB();
        QElapsedTimer timer;
        timer.start();
        BoardViewport::learnRenderer(&context, [&known] { known = true; });
        qint64 spent = timer.nsecsElapsed();
        // The probe's answer arrives by the event loop; only what this thread does with it counts.
        while (!known)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        timer.start();
        BoardViewport::gpuChosen();
        spent += timer.nsecsElapsed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        worst.ms = std::max(worst.ms, double(spent) / 1e6);
        worst.mb = std::max(worst.mb, heapInUseMB() - before);
    }
    return worst;
}

// A time measured on the OpenGL viewport against the same on the raster viewport: both in two rounds of opposite
// order, half the runs in each, and both against R as the runs of both had it, so that the quotient is that of their
// own times. R varies with what else the machine runs (by half of it and more from one round of runs to the next),
// which against an R of its own each would carry into the quotient.
double timeOnOpenGlAgainstRaster(const std::function<TimedRuns(Viewport, int)> &measure)
{
    TimedRuns onRaster;
    TimedRuns onOpenGl;
    for (const bool rasterFirst : {true, false}) {
        for (const bool raster : {rasterFirst, !rasterFirst}) {
            const Viewport viewport = raster ? Viewport::Raster : Viewport::OpenGl;
            (raster ? onRaster : onOpenGl).add(measure(viewport, (Runs + 1) / 2));
        }
    }
    TimedRuns both = onRaster;
    both.add(onOpenGl);
    const double raster = TimedRuns {onRaster.measured, both.reference}.ratio();
    const double openGl = TimedRuns {onOpenGl.measured, both.reference}.ratio();
    noteBenchmark(QStringLiteral("OpenGL %1, raster %2").arg(openGl, 0, 'f', 3).arg(raster, 0, 'f', 3));
    return openGl / raster;
}

// Each measurement on the chosen viewport, which the limits are for, and on either viewport on its own; and the
// OpenGL viewport's against the raster viewport's, both measured in that line.
struct OnEachViewport
{
    // A time against R.
    OnEachViewport(const char *chosen, const char *raster, const char *openGl, const char *openGlAgainstRaster,
        double limit, const std::function<TimedRuns(Viewport, int)> &measure)
    {
        benchmarks().push_back({chosen, limit, [measure] { return measure(Viewport::Chosen, Runs).ratio(); }});
        benchmarks().push_back({raster, limit, [measure] { return measure(Viewport::Raster, Runs).ratio(); }});
        benchmarks().push_back({openGl, limit, [measure] { return measure(Viewport::OpenGl, Runs).ratio(); }});
        benchmarks().push_back({openGlAgainstRaster, 1, [measure] { return timeOnOpenGlAgainstRaster(measure); }});
    }
    // Memory in MB; the two viewports one after the other in the line of one against the other.
    OnEachViewport(const char *chosen, const char *raster, const char *openGl, const char *openGlAgainstRaster,
        double limit, const std::function<double(Viewport)> &measure)
    {
        benchmarks().push_back({chosen, limit, [measure] { return measure(Viewport::Chosen); }});
        benchmarks().push_back({raster, limit, [measure] { return measure(Viewport::Raster); }});
        benchmarks().push_back({openGl, limit, [measure] { return measure(Viewport::OpenGl); }});
        benchmarks().push_back({openGlAgainstRaster, 1,
            [measure] {
                const double onRaster = measure(Viewport::Raster);
                const double onOpenGl = measure(Viewport::OpenGl);
                noteBenchmark(QStringLiteral("OpenGL %1, raster %2").arg(onOpenGl, 0, 'f', 3).arg(onRaster, 0, 'f', 3));
                return onOpenGl / onRaster;
            }});
    }
};

} // namespace

qint64 boardReferenceTime()
{
    Reference reference;
    return bestOf(3, [&reference] { reference.time(); });
}

// The board of 5,000 parts, with all its layers and its tracks shown.
static const OnEachViewport fileToFirstFrame("board file to first frame, chosen viewport, against a painter loop",
    "board file to first frame, raster viewport, against a painter loop",
    "board file to first frame, OpenGL viewport, against a painter loop",
    "board file to first frame, OpenGL viewport against the raster viewport", 1, firstFrame);
// A repaint of a view that has not changed, which either viewport copies from its kept picture; and the frame after
// a zoom step, which every view draws anew.
static const OnEachViewport whole("board whole frame repainted unchanged, chosen viewport, against a painter loop",
    "board whole frame repainted unchanged, raster viewport, against a painter loop",
    "board whole frame repainted unchanged, OpenGL viewport, against a painter loop",
    "board whole frame repainted unchanged, OpenGL viewport against the raster viewport", 0.4, wholeFrame);
static const OnEachViewport wholeAnew(
    "board whole frame drawn anew after a zoom step, chosen viewport, against a painter loop",
    "board whole frame drawn anew after a zoom step, raster viewport, against a painter loop",
    "board whole frame drawn anew after a zoom step, OpenGL viewport, against a painter loop",
    "board whole frame drawn anew after a zoom step, OpenGL viewport against the raster viewport", 0.25,
    wholeFrameAnew);
static const OnEachViewport zoomed(
    "board frame three steps in with labels repainted unchanged, chosen viewport, against a painter loop",
    "board frame three steps in with labels repainted unchanged, raster viewport, against a painter loop",
    "board frame three steps in with labels repainted unchanged, OpenGL viewport, against a painter loop",
    "board frame three steps in with labels repainted unchanged, OpenGL viewport against the raster viewport", 0.1,
    zoomedFrame);
static const OnEachViewport zoomedAnew(
    "board frame three steps in with labels drawn anew after the step, chosen viewport, against a painter loop",
    "board frame three steps in with labels drawn anew after the step, raster viewport, against a painter loop",
    "board frame three steps in with labels drawn anew after the step, OpenGL viewport, against a painter loop",
    "board frame three steps in with labels drawn anew after the step, OpenGL viewport against the raster viewport",
    0.06, zoomedFrameAnew);
static const OnEachViewport pick(
    "board pick a pad and light its net to the next frame, chosen viewport, against a painter loop",
    "board pick a pad and light its net to the next frame, raster viewport, against a painter loop",
    "board pick a pad and light its net to the next frame, OpenGL viewport, against a painter loop",
    "board pick a pad and light its net to the next frame, OpenGL viewport against the raster viewport", 0.03,
    pickAndHighlight);
static const OnEachViewport label("board labelling, chosen viewport, against a painter loop",
    "board labelling, raster viewport, against a painter loop",
    "board labelling, OpenGL viewport, against a painter loop",
    "board labelling, OpenGL viewport against the raster viewport", 1, labelling);
static const OnEachViewport memory("board memory of the open board in MB, chosen viewport",
    "board memory of the open board in MB, raster viewport", "board memory of the open board in MB, OpenGL viewport",
    "board memory of the open board, OpenGL viewport against the raster viewport", 60, memoryAdded);
KLV_BENCHMARK("board open and label twice the size, against once", 2.3, twiceTheSize);
KLV_BENCHMARK(
    "board viewport choice, time it adds to the first frame, in ms", 5, [] { return viewportChoiceCost().ms; });
KLV_BENCHMARK("board viewport choice, memory it adds, in MB", 5, [] { return viewportChoiceCost().mb; });
KLV_BENCHMARK(
    "board of 20,000 parts, file to first frame, chosen viewport, against a painter loop", 12, bigBoardFirstFrame);
KLV_BENCHMARK("board of 20,000 parts, memory of the open board zoomed in, in MB", 300, bigBoardMemory);
KLV_BENCHMARK(
    "board of 20,000 parts, longest time away from the event loop while it opens, in s", 0.25, bigBoardLongestStall);
