#include "bench/Bench.h"

#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "datafiles/Documents.h"
#include "datafiles/DrawingInfo.h"
#include "sample/writers/FileWriters.h"
#include "schematic/model3d/Model.h"
#include "schematic/pdf/PdfView.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr int Pages = 200;
constexpr QSizeF PageSize(842, 595); // A4 landscape, in points
const QRectF Probe(40, 40, 120, 80); // a filled box on the first page that shows once the page is drawn
const QSize ViewSize(1200, 800);

// A schematic of 200 pages, each with a grid of 10 x 10 parts labelled with their names, and its locating data
// with every part (20,000 rectangles) or only the first of each page (200).
struct BenchSchematic
{
    QString pdfPath;
    int everyPart = -1;
    int onePerPage = -1;
};

QRectF partRect(int row, int column)
{
    return QRectF(200 + column * 60, 150 + row * 40, 44, 24);
}

const BenchSchematic &schematic()
{
    static const BenchSchematic made = [] {
        BenchSchematic result;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(72);
            writer.setPageSize(QPageSize(PageSize, QPageSize::Point));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            QFont font = painter.font();
            font.setPixelSize(9);
            painter.setFont(font);
            for (int page = 0; page < Pages; ++page) {
                if (page > 0)
                    writer.newPage();
                painter.fillRect(Probe, QColor(200, 20, 20));
                for (int row = 0; row < 10; ++row) {
                    for (int column = 0; column < 10; ++column) {
                        const QRectF rect = partRect(row, column);
                        painter.drawRect(rect);
                        painter.drawText(
                            rect, Qt::AlignCenter, QStringLiteral("R%1").arg(page * 100 + row * 10 + column));
                    }
                }
            }
        }
        QDir().mkpath(dataFolder());
        result.pdfPath = dataFolder() + QStringLiteral("/bench.pdf");
        QFile plain(result.pdfPath);
        plain.open(QIODevice::WriteOnly);
        plain.write(buffer.data());
        SampleWriters::writeDocument(
            dataFolder(), QStringLiteral("bench"), QStringLiteral("jmpf"), buffer.data(), DocumentContainer::PdfOrPng);
        for (const bool all : {true, false}) {
            if (CKolFunction::nodeInfos.empty())
                CKolFunction::nodeInfos.emplace_back();
            DrawingInfo &record = CKolFunction::nodeInfos.emplace_back();
            record.secondDocumentName = QStringLiteral("bench");
            for (int page = 0; page < Pages; ++page) {
                for (int part = 0; part < (all ? 100 : 1); ++part) {
                    SearchItem item;
                    item.page = page;
                    item.text = QStringLiteral("R%1").arg(page * 100 + part);
                    item.rect = partRect(part / 10, part % 10);
                    record.partRects.append(item);
                }
            }
            (all ? result.everyPart : result.onePerPage) = int(CKolFunction::nodeInfos.size() - 1);
        }
        return result;
    }();
    return made;
}

// Runs the event loop until the probe box of the first page is on the screen.
void waitUntilDrawn(QPdfView &view)
{
    QTimer heartbeat;
    heartbeat.start(5);
    const auto drawn = [&view] {
        const double scale = view.viewport()->width() / PageSize.width();
        const QPoint centre = (Probe.center() * scale).toPoint();
        const QColor colour = view.viewport()->grab(QRect(centre, QSize(1, 1))).toImage().pixelColor(0, 0);
        return colour.red() > 150 && colour.green() < 80;
    };
    while (!drawn())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void showBare()
{
    QFile file(schematic().pdfPath);
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    QPdfView view;
    view.setPageMode(QPdfView::PageMode::MultiPage);
    view.setDocument(&document);
    view.setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(ViewSize);
    view.show();
    waitUntilDrawn(view);
}

void showSchematic()
{
    PdfView view;
    view.resize(ViewSize);
    view.loadData(schematic().everyPart, true);
    view.show();
    waitUntilDrawn(view);
}

// The two in turns, so that both meet the same load of the machine; the best time of each.
double firstPageRatio()
{
    qint64 bare = std::numeric_limits<qint64>::max();
    qint64 ours = bare;
    for (int round = 0; round < 15; ++round) {
        bare = std::min(bare, bestOf(1, showBare));
        ours = std::min(ours, bestOf(1, showSchematic));
    }
    return double(ours) / double(bare);
}

// A view of the schematic with the locating data of one of the drawings, drawn, its page texts read.
std::unique_ptr<PdfView> shownSchematic(int drawingIndex)
{
    auto view = std::make_unique<PdfView>();
    view->resize(ViewSize);
    view->loadData(drawingIndex, true);
    view->show();
    waitUntilDrawn(*view);
    while (!view->pageTextsDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return view;
}

// Moves the mouse over the first page: between the parts, where every rectangle of the page is tried in vain, and
// now and then onto the first part, which both drawings have. The hovering, and so the painting, is the same
// for both.
qint64 mouseMoves(PdfView &view)
{
    const PdfPageGeometry page = view.pageGeometry(0);
    QList<QPointF> path;
    for (int cell = 0; cell < 100; ++cell) {
        path << pdfPageRectToDevice(page, partRect(cell / 10, cell % 10)).bottomRight() + QPointF(4, 4);
        if (cell % 10 == 9)
            path << pdfPageRectToDevice(page, partRect(0, 0)).center();
    }
    return bestOf(1, [&] {
        for (int pass = 0; pass < 5; ++pass) {
            for (const QPointF &point : path) {
                QMouseEvent move(
                    QEvent::MouseMove, point, view.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
                QCoreApplication::sendEvent(view.viewport(), &move);
                QCoreApplication::processEvents();
            }
        }
    });
}

// In turns, the best of each.
double mouseMoveRatio()
{
    const std::unique_ptr<PdfView> many = shownSchematic(schematic().everyPart);
    const std::unique_ptr<PdfView> few = shownSchematic(schematic().onePerPage);
    qint64 manyBest = std::numeric_limits<qint64>::max();
    qint64 fewBest = manyBest;
    for (int round = 0; round < 7; ++round) {
        manyBest = std::min(manyBest, mouseMoves(*many));
        fewBest = std::min(fewBest, mouseMoves(*few));
    }
    return double(manyBest) / double(fewBest);
}

// A fuzzy search with hits, which counts itself with the usage-log service, against finding the same hits without
// counting. The service here takes the connection and never answers.
double searchAgainstSilentService()
{
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    QList<QTcpSocket *> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { held.append(silent.nextPendingConnection()); });
    QFile ini(Deployment::filePath());
    ini.open(QIODevice::WriteOnly);
    ini.write(QStringLiteral("[hosts]\nbusiness=https://127.0.0.1:%1\n").arg(silent.serverPort()).toUtf8());
    ini.close();
    Deployment::reload();

    PdfView view;
    view.resize(ViewSize);
    view.loadData(schematic().everyPart, true);
    view.findInPageTexts(QStringLiteral("R1"), true); // every page text read beforehand
    const qint64 found = bestOf(5, [&view] { view.findInPageTexts(QStringLiteral("R1"), true); });
    const qint64 searched = bestOf(5, [&view] {
        view.pdfSearchText(QStringLiteral("R1"), true);
        QCoreApplication::processEvents();
    });
    // Closing the connections lets the waiting reports fail at once.
    silent.close();
    qDeleteAll(held);
    return double(searched) / double(found);
}

// A model file of 255 KB whose contents inflate to 128 MB, just within their bound, declaring ten million objects
// of twelve bytes each: refused, with what reading it took at its most. A model that reads counts as unbounded.
double declaredObjectsMemory()
{
    constexpr int Objects = 10'000'000;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("declared.jm3d"));
    {
        const QByteArray header
            = QStringLiteral(R"({"modelSize":%1,"objSize":"3","pointSize":0,"faceSize":0})").arg(Objects).toUtf8();
        QByteArray data(128 * 1024 * 1024 - 64, '\0'); // every name, point and face count zero
        qToLittleEndian<quint32>(0x4A4D3344, data.data());
        qToLittleEndian<qint32>(qint32(header.size()), data.data() + 8);
        std::memcpy(data.data() + 12, header.constData(), size_t(header.size()));
        qToLittleEndian<quint32>(0x4A4D3344, data.data() + data.size() - 4);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(qCompress(data, 9));
    }
    qsizetype objects = -1;
    const double added = peakHeapAddedMB([&] { objects = Model(path, Model::RefusedFile::Keep).objects.size(); });
    noteBenchmark(QStringLiteral("%1 KB on disk").arg(QFileInfo(path).size() / 1024));
    return objects == 0 ? added : std::numeric_limits<double>::infinity();
}

} // namespace

KLV_BENCHMARK(
    "3D model of ten million declared objects in 128 MB: MB added while it is refused", 50.0, declaredObjectsMemory);

KLV_BENCHMARK("Schematic search with a silent service against the bare search", 1.5, searchAgainstSilentService);

KLV_BENCHMARK("Schematic of 200 pages: first page against a bare PDF view", 1.5, firstPageRatio);

KLV_BENCHMARK("Schematic mouse move with 20000 rectangles against 200", 2.0, mouseMoveRatio);
