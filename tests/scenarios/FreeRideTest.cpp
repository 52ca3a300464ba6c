// Every Free ride played by the autopilot in the city with its traffic, from the spawn point
// of the ride to the final drop: the ride completes with no revive offer, pays, and moves
// both ride counters on to the next ride (the fifteenth back to the first).
#include <gtest/gtest.h>

#include <cstdio>

#include "game/level/FreeModeManager.h"
#include "tests/scenarios/LevelScenario.h"

namespace cabbie::scenarios {
namespace {

constexpr double kPatience = 800.0;  // game s: far more than any ride needs

class FreeRide : public ::testing::TestWithParam<int> {};

TEST_P(FreeRide, IsDrivenToTheFinalDropAndMovesBothCountersOn) {
    const int ride = GetParam();
    LevelScenario play;
    PlayerPrefManager::SetMode(3);
    Prefs::SetInt(PrefKeys::CarSpawnCounter, ride);
    Prefs::SetInt(PrefKeys::LevelCounterFreeMode, ride);
    Prefs::SetInt(PrefKeys::ControlsTutorial, 1);
    Prefs::SetInt(PrefKeys::MapTutorial, 1);
    Prefs::SetInt(PrefKeys::DrivingTest, 2);
    play.Start(0);
    GameManager* gm = play.level();
    ASSERT_NE(gm, nullptr);
    const LevelRecord& r = play.Play(kPatience);
    EXPECT_EQ(gm->mode(), GameMode::Free);
    const Vector3 spawn = gm->setUp().playerSpawnPointFree.size() > static_cast<std::size_t>(ride) &&
                                  gm->setUp().playerSpawnPointFree[static_cast<std::size_t>(ride)]
                              ? gm->setUp().playerSpawnPointFree[static_cast<std::size_t>(ride)]->position()
                              : Vector3(0.0f);
    std::printf("[ free     ] ride %d from (%.0f, %.0f): done at %.1f game s, %d hits, %d coins\n", ride, spawn.x, spawn.z,
                r.completedAt, r.hits(), r.coinsPicked);
    ASSERT_FALSE(r.reviveOffered) << "ride " << ride << ": " << play.Describe();
    ASSERT_FALSE(r.failedShown) << "ride " << ride;
    ASSERT_FALSE(r.stoppedInTime) << "ride " << ride << " was still running: " << play.Describe();
    EXPECT_TRUE(r.payoutCounted);
    const int next = FreeModeManager::NextRide(ride);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CarSpawnCounter), next);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LevelCounterFreeMode), next);
}

INSTANTIATE_TEST_SUITE_P(Every, FreeRide, ::testing::Range(0, FreeModeManager::kRides),
                         [](const auto& info) { return "Ride" + std::to_string(info.param); });

}  // namespace
}  // namespace cabbie::scenarios
