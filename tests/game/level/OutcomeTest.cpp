/*
 * Drives one level through the ways it can end or carry on: hits, the revive offer, failure,
 * completion, pausing and the step to the next level. Stored mode, level and prefs must be set
 * before the level is built, because the build works from them; after that the tests call handlers
 * directly or raise the static flags of GameManager. The controller acts on a raised flag in a
 * later frame, so a short run stands between raising one and checking panels, time scale or the
 * taxi's body.
 */
#include "tests/game/level/LevelFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/level/TutorialManager.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {
namespace {

using P = PlayerPrefManager;

class Outcome : public testkit::LevelTest {
protected:
    // Gtest calls this before each test body, so a test can still overwrite the mode or level as
    // long as it does so before StartDriving.
    void SetUp() override {
        P::SetMode(0);
        P::SetLevel(3);
        Prefs::SetInt(PrefKeys::DrivingTest, 2);  // licence already issued: no offer panel
    }
    // A level under way: the call taken, the player driving.
    void StartDriving() {
        BuildLevel();
        AcceptCall();
    }
    // Hits the taxi with an object of `tag`, as a physics contact would.
    void Crash(const std::string& tag) {
        // Every call makes a new object, so a second crash with the same tag is not the same thing
        // hit twice. Only a cool-down can reject it.
        GameObject& thing = GameObject::Create(tag);
        thing.setTag(tag);
        auto& collider = thing.AddComponent<BoxCollider>(Vector3(0.5f));
        // Only the collider is filled in, and the handler is called without a physics step, so the
        // hit lands at once and needs no frames.
        Collision c;
        c.collider = &collider;
        Player().OnCollisionEnter(c);
    }
    int LivesShown() const {
        int n = 0;
        for (const auto& life : gm->lives) n += life->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(Outcome, ConesCostAHitOnceEachAndTrafficWaitsFiveSecondsBetweenHits) {
    StartDriving();
    // Built by hand rather than through Crash, because both contacts must come from the very same
    // object.
    GameObject& cone = GameObject::Create("Cone");
    cone.setTag("Cone");
    auto& coneCollider = cone.AddComponent<BoxCollider>(Vector3(0.5f));
    Collision c;
    c.collider = &coneCollider;
    Player().OnCollisionEnter(c);
    Player().OnCollisionEnter(c);  // the same cone again: it is no longer a "Cone"
    EXPECT_EQ(GameManager::collisionCounter, 9);
    EXPECT_EQ(PlayerManager::penalityCash, -10);
    EXPECT_EQ(cone.tag(), "Awin");
    EXPECT_NE(cone.GetComponent<Rigidbody>(), nullptr) << "a hit cone can be knocked over";
    EXPECT_EQ(LivesShown(), 9);

    Crash("Traffic");
    Crash("Traffic");  // within the cool-down
    EXPECT_EQ(GameManager::collisionCounter, 8);
    // Just past the five seconds, so the next traffic hit counts again. The hits left go 9 after
    // the cone, 8 and then 7, and three counted hits at 10 each make the penalty -30.
    Run(5.1);
    Crash("Traffic");
    EXPECT_EQ(GameManager::collisionCounter, 7);
    EXPECT_EQ(PlayerManager::penalityCash, -30);
}

TEST_F(Outcome, TheLastHitsBringSmokeAndTheReviveOffer) {
    StartDriving();
    // Starting from two makes the first crash leave one hit, which must not raise the offer, and
    // the second leave none, which must.
    GameManager::collisionCounter = 2;
    Crash("Traffic");
    EXPECT_EQ(GameManager::collisionCounter, 1);
    EXPECT_FALSE(GameManager::isRevival);
    Run(5.1);
    Crash("Traffic");
    EXPECT_EQ(GameManager::collisionCounter, 0);
    // Right after the last hit the offer may still be a raised flag or already a panel, so either
    // passes; 0.1 s later only the panel does.
    EXPECT_TRUE(GameManager::isRevival || Shown(gm->resultPanels().revivalPanel));
    EXPECT_TRUE(AudioListener::pause());
    Run(0.1);
    EXPECT_TRUE(Shown(gm->resultPanels().revivalPanel));
    EXPECT_TRUE(Taxi().GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(Outcome, ReviveWithExactlyTwoHundredCoinsLeavesNoneAndTwoHits) {
    StartDriving();
    GameManager::collisionCounter = 1;
    Crash("Traffic");
    Run(0.1);
    ASSERT_TRUE(Shown(gm->resultPanels().revivalPanel));

    // One coin short of the price: the cash must stay untouched and the notice must go away by
    // itself while the offer remains.
    P::SetRemCash(199);
    gm->ReviveWithCash();
    EXPECT_TRUE(Shown(gm->resultPanels().notEnoughCash));
    EXPECT_EQ(P::GetCash(), 199);
    Run(2.1);
    EXPECT_FALSE(Shown(gm->resultPanels().notEnoughCash));
    EXPECT_TRUE(Shown(gm->resultPanels().revivalPanel));  // the offer stays open

    // Exactly the price has to be enough, so the comparison is inclusive: 200 - 200 leaves 0.
    // Reviving also clears the penalty and frees the taxi's body again.
    P::SetRemCash(200);
    gm->ReviveWithCash();
    Run(0.1);
    EXPECT_EQ(P::GetCash(), 0);
    EXPECT_EQ(GameManager::collisionCounter, 2);
    EXPECT_EQ(PlayerManager::penalityCash, 0);
    EXPECT_FALSE(Shown(gm->resultPanels().revivalPanel));
    EXPECT_FALSE(Taxi().GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(gm->levelEnded());
}

TEST_F(Outcome, DecliningTheReviveFailsTheLevelAndStopsTime) {
    StartDriving();
    // Raising the flag directly brings up the offer without spending the hits first.
    GameManager::isRevival = true;
    Run(0.1);
    gm->NotRevived();
    Run(0.1);
    EXPECT_TRUE(Shown(gm->resultPanels().levelFailedPanel));
    EXPECT_TRUE(gm->levelEnded());
    EXPECT_FALSE(gm->allThings) << "the level content is deleted";
    // The freeze is checked a little after the panel, since time need not stop in the same moment
    // the level fails.
    Run(0.2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Outcome, AFinishedLevelIgnoresLaterFailuresRevivesAndHits) {
    StartDriving();
    // With both flags up before one frame, completion must win: no failed panel now, and none
    // after the late revive flag below.
    GameManager::isLevelCompleted = true;
    GameManager::isLevelFailed = true;  // the countdown ran out in the same tick
    Run(0.1);
    EXPECT_TRUE(gm->levelEnded());
    EXPECT_FALSE(Shown(gm->resultPanels().levelFailedPanel));
    const int hits = GameManager::collisionCounter;
    Crash("Cone");
    Crash("Traffic");
    GameManager::isRevival = true;
    Run(0.1);
    EXPECT_EQ(GameManager::collisionCounter, hits);
    EXPECT_FALSE(Shown(gm->resultPanels().revivalPanel));
    EXPECT_FALSE(Shown(gm->resultPanels().levelFailedPanel));
    // Failing a level stops time, so a scale still at 1 shows that the failure steps did not run
    // either.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Outcome, ResumingWithinTheMomentBeforeThePauseFreezesKeepsTheGameRunning) {
    StartDriving();
    gm->Pause();
    Run(0.1);
    gm->Resume();
    // Long enough for a freeze left pending by the first pause to strike. The second pause, not
    // resumed, has frozen time after 0.3 s.
    Run(1.0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    gm->Pause();
    Run(0.3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    gm->Resume();
    // No frame runs between the call and this check: resuming restores the time scale immediately.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Outcome, TutorialOkWithinTheMomentBeforeItFreezesKeepsTheGameRunning) {
    StartDriving();
    TutorialManager::instance->ShowMapTutorial();
    TutorialManager::instance->Ok();
    Run(1.0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

struct NextCase {
    int mode, level;
    int expectedLevel, expectedMode;
    bool toMenu;
};

class NextLevel : public Outcome, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevel, MovesOnAndLeavesForTheMenuAfterTheLastLevel) {
    const auto c = GetParam();
    // Replaces what SetUp stored, which works only because the level is not built until
    // StartDriving.
    P::SetMode(c.mode);
    P::SetLevel(c.level);
    StartDriving();
    gm->NextLevelManager();
    EXPECT_EQ(P::GetLevel(), c.expectedLevel);
    EXPECT_EQ(P::GetMode(), c.expectedMode);
    EXPECT_TRUE(Shown(gm->loadingPanel));
    gm->NextLevelManager();  // a second tap while loading changes nothing
    EXPECT_EQ(P::GetLevel(), c.expectedLevel);
    Run(5.5);
    // The move to the menu is read from the engine's log, where one mention of the scene is
    // enough.
    const int menuLoads = world.engine().Log().CountContaining("MainMenu");
    EXPECT_EQ(menuLoads > 0, c.toMenu);
}

// Level 19 of mode 0 leads to level 20 in mode 1, so numbering runs on across the modes. From 39
// the stored level still becomes 40, but the game goes to the menu.
INSTANTIATE_TEST_SUITE_P(Levels, NextLevel,
                         ::testing::Values(NextCase{0, 3, 4, 0, false}, NextCase{0, 19, 20, 1, false},
                                           NextCase{1, 25, 26, 1, false}, NextCase{1, 39, 40, 1, true}));

TEST_F(Outcome, TheSecondCarIsOfferedOnceWithEnoughCoins) {
    StartDriving();
    P::SetRemCash(3000);
    gm->NextLevelManager();
    EXPECT_TRUE(Shown(gm->resultPanels().newCarUnlockPanel));
    EXPECT_EQ(P::GetLevel(), 3);  // nothing else happens yet
    // Accepting spends all 3000 coins, selects car 1 and then makes the move that the offer held
    // back, from level 3 to 4.
    gm->YesUnlockSecondCar(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(1)), 1);
    EXPECT_EQ(P::GetCash(), 0);
    EXPECT_EQ(P::GetCar(), 1);
    EXPECT_EQ(P::GetUnlockCar(), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock2ndCarRun), 1);
    EXPECT_EQ(P::GetLevel(), 4);
}

TEST_F(Outcome, BadStoredValuesStartALevelInsteadOfCrashing) {
    struct Case {
        int mode, level, car, spawn, stunt;
    } cases[] = {{0, 57, -1, 0, 0}, {3, 0, 12, 20, 0}, {1, -4, 3, 0, 25}};
    for (const auto& c : cases) {
        // Each case gets a world of its own, so frames are run through `w`; the fixture's Run
        // would advance its other world. BuildLevel also points `gm` at the controller just made.
        testkit::TestWorld w;
        P::SetMode(c.mode);
        P::SetLevel(c.level);
        Prefs::SetInt(PrefKeys::Car, c.car);
        Prefs::SetInt(PrefKeys::CarSpawnCounter, c.spawn);
        Prefs::SetInt(PrefKeys::LevelStunt, c.stunt);
        BuildLevel();
        w.Run(1.0, kFrame);
        EXPECT_TRUE(gm->PlayerCar) << "mode " << c.mode;
        EXPECT_GE(w.engine().Log().CountContaining("is outside"), 1);
    }
}

}  // namespace
}  // namespace cabbie
