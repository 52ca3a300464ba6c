#pragma once
// Resumable routines: C++20 coroutines that wait for game or real seconds, a frame, the end of
// the frame, a condition, an async operation or another routine. The engine resumes them once
// per frame after Update (end-of-frame waits after rendering).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace cabbie {

struct WaitForSeconds {
    float seconds;  // game time (s), stopped while timeScale is 0
};
struct WaitForSecondsRealtime {
    float seconds;  // real time (s)
};
struct NextFrame {};          // resumes in the next frame's routine pass
struct WaitForEndOfFrame {};  // resumes after this frame has been rendered
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// What the innermost routine of a task is waiting for.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, Frame, EndOfFrame, Until, While, Async };
    Kind kind = Kind::None;
    double until = 0.0;
    long frame = 0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle child;  // a nested routine to run before this one resumes
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> op);
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        std::suspend_always await_transform(std::shared_ptr<Op> op) {
            return await_transform(std::static_pointer_cast<AsyncOperation>(std::move(op)));
        }
        std::suspend_always await_transform(Routine nested) {
            child = nested.Release();
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine so it can be stopped; empty when nothing was started.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace cabbie
