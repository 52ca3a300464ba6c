// Each built stunt course driven from the spawn to the finish by a fixed input recording:
// full throttle from the first frame, no steering. The taxi boards the passenger at the pick
// point, waits for the barrier and takes every jump on the course's centre line.
//
// The recording is only as good as the physics it was made on: a change to the car's engine,
// tyres, suspension or mass, or to the courses' ramps, that makes a course fail here means the
// recording (or the course) must be made again; the message says how far the taxi got.
#include <gtest/gtest.h>

#include "content/levels/StuntCourses.h"
#include "packages/vehicle/ScriptedVehicleInput.h"
#include "packages/vehicle/VehicleController.h"
#include "game/level/StuntRecovery.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/scenarios/LevelScenario.h"

namespace cabbie::scenarios {
namespace {

class StuntCourse : public ::testing::TestWithParam<int> {};

TEST_P(StuntCourse, TheRecordedRunReachesTheFinishWellInsideTwoMinutes) {
    const int course = GetParam();
    LevelScenario s;
    PlayerPrefManager::SetMode(4);
    PlayerPrefManager::SetLevelStunt(course);
    Prefs::SetInt(PrefKeys::LevelDoneStunt, course);
    Prefs::SetInt(PrefKeys::DrivingTest, 2);
    ScriptedVehicleInput driver;
    driver.Hold({.throttle = 1.0f});
    s.Start(0);

    double startedAt = -1.0, finishedAt = -1.0;
    int resets = 0;
    bool cityTraffic = false;
    float furthest = 0.0f;
    Vector3 last{0.0f};
    while (s.now() < 200.0 && finishedAt < 0.0) {
        s.world().Frame(LevelScenario::kFrame);
        GameManager* gm = s.level();
        if (!gm || !gm->PlayerCar) continue;
        if (auto* car = gm->PlayerCar->GetComponent<VehicleController>()) car->SetInputSource(&driver);
        if (startedAt < 0.0 && GameManager::gameStarted) startedAt = s.now();
        const Vector3 at = gm->PlayerCar->transform().position();
        if (at.z < last.z - 8.0f) ++resets;  // put back to a checkpoint
        last = at;
        furthest = std::max(furthest, at.z);
        if (std::getenv("CABBIE_SCENARIO_TRACE") && static_cast<long>(s.now() * 30.0) % 30 == 0)
            std::fprintf(stderr, "[stunt] t=%.1f at %.1f %.1f %.1f\n", s.now(), at.x, at.y, at.z);
        if (gm->levelEnded()) finishedAt = s.now();
        if (GameManager::gameStarted && GameObject::FindWithTag("TrafficManager")) cityTraffic = true;
    }
    ASSERT_GE(finishedAt, 0.0) << "course " << course << ": the taxi got to z = " << furthest << " m of "
                               << levels::StuntFinishZ(course) << " (at " << last.x << ", " << last.y << ", " << last.z
                               << "); a physics or course change broke this recording";
    EXPECT_LT(finishedAt - startedAt, 120.0) << "course " << course;
    EXPECT_EQ(resets, 0) << "the recorded run lands every jump";
    EXPECT_FALSE(cityTraffic) << "the city's traffic has no roads on a course";
    EXPECT_EQ(PlayerPrefManager::GetLevelDoneStunt(), course + 1) << "the next course opens";
}

INSTANTIATE_TEST_SUITE_P(Built, StuntCourse, ::testing::Range(0, levels::BuiltStuntCourses()),
                         [](const auto& info) { return "Course" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace cabbie::scenarios
