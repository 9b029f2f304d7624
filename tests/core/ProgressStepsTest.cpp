#include "core/base/ProgressSteps.h"

#include <gtest/gtest.h>

TEST(ProgressSteps, TheBarStaysTrueAboveTwoGibibytes)
{
    constexpr qint64 MiB = 1 << 20;
    const struct
    {
        qint64 received, total;
        double shown; // value / maximum; -1: busy
    } cases[] = {
        {5, 10, 0.5},
        {262 * MiB, 20480 * MiB, 262.0 / 20480},
        {3 * 1024 * MiB, 4 * 1024 * MiB, 0.75},
        {2147483647, 2147483647, 1},
        {12, 10, 1},
        {-3, 10, 0},
        {7, 0, -1},
        {7, -1, -1},
    };
    for (const auto &c : cases) {
        const ProgressSteps steps = ProgressSteps::of(c.received, c.total);
        if (c.shown < 0) {
            EXPECT_EQ(steps.maximum, 0) << c.received << "/" << c.total;
            continue;
        }
        ASSERT_GT(steps.maximum, 0) << c.received << "/" << c.total;
        EXPECT_NEAR(double(steps.value) / steps.maximum, c.shown, 1e-4) << c.received << "/" << c.total;
    }
}
