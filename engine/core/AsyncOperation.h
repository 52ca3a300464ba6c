#pragma once
// Progress and completion of slow work (scene loads, worker jobs) that a routine can await.
// Only the main loop changes it, so readers never race the producer.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace cabbie {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // A scene load holds at 0.9 until this is true, as loading screens expect.
    bool allowSceneActivation = true;

    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        progress_ = 1.0f;
        done_ = true;
        auto callbacks = std::move(completed_);
        for (auto& f : callbacks) f();
    }
    // Runs `f` on the main loop when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> f) {
        if (done_)
            f();
        else
            completed_.push_back(std::move(f));
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void()>> completed_;
};

// An operation that yields a value; `result` is set before completion.
template <class T>
class AsyncResult : public AsyncOperation {
public:
    std::optional<T> result;
};

}  // namespace cabbie
