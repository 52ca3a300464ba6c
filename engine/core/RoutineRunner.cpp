/*
 * Runs tasks, each a stack of coroutine frames with the innermost at the back. Awaiting something
 * stores a wait in the coroutine's promise; the two resume passes test it through Ready, and Step
 * then resumes frames until one waits or the stack is empty. Stopping and finishing just mark a
 * task, whose frames stay in memory until Reap frees them.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace cabbie {

namespace {
constexpr double kTimeEpsilon = 1e-9;
// A promise holds no pointer to its runner, so timed and frame waits reach the clock through the
// current engine.
RoutineRunner& Runner() { return Engine::Current().Routines(); }
}  // namespace

// ---- awaitables: each records what the routine waits for in its promise ----

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Runner().MakeGameTimeWait(w.seconds);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Runner().MakeRealTimeWait(w.seconds);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Runner().MakeFrameWait(false);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = Runner().MakeFrameWait(true);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = RoutineWait{RoutineWait::Kind::Until, 0.0, 0, std::move(w.condition), nullptr};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = RoutineWait{RoutineWait::Kind::While, 0.0, 0, std::move(w.condition), nullptr};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    wait = RoutineWait{RoutineWait::Kind::Async, 0.0, 0, {}, std::move(op)};
    return {};
}

RoutineWait RoutineRunner::MakeGameTimeWait(float seconds) const {
    return RoutineWait{RoutineWait::Kind::GameTime, clock_.TimerBase() + seconds, 0, {}, nullptr};
}
RoutineWait RoutineRunner::MakeRealTimeWait(float seconds) const {
    return RoutineWait{RoutineWait::Kind::RealTime, clock_.unscaledTime + seconds, 0, {}, nullptr};
}
// Records the current frame: a NextFrame wait made in frame 10 is ready from frame 11, even if a
// pass still follows in frame 10.
RoutineWait RoutineRunner::MakeFrameWait(bool endOfFrame) const {
    return RoutineWait{endOfFrame ? RoutineWait::Kind::EndOfFrame : RoutineWait::Kind::Frame, 0.0,
                       clock_.frameCount, {}, nullptr};
}

// ---- tasks ----

RoutineTask::~RoutineTask() {
    // Innermost first: an outer frame may own objects the inner one still refers to.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}

RoutineRunner::~RoutineRunner() = default;

// Runs the routine up to its first wait before returning. The task is registered first, so the
// body can already be stopped through its owner during that step.
Coroutine RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = &owner;
    task->stack.push_back(routine.Release());
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    owner.routines_.push_back(&t);
    const Coroutine handle{t.id};
    Step(t);
    return handle;
}

// Leaves the frames alone, because the task being finished may be the one now executing. A second
// call does nothing.
void RoutineRunner::Finish(RoutineTask& task) {
    if (task.finished) return;
    task.finished = true;
    if (Component* owner = task.owner) {
        auto& list = owner->routines_;
        list.erase(std::remove(list.begin(), list.end(), &task), list.end());
    }
    task.owner = nullptr;
}

void RoutineRunner::Stop(Component& owner, Coroutine which) {
    // Iterates over a copy because Finish erases from owner.routines_.
    for (RoutineTask* t : std::vector<RoutineTask*>(owner.routines_))
        if (t->id == which.id) Finish(*t);
}

void RoutineRunner::StopAll(Component& owner) {
    for (RoutineTask* t : owner.routines_) {
        // Marks directly instead of calling Finish, which would erase from the list being walked.
        t->finished = true;
        t->owner = nullptr;
    }
    owner.routines_.clear();
}

// Needs a non-empty stack, so callers test finished first.
bool RoutineRunner::Ready(const RoutineTask& task, bool endOfFramePass) const {
    const RoutineWait& w = task.stack.back().promise().wait;
    using K = RoutineWait::Kind;
    if (endOfFramePass) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        // Reached, for example, after awaiting an empty Routine: there is no child to push, so the
        // task resumes in the next pass.
        case K::None: return true;
        case K::GameTime: return clock_.time + kTimeEpsilon >= w.until;
        case K::RealTime: return clock_.unscaledTime + kTimeEpsilon >= w.until;
        case K::Frame: return clock_.frameCount > w.frame;
        case K::EndOfFrame: return false;
        case K::Until: return w.condition();
        case K::While: return !w.condition();
        case K::Async: return !w.operation || w.operation->isDone();
    }
    return true;
}

void RoutineRunner::Step(RoutineTask& task) {
    ++running_;
    while (!task.finished && !task.stack.empty()) {
        Routine::Handle h = task.stack.back();
        // Drops the old wait, with its condition or operation, so that it cannot be mistaken for a
        // new one.
        h.promise().wait = {};
        h.resume();
        if (task.finished) break;  // stopped from inside itself
        auto& p = h.promise();
        // Tested before done(), since a routine that threw is also done. An error in a nested
        // routine ends the whole task; the outer routines are not resumed to catch it.
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& e) {
                Debug::LogError("Exception: routine stopped: {}", e.what());
            } catch (...) {
                Debug::LogError("Exception: routine stopped");
            }
            Finish(task);
            break;
        }
        if (h.done()) {
            // Hand control straight back to the routine that awaited this one.
            task.stack.pop_back();
            // Already popped, so the task's destructor cannot destroy it again; h and p are dead
            // from here on.
            h.destroy();
            if (task.stack.empty()) Finish(task);
            continue;
        }
        if (p.child) {
            // Clearing child keeps the parent's next plain wait from pushing the same handle
            // again.
            task.stack.push_back(std::exchange(p.child, {}));
            continue;  // a nested routine starts at once
        }
        break;  // waiting
    }
    --running_;
}

void RoutineRunner::ResumeDue() {
    // Routines started during the pass are appended beyond n and have had their first step in
    // Start. Indexing survives the reallocation this may cause.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || !Ready(t, false)) continue;
        // A game-time wait resumes as of the moment it ended, for the timers it starts next.
        const RoutineWait& w = t.stack.back().promise().wait;
        // Read before Step clears the wait. If a wait due at 1.0 resumes at 1.016, the anchor is
        // 1.0, so a following one-second wait ends at 2.0 rather than 2.016.
        clock_.timerAnchor = w.kind == RoutineWait::Kind::GameTime ? w.until : -1.0;
        Step(t);
        clock_.timerAnchor = -1.0;
    }
}

void RoutineRunner::ResumeEndOfFrame() {
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.finished && Ready(t, true)) Step(t);
    }
}

void RoutineRunner::Reap() {
    // A Step is still on the call stack, and erasing could destroy the frame it is executing;
    // finished tasks stay for a later call.
    if (running_ > 0) return;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
}

std::size_t RoutineRunner::liveCount() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace cabbie
