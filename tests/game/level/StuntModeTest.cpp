/*
 * Covers a stunt course from its finish line to its payout, along with recovery of an upset or
 * fallen taxi and the lifting barrier. The finish tests build a level in stunt mode, wait out the
 * loading, then add a finish trigger and place the taxi in it; entering it moves the taxi to a
 * mark, starts the fireworks, records progress and later leads to the reward. Payout and barrier
 * need no level and run in a bare world.
 */
#include <algorithm>
#include <climits>

#include "engine/core/Random.h"
#include "game/level/LevelManagerStunt.h"
#include "game/level/LevelPayout.h"
#include "game/level/OpenBarrier.h"
#include "game/level/StuntRecovery.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/game/level/LevelFixture.h"

namespace cabbie {
namespace {

// A stunt level with its finish volume 50 m ahead and the taxi's resting mark beyond it.
class StuntFinish : public testkit::LevelTest {
protected:
    // `level` is the course being played and `done` the progress already stored. Both go into the
    // prefs before BuildLevel, which sets the scene up from them.
    void StartCourse(int level, int done) {
        PlayerPrefManager::SetMode(4);
        PlayerPrefManager::SetLevelStunt(level);
        Prefs::SetInt(PrefKeys::LevelDoneStunt, done);
        BuildLevel();
        Run(4.0);  // loading and cut-scene; no call on a stunt course
        GameObject& finish = Volume("Finish", "Untagged", {0, 0, 50}, nullptr);
        GameObject& mark = GameObject::Create("FinishMark");
        // The trigger ends at z = 52, while a taxi resting at 56 has its tail at 53.9, so on its
        // mark it no longer touches the finish.
        mark.transform().setPosition({0.0f, 0.05f, 56.0f});
        GameObject& fireworks = GameObject::Create("Fireworks");
        fireworks.SetActive(false);
        stunt = &finish.AddComponent<LevelManagerStunt>();
        // The references are filled in before the next frame, so they are set by the time the
        // component first runs one.
        stunt->playerPosition = mark.transform();
        stunt->fireWorks = fireworks;
        Run(0.1);
    }
    LevelManagerStunt* stunt = nullptr;
};

// The course played, the progress stored before it and the progress expected after it.
struct Progress {
    int level, done, opened;
};
class StuntProgress : public StuntFinish, public ::testing::WithParamInterface<Progress> {};

TEST_P(StuntProgress, OnlyTheNewestOpenCourseOpensTheNextAndTheLastOpensNothing) {
    const Progress c = GetParam();
    StartCourse(c.level, c.done);
    DriveTo({0.0f, 0.05f, 50.0f});
    EXPECT_EQ(PlayerPrefManager::GetLevelDoneStunt(), c.opened) << c.level << "/" << c.done;
}

// 5 with 5 done opens 6, while replaying 4 leaves 5 alone. 18 opens 19, the last course, and
// finishing 19 stays at 19.
INSTANTIATE_TEST_SUITE_P(Table, StuntProgress,
                         ::testing::Values(Progress{5, 5, 6}, Progress{4, 5, 5}, Progress{18, 18, 19}, Progress{19, 19, 19},
                                           Progress{0, 0, 1}),
                         [](const auto& info) {
                             // Gtest accepts only letters, digits and underscores in these names,
                             // and each pair of numbers has to give a different one.
                             return "Level" + std::to_string(info.param.level) + "Done" + std::to_string(info.param.done);
                         });

TEST_F(StuntFinish, TheTaxiStopsOnItsMarkAndTheFireworksBurnForEightSeconds) {
    StartCourse(0, 0);
    DriveTo({0.0f, 0.05f, 50.0f});
    EXPECT_NEAR(Taxi().transform().position().z, 56.0f, 0.2f);
    EXPECT_TRUE(Shown(stunt->fireWorks));
    EXPECT_TRUE(stunt->levelDone);
    // With the 0.1 s from DriveTo this checks at about 7.6 s and then at 8.6 s, on either side of
    // the eight seconds.
    Run(7.5);
    EXPECT_TRUE(Shown(stunt->fireWorks));
    Run(1.0);
    EXPECT_FALSE(Shown(stunt->fireWorks));
}

TEST_F(StuntFinish, AFinishWithoutASeatedPassengerCompletesTheLevelAndPaysOnce) {
    // The taxi's seat is empty (the fixture's seated passenger stays hidden), and the taxi
    // enters the finish twice: the second entry must neither pay nor open anything.
    StartCourse(0, 0);
    // Pay is measured as a difference, so whatever cash was stored beforehand does not matter.
    const int before = PlayerPrefManager::GetCash();
    DriveTo({0.0f, 0.05f, 50.0f});
    Run(4.0);  // the passenger routine's 3.3 s, then the level's completion
    EXPECT_TRUE(gm->levelEnded());
    Run(5.0);  // the result step pays the stunt reward
    const int paid = PlayerPrefManager::GetCash() - before;
    EXPECT_GE(paid, 500);
    EXPECT_LE(paid, 899);

    // The taxi has to leave the trigger first, or there would be no second entry to test.
    DriveTo({0.0f, 0.05f, 0.0f});
    DriveTo({0.0f, 0.05f, 50.0f});
    Run(10.0);
    EXPECT_EQ(PlayerPrefManager::GetCash() - before, paid);
    EXPECT_EQ(PlayerPrefManager::GetLevelDoneStunt(), 1);
}

TEST_F(StuntFinish, ATaxiOnItsRoofOrFallenOffIsPutBackAtTheLastCheckpoint) {
    StartCourse(0, 0);
    GameObject::Create("Recovery").AddComponent<StuntRecovery>();
    gm->playerCarReset->SetPositionAndRotation({0.0f, 0.3f, 30.0f}, math::Identity());  // a checkpoint passed
    // Checked first so that a level that had not started cannot be mistaken for a failing
    // recovery.
    ASSERT_TRUE(GameManager::gameStarted);

    Taxi().transform().SetPositionAndRotation({3.0f, 1.0f, 40.0f}, math::Euler(0.0f, 0.0f, 180.0f));
    Run(1.5);
    EXPECT_GT(Taxi().transform().position().z, 35.0f) << "a moment on the roof is not yet a reset";
    // Adds the full limit to the 1.5 s already spent on the roof, so the reset is certainly due.
    Run(StuntRecovery::kUpsetSeconds);
    EXPECT_NEAR(Taxi().transform().position().z, 30.0f, 0.5f);

    // One metre under the limit and 30 m past the checkpoint, so the return is plain to see. A
    // fall is put right within 0.1 s, without the wait used for the roof.
    Taxi().transform().setPosition({0.0f, StuntRecovery::kFallenBelow - 1.0f, 60.0f});
    Run(0.1);
    EXPECT_NEAR(Taxi().transform().position().z, 30.0f, 0.5f) << "fallen off the course";
}

TEST(StuntPayout, RewardAndBonusStayWithinTheCoursesBounds) {
    struct Case {
        int level, low, high;
    } cases[] = {{0, 500, 899}, {19, 6200, 10380}};
    for (const auto& c : cases) {
        testkit::TestWorld w;
        // A fixed seed makes the 400 draws the same on every run.
        Random::InitState(7);
        auto& payout = GameObject::Create("Payout").AddComponent<LevelPayout>();
        // The extremes start reversed, so the first draw sets both. The spread test at the end
        // needs more than 299 of 399 coins for level 0 and more than 3135 of 4180 for level 19.
        int lowest = INT_MAX, highest = INT_MIN;
        for (int draw = 0; draw < 400; ++draw) {
            const int before = PlayerPrefManager::GetCash();
            payout.PayStunt(c.level);
            const int paid = PlayerPrefManager::GetCash() - before;
            lowest = std::min(lowest, paid);
            highest = std::max(highest, paid);
        }
        EXPECT_GE(lowest, c.low) << "level " << c.level;
        EXPECT_LE(highest, c.high) << "level " << c.level;
        // Both draws vary: the spread covers most of the range.
        EXPECT_GT(highest - lowest, (c.high - c.low) * 3 / 4) << "level " << c.level;
    }
}

TEST(StuntBarrier, TheArmLiftsToItsOpenPoseAfterItsWait) {
    testkit::TestWorld w;
    auto& barrier = GameObject::Create("Barrier").AddComponent<OpenBarrier>();
    w.Run(0.1, 0.02);
    barrier.BarrierOpening(5.0f);
    w.Run(0.9, 0.02);
    EXPECT_NEAR(barrier.transform().localEulerAngles().z, 0.0f, 0.01f) << "still waiting";
    w.Run(3.0, 0.02);
    // The angle is read as a positive turn, so a negative open angle shows up as 360 plus that
    // angle; -90, say, would read 270.
    EXPECT_NEAR(barrier.transform().localEulerAngles().z, 360.0f + OpenBarrier::kOpenAngle, 0.5f);
}

}  // namespace
}  // namespace cabbie
