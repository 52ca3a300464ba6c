/*
 * Checks the rules by which static accessors turn an argument into a stored number: some replace
 * the old value, some add to it, and some wrap or stop at a limit. The tests write through a
 * setter or straight into Prefs, then read through a getter or the raw key, so an accessor tied to
 * the wrong key shows up. The last test needs no TestWorld, as it only compares built key names
 * with exact strings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/store/Prefs.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using P = PlayerPrefManager;

TEST(PlayerPrefManager, FreshInstallReadsTheAbsentDefaults) {
    testkit::TestWorld w;
    EXPECT_EQ(P::GetMode(), 0);  // Career
    EXPECT_EQ(P::GetLevel(), 0);
    EXPECT_EQ(P::GetCar(), 0);
    EXPECT_EQ(P::GetCash(), 0);
    EXPECT_EQ(P::GetEnvironmentLighting(), 0);  // clear weather
    EXPECT_EQ(P::GetControls(), 0);             // touch buttons
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Sound), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Vibration), 0);
    for (auto key : {PrefKeys::Career2Cleared, PrefKeys::ClearJobMode, PrefKeys::ThreeLevelsWithOutHit,
                     PrefKeys::DrivenFor100Miles, PrefKeys::UnlockRoadStarCab})
        EXPECT_EQ(Prefs::GetInt(key), 0) << key;
    EXPECT_EQ(Prefs::GetFloat(PrefKeys::TotalDistance), 0.0f);
    EXPECT_EQ(Prefs::GetString(PrefKeys::NameOfPlayer), "");
    // The reads above must not create the key: a default is returned without being stored.
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::Cash));
}

TEST(PlayerPrefManager, LevelDoneMovesOneStepAndStopsAtTheLastLevel) {
    struct Case {
        int stored, argument, expected;
    } cases[] = {
        {0, 1, 1}, {18, 1, 19}, {19, 1, 19}, {5, 0, 0}, {5, 7, 7}, {3, 2, 2},
    };
    // The three arrays run in parallel: index m picks the setter, getter and key of one mode.
    const std::function<void(int)> setters[] = {P::SetLevelDoneCareer, P::SetLevelDoneJob, P::SetLevelDoneStunt};
    const std::function<int()> getters[] = {P::GetLevelDoneCareer, P::GetLevelDoneJob, P::GetLevelDoneStunt};
    const PrefKeys::Key keys[] = {PrefKeys::LevelDoneCareer, PrefKeys::LevelDoneJob, PrefKeys::LevelDoneStunt};
    for (int m = 0; m < 3; ++m) {
        for (const auto& c : cases) {
            testkit::TestWorld w;
            Prefs::SetInt(keys[m], c.stored);
            // Argument 1 means one step on from the stored level, capped at 19: 18 becomes 19 and
            // 19 stays. The other arguments replace the level, so 5 with 7 gives 7.
            setters[m](c.argument);
            EXPECT_EQ(getters[m](), c.expected) << keys[m] << " stored " << c.stored << " arg " << c.argument;
        }
    }
}

TEST(PlayerPrefManager, DailyRewardCountsToNineThenWraps) {
    testkit::TestWorld w;
    for (int expected = 1; expected <= 9; ++expected) {
        P::SetClaimDailyReward(1);
        EXPECT_EQ(P::GetClaimDailyReward(), expected);
    }
    // The count is 9 here, and the tenth claim takes it to 0 rather than 10.
    P::SetClaimDailyReward(1);
    EXPECT_EQ(P::GetClaimDailyReward(), 0);
    Prefs::SetInt(PrefKeys::DailyReward, 7);
    // The argument is added to the stored count, 7 + 2 = 9, and 9 itself is still allowed.
    P::SetClaimDailyReward(2);
    EXPECT_EQ(P::GetClaimDailyReward(), 9);
}

TEST(PlayerPrefManager, CashAddsOrReplaces) {
    testkit::TestWorld w;
    P::SetRemCash(1000);
    // SetCash adds to the balance while SetRemCash replaces it: 1000 + 250 = 1250, then
    // SetRemCash(250) leaves 250, and adding -50 gives 200.
    P::SetCash(250);
    EXPECT_EQ(P::GetCash(), 1250);
    P::SetRemCash(250);
    EXPECT_EQ(P::GetCash(), 250);
    P::SetCash(-50);
    EXPECT_EQ(P::GetCash(), 200);
    // A huge balance saturates instead of wrapping to a negative one.
    P::SetRemCash(INT_MAX - 10);
    // Only 10 is left below INT_MAX, so adding 100 in plain int arithmetic would overflow.
    P::SetCash(100);
    EXPECT_EQ(P::GetCash(), INT_MAX);
}

TEST(PlayerPrefManager, CarsAddOneAndAllCarsStoresOne) {
    testkit::TestWorld w;
    P::SetUnlockCar();
    P::SetUnlockCar();
    EXPECT_EQ(P::GetUnlockCar(), 2);
    // Called twice, this still stores 1, whereas each SetUnlockCar call above adds one.
    P::SetUnlockAllCars();
    P::SetUnlockAllCars();
    EXPECT_EQ(P::GetUnlockAllCars(), 1);
}

TEST(PlayerPrefManager, PlainSettersStoreAndGettersReadTheirOwnKeys) {
    struct Case {
        void (*set)(int);
        int (*get)();
        PrefKeys::Key key;
    } cases[] = {
        {P::SetLevel, P::GetLevel, PrefKeys::Level},
        {P::SetLevelStunt, P::GetLevelStunt, PrefKeys::LevelStunt},
        {P::SetCar, P::GetCar, PrefKeys::Car},
        {P::SetControls, P::GetControls, PrefKeys::Controls},
        {P::SetGraphics, P::GetGraphics, PrefKeys::Graphics},
        {P::SetRewardBoxes, P::GetRewardBoxes, PrefKeys::RewardBoxes},
        {P::SetEnvironmentLighting, P::GetEnvironmentLighting, PrefKeys::EnvironmentLighting},
        {P::SetMode, P::GetMode, PrefKeys::Mode},
    };
    testkit::TestWorld w;
    // One world serves all the cases, and each gets its own value from 3 to 10, so a getter that
    // reads another case's key returns a different number.
    int value = 3;
    for (const auto& c : cases) {
        c.set(value);
        c.set(value);  // stores, does not add
        EXPECT_EQ(c.get(), value) << c.key;
        EXPECT_EQ(Prefs::GetInt(c.key), value) << c.key;
        ++value;
    }
}

TEST(PrefKeys, FamiliesAppendNumbersWithoutSeparators) {
    using namespace PrefKeys;
    // Values are saved under these names, so changing one would leave existing values unread.
    // Numbers are joined directly, as in Paint210 for 2 and 10, and CarNumberP puts its first
    // number inside the name.
    struct Case {
        std::string built, expected;
    } cases[] = {
        {Unlock(4), "Unlock4"},
        {Counter(9), "Counter9"},
        {CarCardsCounter(3, 4), "CarCardsCounter34"},
        {Paint(2, 10), "Paint210"},
        {PaintApplied(0), "PaintApplied0"},
        {RimColor(1, 2), "RimColor12"},
        {RimColorApplied(7), "RimColorApplied7"},
        {WindowColor(5, 3), "WindowColor53"},
        {WindowColorApplied(5), "WindowColorApplied5"},
        {NmPCar(6), "NmPCar6"},
        {CarNumberP(3, 11), "Car3NumberP11"},
        {NpFontC(11), "NpFontC11"},
        {FSCar(2), "FSCar2"},
        {RSCar(2), "RSCar2"},
        {SCCar(2), "SCCar2"},
        {CrossPromo(0), "CrossPromo0"},
        {UpgradeInstalled(Upgrade::Engine, 3), "CrntEngineCar3"},
        {UpgradeInstalled(Upgrade::AirIntake, 0), "CrntAirIntakeCar0"},
        {UpgradeBar(Upgrade::Brake, 9), "BrakeDbCar9"},
        {UpgradeBought(Upgrade::Engine, 3, 11), "EngineDbCar3EngineNo11"},
        {UpgradeBought(Upgrade::Exhaust, 1, 2), "ExhaustDbCar1ExhaustNo2"},
        {UpgradeLevelBar(Upgrade::AirIntake, 4, 5), "AirIntakeDbCar4AirIntakeNom5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
}  // namespace cabbie
