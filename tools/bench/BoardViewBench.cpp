#include "bench/Bench.h"
#include "bench/BoardReference.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/pages/PcbPage.h"
#include "boardview/scene/DataTaskForPCB.h"
#include "boardview/scene/DrawScene.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/view/InteractiveView.h"
#include "core/ColorScheme.h"
#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "platform/AppFolder.h"
#include "platform/SystemMemory.h"
#include "sample/set/BoardGenerator.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

const QSize FrameSize(1600, 900);

// The generated board of the benchmarks: 5,000 parts, 30,000 pads, 6,000 nets, 60,000 track polylines and 20,000
// vias, and one twice that size.
struct BenchBoard
{
    BoardFile::Data data;
    QString fileName;
};

const BenchBoard &board(int parts, bool asSampled = false)
{
    static QHash<int, BenchBoard *> boards;
    const int key = asSampled ? -parts : parts;
    if (BenchBoard *made = boards.value(key))
        return *made;
    auto *made = new BenchBoard;
    SampleBoard::Size size = SampleBoard::benchmarkSize(parts);
    if (asSampled)
        size = SampleBoard::Size {parts};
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
    g_closeGPU = true;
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

// A view of the board that is open and fitted, with every layer shown.
struct OpenBoard
{
    explicit OpenBoard(const BenchBoard &b) : index(addDrawing(b))
    {
        view.setFrameShape(QFrame::NoFrame);
        view.resize(FrameSize);
        view.loadData(index, {});
        view.show();
        view.resize(FrameSize);
        for (PCBLayer *layer : view.drawScene()->layers())
            layer->shown = true;
    }

    QImage frame()
    {
        QImage image(FrameSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        view.render(&painter);
        return image;
    }

    bool label()
    {
        view.loadDataTask();
        QSignalSpy done(view.worker(), &DataTaskForPCB::DataTaskForPCBFinishSignal);
        return done.wait(120000);
    }

    int index;
    InteractiveView view;
};

// The reference: a plain painter loop that draws the board's pads, vias and tracks fitted into the frame.
qint64 reference(const BoardFile::Data &data)
{
    const QRectF bounds(data.rect);
    const double s = std::min(FrameSize.width() / bounds.width(), FrameSize.height() / bounds.height());
    QList<QRect> rects;
    QList<QRect> rounds;
    const auto addPads = [&](const QList<BoardFile::Pad> &pads, QList<QRect> &into) {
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
    return bestOf(3, [&] {
        QImage image(FrameSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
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
    });
}

// Measured again beside each measurement, so that a change of the machine's load between the two cancels out.
qint64 referenceTime()
{
    prepare();
    return reference(board(5000).data);
}

// From the board's file to its first frame, the best of some runs, against the reference.
double firstFrameOf(const BenchBoard &b, int runs)
{
    prepare();
    const qint64 open = bestOf(runs, [&b] {
        OpenBoard open(b);
        open.frame();
    });
    return double(open) / double(referenceTime());
}

double firstFrame()
{
    prepare();
    return firstFrameOf(board(5000), 2);
}

double wholeFrame()
{
    prepare();
    OpenBoard open(board(5000));
    open.frame();
    const qint64 frame = bestOf(5, [&open] { open.frame(); });
    return double(frame) / double(referenceTime());
}

double zoomedFrame()
{
    prepare();
    OpenBoard open(board(5000));
    open.label();
    // Four whole steps in around the board's centre, with the pads' texts.
    const QRectF visible = open.view.mapToScene(open.view.viewport()->rect()).boundingRect();
    const double side = std::min(visible.width(), visible.height()) / 48;
    open.view.zoomAll(QRectF(visible.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
    open.frame();
    const qint64 frame = bestOf(5, [&open] { open.frame(); });
    return double(frame) / double(referenceTime());
}

double pickAndHighlight()
{
    prepare();
    OpenBoard open(board(5000));
    DrawingInfo &d = *open.view.drawing();
    // A pad of a net with several pads.
    TextPadItem *chosen = nullptr;
    for (QGraphicsItem *item : d.padItems) {
        TextPadItem *pad = TextPadItem::from(item);
        if (pad && BoardItemType::isPlainPad(pad->type()) && pad->record()->netIndex > 0) {
            chosen = pad;
            break;
        }
    }
    const QPointF at = chosen->sceneBoundingRect().center();
    DrawScene *scene = open.view.drawScene();
    const auto pick = [&] {
        int net = -1;
        QGraphicsItem *item = scene->pickItemAt(net, at, {});
        open.view.selectItem(net, item, false);
        open.view.clearSelection();
    };
    pick();
    return double(bestOf(5, pick)) / double(referenceTime());
}

double twiceTheSize()
{
    prepare();
    const auto openAndLabel = [](int parts) {
        const BenchBoard &b = board(parts);
        return bestOf(3, [&b] {
            OpenBoard open(b);
            open.frame();
            open.label();
        });
    };
    const qint64 single = openAndLabel(5000);
    const qint64 twice = openAndLabel(10000);
    return double(twice) / double(single);
}

// The board of 20,000 parts that the sample writer makes.
const BenchBoard &bigBoard()
{
    return board(20000, true);
}

double bigBoardFirstFrame()
{
    prepare();
    return firstFrameOf(bigBoard(), 1);
}

// The longest time, in seconds, that the GUI thread stays away from its event loop while a page opens the big
// board as the main window does, labels it and shows its first frame.
double bigBoardLongestStall()
{
    prepare();
    const BenchBoard &b = bigBoard();
    const int index = addDrawing(b);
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
        page->graphicsView()->viewport()->repaint();
    beat.stop();
    // The last stretch: from the last beat to the end.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    page.reset();
    return opened ? double(longest) / 1e9 : 300.0;
}

// The heap in use, in MB: what the process allocated and has not freed, whether or not freed memory went back.
double heapInUseMB()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
    return CKolFunction::processPrivateMemoryMB();
#endif
}

double memoryAdded()
{
    prepare();
    const BenchBoard &b = board(5000);
    const double before = heapInUseMB();
    OpenBoard open(b);
    open.frame();
    open.label();
    open.frame();
    return heapInUseMB() - before;
}

} // namespace

qint64 boardReferenceTime()
{
    return referenceTime();
}

KLV_BENCHMARK("board file to first frame, against a painter loop", 25, firstFrame);
KLV_BENCHMARK("board whole frame, against a painter loop", 2, wholeFrame);
KLV_BENCHMARK("board frame four steps in with labels, against a painter loop", 0.5, zoomedFrame);
KLV_BENCHMARK("board pick a pad and light its net, against a painter loop", 0.25, pickAndHighlight);
KLV_BENCHMARK("board open and label twice the size, against once", 2.3, twiceTheSize);
KLV_BENCHMARK("board memory of the open board in MB", 250, memoryAdded);
KLV_BENCHMARK("board of 20,000 parts, file to first frame, against a painter loop", 25, bigBoardFirstFrame);
KLV_BENCHMARK(
    "board of 20,000 parts, longest time away from the event loop while it opens, in s", 0.25, bigBoardLongestStall);
