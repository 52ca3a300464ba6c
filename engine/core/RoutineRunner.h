#pragma once
// Owns every running routine and resumes each when what it waits for has come.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace cabbie {

class Clock;
class Component;

// A started routine: the chain of nested routines, outermost first.
struct RoutineTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;  // cleared when the task is stopped
    std::vector<Routine::Handle> stack;
    bool finished = false;
    ~RoutineTask();
};

class RoutineRunner {
public:
    explicit RoutineRunner(Clock& clock) : clock_(clock) {}
    ~RoutineRunner();

    // Runs the routine at once up to its first wait, then keeps it if it has not finished.
    Coroutine Start(Component& owner, Routine routine);
    void Stop(Component& owner, Coroutine which);
    void StopAll(Component& owner);

    // The routine pass after Update, and the end-of-frame pass after rendering.
    void ResumeDue();
    void ResumeEndOfFrame();
    // Frees the frames of finished and stopped routines; never while one is running.
    void Reap();

    std::size_t liveCount() const;

    // Records the wait that an await_transform asked for, from the current clock.
    RoutineWait MakeGameTimeWait(float seconds) const;
    RoutineWait MakeRealTimeWait(float seconds) const;
    RoutineWait MakeFrameWait(bool endOfFrame) const;

private:
    bool Ready(const RoutineTask& task, bool endOfFramePass) const;
    void Step(RoutineTask& task);
    void Finish(RoutineTask& task);

    Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    int running_ = 0;  // depth of routine execution; frames are freed only at 0
};

}  // namespace cabbie
