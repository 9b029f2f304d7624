#pragma once

#include <functional>

// Runs the task for each of so many pieces of work, numbered from 0, on several threads of the application's thread
// pool at once where it has room, the calling thread among them, and returns when all are done. A board is built
// this way where its pieces do not touch one another.
void onBuildThreads(int count, const std::function<void(int)> &task);

// Lets the threads go once a board is built: what each of them kept for itself while it built (the fonts it measured
// texts with, its own cache of freed memory) is given back with it.
void endBuildThreads();
