#include "bench/Bench.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "datafiles/DrawingInfo.h"
#include "pages/bootdetect/BootLinks.h"
#include "pages/bootdetect/FunAreaBootUpDetectPage.h"
#include "widgets/buttons/ToolButton.h"

#include "instruments/BootInstruments.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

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

// 50 MB of a stream that never ends a line, handed to the link handler in chunks of 1 KB as fast as it takes them,
// each chunk with the events it causes: the longest that one chunk held the GUI thread, in seconds, and the most
// the heap grew by, in MB. The chunks are made as they go, so that they add nothing themselves.
struct Flood
{
    double longestSeconds = 0;
    double addedMB = 0;
};

constexpr qsizetype FloodBytes = 50 * 1024 * 1024;
constexpr qsizetype FloodChunk = 1024;

Flood flood(const QByteArray &pattern, const std::function<void(const QByteArray &)> &take)
{
    Flood result;
    QByteArray repeated = pattern.repeated(int(FloodChunk / pattern.size()) + 2);
    result.addedMB = peakHeapAddedMB([&] {
        qsizetype offset = 0;
        for (qsizetype sent = 0; sent < FloodBytes; sent += FloodChunk) {
            const QByteArray chunk = repeated.mid(offset, FloodChunk);
            offset = (offset + FloodChunk) % pattern.size();
            QElapsedTimer timer;
            timer.start();
            take(chunk);
            QCoreApplication::processEvents();
            result.longestSeconds = std::max(result.longestSeconds, double(timer.nsecsElapsed()) / 1e9);
        }
    });
    return result;
}

// UART text of another adapter than the NUVELL one, its line ends turned into spaces.
const Flood &uartFlood()
{
    static const Flood measured = [] {
        const ShownPage shown(QStringLiteral("KLV Drawing"));
        BootLinks::instance().uartOkSeen = true;
        QByteArray log = UartAdapter::bootLog(40);
        log.replace("\r\n", " ");
        const Flood result
            = flood(log, [](const QByteArray &chunk) { FunAreaBootUpDetectPage::handleSerialDataUart(chunk); });
        BootLinks::instance().uartOkSeen = false;
        return result;
    }();
    return measured;
}

// A supply's records while a capture runs, without their CR LF.
const Flood &recordFlood()
{
    static const Flood measured = [] {
        const CapturingPage capturing;
        QByteArray records = supplyChunks(1).first();
        records.replace("\r\n", "");
        return flood(
            records, [](const QByteArray &chunk) { FunAreaBootUpDetectPage::handleSerialDataRustavel(chunk); });
    }();
    return measured;
}

} // namespace

KLV_BENCHMARK("Boot-up page: 50 MB of UART text without a line break, longest chunk in s", 0.25,
    [] { return uartFlood().longestSeconds; });
KLV_BENCHMARK(
    "Boot-up page: 50 MB of UART text without a line break, MB added", 100.0, [] { return uartFlood().addedMB; });
KLV_BENCHMARK("Boot-up page: 50 MB of records without CR LF, longest chunk in s", 0.25,
    [] { return recordFlood().longestSeconds; });
KLV_BENCHMARK("Boot-up page: 50 MB of records without CR LF, MB added", 100.0, [] { return recordFlood().addedMB; });

KLV_BENCHMARK("Boot-up page: 10 s of records at 1700 samples/s against 10 s", 0.25, captureLoad);
KLV_BENCHMARK("Boot-up page: the last tenth of a minute's capture against the first", 1.5, captureGrowth);
KLV_BENCHMARK("Boot-up page: the last tenth of a 2 MB UART log against the first", 1.5,
    [] { return uartLogGrowth(LogKind::Lines); });
KLV_BENCHMARK("Boot-up page: the last tenth of a 2 MB grouped UART log against the first", 1.5,
    [] { return uartLogGrowth(LogKind::Grouped); });
KLV_BENCHMARK("Boot-up page: the last tenth of 2 MB of UART text without a line break against the first", 1.5,
    [] { return uartLogGrowth(LogKind::Unbroken); });
