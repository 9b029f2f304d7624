#pragma once

#include "platform/SystemMemory.h"

#include <QString>

#include <cstddef>
#include <functional>

namespace CKolFunction {

// Tries to allocate a block of that many bytes and frees it at once.
using AllocationProbe = std::function<bool(std::size_t bytes)>;
bool tryAllocate(std::size_t bytes);

// The largest block that could be allocated now, probed in steps of 50 MB; the probe stops at the first step
// above 1 GB, so the result is at most 1050.
double largestAllocatableMB(const AllocationProbe &probe);
// With the process's probe: tryAllocate, unless setAllocationProbe replaced it (the fuzz harness does, whose
// memory limit is meant for what its inputs make the readers allocate).
double largestAllocatableMB();
void setAllocationProbe(AllocationProbe probe);

struct MemoryFigures
{
    double totalMB = 0;
    double availableMB = 0;
    double processMB = 0;
    double largestBlockMB = 0;
};

// The report that goes into the log when a data file turns out damaged.
QString memoryReport(const MemoryFigures &figures);
QString memoryReport();

} // namespace CKolFunction
