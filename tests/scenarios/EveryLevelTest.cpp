// Every Career and Job level played to its payout by the autopilot in the city with traffic,
// then Next pressed as a player does: the following level loads (Job mode after Career level
// 19, the menu after Job level 39).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/level/AiCarsManager.h"
#include "game/level/PlayerManager.h"
#include "game/services/AnalyticsService.h"
#include "tests/scenarios/LevelScenario.h"

namespace cabbie::scenarios {
namespace {

// Game time a level may take from its start to the payout before the test gives up: the
// countdown plus the cut-scene, the call and the result screens on a timed level; on an
// untimed one as long as the longest countdown, which a competent driver never needs.
double PatienceFor(int level) { return CountdownOf(level).value_or(800.0f) + 120.0; }

std::string Name(const ::testing::TestParamInfo<int>& info) {
    return (info.param < GameManager::kCareerLevels ? "Career" : "Job") + std::to_string(info.param);
}

bool SentEvent(Engine& engine, const std::string& name) {
    const auto& events = engine.EnsureModule<AnalyticsService>().recent();
    return std::find(events.begin(), events.end(), name) != events.end();
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsPlayedToThePayoutAndNextLeadsOn) {
    const int n = GetParam();
    const bool job = n >= GameManager::kCareerLevels;
    LevelScenario play;
    StoreProgressAt(n);
    const int doneBefore = job ? PlayerPrefManager::GetLevelDoneJob() : PlayerPrefManager::GetLevelDoneCareer();
    play.Start(n);
    GameManager* gm = play.level();
    ASSERT_NE(gm, nullptr);

    // A Job level is a race against the rival taxi; no other level has one.
    Ref<AiCarsManager> rival;
    if (AiCarsManager* found = FindObjectOfType<AiCarsManager>()) rival = *found;
    ASSERT_EQ(static_cast<bool>(rival), job);
    const Vector3 rivalFrom = rival ? rival->transform().position() : Vector3(0.0f);

    const LevelRecord& r = play.Play(PatienceFor(n));
    if (rival)
        std::printf("[ rival    ] Job %d: drove %.0f m from its start\n", n,
                    glm::length(rival->transform().position() - rivalFrom));
    EXPECT_EQ(gm->currentLevel, n);
    std::printf("[ level    ] %s %d: %.1f game s used, limit %s, %d hits, %d coins, %d passengers lost to the rival\n",
                job ? "Job" : "Career", n, r.secondsUsed(), r.limit ? std::to_string(static_cast<int>(*r.limit)).c_str() : "none",
                r.hits(), r.coinsPicked, PlayerManager::AiPickPointCounter);
    RecordProperty("game_seconds_used", std::to_string(r.secondsUsed()));
    RecordProperty("hits", r.hits());

    ASSERT_FALSE(r.reviveOffered) << "ten hits on level " << n;
    ASSERT_FALSE(r.failedShown) << "level " << n << " failed after " << r.secondsUsed() << " s";
    ASSERT_FALSE(r.stoppedInTime) << "level " << n << " was still running: " << play.Describe();
    ASSERT_GE(r.completedAt, 0.0);
    EXPECT_LT(r.hits(), GameManager::kHitsAllowed);

    // Timed levels: finished with the countdown still running, and the countdown really ran
    // (it shows less than it started with by about the time the drive took).
    if (r.limit) {
        EXPECT_GT(r.countdownLeft, 0.0f);
        EXPECT_NEAR(*r.limit - r.countdownLeft, r.secondsUsed(), 1.0) << "the countdown kept game time";
    } else {
        EXPECT_FALSE(GameManager::isTimer);
    }

    // The counters: the next level of the mode is open (never past the last one).
    const int doneAfter = job ? PlayerPrefManager::GetLevelDoneJob() : PlayerPrefManager::GetLevelDoneCareer();
    EXPECT_EQ(doneAfter, std::min(doneBefore + 1, 19));

    // The payout on screen, each line in its range, and the coins in "Cash".
    const int reward = NumberIn(gm->payout().rewardCashText), time = NumberIn(gm->payout().timebonusText),
              mood = NumberIn(gm->payout().moodBonusText), penalty = NumberIn(gm->payout().penalityText);
    EXPECT_GE(reward, 150);
    EXPECT_LE(reward, 300);
    if (r.limit) {
        EXPECT_GE(time, 50);
        EXPECT_LE(time, 100);
    } else {
        EXPECT_EQ(time, 0);
    }
    EXPECT_GE(mood, 20);
    EXPECT_LE(mood, 100);
    EXPECT_EQ(penalty, -10 * r.hits());
    const int shownTotal = NumberIn(gm->payout().totalCoinsEffect);
    EXPECT_EQ(PlayerPrefManager::GetCash(), shownTotal) << "the store started empty; all coins came from this level";
    EXPECT_GE(shownTotal, reward + time + mood + penalty + r.coinsPicked) << "the coins picked up are paid too";
    EXPECT_TRUE(SentEvent(play.world().engine(), std::string(job ? "JobMode" : "CareerMode") + "_Clear_Level_" +
                                                     std::to_string(job ? n - 19 : n + 1)));

    // Next, as a player taps it on the result panel (the licence offer of the first level is
    // put off first).
    if (LevelScenario::Shown(gm->resultPanels().drivingTestPassedPanel)) {
        ASSERT_TRUE(play.ui().Click("CanvasUI/DrivingTestPassedPanel/Card/LaterButton"));
    }
    play.world().Frame(LevelScenario::kFrame);
    ASSERT_TRUE(play.ui().Click("CanvasUI/LevelCompletePanel/Card/NextButton"));
    const int next = n + 1;
    EXPECT_EQ(PlayerPrefManager::GetLevel(), next);
    EXPECT_EQ(PlayerPrefManager::GetMode(), next >= GameManager::kCareerLevels ? 1 : 0);
    if (next < GameManager::kLevels) {
        ASSERT_TRUE(play.RunUntil([&] { return play.level() && play.level() != gm; }, 30.0)) << "no next level";
        GameManager* following = play.level();
        play.world().Frame(LevelScenario::kFrame);
        EXPECT_EQ(following->currentLevel, next);
        EXPECT_EQ(following->mode(), next >= GameManager::kCareerLevels ? GameMode::Job : GameMode::Career);
        EXPECT_TRUE(SentEvent(play.world().engine(),
                              next >= GameManager::kCareerLevels ? "JobMode_Start_Level_" + std::to_string(next - 19)
                                                                  : "CareerMode_Start_Level_" + std::to_string(next + 1)));
    } else {
        // After the last Job level: the menu, after its 5-second wait.
        const double pressed = play.now();
        ASSERT_TRUE(play.RunUntil([&] { return SceneManager::GetActiveScene().name() == "MainMenu"; }, 30.0));
        EXPECT_GE(play.now() - pressed, 5.0 - LevelScenario::kFrame);
        EXPECT_EQ(GameManager::Instance.get(), nullptr) << "the level went with its scene";
    }
}

INSTANTIATE_TEST_SUITE_P(Career, EveryLevel, ::testing::Range(0, 20), Name);
INSTANTIATE_TEST_SUITE_P(Job, EveryLevel, ::testing::Range(20, 40), Name);

}  // namespace
}  // namespace cabbie::scenarios
