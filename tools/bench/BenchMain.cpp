/*
 * Runs the registered benchmarks in name order, prints one result line for each and exits with 1
 * if one went over its limit. Registrations fill the shared list before main starts; a running
 * benchmark can leave a note, which main prints with its result. The timing and heap helpers here
 * are what benchmarks build their figures from.
 */
#include "bench/Bench.h"

#include "platform/AppFolder.h"
#include "platform/SystemMemory.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <limits>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

std::vector<Benchmark> &benchmarks()
{
    // Built at the first call, so static registrations in other source files can add to it
    // whatever order they are initialised in.
    static std::vector<Benchmark> list;
    return list;
}

namespace {

std::vector<std::function<void()>> &endWork()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// Sorts its own copy, so the caller keeps the order of the runs. An even count averages the middle
// two in whole nanoseconds: 3 and 10 give 6.
qint64 medianOf(std::vector<qint64> times)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

QString &currentNote()
{
    static QString note;
    return note;
}

} // namespace

void noteBenchmark(const QString &note)
{
    // A second note from the same benchmark replaces the first.
    currentNote() = note;
}

void atBenchmarksEnd(std::function<void()> work)
{
    endWork().push_back(std::move(work));
}

double heapInUseMB()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps on their own are counted apart from the arenas, hence the sum.
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
    return CKolFunction::processPrivateMemoryMB();
#endif
}

double peakHeapAddedMB(const std::function<void()> &work)
{
    const double before = heapInUseMB();
    std::atomic<bool> done = false;
    // Starting at the level before the work keeps the result from going below zero when the work
    // only frees memory.
    std::atomic<double> peak = before;
    std::thread sampler([&] {
        while (!done) {
            peak = std::max(peak.load(), heapInUseMB());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    peak = std::max(peak.load(), heapInUseMB());
    done = true;
    // The sampler uses this function's locals by reference, so it must end before they go.
    sampler.join();
    return peak - before;
}

qint64 bestOf(int runs, const std::function<void()> &function)
{
    // Stays the result when runs is zero.
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        function();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

double TimedRuns::ratio() const
{
    // The floor of 1 avoids dividing by zero when the reference has no runs. Medians of 300 and
    // 200 give 1.5.
    return double(medianOf(measured)) / double(std::max<qint64>(medianOf(reference), 1));
}

void TimedRuns::add(const TimedRuns &more)
{
    measured.insert(measured.end(), more.measured.begin(), more.measured.end());
    reference.insert(reference.end(), more.reference.begin(), more.reference.end());
}

TimedRuns runInTurns(int runs, const std::function<qint64()> &measured, const std::function<qint64()> &reference)
{
    // These results are dropped, so costs paid only at the first run stay out of the medians.
    measured();
    reference();
    TimedRuns times;
    for (int i = 0; i < runs; ++i) {
        times.measured.push_back(measured());
        times.reference.push_back(reference());
    }
    return times;
}

double medianRatio(int runs, const std::function<qint64()> &measured, const std::function<qint64()> &reference)
{
    return runInTurns(runs, measured, reference).ratio();
}

int main(int argc, char **argv)
{
    // The heap behaves as in the program, which sets this at start.
    CKolFunction::returnLargeBlocksToSystem();
    // The settings of a run are its own: what a run keeps does not reach the next, nor the user's.
    QTemporaryDir settingsHome;
    // Has to come before the first QSettings is used, which takes its folder from this variable on
    // Linux.
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KOLV"));
    QCoreApplication::setApplicationName(QStringLiteral("KLV Drawing"));
    QTemporaryDir folder;
    Platform::setApplicationFolder(folder.path());

    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // A copy is sorted, as the order of registration across source files is not fixed.
    auto list = benchmarks();
    std::sort(
        list.begin(), list.end(), [](const Benchmark &a, const Benchmark &b) { return qstrcmp(a.name, b.name) < 0; });
    int over = 0;
    for (const Benchmark &benchmark : list) {
        if (!filter.isEmpty() && !QString::fromUtf8(benchmark.name).contains(filter, Qt::CaseInsensitive))
            continue;
        // Otherwise a benchmark without a note would print the previous one's.
        currentNote().clear();
        const double measured = benchmark.run();
        // A result equal to the limit passes; NaN compares false and counts as over.
        const bool ok = measured <= benchmark.limit;
        over += ok ? 0 : 1;
        const QByteArray note = currentNote().isEmpty() ? QByteArray() : " (" + currentNote().toUtf8() + ")";
        std::printf(
            "%s%s %.3f %.3f %s\n", benchmark.name, note.constData(), measured, benchmark.limit, ok ? "ok" : "over");
        // Shows each line at once even through a pipe, and keeps it if a later benchmark crashes.
        std::fflush(stdout);
    }
    for (const auto &work : endWork())
        work();
    // No event loop runs here, so objects given to deleteLater are deleted by this call, while the
    // application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return over == 0 ? 0 : 1;
}
