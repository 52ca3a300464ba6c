/*
 * Plays Career levels from the loading wait to their result, with real frames and the level
 * fixture's helpers. Mode, level and tutorial flags are stored first, because BuildLevel sets the
 * level up from them; then the call is answered or declined, the taxi is put into the pick and
 * drop volumes, and game time runs on until the result shows. The cases cover a full paid ride, a
 * declined call and a countdown that runs out.
 */
#include "tests/game/level/LevelFixture.h"

#include "engine/audio/AudioListener.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {
namespace {

using P = PlayerPrefManager;

// Every test starts at Career level 0; one that needs another level stores it before BuildLevel.
class CareerLevel : public testkit::LevelTest {
protected:
    void SetUp() override {
        P::SetMode(0);
        P::SetLevel(0);
    }
};

TEST_F(CareerLevel, FromTheCallToTheFinalDropAndThePayout) {
    BuildLevel();
    Run(2.0);
    EXPECT_FALSE(GameManager::gameStarted);  // the loading wait and the cut-scene come first
    AcceptCall();
    EXPECT_TRUE(GameManager::gameStarted);
    ASSERT_TRUE(mission.pickPoint);
    EXPECT_FALSE(Shown(gm->levelTimer().timerObject));  // level 0 is untimed

    DriveTo({0.0f, 0.05f, 30.0f});  // into the pick point
    EXPECT_TRUE(PlayerManager::playerReached);
    EXPECT_TRUE(GameManager::isControls);  // held for boarding
    EXPECT_TRUE(Shown(mission.dropPoint));
    Run(3.0);
    EXPECT_FALSE(mission.passenger) << "the passenger walked over and boarded";
    EXPECT_TRUE(Taxi().transform().Find("PassengerTarget/Seated")->gameObject().activeSelf());
    Run(1.5);  // the minimap tutorial froze the game 4.2 s after the call was taken
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // With time stopped, running more frames doesn't finish the boarding, so the controls stay
    // held until Ok lets time go on.
    Run(5.0);
    EXPECT_TRUE(GameManager::isControls);
    TutorialManager::instance->Ok();
    Run(4.0);
    EXPECT_FALSE(GameManager::isControls);

    DriveTo({0.0f, 0.05f, 90.0f});  // into the final drop
    EXPECT_TRUE(gm->levelEnded());
    EXPECT_EQ(P::GetLevelDoneCareer(), 1);
    // The amounts vary within a range, so the test reads what the payout shows and checks the sum
    // against it. With no time bonus or penalty the total is reward plus mood, from 170 to 400.
    const int reward = std::stoi(gm->payout().rewardCashText->text);
    const int mood = std::stoi(gm->payout().moodBonusText->text);
    EXPECT_GE(reward, 150);
    EXPECT_LE(reward, 300);
    EXPECT_GE(mood, 20);
    EXPECT_LE(mood, 100);
    EXPECT_EQ(gm->payout().timebonusText->text, "0");
    EXPECT_EQ(gm->payout().penalityText->text, "0");
    EXPECT_EQ(std::stoi(gm->payout().totalCashText->text), reward + mood);

    Run(6.0);  // result step after 4 s, then the payout
    EXPECT_EQ(P::GetCash(), reward + mood);
    EXPECT_TRUE(Shown(gm->resultPanels().levelCompletePanel));
    EXPECT_TRUE(Shown(gm->resultPanels().drivingTestPassedPanel));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DrivingTest), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::NextLevelLic), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RankCounter), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::HitAchievement), 1);  // no hit taken
}

TEST_F(CareerLevel, ADeclinedCallRingsAgainFiveSecondsLaterAndAnUnansweredOneStaysOpen) {
    BuildLevel();
    // Bounded, so a call that never rings fails the check below instead of looping forever.
    for (int i = 0; i < 2000 && !Shown(gm->startMessageAndCallPanel); ++i) world.Frame(kFrame);
    ASSERT_TRUE(Shown(gm->startMessageAndCallPanel));
    // Passing true declines the call. The waits close in on the five seconds: still hidden after
    // 0.1 + 4.7 = 4.8 s, ringing again by 5.2 s.
    gm->CallStatus(true);
    Run(0.1);
    EXPECT_FALSE(Shown(gm->startMessageAndCallPanel));
    Run(4.7);
    EXPECT_FALSE(Shown(gm->startMessageAndCallPanel));
    Run(0.4);
    EXPECT_TRUE(Shown(gm->startMessageAndCallPanel));
    EXPECT_TRUE(Shown(gm->handAnimator));  // level 0 points at the call
    Run(60.0);
    EXPECT_TRUE(Shown(gm->startMessageAndCallPanel));
    EXPECT_FALSE(GameManager::isCallPicked);
}

// Level 5 counts down from 800 s, so 801 s is just past its end.
TEST_F(CareerLevel, TimedLevelFailsWhenTheCountdownRunsOut) {
    P::SetLevel(5);
    Prefs::SetInt(PrefKeys::TimerTutorial, 1);  // seen before: no freeze in the way
    BuildLevel();
    AcceptCall();
    EXPECT_TRUE(Shown(gm->levelTimer().timerObject));
    EXPECT_NEAR(gm->levelTimer().gamePlayTimer, 800.0f, 0.5f);
    Run(801.0);
    EXPECT_TRUE(gm->levelEnded());
    EXPECT_TRUE(Shown(gm->resultPanels().levelFailedPanel));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::pause());
}

}  // namespace
}  // namespace cabbie
