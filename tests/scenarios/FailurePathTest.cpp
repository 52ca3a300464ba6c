// The ways a level is lost, played through the level's own screens: the countdown running
// out, ten hits and the revive offer (bought with the last 200 coins, or declined), a
// game-over volume; and pausing around the time stop.
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/PlayerManager.h"
#include "tests/scenarios/LevelScenario.h"
#include "tests/scenarios/UiLevelFixture.h"

namespace cabbie::scenarios {
namespace {

// Paths of the on-screen controls, handed to Click and Hold as a player's finger would reach them.
constexpr const char* kAccept = "Canvas_controls/CallPanel/AcceptButton";
constexpr const char* kGas = "Canvas_controls/Controls/Pedals/GasButton";
constexpr const char* kPause = "Canvas_controls/HUD/PauseButton";
constexpr const char* kResume = "CanvasUI/PausePanel/Card/ResumeButton";

// Plays levels to a loss through the real buttons. Each test arranges its stops, obstacles and
// coins before StartLevel, drives into the trouble and then checks panels, coins and stored
// progress.
class LosingALevel : public UiLevelTest {
protected:
    // Needs a started level whose taxi carries a Rigidbody, since gm, the car and the component
    // are dereferenced unchecked.
    Rigidbody& TaxiBody() { return *gm->PlayerCar->GetComponent<Rigidbody>(); }
    float TaxiZ() { return gm->PlayerCar->transform().position().z; }

    // The failed panel over a level that has stopped: nothing completed, nothing opened, and
    // game time frozen 0.2 s later.
    void ExpectFailed(int levelDoneBefore) {
        EXPECT_TRUE(Shown(gm->resultPanels().levelFailedPanel));
        EXPECT_FALSE(Shown(gm->resultPanels().levelCompletePanel));
        EXPECT_FALSE(Shown(gm->Canvas_controls)) << "no driving behind the failed panel";
        EXPECT_EQ(PlayerPrefManager::GetLevelDoneCareer(), levelDoneBefore);
        // Runs 0.3 s so that the 0.2 s stop delay is surely over before the time scale is read.
        world.Run(0.3, kFrame);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // Pressed while the time scale is 0, so the button has to answer with game time standing
        // still.
        EXPECT_TRUE(ui.Click("CanvasUI/LevelFailedPanel/Card/RestartButton")) << "the way back is open";
    }

    // Ten cones straight ahead, staggered across the lane; the pick point lies beyond them.
    void ConesAhead() {
        // One cone per allowed hit, 6 m apart: with ten hits they stand at 14, 20 and so on to 68,
        // short of the pick point at 100. Even ones sit at -0.5, odd ones at 0.5.
        for (int i = 0; i < GameManager::kHitsAllowed; ++i) Cone(14.0f + 6.0f * static_cast<float>(i), i % 2 ? 0.5f : -0.5f);
    }

    // Accepts the call and holds the gas through the cones until the tenth hit.
    void DriveIntoTheCones() {
        Click(kAccept);
        Hold(kGas);
        // collisionCounter counts down from kHitsAllowed, so the hits so far are the difference of
        // the two. The test is for 0 or less, which still holds if several hits land between two
        // looks.
        ASSERT_TRUE(RunUntil([] { return GameManager::collisionCounter <= 0; }, 30.0))
            << "only " << GameManager::kHitsAllowed - GameManager::collisionCounter << " hits";
        Release();
        ASSERT_TRUE(RunUntil([&] { return Shown(gm->resultPanels().revivalPanel); }, 1.0));
    }
};

TEST_F(LosingALevel, TheCountdownRunningOutFailsATimedLevel) {
    // Progress is stored as 5 so that ExpectFailed(5) can tell that losing the level left it
    // untouched.
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 5);
    StartLevel(5);
    Click(kAccept);
    const double accepted = Now();
    EXPECT_TRUE(Shown(gm->levelTimer().timerObject));
    // A little of the first second has already gone by here, and the fraction is dropped: 799.9
    // would show as 799.
    EXPECT_EQ(NumberIn(gm->levelTimer().timerText), 799) << "the countdown starts at 800 s and shows whole seconds";
    // The long wait in coarse frames, as on a slow phone: the countdown goes by frame time.
    ASSERT_TRUE(RunUntil([&] { return Shown(gm->resultPanels().levelFailedPanel); }, 820.0, 0.1)) << "the countdown never ended the level";
    // The half second of tolerance covers five of the 0.1 s frames used for the wait.
    EXPECT_NEAR(Now() - accepted, 800.0, 0.5);
    EXPECT_TRUE(AudioListener::pause());
    ExpectFailed(5);
}

TEST_F(LosingALevel, TenHitsOfferTheReviveAndTheLastTwoHundredCoinsBuyIt) {
    stops = {{"PickPoint", 100.0f}, {"DropPoint3", 140.0f}};
    ConesAhead();
    // Exactly the price, the smallest purse that can buy the revive, which must then leave 0
    // coins.
    PlayerPrefManager::SetRemCash(GameManager::kReviveCost);
    StartLevel(0);
    DriveIntoTheCones();
    EXPECT_EQ(IconsShown(), 0);
    // Ten hits at -10 each.
    EXPECT_EQ(PlayerManager::penalityCash, -100);
    EXPECT_TRUE(TaxiBody().isKinematic()) << "the taxi is held while the offer is up";
    const float heldAt = TaxiZ();
    // Two seconds with the offer open: a taxi that was not held would coast on well past the 0.05
    // m allowed.
    world.Run(2.0, kFrame);
    EXPECT_NEAR(TaxiZ(), heldAt, 0.05f);

    Click("CanvasUI/RevivalPanel/Card/ReviveCoinsButton");
    world.Run(0.1, kFrame);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
    EXPECT_FALSE(Shown(gm->resultPanels().revivalPanel));
    // The counter restarts from kHitsAfterRevive rather than kHitsAllowed, and the icons on screen
    // follow it.
    EXPECT_EQ(GameManager::collisionCounter, GameManager::kHitsAfterRevive);
    EXPECT_EQ(IconsShown(), GameManager::kHitsAfterRevive);
    EXPECT_EQ(PlayerManager::penalityCash, 0) << "the revive forgives the hits";
    EXPECT_FALSE(TaxiBody().isKinematic());
    EXPECT_TRUE(Shown(gm->Canvas_controls));

    // The level goes on: the taxi drives to the passenger and the drop, and the level pays.
    LevelAutopilot& pilot = Autopilot();
    ASSERT_TRUE(RunUntil([&] { return pilot.finished(); }, 240.0)) << "the revived level never ended";
    EXPECT_TRUE(Shown(gm->resultPanels().levelCompletePanel));
    EXPECT_FALSE(Shown(gm->resultPanels().levelFailedPanel));
    EXPECT_EQ(PlayerPrefManager::GetLevelDoneCareer(), 1);
    // Only hits made after the revive are charged, because the penalty went back to 0 with it: one
    // further hit makes this -10.
    EXPECT_EQ(NumberIn(gm->payout().penalityText), -10 * (GameManager::kHitsAfterRevive - GameManager::collisionCounter));
    // The total is read only once its text is on screen, which comes some time after the complete
    // panel.
    ASSERT_TRUE(RunUntil([&] { return Shown(gm->payout().totalCoinsEffect->gameObject()); }, 30.0));
    EXPECT_EQ(PlayerPrefManager::GetCash(), NumberIn(gm->payout().totalCoinsEffect));
    // The purse was 0 after the revive, so all of it is payout. The floor is the least reward,
    // 150, plus the least mood bonus, 20, less 10 for each of two hits.
    EXPECT_GE(PlayerPrefManager::GetCash(), 150 + 20 - 20) << "reward and mood, at most two more hits";
}

TEST_F(LosingALevel, TooFewCoinsKeepTheOfferOpenAndNoThanksFailsTheLevel) {
    stops = {{"PickPoint", 100.0f}, {"DropPoint3", 140.0f}};
    ConesAhead();
    // One coin short, the largest purse that must still be refused.
    PlayerPrefManager::SetRemCash(GameManager::kReviveCost - 1);
    StartLevel(0);
    DriveIntoTheCones();
    Click("CanvasUI/RevivalPanel/Card/ReviveCoinsButton");
    EXPECT_TRUE(Shown(gm->resultPanels().notEnoughCash));
    EXPECT_TRUE(Shown(gm->resultPanels().revivalPanel));
    EXPECT_EQ(PlayerPrefManager::GetCash(), GameManager::kReviveCost - 1);
    world.Run(2.1, kFrame);
    EXPECT_FALSE(Shown(gm->resultPanels().notEnoughCash)) << "the note goes after 2 s";
    EXPECT_TRUE(Shown(gm->resultPanels().revivalPanel));

    Click("CanvasUI/RevivalPanel/Card/NoThanksButton");
    ASSERT_TRUE(RunUntil([&] { return Shown(gm->resultPanels().levelFailedPanel); }, 1.0));
    EXPECT_EQ(PlayerPrefManager::GetCash(), GameManager::kReviveCost - 1);
    ExpectFailed(0);
}

TEST_F(LosingALevel, DrivingIntoAGameOverVolumeFailsTheLevel) {
    stops = {{"PickPoint", 100.0f}, {"DropPoint3", 140.0f}};
    // No cones are placed in this test, so the volume at 40 is what has to end the level, well
    // before the pick point at 100.
    Volume("GameOverCollider", 40.0f, nullptr);
    StartLevel(0);
    Click(kAccept);
    Hold(kGas);
    ASSERT_TRUE(RunUntil([&] { return Shown(gm->resultPanels().levelFailedPanel); }, 30.0)) << "drove through the volume";
    Release();
    EXPECT_LT(TaxiZ(), 45.0f) << "stopped in the volume";
    EXPECT_TRUE(TaxiBody().isKinematic());
    // A full counter shows that the level was lost to the volume and not to hits.
    EXPECT_EQ(GameManager::collisionCounter, GameManager::kHitsAllowed) << "no hit on the way";
    ExpectFailed(0);
}

class Pausing : public UiLevelTest {
protected:
    // A timed level with the taxi rolling: call taken, gas held for two seconds, let go.
    void Rolling() {
        // Level 5 has a countdown, which both tests compare before and after the pause.
        StartLevel(5);
        Click(kAccept);
        Hold(kGas);
        world.Run(2.0, kFrame);
        // The gas is let go so that any later movement is the taxi's own momentum.
        Release();
        ASSERT_GT(gm->PlayerCar->transform().position().z, 2.0f) << "the taxi moved off";
    }
};

TEST_F(Pausing, NothingMovesWhilePausedAndResumeGoesOn) {
    Rolling();
    Click(kPause);
    EXPECT_TRUE(Shown(screens.pausePanel));
    world.Run(0.3, kFrame);
    ASSERT_EQ(Time::timeScale(), 0.0f) << "game time stops 0.2 s after the pause";
    // Read only after the time scale has reached 0. During the stop delay these values still
    // change, and the exact comparisons below would fail.
    const float countdown = gm->levelTimer().gamePlayTimer;
    const Vector3 taxi = gm->PlayerCar->transform().position();
    const double clock = Now();
    world.Run(20.0, kFrame);
    EXPECT_EQ(gm->levelTimer().gamePlayTimer, countdown);
    EXPECT_EQ(gm->PlayerCar->transform().position(), taxi);
    EXPECT_EQ(Now(), clock) << "game time stood still";
    EXPECT_TRUE(AudioListener::pause());

    Click(kResume);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(screens.pausePanel));
    EXPECT_TRUE(Shown(gm->Canvas_controls));
    EXPECT_FALSE(AudioListener::pause());
    world.Run(1.0, kFrame);
    EXPECT_NEAR(countdown - gm->levelTimer().gamePlayTimer, 1.0f, 0.1f) << "the countdown runs again";
    // Nobody presses the gas after resuming, so the taxi must have kept its speed through the
    // pause.
    EXPECT_GT(glm::length(gm->PlayerCar->transform().position() - taxi), 0.1f) << "the taxi rolls on";
}

TEST_F(Pausing, ResumingWithinTheStopDelayLeavesTheGameRunning) {
    Rolling();
    Click(kPause);
    // Half of the 0.2 s delay, so Resume arrives while the stop is still pending.
    world.Run(0.1, kFrame);
    ASSERT_EQ(Time::timeScale(), 1.0f) << "the stop waits 0.2 s";
    Click(kResume);
    const float countdown = gm->levelTimer().gamePlayTimer;
    // Far longer than the delay: a stop left pending would freeze time in here, and the countdown
    // would lose much less than 2 s.
    world.Run(2.0, kFrame);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the pending stop was called off";
    EXPECT_NEAR(countdown - gm->levelTimer().gamePlayTimer, 2.0f, 0.1f);
    EXPECT_TRUE(ui.Click(kPause)) << "the driving layer is back";
}

}  // namespace
}  // namespace cabbie::scenarios
