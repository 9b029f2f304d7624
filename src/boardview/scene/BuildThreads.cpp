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

// Each piece is counted once it is done, by whichever thread took it: a thread that starts once every piece is
// taken finds nothing left and nobody waits for it. It holds the shared part, so that it may start after the
// caller has gone; it calls the task only for a piece it took, and the caller does not go before every piece is done.
struct BuildWork::Shared
{
    std::function<void(int)> task;
    int count = 0;
    std::atomic<int> next {0};
    QSemaphore done;

    void takePieces()
    {
        for (int i = next++; i < count; i = next++) {
            task(i);
            done.release();
        }
    }
};

BuildWork::BuildWork(int count, int threads, std::function<void(int)> task) : m_shared(std::make_shared<Shared>())
{
    m_shared->task = std::move(task);
    m_shared->count = std::max(count, 0);
    const int helpers = std::min({threads, m_shared->count, QThread::idealThreadCount() - 1});
    for (int t = 0; t < helpers; ++t) {
        if (!buildPool().tryStart([shared = m_shared] { shared->takePieces(); }))
            break;
    }
}

BuildWork &BuildWork::operator=(BuildWork &&other)
{
    wait();
    m_shared = std::move(other.m_shared);
    return *this;
}

void BuildWork::wait()
{
    if (!m_shared)
        return;
    m_shared->takePieces();
    m_shared->done.acquire(m_shared->count);
    m_shared.reset();
}

void onBuildThreads(int count, const std::function<void(int)> &task)
{
    BuildWork work(count, count - 1, task);
    work.wait();
}

void endBuildThreads()
{
    buildPool().waitForDone();
}
