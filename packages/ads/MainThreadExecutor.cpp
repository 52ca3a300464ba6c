/*
 * Holds callbacks in a mutex-guarded list that Drain takes over whole and runs in posting order.
 */
#include "packages/ads/MainThreadExecutor.h"

namespace cabbie::ads {

void MainThreadExecutor::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadExecutor::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        // Work runs after the lock is released, so a callback may call Post without deadlocking.
        now.swap(queue_);
    }
    for (auto& work : now) work();
}

std::size_t MainThreadExecutor::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace cabbie::ads
