#include "platform/SystemMemory.h"

#include <gtest/gtest.h>

#include <vector>

using namespace CKolFunction;

namespace {
constexpr std::size_t MB = 1024 * 1024;
}

TEST(SystemMemory, ReadsThisMachineAndProcess)
{
    const double total = totalPhysicalMemoryMB();
    const double available = availablePhysicalMemoryMB();
    EXPECT_GT(total, 256);
    EXPECT_GT(available, 0);
    EXPECT_LE(available, total);

    const double before = processPrivateMemoryMB();
    EXPECT_GT(before, 0);
    std::vector<char> touched(64 * MB, 1);
    EXPECT_GT(processPrivateMemoryMB(), before + 32);
}
