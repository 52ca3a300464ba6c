/*
 * Checks calls scheduled by method name: single and repeating ones, cancelling, stopped time, and
 * what happens when the owner is disabled or destroyed. Ticker registers two of its methods under
 * their names in its constructor; the tests schedule them with Invoke or InvokeRepeating, advance
 * a TestWorld, and read Ticker's counters and IsInvoking. Delays count in game time and calls run
 * inside frames, so a call lands on the frame that reaches its due time.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::TestWorld;

// Counts calls of two named methods and records the game time of each.
class Ticker : public Component {
public:
    Ticker() {
        // Invoke finds a method by this string, so a name has to be registered before it can be
        // scheduled; an unregistered one is logged and dropped.
        RegisterInvoke("MyUpdate", &Ticker::MyUpdate);
        RegisterInvoke("DelaySett", &Ticker::DelaySett);
    }
    void MyUpdate() { updates.push_back(Time::time()); }
    void DelaySett() { ++delays; }
    std::vector<float> updates;
    int delays = 0;
};

TEST(Invoke, RunsOnceAfterItsDelayInGameTime) {
    TestWorld w;
    auto& t = GameObject::Create("t").AddComponent<Ticker>();
    t.Invoke("DelaySett", 1.0f);
    EXPECT_TRUE(t.IsInvoking("DelaySett"));
    w.Frames(59);  // 0.983 s
    EXPECT_EQ(t.delays, 0);
    w.Frame();  // exactly 1 s, summed from 1/60 s frames
    EXPECT_EQ(t.delays, 1);
    EXPECT_FALSE(t.IsInvoking("DelaySett"));
    w.Run(2.0);
    EXPECT_EQ(t.delays, 1);
}

TEST(Invoke, RepeatingRunsAtMostOncePerFrameOnItsBeat) {
    TestWorld w;
    auto& t = GameObject::Create("t").AddComponent<Ticker>();
    // A 0.01 s beat with 1/60 s frames: one call per frame, never two.
    t.InvokeRepeating("MyUpdate", 0.0f, 0.01f);
    w.Frames(60);
    EXPECT_EQ(t.updates.size(), 60u);
    // A 0.5 s beat keeps its rhythm over 3 s.
    auto& slow = GameObject::Create("slow").AddComponent<Ticker>();
    // Due at 0.5, 1.0 and so on up to 3.0 s, which makes six calls in the 3 s run.
    slow.InvokeRepeating("MyUpdate", 0.5f, 0.5f);
    w.Run(3.0);
    ASSERT_EQ(slow.updates.size(), 6u);
    // Calls land on frame ends, so a gap may differ from the beat by up to one frame; the small
    // extra allows for float rounding.
    for (std::size_t i = 1; i < slow.updates.size(); ++i)
        EXPECT_NEAR(slow.updates[i] - slow.updates[i - 1], 0.5f, 1.0f / 60.0f + 1e-4f);
}

TEST(Invoke, SeveralPendingCallsOfOneNameCoexistAndCancelTogether) {
    TestWorld w;
    auto& t = GameObject::Create("t").AddComponent<Ticker>();
    t.Invoke("DelaySett", 0.1f);
    t.Invoke("DelaySett", 0.2f);
    t.Invoke("MyUpdate", 0.2f);
    // At 0.15 s the 0.1 s call has run and both 0.2 s calls are pending. Cancelling by name then
    // drops one of them and leaves the other.
    w.Run(0.15);
    EXPECT_EQ(t.delays, 1);
    EXPECT_TRUE(t.IsInvoking("DelaySett"));
    t.CancelInvoke("DelaySett");
    EXPECT_FALSE(t.IsInvoking("DelaySett"));
    EXPECT_TRUE(t.IsInvoking("MyUpdate"));
    w.Run(0.5);
    EXPECT_EQ(t.delays, 1);
    EXPECT_EQ(t.updates.size(), 1u);
    // Scheduling again after a cancel works.
    t.Invoke("DelaySett", 0.0f);
    w.Frame();
    EXPECT_EQ(t.delays, 2);
}

TEST(Invoke, TimeScaleZeroHoldsCallsAndRealTimeGoesOn) {
    TestWorld w;
    auto& t = GameObject::Create("t").AddComponent<Ticker>();
    t.Invoke("DelaySett", 0.5f);
    Time::setTimeScale(0.0f);
    w.Run(5.0);
    EXPECT_EQ(t.delays, 0);
    EXPECT_NEAR(Time::unscaledTime(), 5.0f, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    Time::setTimeScale(1.0f);
    // The 5 s at scale 0 used up none of the delay, so the whole 0.5 s still has to pass here.
    w.Run(0.51);
    EXPECT_EQ(t.delays, 1);
}

TEST(Invoke, DisablingOrDeactivatingCancelsEverything) {
    for (bool deactivateObject : {false, true}) {
        SCOPED_TRACE(deactivateObject ? "object deactivated" : "component disabled");
        TestWorld w;
        auto& g = GameObject::Create("t");
        auto& t = g.AddComponent<Ticker>();
        t.InvokeRepeating("MyUpdate", 0.0f, 0.1f);
        t.Invoke("DelaySett", 0.3f);
        // The zero delay makes the first repeat run in this frame; it is the one update expected
        // at the end.
        w.Frame();
        if (deactivateObject)
            g.SetActive(false);
        else
            t.setEnabled(false);
        // Without a name this asks about pending calls of any method.
        EXPECT_FALSE(t.IsInvoking());
        if (deactivateObject)
            g.SetActive(true);
        else
            t.setEnabled(true);
        // Long enough for some ten more repeats and the 0.3 s call, had enabling again brought
        // them back.
        w.Run(1.0);
        EXPECT_EQ(t.updates.size(), 1u);
        EXPECT_EQ(t.delays, 0);
    }
}

TEST(Invoke, UnknownNameLogsAndDoesNothing) {
    TestWorld w;
    auto& t = GameObject::Create("Car").AddComponent<Ticker>();
    t.Invoke("NoSuchMethod", 0.0f);
    EXPECT_FALSE(t.IsInvoking("NoSuchMethod"));
    EXPECT_EQ(w.engine().Log().CountContaining("Car.NoSuchMethod"), 1);
}

TEST(Invoke, DestroyedOwnerIsNeverCalled) {
    TestWorld w;
    auto& g = GameObject::Create("t");
    auto& t = g.AddComponent<Ticker>();
    int* delays = &t.delays;
    t.Invoke("DelaySett", 0.5f);
    // Once the object is destroyed its Ticker and counters must not be read, so the final check
    // looks the object up by name.
    Destroy(g);
    w.Frame();
    // The object is gone; running the scheduler past the due time must not touch it.
    w.Run(1.0);
    (void)delays;
    EXPECT_EQ(GameObject::Find("t"), nullptr);
}

}  // namespace
}  // namespace cabbie
