// The tier table every upgrade is sold in, the stored tuning the taxi drives with, and the
// figures the tuning page prints.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/garage/TaxiTuning.h"
#include "game/garage/UpgradeTiers.h"
#include "tests/support/TestWorld.h"

namespace cabbie::garage {
namespace {

using PrefKeys::Upgrade;

// Expected values for one tier. From tier 1 up the bar is twice the step, as 0.42 gives 0.84; tier
// 0 has the same step as tier 1 but a bar of only 0.1, so the two differ on screen. The price is
// 500 times the tier.
struct TierRow {
    int tier;
    float step, bar;
    int price;
    float engine, brake, speed;
};

class TierTable : public ::testing::TestWithParam<TierRow> {};

// These lookups depend on the tier alone, so no world or store is set up.
TEST_P(TierTable, GivesTheStepBarPriceAndEffectOfTheTier) {
    const TierRow& r = GetParam();
    EXPECT_FLOAT_EQ(UpgradeStep(r.tier), r.step);
    EXPECT_FLOAT_EQ(UpgradeBarValue(r.tier), r.bar);
    EXPECT_EQ(UpgradePrice(r.tier), r.price);
    EXPECT_FLOAT_EQ(EngineTorqueOfTier(r.tier), r.engine);
    EXPECT_FLOAT_EQ(BrakeTorqueOfTier(r.tier), r.brake);
    EXPECT_FLOAT_EQ(TopSpeedOfTier(r.tier), r.speed);
}

// The effects don't grow evenly, so they can't be worked out from the tier number. Engine torque
// rises by 100 a tier up to tier 4, by 50 up to tier 10, then by 100 for the last one; top speed
// rises by 10 up to tier 5 and by 5 after it.
INSTANTIATE_TEST_SUITE_P(
    Tiers, TierTable,
    ::testing::Values(TierRow{0, 0.10f, 0.1f, 0, 500, 40000, 150}, TierRow{1, 0.10f, 0.2f, 500, 600, 42000, 160},
                      TierRow{2, 0.15f, 0.3f, 1000, 700, 45000, 170}, TierRow{3, 0.20f, 0.4f, 1500, 800, 48000, 180},
                      TierRow{4, 0.25f, 0.5f, 2000, 900, 50000, 190}, TierRow{5, 0.30f, 0.6f, 2500, 950, 52000, 200},
                      TierRow{6, 0.35f, 0.7f, 3000, 1000, 55000, 205}, TierRow{7, 0.40f, 0.8f, 3500, 1050, 58000, 210},
                      TierRow{8, 0.42f, 0.84f, 4000, 1100, 60000, 215}, TierRow{9, 0.44f, 0.88f, 4500, 1150, 62000, 220},
                      TierRow{10, 0.46f, 0.92f, 5000, 1200, 65000, 225},
                      TierRow{11, 0.48f, 0.96f, 5500, 1300, 70000, 230}));

// The figure is compared as text, so its number of decimals counts as well as its value.
struct StatRow {
    Upgrade kind;
    float bar;
    const char* figure;
};

class StatFigure : public ::testing::TestWithParam<StatRow> {};

TEST_P(StatFigure, PrintsTheBarTheWayItsKindReadsIt) {
    EXPECT_EQ(UpgradeStatFigure(GetParam().kind, GetParam().bar), GetParam().figure);
}

// Engine and brake print ten times the bar, the exhaust a thousand times, both with two decimals.
// The air intake prints ten times the bar as a whole number, rounded and not cut off: 0.84 gives
// 8.4 and prints 8, while 0.96 gives 9.6 and prints 10.
INSTANTIATE_TEST_SUITE_P(Kinds, StatFigure,
                         ::testing::Values(StatRow{Upgrade::Engine, 0.1f, "1.00"}, StatRow{Upgrade::Brake, 0.2f, "2.00"},
                                           StatRow{Upgrade::Engine, 0.84f, "8.40"},
                                           StatRow{Upgrade::Exhaust, 0.1f, "100.00"},
                                           StatRow{Upgrade::Exhaust, 0.2f, "200.00"},
                                           StatRow{Upgrade::AirIntake, 0.1f, "1"},
                                           StatRow{Upgrade::AirIntake, 0.84f, "8"},
                                           StatRow{Upgrade::AirIntake, 0.96f, "10"}));

// A plain test beside the table: the instantiated rows run under Kinds/StatFigure, so the shared
// name doesn't clash.
TEST(StatFigure, OnlyTheExhaustAndAirIntakeReadAsSpeeds) {
    EXPECT_FALSE(UpgradeStatIsSpeed(Upgrade::Engine));
    EXPECT_FALSE(UpgradeStatIsSpeed(Upgrade::Brake));
    EXPECT_TRUE(UpgradeStatIsSpeed(Upgrade::Exhaust));
    EXPECT_TRUE(UpgradeStatIsSpeed(Upgrade::AirIntake));
}

// The sign comes from the flag and the amount is passed as a positive number, so a loss of 0.15 is
// given as false and 0.15, not as -0.15.
TEST(StepText, ShowsTheSignAndTwoDecimals) {
    EXPECT_EQ(UpgradeStepText(true, 0.42f), "(+ 0.42)");
    EXPECT_EQ(UpgradeStepText(false, 0.15f), "(- 0.15)");
}

// --- The tuning the taxi drives with ---

struct TuningRow {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int mode;
    int engineTier, brakeTier, exhaustTier;
    float engine, brake, speed;
};

// Unlike the tier table, this tuning is read from Prefs, so each row runs in a world of its own
// and no tier carries over to the next.
class StoredTuningTable : public ::testing::TestWithParam<TuningRow> {
protected:
    testkit::TestWorld world;
};

// The tiers are stored before StoredTuning reads them. The exhaust tier is the one that sets the
// top speed.
TEST_P(StoredTuningTable, FollowsTheTierTableAndTheStuntBonus) {
    const TuningRow& r = GetParam();
    constexpr int kCar = 6;
    Prefs::SetInt(PrefKeys::UpgradeInstalled(Upgrade::Engine, kCar), r.engineTier);
    Prefs::SetInt(PrefKeys::UpgradeInstalled(Upgrade::Brake, kCar), r.brakeTier);
    Prefs::SetInt(PrefKeys::UpgradeInstalled(Upgrade::Exhaust, kCar), r.exhaustTier);
    const TaxiTuning t = StoredTuning(kCar, r.mode);
    EXPECT_FLOAT_EQ(t.engineTorque, r.engine);
    EXPECT_FLOAT_EQ(t.brakeTorque, r.brake);
    EXPECT_FLOAT_EQ(t.maxSpeed, r.speed);
}

// Stunt mode adds 700 to the engine and 60 to the top speed, and nothing to the brakes: engine
// tier 11 gives 1300 + 700 = 2000, exhaust tier 5 gives 200 + 60 = 260. Tiers outside the table
// count as its nearest end, so 12 drives as 11 and -1 as 0, and the bonus is added after that.
INSTANTIATE_TEST_SUITE_P(
    Modes, StoredTuningTable,
    ::testing::Values(TuningRow{"FreshCareer", 0, 0, 0, 0, 500, 40000, 150},
                      TuningRow{"FreshStunt", 4, 0, 0, 0, 1200, 40000, 210},
                      TuningRow{"TopCareer", 0, 11, 11, 11, 1300, 70000, 230},
                      TuningRow{"TopEngineStunt", 4, 11, 3, 5, 2000, 48000, 260},
                      TuningRow{"JobHasNoBonus", 1, 2, 2, 2, 700, 45000, 170},
                      TuningRow{"AboveTheTable", 0, 40, 12, 99, 1300, 70000, 230},
                      TuningRow{"BelowTheTable", 4, -1, -5, -3, 1200, 40000, 210}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing stored the suspension falls back to 0.1, 0.1 and a camber of 3, not to zero.
TEST(StoredTuning, ACarNeverSeenInTheGarageDrivesOnTheFirstVisitSuspension) {
    testkit::TestWorld world;
    const TaxiTuning fresh = StoredTuning(2, 0);
    EXPECT_FLOAT_EQ(fresh.frontSuspension, 0.1f);
    EXPECT_FLOAT_EQ(fresh.rearSuspension, 0.1f);
    EXPECT_FLOAT_EQ(fresh.camber, 3.0f);

    // Three different values, so a front and rear mix-up would show. The second call must see
    // them, which means the tuning is read from the store on each call.
    Prefs::SetFloat(PrefKeys::FSCar(2), 0.18f);
    Prefs::SetFloat(PrefKeys::RSCar(2), 0.06f);
    Prefs::SetFloat(PrefKeys::SCCar(2), -4.0f);
    const TaxiTuning stored = StoredTuning(2, 0);
    EXPECT_FLOAT_EQ(stored.frontSuspension, 0.18f);
    EXPECT_FLOAT_EQ(stored.rearSuspension, 0.06f);
    EXPECT_FLOAT_EQ(stored.camber, -4.0f);
    // Another car's values stay its own.
    EXPECT_FLOAT_EQ(StoredTuning(3, 0).frontSuspension, 0.1f);
}

}  // namespace
}  // namespace cabbie::garage
