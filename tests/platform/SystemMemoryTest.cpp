#include "platform/SystemMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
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

namespace {

// A block of the given size, written through so that it is in memory, then freed.
void touchAndFree(std::size_t bytes)
{
    char *volatile block = static_cast<char *>(std::malloc(bytes));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, bytes);
    std::free(block);
}

} // namespace

TEST(SystemMemory, LargeBlockFreedByAWorkerGoesBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed blocks on purpose";
#endif
    returnLargeBlocksToSystem();
    // A large block freed first is what would raise the allocator's bound past the worker's block.
    touchAndFree(24 * MB);
    const double before = processPrivateMemoryMB();
    std::thread worker([] { touchAndFree(16 * MB); });
    worker.join();
    EXPECT_LT(processPrivateMemoryMB(), before + 8);
}
