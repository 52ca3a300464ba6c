// A slow machine plays the same game, only less smoothly: a level driven by the autopilot at
// 60 frames a second and at 4 sees the same things happen, on time, and ends in the same pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/scenarios/LevelScenario.h"

namespace cabbie::scenarios {
namespace {

constexpr double kSmooth = 1.0 / 60.0;
constexpr double kSlow = 1.0 / 4.0;

LevelRecord PlayAt(int level, double frame) {
    LevelScenario play(7, frame);
    StoreProgressAt(level);
    play.Start(level);
    LevelRecord r = play.Play(CountdownOf(level).value_or(800.0f) + 120.0);
    EXPECT_FALSE(r.stoppedInTime) << "at " << 1.0 / frame << " fps: " << play.Describe();
    return r;
}

bool IsHit(const LevelEvent& e) { return e.what.starts_with("hits left"); }

// What happened, without the knocks: which cones and cars the taxi touches depends on where
// the traffic happens to be, and that is not yet the same to the step at both frame rates.
std::vector<std::string> Story(const LevelRecord& r) {
    std::vector<std::string> out;
    for (const LevelEvent& e : r.events)
        if (!IsHit(e)) out.push_back(e.what);
    return out;
}

double SinceLoad(const LevelRecord& r, const std::string& what) {
    for (const LevelEvent& e : r.events)
        if (e.what == what) return e.at - r.loadedAt;
    return -1.0;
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

class FrameRate : public ::testing::TestWithParam<int> {};

TEST_P(FrameRate, SameEventsOnTimeAndTheSameFinalPoseAt60AndAt4FramesASecond) {
    const int level = GetParam();
    const LevelRecord smooth = PlayAt(level, kSmooth);
    const LevelRecord slow = PlayAt(level, kSlow);
    std::printf("[ 60 fps   ] from the level's load\n%s[ 4 fps    ]\n%s", Listing(smooth).c_str(), Listing(slow).c_str());
    ASSERT_GE(smooth.completedAt, 0.0);
    ASSERT_GE(slow.completedAt, 0.0);
    EXPECT_EQ(Story(slow), Story(smooth));

    // The opening runs on the level's timers (loading screen, cut-scene, the call's delay), so
    // it ends at the same game time, but three links of it each wait for a frame: the cut-scene
    // notices the loading screen has gone in its next Update, the physics steps see the walking
    // driver reach the door after the frame that moved him, and the start is seen as the frame
    // it happens in ends. At 4 fps that is up to three frames later than at 60.
    for (const char* what : {"started", "call"}) {
        EXPECT_GE(SinceLoad(smooth, what), 0.0) << what;
        EXPECT_NEAR(SinceLoad(slow, what), SinceLoad(smooth, what), 3.0 * kSlow) << what;
    }
    // The countdown counts game time at either rate (one frame's slack for where it is read).
    for (const LevelRecord* r : {&smooth, &slow})
        if (r->limit) {
            EXPECT_NEAR(*r->limit - r->countdownLeft, r->secondsUsed(), 1.0) << "the countdown kept game time";
        }

    // The final drop puts the taxi on its stop: the same place and heading; its height is the
    // suspension's, settled at either rate to within a few centimetres.
    const Vector3 a = smooth.finalPosition, b = slow.finalPosition;
    EXPECT_LT(glm::length(Vector2(a.x, a.z) - Vector2(b.x, b.z)), 0.05f);
    EXPECT_NEAR(a.y, b.y, 0.1f);
    EXPECT_LT(math::Angle(smooth.finalRotation * math::kForward, slow.finalRotation * math::kForward), 1.0f);

    const auto hits = [](const LevelRecord& r) { return std::count_if(r.events.begin(), r.events.end(), IsHit); };
    std::printf("[ hits     ] %ld at 60 fps, %ld at 4 fps\n", static_cast<long>(hits(smooth)), static_cast<long>(hits(slow)));
    RecordProperty("hits_at_60", static_cast<int>(hits(smooth)));
    RecordProperty("hits_at_4", static_cast<int>(hits(slow)));
}

INSTANTIATE_TEST_SUITE_P(Levels, FrameRate, ::testing::Values(5, 20), [](const ::testing::TestParamInfo<int>& info) {
    return (info.param < GameManager::kCareerLevels ? "Career" : "Job") + std::to_string(info.param);
});

}  // namespace
}  // namespace cabbie::scenarios
