/*
 * Keeps one process-wide count of work under way behind a mutex; each Begin needs one End, and the
 * End that reaches zero wakes whoever waits.
 */
#include "base/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

namespace plumette::BackgroundWork {
namespace {

struct Counter {
    std::mutex mutex;
    std::condition_variable done;
    int underWay = 0;
};

/// Never destroyed: a thread may end after the game's statics have gone.
Counter& Work() {
    static auto* counter = new Counter;
    return *counter;
}

} // namespace

void Begin() {
    const std::scoped_lock lock(Work().mutex);
    ++Work().underWay;
}

void End() {
    Counter& work = Work();
    const std::scoped_lock lock(work.mutex);
    if (--work.underWay == 0)
        work.done.notify_all();
}

bool WaitUntilDone(std::chrono::milliseconds limit) {
    Counter& work = Work();
    std::unique_lock lock(work.mutex);
    // The count is tested before sleeping, so zero returns true at once, and a spurious wake-up
    // does not end the wait.
    return work.done.wait_for(lock, limit, [&] { return work.underWay == 0; });
}

} // namespace plumette::BackgroundWork
