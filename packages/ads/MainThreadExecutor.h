#pragma once
// Where the SDK's callbacks wait for the game's main loop. The network side may answer from
// any thread; nothing it says touches game state until the game drains the queue at the start
// of a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace cabbie::ads {

class MainThreadExecutor {
public:
    // Thread-safe.
    void Post(std::function<void()> work);
    // Runs what was queued before the call, in order; work queued meanwhile waits for the next.
    void Drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace cabbie::ads
