#pragma once

// Memory figures of this machine and process in MB (bytes divided by 1024 twice). A figure that the platform
// does not tell is 0.
namespace CKolFunction {

double totalPhysicalMemoryMB();
double availablePhysicalMemoryMB();

// The memory that this process alone uses: its private pages in memory and in swap.
double processPrivateMemoryMB();

} // namespace CKolFunction
