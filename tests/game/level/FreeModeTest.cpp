/*
 * Plays Free mode rides and checks what they leave in the store for the next one: spawn point,
 * ride layout, distance, achievement and hit allowance. Stored values go in before BuildLevel,
 * four seconds cover loading and the cut-scene, and then a drop volume is created and the taxi
 * placed inside it to end the ride. Loops open a new world for each case, so one ride's store
 * never reaches the next unless it is passed on. The last scene test covers the button that moves
 * on to the next spawn point.
 */
#include "tests/game/level/LevelFixture.h"

#include "engine/core/Scene.h"
#include "game/level/FreeModeManager.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {
namespace {

class FreeMode : public testkit::LevelTest {};

// The two counters wrap separately: from 14 and 13 the spawn goes back to 0 while the ride goes on
// to 14. The achievement is judged on the ride counter after it has advanced, so it is set at 3
// and at 14, but not at the 0 that follows the wrap.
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

// 1600 units make a mile. Losing focus stores the first 800 as 0.5, and the repeat and the quit
// add nothing, because only distance not yet stored is added. The way back adds another 0.5 when
// the level ends.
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

// One ride in a fresh gameplay scene (with a fresh store), from the stored counters given to
// the ones it stores at its end.
class FreeRides : public testkit::LevelTest {
protected:
    struct Counters {
        int spawn, ride;
    };
    // Besides returning the counters, this leaves the shown time bonus in timeBonus; -1 means the
    // payout had no such text, so a missing one can't pass for a bonus of 0.
    Counters Ride(Counters stored, int level = 0) {
        testkit::TestWorld w;
        PlayerPrefManager::SetMode(3);
        PlayerPrefManager::SetLevel(level);
        Prefs::SetInt(PrefKeys::CarSpawnCounter, stored.spawn);
        Prefs::SetInt(PrefKeys::LevelCounterFreeMode, stored.ride);
        BuildLevel();
        w.Run(4.0, kFrame);
        Volume("RideEnd", "DropPoint3", {0, 0, 50}, nullptr);
        Taxi().transform().setPosition({0.0f, 0.05f, 50.0f});
        w.Run(0.2, kFrame);
        EXPECT_TRUE(gm->levelEnded());
        timeBonus = gm->payout().timebonusText ? std::stoi(gm->payout().timebonusText->text) : -1;
        return {Prefs::GetInt(PrefKeys::CarSpawnCounter), Prefs::GetInt(PrefKeys::LevelCounterFreeMode)};
    }
    int timeBonus = -1;
};

// Each ride has a fresh store, so its result is handed to the next by hand. After ride 15 both
// counters expect 15 % 15 = 0.
TEST_F(FreeRides, FifteenRidesBringBothCountersBackToTheFirstTogether) {
    Counters c{0, 0};
    for (int ride = 1; ride <= FreeModeManager::kRides; ++ride) {
        c = Ride(c);
        const int expected = ride % FreeModeManager::kRides;
        EXPECT_EQ(c.spawn, expected) << "after ride " << ride;
        EXPECT_EQ(c.ride, expected) << "after ride " << ride;
    }
}

// The table runs from 0 to 14, so 15 is the first value past it. The ride must still play to its
// end, which Ride checks, before both counters start over.
TEST_F(FreeRides, AStoredSpawnCounterPastTheTableStartsARideAndThenStartsOver) {
    const Counters after = Ride({15, 15});
    EXPECT_EQ(after.spawn, 0);
    EXPECT_EQ(after.ride, 0);
}

// The level chosen in Career stays in the store when the mode changes, and Free mode must not take
// its timer from it.
TEST_F(FreeRides, AStaleTimedCareerLevelPaysNoTimeBonus) {
    Ride({0, 0}, 7);  // a timed Career level chosen before
    EXPECT_EQ(timeBonus, 0);
}

// A value already outside the table, 15 or -3, goes to 0 just as 14 does when it wraps.
TEST(FreeModeScene, NextMovesToTheNextSpawnPointWithinTheTableAndLoadsTheGameplayScene) {
    struct Case {
        int stored, next;
    } cases[] = {{0, 1}, {13, 14}, {14, 0}, {15, 0}, {-3, 0}};
    for (const auto& c : cases) {
        testkit::TestWorld w;
        bool mainLoaded = false;
        w.engine().Scenes().Register({"Main", 2, {[&] { mainLoaded = true; }}});
        Prefs::SetInt(PrefKeys::CarSpawnCounter, c.stored);
        GameObject::Create("FreeDrive").AddComponent<FreeModeManager>().Next();
        w.Run(0.1, 0.02);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::CarSpawnCounter), c.next) << c.stored;
        EXPECT_TRUE(mainLoaded) << c.stored;
    }
}

// The hit counter is static and outlives a world, so a level that didn't reset it would start with
// the 2 left here.
TEST_F(FreeMode, FreeAndStuntLevelsStartWithAFreshHitAllowance) {
    for (const int mode : {3, 4}) {
        testkit::TestWorld w;
        PlayerPrefManager::SetMode(mode);
        GameManager::collisionCounter = 2;  // left from an earlier level
        BuildLevel();
        w.Run(0.5, kFrame);
        EXPECT_EQ(GameManager::collisionCounter, GameManager::kHitsAllowed) << "mode " << mode;
        EXPECT_EQ(gm->totalNumberOfHits, GameManager::kHitsAllowed) << "mode " << mode;
    }
}

}  // namespace
}  // namespace cabbie
