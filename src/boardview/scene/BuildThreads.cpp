#include "boardview/scene/BuildThreads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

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
        helpers += QThreadPool::globalInstance()->tryStart(work) ? 1 : 0;
    work();
    done.acquire(helpers + 1);
}
