#include "bench/Bench.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "datafiles/DrawingInfo.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"
#include "widgets/buttons/ToolButton.h"

#include "instruments/BootInstruments.h"

#include <QApplication>
#include <numeric>

#include <memory>

namespace {

constexpr int SamplesPerSecond = 1700; // twenty times the lowest rate a save accepts
constexpr int ChunkMs = 10;
constexpr int RecordsPerChunk = SamplesPerSecond * ChunkMs / 1000;

// One page of an open drawing whose board view is the current one, shown: what the links hand to the
// current drawing reaches it.
struct ShownPage
{
    explicit ShownPage(const QString &edition)
    {
        g_appName = edition;
        DrawingInfo drawing;
        drawing.nameKey = QStringLiteral("BENCH");
        drawing.index = int(CKolFunction::nodeInfos.size());
        CKolFunction::nodeInfos.push_back(drawing);
        view->loadData(drawing.index, {});
        page->setIndex(drawing.index);
        page->resize(785, 890);
        page->show();
    }

    std::unique_ptr<InteractiveView> view = std::make_unique<InteractiveView>();
    std::unique_ptr<FunAreaBootUpDetectPage> page = std::make_unique<FunAreaBootUpDetectPage>();
};

// Capturing from a supply of the record path with nothing on the line: the chunks are handed to the link
// handler as the link would.
struct CapturingPage : ShownPage
{
    CapturingPage() : ShownPage(QStringLiteral("KLV Drawing"))
    {
        BootLinks &links = BootLinks::instance();
        links.toolConnected = true;
        links.parseType = 8;
        page->form()->startDetectBtn->click();
        QCoreApplication::processEvents();
    }
    ~CapturingPage()
    {
        page->form()->startDetectBtn->click();
        BootLinks::instance().toolConnected = false;
    }
};

QList<QByteArray> supplyChunks(int chunks)
{
    QList<QByteArray> list;
    BootProfile profile;
    int sample = 0;
    for (int c = 0; c < chunks; ++c) {
        QByteArray chunk;
        for (int r = 0; r < RecordsPerChunk; ++r, ++sample)
            chunk += SupplyRecords::record(
                SupplyRecords::Kind::Tarvosk, profile.volts, profile.current(double(sample) / SamplesPerSecond));
        list.append(chunk);
    }
    return list;
}

// The time of each tenth of the chunks, in nanoseconds, each chunk handled with the events it causes.
QList<qint64> tenths(const QList<QByteArray> &chunks, const std::function<void(const QByteArray &)> &take)
{
    QList<qint64> times(10, 0);
    const qsizetype tenth = chunks.size() / 10;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        take(chunks[i]);
        QCoreApplication::processEvents();
        times[std::min<qsizetype>(9, i / tenth)] += timer.nsecsElapsed();
    }
    return times;
}

double captureLoad()
{
    CapturingPage capturing;
    const QList<QByteArray> chunks = supplyChunks(1000); // 10 s of records
    QList<qint64> times
        = tenths(chunks, [](const QByteArray &chunk) { FunAreaBootUpDetectPage::handleSerialDataRustavel(chunk); });
    const qint64 spent = std::accumulate(times.cbegin(), times.cend(), qint64(0));
    return double(spent) / 10e9;
}

double captureGrowth()
{
    CapturingPage capturing;
    const QList<QByteArray> chunks = supplyChunks(6000); // a minute of records
    const QList<qint64> times
        = tenths(chunks, [](const QByteArray &chunk) { FunAreaBootUpDetectPage::handleSerialDataRustavel(chunk); });
    return double(times.last()) / double(times.first());
}

enum class LogKind { Lines, Grouped, Unbroken };

QList<QByteArray> logChunks(qsizetype bytes, LogKind kind)
{
    QByteArray log;
    int group = 0;
    while (log.size() < bytes) {
        QByteArray lines = UartAdapter::bootLog(40);
        if (kind == LogKind::Unbroken) {
            lines.replace("\r\n", " ");
            log += lines;
        } else if (kind == LogKind::Grouped) {
            const QByteArray marker = "~K!O@L#V$U^" + QByteArray::number(group++ % 5 + 1);
            log += marker + lines + marker;
        } else {
            log += lines;
        }
    }
    return UartAdapter::pieces(log.left(bytes), 1024);
}

double uartLogGrowth(LogKind kind)
{
    const bool grouped = kind == LogKind::Grouped;
    const ShownPage shown(grouped ? QStringLiteral("KLV CAR") : QStringLiteral("KLV Drawing"));
    // The grouped log's cost is the parser's, on its own thread; the view's is the plain log's.
    UartLogParserWorker worker;
    BootLinks::instance().uartOkSeen = true;
    const QList<QByteArray> chunks = logChunks(2 * 1024 * 1024, kind);
    const QList<qint64> times = tenths(chunks, [&](const QByteArray &chunk) {
        if (grouped)
            worker.onReceiveRawData(QString::fromUtf8(chunk));
        else
            FunAreaBootUpDetectPage::handleSerialDataUart(chunk);
    });
    BootLinks::instance().uartOkSeen = false;
    return double(times.last()) / double(times.first());
}

} // namespace

KLV_BENCHMARK("Boot-up page: 10 s of records at 1700 samples/s against 10 s", 0.25, captureLoad);
KLV_BENCHMARK("Boot-up page: the last tenth of a minute's capture against the first", 1.5, captureGrowth);
KLV_BENCHMARK("Boot-up page: the last tenth of a 2 MB UART log against the first", 1.5,
    [] { return uartLogGrowth(LogKind::Lines); });
KLV_BENCHMARK("Boot-up page: the last tenth of a 2 MB grouped UART log against the first", 1.5,
    [] { return uartLogGrowth(LogKind::Grouped); });
KLV_BENCHMARK("Boot-up page: the last tenth of 2 MB of UART text without a line break against the first", 1.5,
    [] { return uartLogGrowth(LogKind::Unbroken); });
