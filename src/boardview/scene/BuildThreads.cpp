#include "boardview/scene/BuildThreads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace {

// The threads that build boards beside the calling thread, apart from the application's pool so that they can be
// let go once a board is built.
QThreadPool &buildPool()
{
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(std::max(QThread::idealThreadCount() - 1, 1));
        return made;
    }();
    return *pool;
}

} // namespace

void onBuildThreads(int count, const std::function<void(int)> &task)
{
    std::atomic<int> next {0};
    QSemaphore done;
    const auto work = [&] {
        for (int i = next++; i < count; i = next++)
            task(i);
        done.release();
    };
    int helpers = 0;
    for (int t = 1; t < std::min(count, QThread::idealThreadCount()); ++t)
        helpers += buildPool().tryStart(work) ? 1 : 0;
    work();
    done.acquire(helpers + 1);
}

void endBuildThreads()
{
    buildPool().waitForDone();
}
