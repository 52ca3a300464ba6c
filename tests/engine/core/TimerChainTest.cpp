// Timers set off by other timers keep game time: at 4 frames a second each link of a chain
// still comes due when game time says, instead of each one waiting for the next frame first.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::TestWorld;

constexpr double kLink = 1.1;  // s each link waits
constexpr int kLinks = 5;

// A chain of single calls and one of waits; each notes the game time it ran at.
class Chains : public Component {
public:
    std::vector<float> calls, waits, stepWait;
    Chains() { RegisterInvoke("Link", &Chains::Link); }
    void Link() {
        calls.push_back(Time::time());
        if (calls.size() < kLinks) Invoke("Link", static_cast<float>(kLink));
    }
    Routine Waits() {
        for (int i = 0; i < kLinks; ++i) {
            co_await WaitForSeconds{static_cast<float>(kLink)};
            waits.push_back(Time::time());
        }
    }
    // Started inside a fixed step: the wait counts from that step, not from the frame's end.
    Routine FromStep() {
        co_await WaitForSeconds{static_cast<float>(kLink)};
        stepWait.push_back(Time::time());
    }
    void FixedUpdate() override {
        if (Time::fixedTime() > 0.3 && !startedInStep_) {
            startedInStep_ = true;
            stepStart = Time::fixedTime();
            StartCoroutine(FromStep());
        }
    }
    float stepStart = 0.0f;

private:
    bool startedInStep_ = false;
};

TEST(TimerChains, EachLinkRunsInTheFrameItComesDueInAtAnyFrameRate) {
    for (const double frame : {1.0 / 60.0, 1.0 / 4.0}) {
        TestWorld w;
        auto& c = GameObject::Create("c").AddComponent<Chains>();
        c.Invoke("Link", static_cast<float>(kLink));
        c.StartCoroutine(c.Waits());
        w.Run(kLink * kLinks + 1.0, frame);
        ASSERT_EQ(c.calls.size(), static_cast<std::size_t>(kLinks)) << "frame " << frame;
        ASSERT_EQ(c.waits.size(), static_cast<std::size_t>(kLinks)) << "frame " << frame;
        for (int i = 0; i < kLinks; ++i) {
            // Seen in the first frame that ends at or after the due time.
            const double due = kLink * (i + 1);
            EXPECT_GE(c.calls[i], due - 1e-4) << "call " << i << ", frame " << frame;
            EXPECT_LT(c.calls[i], due + frame + 1e-4) << "call " << i << ", frame " << frame;
            EXPECT_GE(c.waits[i], due - 1e-4) << "wait " << i << ", frame " << frame;
            EXPECT_LT(c.waits[i], due + frame + 1e-4) << "wait " << i << ", frame " << frame;
        }
        ASSERT_EQ(c.stepWait.size(), 1u);
        EXPECT_LT(c.stepWait[0], c.stepStart + kLink + frame + 1e-4) << "frame " << frame;
        EXPECT_GE(c.stepWait[0], c.stepStart + kLink - 1e-4) << "frame " << frame;
    }
}

// A component made between frames starts as the next frame's time begins: the timers its
// Start sets count from there, so they do not wait a whole slow frame longer.
class StartsATimer : public Component {
public:
    float ranAt = -1.0f;
    StartsATimer() { RegisterInvoke("Ran", &StartsATimer::Ran); }
    void Start() override { Invoke("Ran", 1.0f); }
    void Ran() { ranAt = Time::time(); }
};

TEST(TimerChains, ATimerSetInStartCountsFromTheFramesStart) {
    for (const double frame : {1.0 / 60.0, 1.0 / 4.0}) {
        TestWorld w;
        w.Frames(2, frame);
        const double madeAt = w.engine().GetClock().time;
        auto& c = GameObject::Create("c").AddComponent<StartsATimer>();
        w.Run(1.0 + 2.0 * frame, frame);
        EXPECT_NEAR(c.ranAt, madeAt + 1.0, 1e-4) << "frame " << frame;
    }
}

}  // namespace
}  // namespace cabbie
