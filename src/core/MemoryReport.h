#pragma once

#include <QString>

namespace CKolFunction {

double totalPhysicalMemoryMB();
double availablePhysicalMemoryMB();
// The largest block that could be allocated, probed in steps of 50 MB up to just over 1 GB.
double largestAllocatableMB();
// The memory report that goes with a damaged-file line.
QString memoryReport();

} // namespace CKolFunction
