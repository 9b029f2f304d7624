#include "boardview/scene/BuildThreads.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <vector>

TEST(BuildThreads, WorkIsDoneOnceEachPieceWhenNoBuildThreadIsFree)
{
    const int threads = QThread::idealThreadCount() - 1;
    if (threads < 1)
        GTEST_SKIP() << "no build threads beside the caller";
    // Every build thread held by work that waits for the caller: the next work finds none free, and its caller
    // does every piece itself rather than wait for a thread.
    std::latch release(1);
    std::atomic<int> holding {0};
    BuildWork held(threads, threads, [&](int) {
        ++holding;
        release.wait();
    });
    QElapsedTimer waited;
    waited.start();
    while (holding < threads && waited.elapsed() < 10000)
        QThread::yieldCurrentThread();
    ASSERT_EQ(holding.load(), threads);
    std::vector<std::atomic<int>> done(500);
    BuildWork work(int(done.size()), 4, [&done](int piece) { ++done[size_t(piece)]; });
    work.wait();
    for (const std::atomic<int> &d : done)
        ASSERT_EQ(d.load(), 1);
    release.count_down();
    held.wait();
}
