#pragma once

namespace Platform {

// Physical memory of the machine and what this process holds privately, in bytes; 0 where unknown.
double totalPhysicalMemory();
double availablePhysicalMemory();
double processPrivateBytes();

} // namespace Platform
