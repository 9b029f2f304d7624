#pragma once

// Memory figures of this machine and process in MB (bytes divided by 1024 twice). A figure that the platform
// does not tell is 0.
namespace CKolFunction {

double totalPhysicalMemoryMB();
double availablePhysicalMemoryMB();

// The memory that this process alone uses: its private pages in memory and in swap.
double processPrivateMemoryMB();

// Makes every block of LargeBlockBytes or more come straight from the system and go back to it when freed,
// whichever thread asked for it. Otherwise the allocator raises that bound after a large block is freed, and the
// next ones (a board photo decoded by a worker) land in per-thread heaps that keep their freed space for good.
// Called once at start, before the first window.
void returnLargeBlocksToSystem();

// Hands the free pages inside the process's heaps back to the system; for after a large set of objects is gone.
void releaseFreeMemory();

inline constexpr long LargeBlockBytes = 128 * 1024;

} // namespace CKolFunction
