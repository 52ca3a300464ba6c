#include "tests/game/level/LevelFixture.h"

#include "game/store/PlayerPrefManager.h"

namespace cabbie {
namespace {

class FreeMode : public testkit::LevelTest {};

TEST_F(FreeMode, EachRideAdvancesSpawnAndLayoutAndWrapsAfterTheFifteenth) {
    struct Case {
        int spawn, ride;
        int nextSpawn, nextRide, achievement;
    } cases[] = {{0, 0, 1, 1, 0}, {13, 2, 14, 3, 1}, {14, 13, 0, 14, 1}, {14, 14, 0, 0, 0}};
    for (const auto& c : cases) {
        testkit::TestWorld w;
        PlayerPrefManager::SetMode(3);
        Prefs::SetInt(PrefKeys::CarSpawnCounter, c.spawn);
        Prefs::SetInt(PrefKeys::LevelCounterFreeMode, c.ride);
        BuildLevel();
        w.Run(4.0, kFrame);  // loading and cut-scene; Free mode has no call
        Volume("RideEnd", "DropPoint3", {0, 0, 50}, nullptr);
        Taxi().transform().setPosition({0.0f, 0.05f, 50.0f});
        w.Run(0.2, kFrame);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::CarSpawnCounter), c.nextSpawn) << c.spawn << "/" << c.ride;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::LevelCounterFreeMode), c.nextRide) << c.spawn << "/" << c.ride;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::ThreeRidesInFreeMode), c.achievement) << c.spawn << "/" << c.ride;
        EXPECT_TRUE(gm->levelEnded());
    }
}

TEST_F(FreeMode, DistanceCountsWhenTheLevelEndsAndWhenTheGameLosesFocusButOnlyOnce) {
    PlayerPrefManager::SetMode(3);
    BuildLevel();
    world.Run(4.0, kFrame);
    Taxi().transform().setPosition({0.0f, 0.05f, 800.0f});  // 800 units driven: half a mile
    world.Run(0.1, kFrame);
    Player().OnApplicationFocus(false);
    EXPECT_NEAR(Prefs::GetFloat(PrefKeys::TotalDistance), 0.5f, 1e-3f);
    Player().OnApplicationFocus(false);  // nothing new driven
    Player().OnApplicationQuit();
    EXPECT_NEAR(Prefs::GetFloat(PrefKeys::TotalDistance), 0.5f, 1e-3f);
    Taxi().transform().setPosition({0.0f, 0.05f, 0.0f});
    Volume("RideEnd", "DropPoint3", {0, 0, 0}, nullptr);
    world.Run(0.2, kFrame);
    ASSERT_TRUE(gm->levelEnded());
    EXPECT_NEAR(Prefs::GetFloat(PrefKeys::TotalDistance), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace cabbie
