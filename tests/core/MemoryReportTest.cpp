#include "core/MemoryReport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace CKolFunction;

namespace {
constexpr std::size_t MB = 1024 * 1024;
}

TEST(MemoryReport, WritesEveryFigureInItsLine)
{
    EXPECT_EQ(memoryReport({8192, 2048, 123.45, 1050}),
        QString("===== 系统内存监控 =====\n"
                "总内存：8192 MB\n"
                "已用：6144 MB  (75.0%)\n"
                "剩余：2048 MB\n"
                "本进程占用：123.5 MB\n"
                "最大连续内存：1050 MB\n"
                "\n\u2705 内存状态良好"));
}

TEST(MemoryReport, JudgesTheLargestBlock)
{
    const QString fragmented = QString::fromUtf8("\n\u26A0\uFE0F  内存碎片严重，大内存分配易失败");
    const QString fair = QString::fromUtf8("\n\u26A0\uFE0F  连续内存一般");
    const QString good = QString::fromUtf8("\n\u2705 内存状态良好");
    const std::pair<double, QString> cases[]
        = {{0, fragmented}, {199.9, fragmented}, {200, fair}, {499.9, fair}, {500, good}, {1050, good}};
    for (const auto &[largest, verdict] : cases) {
        const QString report = memoryReport({8192, 2048, 0, largest});
        EXPECT_TRUE(report.endsWith(QStringLiteral("MB\n") + verdict)) << largest << qPrintable(report);
    }
    EXPECT_TRUE(memoryReport({8192, 2048, 0, 0}).contains("最大连续内存：0 MB\n"));
    EXPECT_TRUE(memoryReport({0, 0, 0, 0}).contains("已用：0 MB  (0.0%)\n"));
}

TEST(LargestAllocatable, ProbesInStepsOf50MBUpToTheFirstStepAbove1GB)
{
    struct Case
    {
        std::size_t failsFrom; // the first size that cannot be allocated
        double result;
        std::size_t tries;
    };
    const Case cases[] = {{50 * MB, 0, 1}, {300 * MB, 250, 6}, {1050 * MB, 1000, 21}, {SIZE_MAX, 1050, 21}};
    for (const Case &c : cases) {
        std::vector<std::size_t> sizes;
        const double result = largestAllocatableMB([&](std::size_t bytes) {
            sizes.push_back(bytes);
            return bytes < c.failsFrom;
        });
        EXPECT_EQ(result, c.result) << c.failsFrom;
        ASSERT_EQ(sizes.size(), c.tries) << c.failsFrom;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            EXPECT_EQ(sizes[i], (i + 1) * 50 * MB);
    }
}

TEST(MemoryReport, ProbesThisMachine)
{
    const double largest = largestAllocatableMB();
    EXPECT_GT(largest, 0);
    EXPECT_LE(largest, 1050);
    EXPECT_EQ(memoryReport().count('\n'), 7);
    // A process may replace the probe; the report follows it.
    setAllocationProbe([](std::size_t bytes) { return bytes < 120 * MB; });
    EXPECT_EQ(largestAllocatableMB(), 100);
    setAllocationProbe(tryAllocate);
}
