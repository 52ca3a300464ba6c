/*
 * Checks how routines started on a component wait, nest, stop and fail. Host's routines write
 * lines to its log between waits; the tests start some of them, advance a TestWorld by frames or
 * seconds, and compare the log or the number of live routines. StartCoroutine runs a body up to
 * its first wait before it returns, so lines ahead of that wait are expected before a frame has
 * run.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::TestWorld;
using V = std::vector<std::string>;

class Host : public Component {
public:
    std::vector<std::string> log;
    void Note(std::string s) { log.push_back(std::move(s)); }

    Routine Seconds(float s) {
        Note("begin");
        co_await WaitForSeconds{s};
        Note("end");
    }
    Routine Frames() {
        Note("f0");
        co_await NextFrame{};
        Note("f1");
        co_await NextFrame{};
        Note("f2");
    }
    Routine Inner() {
        Note("inner-begin");
        co_await WaitForSeconds{0.5f};
        Note("inner-end");
    }
    Routine Outer() {
        Note("outer-begin");
        co_await Inner();
        Note("outer-after-inner");
        co_await Inner();
        Note("outer-end");
    }
    // Takes a pointer so that the test can flip the flag between frames; the bool must outlive the
    // routine. The first wait ends once the flag is true, the second once it is false again.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        Note("until");
        co_await WaitWhile{[flag] { return *flag; }};
        Note("while");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        Note("eof");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        Note("real");
    }
    // Taking the pointer by value puts a reference to the operation in the coroutine's own frame,
    // which keeps it alive while the routine is suspended.
    Routine Await(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        Note("done");
    }
    Routine Forever() {
        for (;;) {
            Note("tick");
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        Note("a");
        // This stops the routine that is running right now. The body still goes on to its next
        // co_await, but must not be resumed after it.
        StopAllCoroutines();
        co_await NextFrame{};
        Note("never");
    }
    Routine Throws() {
        // Without this wait the throw would happen inside StartCoroutine; with it, the exception
        // comes out when a later frame resumes the routine.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

TEST(Routine, RunsToFirstWaitAtOnceThenWaitsGameSeconds) {
    TestWorld w;
    auto& h = GameObject::Create("h").AddComponent<Host>();
    h.StartCoroutine(h.Seconds(1.0f));
    EXPECT_EQ(h.log, V{"begin"});
    w.Run(0.98);
    EXPECT_EQ(h.log, V{"begin"});
    w.Run(0.03);
    EXPECT_EQ(h.log, (V{"begin", "end"}));
    EXPECT_EQ(w.engine().Routines().liveCount(), 0u);
}

TEST(Routine, NextFrameResumesOncePerFrame) {
    TestWorld w;
    auto& h = GameObject::Create("h").AddComponent<Host>();
    h.StartCoroutine(h.Frames());
    EXPECT_EQ(h.log, V{"f0"});
    w.Frame();
    EXPECT_EQ(h.log, (V{"f0", "f1"}));
    w.Frame();
    EXPECT_EQ(h.log, (V{"f0", "f1", "f2"}));
}

TEST(Routine, NestedRoutinesRunInsideTheirCaller) {
    TestWorld w;
    auto& h = GameObject::Create("h").AddComponent<Host>();
    h.StartCoroutine(h.Outer());
    EXPECT_EQ(h.log, (V{"outer-begin", "inner-begin"}));
    // Covers the first 0.5 s Inner. The same resume carries on into Outer and starts the second
    // Inner, so "inner-begin" shows up again without another frame.
    w.Run(0.52);
    EXPECT_EQ(h.log, (V{"outer-begin", "inner-begin", "inner-end", "outer-after-inner",
                        "inner-begin"}));
    w.Run(0.52);
    EXPECT_EQ(h.log.back(), "outer-end");
}

TEST(Routine, ConditionEndOfFrameRealTimeAndAsync) {
    TestWorld w;
    auto& h = GameObject::Create("h").AddComponent<Host>();
    bool flag = false;
    h.StartCoroutine(h.Until(&flag));
    w.Frames(3);
    EXPECT_TRUE(h.log.empty());
    flag = true;
    w.Frame();
    EXPECT_EQ(h.log, V{"until"});
    flag = false;
    w.Frame();
    EXPECT_EQ(h.log, (V{"until", "while"}));

    h.log.clear();
    h.StartCoroutine(h.EndOfFrame());
    EXPECT_TRUE(h.log.empty());
    w.Frame();
    EXPECT_EQ(h.log, V{"eof"});

    h.log.clear();
    Time::setTimeScale(0.0f);
    h.StartCoroutine(h.Realtime(0.5f));
    // Logs "begin" at once, ahead of "real", since Realtime writes nothing before its wait. Its
    // "end" cannot come while the time scale is 0.
    h.StartCoroutine(h.Seconds(0.1f));
    w.Run(0.55);
    EXPECT_EQ(h.log, (V{"begin", "real"}));  // game time is stopped, real time is not
    Time::setTimeScale(1.0f);

    h.log.clear();
    auto op = std::make_shared<AsyncOperation>();
    h.StartCoroutine(h.Await(op));
    // The Seconds(0.1f) routine from above is still waiting. The three frames run from here add
    // 3/60 = 0.05 s of game time, too little for its "end" to land in the log compared below.
    w.Frames(2);
    EXPECT_TRUE(h.log.empty());
    op->Complete();
    w.Frame();
    EXPECT_EQ(h.log, V{"done"});
}

TEST(Routine, StopOneStopAllAndDisableEndRoutines) {
    TestWorld w;
    auto& g = GameObject::Create("h");
    auto& h = g.AddComponent<Host>();
    Coroutine a = h.StartCoroutine(h.Forever());
    h.StartCoroutine(h.Seconds(0.1f));
    // The handle ends just this routine, after the "tick" it logged on starting; the Seconds
    // routine beside it runs to its end.
    h.StopCoroutine(a);
    w.Run(0.2);
    EXPECT_EQ(h.log, (V{"tick", "begin", "end"}));

    h.log.clear();
    h.StartCoroutine(h.Forever());
    w.Frame();
    // One tick came from the start and one from the frame. Deactivating ends the routine for good,
    // so activating again and running three frames adds none.
    g.SetActive(false);
    g.SetActive(true);
    w.Frames(3);
    EXPECT_EQ(h.log, (V{"tick", "tick"}));
    EXPECT_EQ(w.engine().Routines().liveCount(), 0u);

    h.log.clear();
    h.StartCoroutine(h.StopsItself());
    w.Frames(2);
    EXPECT_EQ(h.log, V{"a"});
}

TEST(Routine, CannotStartOnInactiveObjectAndExceptionsAreLogged) {
    TestWorld w;
    auto& g = GameObject::Create("h");
    auto& h = g.AddComponent<Host>();
    h.StartCoroutine(h.Throws());
    w.Frames(2);
    EXPECT_EQ(w.engine().Log().CountContaining("Exception: routine stopped: boom"), 1);
    g.SetActive(false);
    // The refused start gives a handle that tests false, and no "tick" is logged, so the body has
    // not run even to its first wait.
    EXPECT_FALSE(h.StartCoroutine(h.Forever()));
    EXPECT_TRUE(h.log.empty());
}

TEST(Routine, DestroyingTheOwnerEndsItsRoutines) {
    TestWorld w;
    auto& g = GameObject::Create("h");
    auto& h = g.AddComponent<Host>();
    h.StartCoroutine(h.Forever());
    Destroy(g);
    w.Frames(3);
    EXPECT_EQ(w.engine().Routines().liveCount(), 0u);
}

}  // namespace
}  // namespace cabbie
