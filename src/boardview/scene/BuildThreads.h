#pragma once

#include <functional>
#include <memory>

// Runs the task for each of so many pieces of work, numbered from 0, on several threads of the application's thread
// pool at once where it has room, the calling thread among them, and returns when all are done. A board is built
// this way where its pieces do not touch one another.
void onBuildThreads(int count, const std::function<void(int)> &task);

// The same work started on up to so many build threads beside the caller, which goes on with its own meanwhile and
// collects it when it waits: the pieces that no thread has begun by then it does itself, and it waits only for
// those under way. Waits as it goes.
class BuildWork
{
public:
    BuildWork() = default;
    BuildWork(int count, int threads, std::function<void(int)> task);
    BuildWork(BuildWork &&) = default;
    BuildWork &operator=(BuildWork &&other);
    ~BuildWork() { wait(); }
    void wait();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

// Lets the threads go once a board is built: what each of them kept for itself while it built (the fonts it measured
// texts with, its own cache of freed memory) is given back with it.
void endBuildThreads();
