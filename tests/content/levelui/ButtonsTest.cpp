// Each button of the level screens, clicked by its path, does what it is for.
#include "engine/core/Log.h"
#include "game/level/TutorialManager.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehiclePackage.h"
#include "tests/content/levelui/LevelUiFixture.h"

namespace cabbie::levelui::test {
namespace {

using P = PlayerPrefManager;

// Base for the tests that press one button at a time. The level is built before the test body with
// BuildLevel's defaults, so a body first brings up the screen it needs, with Driving() or Panel(),
// and then clicks by path.
class Buttons : public LevelUiTest {
protected:
    void SetUp() override { BuildLevel(); }
    // Scene loads are read back from the engine log. The quotes are part of the searched text:
    // without them a search for Main would also count lines about 'MainMenu', and the restart
    // cases could not be told from the menu cases.
    int Loads(const char* scene) {
        return world.engine().Log().CountContaining(std::string("'") + scene + "'");
    }
};

// The stopped clock is checked after half a second of running, so a scale that creeps back up
// would show. Resume is checked straight after its click with no Run between, so the scale, the
// panel and the controls have to be back by the time Click returns.
TEST_F(Buttons, PauseOpensThePausePanelAndStopsTimeResumeBringsTheDriveBack) {
    Driving();
    Click("Canvas_controls/HUD/PauseButton");
    EXPECT_TRUE(Shown(built.pausePanel));
    EXPECT_FALSE(Shown(gm->Canvas_controls));
    Run(0.5);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Click("CanvasUI/PausePanel/Card/ResumeButton");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(built.pausePanel));
    EXPECT_FALSE(Shown(gm->CanvasUI));
    EXPECT_TRUE(Shown(gm->Canvas_controls));
}

struct LeaveCase {
    const char* panel;  // opened first: "pause", "complete" or "failed"
    // Object name under the panel's Card; the test adds the rest of the path.
    const char* button;
    const char* scene;  // what is loaded
    double wait;        // s before it is
};

class Leaving : public Buttons, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, ShowsTheLoadingScreenAndLoadsTheRightScene) {
    const LeaveCase c = GetParam();
    const std::string panel = c.panel;
    // Any word other than "pause" or "complete" selects the failed panel, so a new row for another
    // panel needs a branch here as well.
    const Ref<GameObject>& shown = panel == "pause"      ? built.pausePanel
                                   : panel == "complete" ? gm->resultPanels().levelCompletePanel
                                                         : gm->resultPanels().levelFailedPanel;
    Panel(shown);
    // The panel's part of the path comes from the object itself, so a row names just the button.
    Click("CanvasUI/" + shown->name() + "/Card/" + c.button);
    EXPECT_TRUE(Shown(gm->loadingPanel));
    Run(0.2);
    // The right side holds only for a row that goes to the menu with no wait. In the present table
    // it is false throughout: restart rows name "Main", menu rows wait 5.0. So 0.2 s after the
    // click no menu load may have been logged, which catches a menu button that skips its wait.
    EXPECT_EQ(Loads("MainMenu") > 0, c.wait == 0.0 && std::string(c.scene) == "MainMenu");
    // A menu row has had 0.2 + 5.5 = 5.7 s by now, a restart row 0.7 s. The half second is slack
    // for the frame in which the wait runs out.
    Run(c.wait + 0.5);
    EXPECT_GT(Loads(c.scene), 0) << c.scene;
    // A restart that also went to the menu would still pass the count above, so the menu has to be
    // ruled out separately.
    if (std::string(c.scene) == "Main") {
        EXPECT_EQ(Loads("MainMenu"), 0);
    }
}

// The same two buttons on three panels: restart loads at once, menu after 5 s. A panel wired
// differently from the others fails under its own row.
INSTANTIATE_TEST_SUITE_P(Panels, Leaving,
                         ::testing::Values(LeaveCase{"pause", "RestartButton", "Main", 0.0},
                                           LeaveCase{"pause", "MenuButton", "MainMenu", 5.0},
                                           LeaveCase{"complete", "RestartButton", "Main", 0.0},
                                           LeaveCase{"complete", "MenuButton", "MainMenu", 5.0},
                                           LeaveCase{"failed", "RestartButton", "Main", 0.0},
                                           LeaveCase{"failed", "MenuButton", "MainMenu", 5.0}));

// No cash is set here, and Next moves the level from 0 to 1. With 3500 coins, as in the next test,
// the same click opens the car offer and leaves the level where it was.
TEST_F(Buttons, NextMovesToTheNextLevelOrOffersTheSecondCar) {
    Panel(gm->resultPanels().levelCompletePanel);
    Click("CanvasUI/LevelCompletePanel/Card/NextButton");
    EXPECT_EQ(P::GetLevel(), 1);
    EXPECT_TRUE(Shown(gm->loadingPanel));
}

TEST_F(Buttons, SecondCarOfferBuysOrDeclines) {
    // Enough for the car: the checks below expect 3500 to drop to 500, so the purchase costs 3000.
    P::SetRemCash(3500);
    Panel(gm->resultPanels().levelCompletePanel);
    Click("CanvasUI/LevelCompletePanel/Card/NextButton");
    // An assertion that stops the test, because the Yes button clicked below sits inside this
    // panel.
    ASSERT_TRUE(Shown(gm->resultPanels().newCarUnlockPanel));
    // While the offer is open the level has not moved on; that happens with the answer, as the
    // last check of this test shows.
    EXPECT_EQ(P::GetLevel(), 0);
    Click("CanvasUI/NewCarUnlockPanel/Card/YesButton");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(1)), 1);
    EXPECT_EQ(P::GetCash(), 500);
    EXPECT_EQ(P::GetLevel(), 1);
}

TEST_F(Buttons, DecliningTheSecondCarKeepsTheCoins) {
    P::SetRemCash(3500);
    // The offer is opened directly instead of through Next, so this test covers the No button
    // alone.
    Panel(gm->resultPanels().newCarUnlockPanel);
    Click("CanvasUI/NewCarUnlockPanel/Card/NoButton");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(1)), 0);
    EXPECT_EQ(P::GetCash(), 3500);
    // Declining leaves its own mark in the preferences, apart from the car's unlock entry, which
    // stays 0. The level moves on to 1 just as it does after buying.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock2ndCarRun), 1);
    EXPECT_EQ(P::GetLevel(), 1);
}

TEST_F(Buttons, DoubleUpAndTheReviveVideoSayWhenNoVideoCanPlay) {
    // Two buttons on different panels share one notice, so both go through the same steps in one
    // loop.
    for (const char* path : {"CanvasUI/LevelCompletePanel/Card/DoubleUpButton", "CanvasUI/RevivalPanel/Card/ReviveVideoButton"}) {
        const std::string p = path;
        // The panel is chosen from the path: find returns npos when "Revival" is absent, which
        // leaves the level complete panel for DoubleUp.
        Panel(p.find("Revival") != std::string::npos ? gm->resultPanels().revivalPanel : gm->resultPanels().levelCompletePanel);
        Click(p);
        ASSERT_TRUE(Shown(gm->resultPanels().videoNotAvailablePanel)) << path;
        Click("CanvasUI/VideoNotAvailablePanel/Card/OkButton");
        EXPECT_FALSE(Shown(gm->resultPanels().videoNotAvailablePanel));
        // Neither panel is closed by the OK click as far as this test is concerned, so both are
        // hidden by hand. The second pass then starts without the first pass's panel on screen.
        Show(gm->resultPanels().revivalPanel, false);
        Show(gm->resultPanels().levelCompletePanel, false);
    }
}

TEST_F(Buttons, ReviveForCoinsPaysWhenThePlayerCanAndSaysSoWhenNot) {
    // Below the price of a revive. The second half of the test goes from 450 to 250, so a revive
    // costs 200 and 150 falls short.
    P::SetRemCash(150);
    Panel(gm->resultPanels().revivalPanel);
    Click("CanvasUI/RevivalPanel/Card/ReviveCoinsButton");
    EXPECT_TRUE(Shown(gm->resultPanels().notEnoughCash));
    // The refusal must leave the revive panel open; the second click below relies on it, since the
    // panel is not opened again.
    EXPECT_TRUE(Shown(gm->resultPanels().revivalPanel));
    P::SetRemCash(450);
    Click("CanvasUI/RevivalPanel/Card/ReviveCoinsButton");
    EXPECT_FALSE(Shown(gm->resultPanels().revivalPanel));
    EXPECT_EQ(P::GetCash(), 250);
}

TEST_F(Buttons, NoThanksOnTheReviveEndsTheLevel) {
    Panel(gm->resultPanels().revivalPanel);
    Click("CanvasUI/RevivalPanel/Card/NoThanksButton");
    // The failed panel is looked for after a short run, not in the same instant as the click.
    Run(0.1);
    EXPECT_TRUE(Shown(gm->resultPanels().levelFailedPanel));
}

TEST_F(Buttons, DeclineHangsUpAndTheCallRingsAgain) {
    Driving();
    GameManager::gameStarted = true;  // as at the end of the opening cut-scene
    // Half a second more than the 5 s after which the call rings, so frame rounding cannot decide
    // the result.
    Run(5.5);
    ASSERT_TRUE(Shown(gm->startMessageAndCallPanel)) << "the call rings 5 s into the drive";
    Click("Canvas_controls/CallPanel/DeclineButton");
    Run(0.1);
    EXPECT_FALSE(Shown(gm->startMessageAndCallPanel));
    // Hanging up must not count as answering.
    EXPECT_FALSE(GameManager::isCallPicked);
    // The wait starts over after the decline: another 5.5 s brings the panel back without anything
    // else being pressed.
    Run(5.5);
    EXPECT_TRUE(Shown(gm->startMessageAndCallPanel));
}

struct CallCase {
    int mode, level;
};

// Derives from LevelUiTest and not from Buttons, because Buttons builds the level in SetUp. Here
// the mode and level have to be stored first, so the test body calls BuildLevel itself.
class Accepting : public LevelUiTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(Accepting, AcceptStartsTheMissionOfCareerAndJobLevels) {
    P::SetMode(GetParam().mode);
    P::SetLevel(GetParam().level);
    BuildLevel();
    Driving();
    // The call panel is put up by hand, which saves waiting for the ring; the frame after it lets
    // the change settle before the click.
    Show(gm->startMessageAndCallPanel);
    world.Frame(kFrame);
    Click("Canvas_controls/CallPanel/AcceptButton");
    EXPECT_TRUE(GameManager::isCallPicked);
    EXPECT_FALSE(Shown(gm->startMessageAndCallPanel));
    EXPECT_NE(gm->currentMission(), nullptr);
    // Level 20 is the first Job level. Rows 0 and 7 expect no job handed out, rows 20 and 33
    // expect exactly one, so accepting a call must not assign a second.
    EXPECT_EQ(gm->currentLevelJobAssigning, GetParam().level >= 20 ? 1 : 0) << "one job handed out, only on Job levels";
}

// Levels 0 and 20 are the first of their modes and sit at the edges of the ranges; 7 and 33 stand
// for levels further in.
INSTANTIATE_TEST_SUITE_P(Levels, Accepting, ::testing::Values(CallCase{0, 0}, CallCase{0, 7}, CallCase{1, 20}, CallCase{1, 33}));

TEST_F(Buttons, SeatBeltGoesAwayAfterItIsBuckled) {
    Driving();
    Show(gm->seatBeltBtn);
    world.Frame(kFrame);
    Click("Canvas_controls/HUD/SeatBeltButton");
    // The button is still there 1 s after the click and gone at 2.5 s, so the test fixes a window
    // for its disappearance, not an exact time.
    Run(1.0);
    EXPECT_TRUE(Shown(gm->seatBeltBtn));
    Run(1.5);
    EXPECT_FALSE(Shown(gm->seatBeltBtn));
}

TEST_F(Buttons, ResetPutsTheTaxiBackOnTheRoad) {
    Driving();
    ASSERT_TRUE(gm->PlayerCar);
    // The reset point and the taxi are put far apart, so a reset that does nothing cannot pass by
    // chance. Height is left out of the checks below; x and z are compared.
    gm->playerCarReset->setPosition({12.0f, 0.5f, 30.0f});
    gm->PlayerCar->transform().setPosition({80.0f, 3.0f, -20.0f});
    Click("Canvas_controls/HUD/ResetButton");
    const Vector3 at = gm->PlayerCar->transform().position();
    EXPECT_NEAR(at.x, 12.0f, 0.01f);
    EXPECT_NEAR(at.z, 30.0f, 0.01f);
}

TEST_F(Buttons, TheCameraButtonChangesTheViewOfTheCameraFoundWhenPressed) {
    Driving();
    // Calls ui.Click directly because its result is wanted: the press has to land even though no
    // camera has been created yet.
    EXPECT_TRUE(ui.Click("Canvas_controls/HUD/CameraButton")) << "pressing without a camera is harmless";
    // Created after the level was built and after the first press, so a button that looked for its
    // camera once at the start would not find this one.
    auto& camera = GameObject::Create("DrivingCamera").AddComponent<VehicleCamera>();
    camera.target = gm->PlayerCar;
    world.Frame(kFrame);
    const int before = camera.viewCounter();
    Click("Canvas_controls/HUD/CameraButton");
    // The counter wraps: from the last view, kViewCount - 1, the next press gives 0.
    EXPECT_EQ(camera.viewCounter(), (before + 1) % VehicleCamera::kViewCount);
}

TEST_F(Buttons, TutorialOkClosesItsPanelAndLetsTheGameRun) {
    Driving();
    for (const char* panel : {"MapTutorialPanel", "TimerTutorialPanel"}) {
        if (std::string(panel) == "MapTutorialPanel")
            built.tutorials->ShowMapTutorial();
        else
            built.tutorials->ShowTimerTutorial();
        // Time has to be fully stopped before OK is pressed, or the check for 1.0 afterwards would
        // prove nothing. The second pass depends on the first OK having set time running again.
        Run(0.5);
        ASSERT_EQ(Time::timeScale(), 0.0f) << panel;
        Click(std::string("Canvas_controls/") + panel + "/Card/OkButton");
        EXPECT_EQ(Time::timeScale(), 1.0f) << panel;
        EXPECT_FALSE(Shown(std::string(panel) == "MapTutorialPanel" ? built.tutorials->tutorialPanelForMap
                                                                     : built.tutorials->tutorialPanelForTimer));
    }
}

TEST_F(Buttons, LicenceOfferLeavesForTheMenuOrWaits) {
    // The offer is laid over the level complete panel, as the two are shown together. Later must
    // close the offer and leave the panel beneath it open.
    Panel(gm->resultPanels().levelCompletePanel);
    Show(gm->resultPanels().drivingTestPassedPanel);
    world.Frame(kFrame);
    Click("CanvasUI/DrivingTestPassedPanel/Card/LaterButton");
    EXPECT_FALSE(Shown(gm->resultPanels().drivingTestPassedPanel));
    EXPECT_TRUE(Shown(gm->resultPanels().levelCompletePanel));
    // Later closed the offer, so it is shown again for the second button.
    Show(gm->resultPanels().drivingTestPassedPanel);
    world.Frame(kFrame);
    Click("CanvasUI/DrivingTestPassedPanel/Card/LicenceButton");
    EXPECT_TRUE(Shown(gm->loadingPanel));
    // The menu load is looked for after 5.5 s, which covers the same 5 s wait as the menu buttons
    // of the result panels.
    Run(5.5);
    EXPECT_GT(Loads("MainMenu"), 0);
}

// The scheme number does three jobs: it ends the button's name, it is the value stored as the
// player's choice, and it is the index into controlButtons.
struct SchemeClick {
    int scheme;
    ControllerType type;
    MobileController mobile;
};

class SchemeButtons : public LevelUiTest, public ::testing::WithParamInterface<SchemeClick> {
protected:
    void SetUp() override {
        // Stored before BuildLevel, so code that reads the preference while the level starts
        // already finds the keys allowed. Scheme 4 depends on it.
        Prefs::SetInt(PrefKeys::ControlSet, 1);  // keys available on this device
        BuildLevel();
    }
};

TEST_P(SchemeButtons, ThePauseScreenRowChoosesAndRemembersTheScheme) {
    Panel(built.pausePanel);
    Click("CanvasUI/PausePanel/Card/ControlsRow/Scheme" + std::to_string(GetParam().scheme));
    const VehicleSettings& s = VehiclePackage::Current().settings();
    EXPECT_EQ(s.controllerType, GetParam().type);
    // The mobile controller has no say when the type is Keyboard, so the TouchScreen in the row
    // for scheme 4 is a filler and is not compared.
    if (GetParam().type == ControllerType::Mobile) {
        EXPECT_EQ(s.mobileController, GetParam().mobile);
    }
    EXPECT_EQ(P::GetControls(), GetParam().scheme);
    // The chosen button is marked by swapping its sprite for the shared highlighter picture, so
    // comparing sprites tells whether the row shows the choice.
    EXPECT_EQ(built.controls->controlButtons[static_cast<std::size_t>(GetParam().scheme)]->sprite,
              built.controls->highlighter);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemeButtons,
    ::testing::Values(SchemeClick{0, ControllerType::Mobile, MobileController::TouchScreen},
                      SchemeClick{1, ControllerType::Mobile, MobileController::Gyro},
                      SchemeClick{2, ControllerType::Mobile, MobileController::SteeringWheel},
                      SchemeClick{3, ControllerType::Mobile, MobileController::Joystick},
                      SchemeClick{4, ControllerType::Keyboard, MobileController::TouchScreen}));

}  // namespace
}  // namespace cabbie::levelui::test

namespace cabbie::levelui::test {
namespace {

TEST_F(LevelUiTest, TheFirstLevelAsksForTheControlsOnceAndLetsGoWhenChosen) {
    // This test passes its own arguments to BuildLevel, so it uses LevelUiTest directly instead of
    // a class whose SetUp has already built the level.
    BuildLevel(true, false);
    Driving();
    ASSERT_TRUE(Shown(built.controls->controlsPanel));
    // Click returns false here because the open panel lies over the pause button. The same click
    // is repeated at the end, where it must succeed.
    EXPECT_FALSE(ui.Click("Canvas_controls/HUD/PauseButton")) << "the choice covers the drive";
    Click("Canvas_controls/ControlsPanel/Card/ControlsRow/Scheme3");
    EXPECT_EQ(PlayerPrefManager::GetControls(), 3);
    EXPECT_EQ(built.controls->buttonsInStart[3]->sprite, built.controls->highlighter);
    // Choosing scheme 3 must also take the highlight off scheme 0, so that two buttons do not look
    // chosen.
    EXPECT_EQ(built.controls->buttonsInStart[0]->sprite, built.controls->normal);
    Click("Canvas_controls/ControlsPanel/Card/DoneButton");
    EXPECT_FALSE(Shown(built.controls->controlsPanel));
    EXPECT_TRUE(ui.Click("Canvas_controls/HUD/PauseButton"));
}

TEST_F(LevelUiTest, KeysCannotBeChosenOnADeviceWithoutThem) {
    // The opposite of SchemeButtons::SetUp: 0 means that this device has no keys. It too is stored
    // before the level is built.
    Prefs::SetInt(PrefKeys::ControlSet, 0);
    BuildLevel();
    Panel(built.pausePanel);
    PlayerPrefManager::SetControls(1);
    // The result of the click is ignored on purpose. Whether the button is hidden, blocked or
    // simply does nothing, what counts is that the stored scheme stays 1 and does not become 4.
    ui.Click("CanvasUI/PausePanel/Card/ControlsRow/Scheme4");
    world.Frame(kFrame);
    EXPECT_EQ(PlayerPrefManager::GetControls(), 1);
}

}  // namespace
}  // namespace cabbie::levelui::test

namespace cabbie::levelui::test {
namespace {

class BoxScreen : public LevelUiTest {
protected:
    void SetUp() override { BuildLevel(); }
};

TEST_F(BoxScreen, TapOpensEveryWaitingBoxIntoItsOwnSlot) {
    MysteryBoxManager& boxes = *built.boxes;
    // Three boxes wait, and a single tap has to open them all: slots 1 to 3 show and slots 4 to
    // kMaxBoxes stay hidden. Slot 0 is not looked at, since boxes are numbered from 1.
    boxes.rewardBoxCounter = 3;
    Panel(boxes.rewardBoxPanel);
    Click("CanvasUI/RewardBoxPanel/TapToOpen");
    for (int k = 1; k <= MysteryBoxManager::kMaxBoxes; ++k)
        EXPECT_EQ(Shown(Ref<GameObject>(boxes.prizes[static_cast<std::size_t>(k)]->gameObject())), k <= 3) << "slot " << k;
    EXPECT_FALSE(Shown(boxes.tapToOpen));
}

TEST_F(BoxScreen, CollectingTheRankUpBonusCountsItIntoTheCoinsAndClosesThePanel) {
    // The coins collected during the drive, set before the panel opens. They have to turn up in
    // the total: 540 is these 40 plus 500.
    gm->payout().ShowCollectedCoins(40);
    Panel(gm->resultPanels().rankUpPanel);
    Click("CanvasUI/RankUpPanel/Card/CollectButton");
    // Long enough for the bonus to be collected, the panel to close and the payout to finish
    // counting; the texts below are final values.
    Run(4.0);
    EXPECT_FALSE(Shown(gm->resultPanels().rankUpPanel));
    // Then the level's payout: the collected coins go into the total on the result panel.
    EXPECT_TRUE(Shown(gm->resultPanels().levelCompletePanel));
    EXPECT_EQ(gm->payout().totalCashText->text, "540");
    // The coins have moved into the total, so their own counter ends at 0 and they are not shown
    // twice.
    EXPECT_EQ(gm->payout().coinsText->text, "0");
    EXPECT_TRUE(gm->payout().totalCoinsEffect->gameObject().activeInHierarchy());
}

TEST_F(BoxScreen, ANewModeCanBePlayedAtOnceOrLater) {
    MysteryBoxManager& boxes = *built.boxes;
    Panel(boxes.NewModeUnlockedPanel);
    Click("CanvasUI/NewModeUnlockedPanel/Card/ContinueButton");
    EXPECT_FALSE(Shown(boxes.NewModeUnlockedPanel));
    // Checked before the second half, which sets the same preference to 1; a Continue that set it
    // too would otherwise go unnoticed.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ModesPanelOn), 0);
    Panel(boxes.NewModeUnlockedPanel);
    Click("CanvasUI/NewModeUnlockedPanel/Card/PlayNewModeButton");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ModesPanelOn), 1);
    EXPECT_TRUE(Shown(gm->loadingPanel));
}

}  // namespace
}  // namespace cabbie::levelui::test
