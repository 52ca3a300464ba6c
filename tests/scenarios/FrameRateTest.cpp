// A slow machine plays the same game, only less smoothly: a level driven by the autopilot at
// 60 frames a second and at 20, 4 or 1 sees the same things happen, on time, and ends in the same
// pose. A slow frame plays its logic as sub-frames of the game's logic-frame limit, so the
// autopilot, the traffic and the level's checks decide as often at any frame rate.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "tests/scenarios/LevelScenario.h"

namespace cabbie::scenarios {
namespace {

constexpr double kSmooth = 1.0 / 60.0;

LevelRecord PlayAt(int level, double frame) {
    LevelScenario play(7, frame, kLogicFrameLimit);
    StoreProgressAt(level);
    play.Start(level);
    LevelRecord r = play.Play(CountdownOf(level).value_or(800.0f) + 120.0);
    EXPECT_FALSE(r.stoppedInTime) << "at " << 1.0 / frame << " fps: " << play.Describe();
    return r;
}

std::vector<std::string> Story(const LevelRecord& r) {
    std::vector<std::string> out;
    for (const LevelEvent& e : r.events) out.push_back(e.what);
    return out;
}

std::string Listing(const LevelRecord& r) {
    std::string out;
    char line[120];
    for (const LevelEvent& e : r.events) {
        std::snprintf(line, sizeof line, "  %8.2f s  %s\n", e.at - r.loadedAt, e.what.c_str());
        out += line;
    }
    return out;
}

// Level, and frames a second of the slow run.
class FrameRate : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FrameRate, SameEventsOnTimeAndTheSameFinalPoseAsAt60FramesASecond) {
    const auto [level, fps] = GetParam();
    const double slowFrame = 1.0 / fps;
    const LevelRecord smooth = PlayAt(level, kSmooth);
    const LevelRecord slow = PlayAt(level, slowFrame);
    std::printf("[ 60 fps   ] from the level's load\n%s[ %2d fps   ]\n%s", Listing(smooth).c_str(), fps, Listing(slow).c_str());
    ASSERT_GE(smooth.completedAt, 0.0);
    ASSERT_GE(slow.completedAt, 0.0);
    // Everything, the knocks and the coins included, in the same order.
    EXPECT_EQ(Story(slow), Story(smooth));

    // Each is seen as the frame it happened in ends, each run's times counted from the end of
    // its first frame: at most one slow frame apart.
    if (Story(slow) == Story(smooth))
        for (std::size_t i = 0; i < smooth.events.size(); ++i) {
            const double a = smooth.events[i].at - smooth.loadedAt, b = slow.events[i].at - slow.loadedAt;
            EXPECT_NEAR(b, a, slowFrame + 1e-6) << smooth.events[i].what;
        }
    // The countdown counts game time at either rate (one frame's slack for where it is read).
    for (const LevelRecord* r : {&smooth, &slow})
        if (r->limit) {
            EXPECT_NEAR(*r->limit - r->countdownLeft, r->secondsUsed(), 1.0) << "the countdown kept game time";
        }

    // The same drive to the same stop: the same place, height and heading.
    const float apart = glm::length(slow.finalPosition - smooth.finalPosition);
    const float turned = math::Angle(smooth.finalRotation * math::kForward, slow.finalRotation * math::kForward);
    std::printf("[ pose     ] %.6f m and %.6f degrees from the 60 fps one\n", apart, turned);
    EXPECT_LT(apart, 0.001f);
    EXPECT_LT(turned, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Levels, FrameRate, ::testing::Combine(::testing::Values(5, 20), ::testing::Values(20, 4, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             const int level = std::get<0>(info.param);
                             return (level < GameManager::kCareerLevels ? "Career" : "Job") + std::to_string(level) + "At" +
                                    std::to_string(std::get<1>(info.param)) + "Fps";
                         });

}  // namespace
}  // namespace cabbie::scenarios
