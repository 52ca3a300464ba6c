// The count-up of coin animations: the whole part of frame time x rate each frame, the
// fraction carried, the exact target at the end, whatever the frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/ui/CountUp.h"

namespace cabbie::ui::test {
namespace {

struct Counted {
    int frames = 0;
    bool overshot = false;
    bool wentBack = false;
    int last = 0;
};

// Steps `count` at `fps` until done (or a generous cap), watching every shown value.
Counted Count(CountUp count, float fps) {
    Counted r;
    const int from = count.shown();
    const int up = count.target() >= from ? 1 : -1;
    int previous = from;
    while (!count.done() && r.frames < 100000) {
        count.Step(1.0f / fps);
        ++r.frames;
        const int shown = count.shown();
        if ((shown - count.target()) * up > 0) r.overshot = true;
        if ((shown - previous) * up < 0) r.wentBack = true;
        previous = shown;
    }
    r.last = count.shown();
    return r;
}

class AtFrameRate : public ::testing::TestWithParam<float> {};

TEST_P(AtFrameRate, FinishesOnTheTargetInTheTimeTheRateGives) {
    const float fps = GetParam();
    constexpr int kTarget = 1000;
    constexpr float kRate = 450.0f;  // coins a second, as the stunt payout counts
    const Counted r = Count(CountUp(0, kTarget, kRate), fps);
    EXPECT_EQ(r.last, kTarget);
    EXPECT_FALSE(r.overshot);
    EXPECT_FALSE(r.wentBack);
    // 1000 coins at 450 a second take 2.22 s: done on the first frame that reaches that time.
    const double seconds = static_cast<double>(kTarget) / kRate;
    EXPECT_GE(r.frames / fps, seconds - 1e-4) << "finished early";
    EXPECT_LT((r.frames - 1) / fps, seconds) << "took longer than the rate allows";
}

TEST_P(AtFrameRate, CountsDownToZeroAsWell) {
    const float fps = GetParam();
    const Counted r = Count(CountUp(733, 0, 650.0f), fps);
    EXPECT_EQ(r.last, 0);
    EXPECT_FALSE(r.overshot);
    EXPECT_FALSE(r.wentBack);
    EXPECT_LT((r.frames - 1) / fps, 733.0 / 650.0);
}

INSTANTIATE_TEST_SUITE_P(Fps, AtFrameRate, ::testing::Values(1.0f, 4.0f, 60.0f, 240.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

TEST(CountUp, AFrameLongerThanTheWholeCountEndsOnTheTarget) {
    CountUp count(120, 870, 500.0f);
    EXPECT_TRUE(count.Step(30.0f));
    EXPECT_EQ(count.shown(), 870);
    EXPECT_TRUE(count.done());
}

TEST(CountUp, SlowRatesStillMoveByCarryingTheFraction) {
    // 30 coins a second at 240 fps is an eighth of a coin a frame: the old whole-part-only
    // step would never move; carried, the count shows one coin every eighth frame.
    CountUp count(0, 3, 30.0f);
    for (int i = 0; i < 7; ++i) count.Step(1.0f / 240.0f);
    EXPECT_EQ(count.shown(), 0);
    count.Step(1.0f / 240.0f);
    EXPECT_EQ(count.shown(), 1);
}

TEST(CountUp, APausedFrameHoldsTheCount) {
    CountUp count(0, 100, 450.0f);
    count.Step(0.1f);
    const int shown = count.shown();
    EXPECT_GT(shown, 0);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(count.Step(0.0f));
    EXPECT_FALSE(count.Step(-1.0f));
    EXPECT_EQ(count.shown(), shown);
}

TEST(CountUp, ARateNotAboveZeroShowsTheTargetAtOnce) {
    for (float rate : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        CountUp count(0, 250, rate);
        EXPECT_EQ(count.shown(), 250) << rate;
        EXPECT_TRUE(count.done()) << rate;
    }
}

TEST(CountUp, HugeStepsDoNotOverflow) {
    CountUp count(-2'000'000'000, 2'000'000'000, 1e9f);
    EXPECT_FALSE(count.Step(1.0f));
    EXPECT_EQ(count.shown(), -1'000'000'000);
    EXPECT_TRUE(count.Step(1e6f));
    EXPECT_EQ(count.shown(), 2'000'000'000);
    // One frame's step beyond the largest int, still short of the distance left.
    CountUp wide(-2'000'000'000, 2'000'000'000, 3e9f);
    EXPECT_FALSE(wide.Step(1.0f));
    EXPECT_EQ(wide.shown(), 1'000'000'000);
}

TEST(CountUp, AnEmptyCountIsDoneAtOnce) {
    CountUp count(40, 40, 450.0f);
    EXPECT_TRUE(count.done());
    EXPECT_TRUE(count.Step(1.0f / 60.0f));
    EXPECT_EQ(count.shown(), 40);
}

}  // namespace
}  // namespace cabbie::ui::test
