#include "bench/Bench.h"

#include "boardview/pages/PcbPage.h"
#include "boardview/view/InteractiveView.h"
#include "core/LoginInfo.h"
#include "core/WindowState.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/VersionIndexes.h"
#include "platform/AppFolder.h"
#include "platform/SystemMemory.h"
#include "sample/set/SampleSet.h"
#include "schematic/pages/FunAreaSchematicPage.h"
#include "schematic/pdf/PdfView.h"
#include "server/updates/DataFileCheck.h"
#include "shell/FunAreaPage.h"
#include "shell/MainWidget.h"
#include "widgets/FunArea.h"
#include "widgets/buttons/PushButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 5;
const QString SampleBoard = QStringLiteral("IDS_IPHONE_12_motherboard_PCB");

// The main window over the sample data with a logged-in user; every service at a closed port on loopback.
struct Shell
{
    std::unique_ptr<MainWidget> window;
    int board = -1;
};

Shell &shell()
{
    static Shell made = [] {
        Shell s;
        SampleOptions options;
        options.applicationFolder = Platform::applicationFolder();
        options.vehicle = false;
        QString error;
        writeSampleSet(options, &error);
        QFile file(Deployment::filePath());
        if (file.open(QIODevice::WriteOnly)) {
            file.write("[hosts]\naccounts=https://127.0.0.1:9\nbusiness=https://127.0.0.1:9\nnetworkProbe=https://"
                       "127.0.0.1:9\nforumPhone=http://127.0.0.1:9\n");
            file.close();
            Deployment::reload();
        }
        s.window = std::make_unique<MainWidget>();
        s.window->resize(1600, 900);
        s.window->show();
        CKolFunction::loginInfo.isLogin = true;
        CKolFunction::loginInfo.userId = options.userId;
        CKolFileRW::uncompressServerFileVersion(g_serverFileVersionIndex);
        CKolFileRW::uncompressLocalFileVersion(g_localFileVersions);
        for (size_t i = 0; i < CKolFunction::nodeInfos.size(); ++i) {
            if (CKolFunction::nodeInfos[i].nameKey == SampleBoard)
                s.board = int(i);
        }
        // The drawing's record learns its files as a tab's opening does first; else the pages alone, timed
        // before any tab, would find no board file.
        QString message;
        if (s.board >= 0 && !CKolFunction::checkPCBdata(s.board, message))
            s.board = -1;
        QCoreApplication::processEvents();
        atBenchmarksEnd([] { made.window.reset(); });
        return s;
    }();
    return made;
}

// Whether a widget has painted since it was watched.
struct PaintSeen : QObject
{
    explicit PaintSeen(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

// Events handled until the board view has painted its first frame, as a tab's opening paints it.
void untilPainted(const PaintSeen &board)
{
    QCoreApplication::processEvents();
    QElapsedTimer waited;
    waited.start();
    while (!board.painted && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The drawing opened in a tab of the main window and shown; the tab is closed untimed.
qint64 openTab(Shell &s)
{
    QElapsedTimer timer;
    timer.start();
    s.window->doTreeItemDoubleClicked(s.board, QString());
    const PaintSeen board(g_currentBoardView->viewport());
    untilPainted(board);
    const qint64 elapsed = timer.nsecsElapsed();
    s.window->closeTab(s.window->tabCount() - 1);
    settle();
    return elapsed;
}

// Its board page and schematic alone, side by side at the size the tab gives them, in a window already on the
// screen as the main window is: both sides paint what they made, the board view its first frame as in the tab.
qint64 openAlone(int board)
{
    auto host = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(host.get());
    host->resize(1600, 900);
    host->show();
    if (!QTest::qWaitForWindowExposed(host.get()))
        return std::numeric_limits<qint64>::max();
    QElapsedTimer timer;
    timer.start();
    auto *page = new PcbPage(board, QString(), host.get());
    const PaintSeen painted(page->graphicsView()->viewport());
    auto *schematic = new FunAreaSchematicPage(host.get());
    schematic->setIndex(board);
    schematic->loadData(board);
    layout->addWidget(page, 3);
    layout->addWidget(schematic, 1);
    page->graphicsView()->loadDataTask();
    untilPainted(painted);
    const qint64 elapsed = timer.nsecsElapsed();
    host.reset();
    settle();
    return elapsed;
}

double tabOverPages()
{
    Shell &s = shell();
    if (s.board < 0)
        return std::numeric_limits<double>::infinity();
    qint64 tab = std::numeric_limits<qint64>::max();
    qint64 alone = std::numeric_limits<qint64>::max();
    for (int i = 0; i < Runs; ++i) {
        alone = std::min(alone, openAlone(s.board));
        tab = std::min(tab, openTab(s));
    }
    noteBenchmark(QStringLiteral("the tab %1 ms, its board page and schematic alone %2 ms")
                      .arg(double(tab) / 1e6, 0, 'f', 1)
                      .arg(double(alone) / 1e6, 0, 'f', 1));
    return double(tab) / double(alone);
}

// Megabytes that 45 further rounds of opening and closing the drawing add after the first five: the heap in use
// once free pages went back, the median of the last five rounds against that of the first five, so that one
// round's stray buffers do not move the figure.
double memoryGrowth()
{
    Shell &s = shell();
    if (s.board < 0)
        return std::numeric_limits<double>::infinity();
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> first;
    std::vector<double> last;
    for (int round = 1; round <= 50; ++round) {
        openTab(s);
        if (round > 5 && round <= 45)
            continue;
        CKolFunction::releaseFreeMemory();
        (round <= 5 ? first : last).push_back(heapInUseMB());
    }
    return median(last) - median(first);
}

// Runs the event loop until every page in sight of the view is drawn from a picture of its own size, for 20 s at
// most; the nanoseconds since the timer started.
qint64 untilSharp(const PdfDocumentView &view, const QElapsedTimer &timer)
{
    QTimer heartbeat;
    heartbeat.start(5);
    while (!view.shownPagesSharp() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return timer.nsecsElapsed();
}

// The time until every schematic page in sight is sharp beside the board of a tab just opened, while the board
// view reads and labels its board, against the tab's opening and then the schematic view alone at its size in the
// tab: what the pages wait for beyond the two.
double sharpSchematicInTab()
{
    Shell &s = shell();
    if (s.board < 0)
        return std::numeric_limits<double>::infinity();
    // The function area beside the board.
    g_funAreaShowMode = 1;
    // The worst of the runs: a page that waits does so in some runs only.
    double worst = 0;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        s.window->doTreeItemDoubleClicked(s.board, QString());
        FunAreaPage *functions = s.window->funAreaPage(s.window->tabCount() - 1);
        // The tab opens on the function page last used; the schematic is chosen as it opens, and made then.
        if (!functions->button(FunSchematic)->isChecked())
            functions->button(FunSchematic)->click();
        FunAreaSchematicPage *shown = functions->schematicPage();
        if (!shown)
            return std::numeric_limits<double>::infinity();
        const qint64 opened = timer.nsecsElapsed();
        const qint64 tab = untilSharp(*shown->pdfView(), timer);
        const QSize viewSize = shown->pdfView()->size();
        s.window->closeTab(s.window->tabCount() - 1);
        settle();

        timer.restart();
        auto view = std::make_unique<PdfView>();
        view->resize(viewSize);
        view->loadData(s.board, true);
        view->show();
        const qint64 alone = untilSharp(*view, timer);
        view.reset();
        settle();
        const double ratio = double(tab) / double(opened + alone);
        if (ratio > worst) {
            worst = ratio;
            noteBenchmark(QStringLiteral("worst run: sharp %1 ms after the tab began to open, which took %2 ms; "
                                         "%3 ms alone")
                              .arg(tab / 1000000)
                              .arg(opened / 1000000)
                              .arg(alone / 1000000));
        }
    }
    return worst;
}

} // namespace

KLV_BENCHMARK("shell: drawing tab / its board page and schematic", 1.5, tabOverPages);
KLV_BENCHMARK("shell: schematic pages in sight sharp while the tab's board labels / opening and rendering", 3.0,
    sharpSchematicInTab);
KLV_BENCHMARK("shell: MB grown by 45 more rounds of opening and closing a tab", 10.0, memoryGrowth);
