#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <vector>

// A benchmark measures a ratio against a reference timed in the same run, so that the machine's speed cancels
// out. It returns the measured ratio; the limit is the most that ratio may be.
struct Benchmark
{
    const char *name;
    double limit;
    std::function<double()> run;
};

std::vector<Benchmark> &benchmarks();

struct BenchmarkRegistration
{
    BenchmarkRegistration(const char *name, double limit, std::function<double()> run)
    {
        benchmarks().push_back({name, limit, std::move(run)});
    }
};

#define KLV_BENCH_CONCAT2(a, b) a##b
#define KLV_BENCH_CONCAT(a, b) KLV_BENCH_CONCAT2(a, b)
#define KLV_BENCHMARK(name, limit, function)                                                                           \
    static const BenchmarkRegistration KLV_BENCH_CONCAT(benchmarkRegistration, __LINE__)(name, limit, function)

// Adds a note to the line of the benchmark that runs now, after its name: what it measured that its name cannot
// say, such as the viewport the machine chose.
void noteBenchmark(const QString &note);

// Work done after the last benchmark, while the application object still stands: closing shared windows.
void atBenchmarksEnd(std::function<void()> work);

// The heap in use, in MB: what the process allocated and has not freed, whether or not freed memory went back.
double heapInUseMB();

// The most the heap in use grew by while the work ran, in MB, sampled every millisecond from another thread.
double peakHeapAddedMB(const std::function<void()> &work);

// The best of several runs of a function, in nanoseconds: the least disturbed measurement.
qint64 bestOf(int runs, const std::function<void()> &function);

// The times of the runs of a measurement and of a reference taken in turns with them, in nanoseconds.
struct TimedRuns
{
    std::vector<qint64> measured;
    std::vector<qint64> reference;
    // The ratio of their medians.
    double ratio() const;
    // Adds the runs of another turn.
    void add(const TimedRuns &more);
};

// Runs a measurement and a reference, each of which times one run of its work and returns the nanoseconds, in turns,
// so that both meet the machine as it is at that moment: each once first, untimed, then both so many times.
TimedRuns runInTurns(int runs, const std::function<qint64()> &measured, const std::function<qint64()> &reference);

// The ratio of a measurement to a reference, run in turns: that of their medians, which a run that another process
// slowed down does not move.
double medianRatio(int runs, const std::function<qint64()> &measured, const std::function<qint64()> &reference);
