/*
 * Measures how large a block the process can still allocate and turns that and the system's memory
 * figures into a log text. The overloads without parameters collect live values and pass them to
 * those that calculate, which therefore also work with given figures or another probe.
 */
#include "core/MemoryReport.h"

#include <cstdlib>

namespace CKolFunction {

namespace {

constexpr double BytesPerMB = 1024.0 * 1024.0;
constexpr std::size_t ProbeStep = 52428800; // 50 MB
constexpr std::size_t ProbeCeiling = 1073741824; // 1 GB

} // namespace

bool tryAllocate(std::size_t bytes)
{
    // volatile keeps the compiler from folding the pair of calls away.
    void *volatile block = std::malloc(bytes);
    const bool allocated = block != nullptr;
    std::free(block);
    return allocated;
}

double largestAllocatableMB(const AllocationProbe &probe)
{
    std::size_t largest = 0;
    // Stops at the first failed step and keeps the last size that worked: if 250 MB fails, the
    // result is 200, and if 50 MB fails, it is 0. The ceiling is tested after a success, so step
    // 20 (1000 MB) goes on and step 21 (1050 MB) ends the loop.
    for (std::size_t size = ProbeStep; probe(size); size += ProbeStep) {
        largest = size;
        if (size > ProbeCeiling)
            break;
    }
    return double(largest) / BytesPerMB;
}

namespace {

// A static inside the function is initialised at first use, so the probe exists whichever caller
// comes first.
AllocationProbe &processProbe()
{
    static AllocationProbe probe = tryAllocate;
    return probe;
}

} // namespace

double largestAllocatableMB()
{
    return largestAllocatableMB(processProbe());
}

void setAllocationProbe(AllocationProbe probe)
{
    processProbe() = std::move(probe);
}

QString memoryReport(const MemoryFigures &figures)
{
    const double used = figures.totalMB - figures.availableMB;
    // Unknown total memory (0) gives 0 % instead of a division by zero.
    const double usedPercent = figures.totalMB > 0 ? used / figures.totalMB * 100.0 : 0.0;
    const auto fixed = [](double value, int decimals) { return QString::number(value, 'f', decimals); };

    // The bounds belong to the better class: 150 MB is the worst verdict, 200 the middle one and
    // 500 the good one.
    QString verdict;
    if (figures.largestBlockMB < 200)
        verdict = QStringLiteral("\n\u26A0\uFE0F  内存碎片严重，大内存分配易失败");
    else if (figures.largestBlockMB < 500)
        verdict = QStringLiteral("\n\u26A0\uFE0F  连续内存一般");
    else
        verdict = QStringLiteral("\n\u2705 内存状态良好");

    return QStringLiteral("===== 系统内存监控 =====\n")
        + QStringLiteral("总内存：%1 MB\n").arg(fixed(figures.totalMB, 0))
        + QStringLiteral("已用：%1 MB  (%2%)\n").arg(fixed(used, 0), fixed(usedPercent, 1))
        + QStringLiteral("剩余：%1 MB\n").arg(fixed(figures.availableMB, 0))
        + QStringLiteral("本进程占用：%1 MB\n").arg(fixed(figures.processMB, 1))
        + QStringLiteral("最大连续内存：%1 MB\n").arg(fixed(figures.largestBlockMB, 0)) + verdict;
}

QString memoryReport()
{
    return memoryReport(
        {totalPhysicalMemoryMB(), availablePhysicalMemoryMB(), processPrivateMemoryMB(), largestAllocatableMB()});
}

} // namespace CKolFunction
