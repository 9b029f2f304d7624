#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

// The thread of one link: a worker object moved to a thread named after the link. The thread's owner talks
// to the worker through post (queued, in order) and call (waits for the result); whatever the worker
// emits, it emits on its own thread. Destroying the owner quits and joins the thread, and the worker is
// deleted on that thread as it ends, so that its timers and sockets are torn down where they live.
class WorkerThread
{
public:
    WorkerThread(const QString &name, QObject *worker) : m_worker(worker)
    {
        m_thread.setObjectName(name);
        worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
        m_thread.start();
    }

    ~WorkerThread()
    {
        m_thread.quit();
        m_thread.wait();
    }

    WorkerThread(const WorkerThread &) = delete;
    WorkerThread &operator=(const WorkerThread &) = delete;

    template<typename Function> void post(Function function)
    {
        QMetaObject::invokeMethod(m_worker, std::move(function), Qt::QueuedConnection);
    }

    // Runs the function on the worker's thread and returns its result; from the worker's own thread it runs
    // at once.
    template<typename Function> auto call(Function function)
    {
        using Result = std::invoke_result_t<Function>;
        const auto type = QThread::currentThread() == &m_thread ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(m_worker, std::move(function), type);
        } else {
            Result result {};
            QMetaObject::invokeMethod(m_worker, std::move(function), type, &result);
            return result;
        }
    }

    QThread *thread() { return &m_thread; }

private:
    QThread m_thread;
    QObject *m_worker;
};
