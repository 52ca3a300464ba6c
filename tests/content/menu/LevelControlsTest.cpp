// The driving controls a level gets, on each kind of device and however the level starts:
// from the menu (which applies the controls start rule for the device's input class) or
// straight into the gameplay scene. The test engine fails on any input name the scenes read
// that nothing defines, so each flow also proves every action it reads is bound.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/levels/MainScene.h"
#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiModule.h"
#include "game/level/GameManager.h"
#include "game/menu/ControlsManagerMenu.h"
#include "game/startup/DeviceProfile.h"
#include "game/startup/GameActions.h"
#include "game/startup/KeyBindings.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/vehicle/InputVehicleSource.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehiclePackage.h"
#include "tests/support/TestWorld.h"
#include "tests/support/DailyRewardTaken.h"

namespace cabbie::menu {
namespace {

// Starts the first Career level on a simulated device, then drives the taxi with scripted keys and
// measures how far it gets. StoreDevice comes first, as the scenes take their control scheme from
// what it stores; then the level is reached through the menu's buttons or by loading the gameplay
// scene. Both ways end in WaitForTheTaxi, after which GameManager::Instance and its PlayerCar can
// be used. Everything advances in steps of kFrame, and the waits are limited in game time.
constexpr double kFrame = 0.02;       // s
constexpr double kSceneLimit = 30.0;  // s of game time for a menu step or a scene load
constexpr float kDriven = 3.0f;       // m the taxi must cover to count as driven

struct Device {
    const char* name;
    bool largeScreen, keyboard;
    int controlSet, controls;  // what the level starts with
};

// Only a large screen together with a keyboard gets control set 1 and scheme 4; either one alone
// stays at 0 and 0. Some tests pick rows by index, 0 for the desktop and 2 for the phone, so keep
// the order.
const Device kDevices[] = {
    {"Desktop", true, true, 1, 4},
    {"Television", true, false, 0, 0},
    {"Phone", false, false, 0, 0},
    {"TabletWithKeyboard", false, true, 0, 0},
};

class LevelControls : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameScenes(world.engine().Scenes());
        levels::RegisterLevelScenes(world.engine().Scenes(), {false});
        // A player past the first level's tutorials, so nothing stops the drive.
        for (auto key : {PrefKeys::ControlsTutorial, PrefKeys::MapTutorial, PrefKeys::TimerTutorial})
            Prefs::SetInt(key, 1);
    }

    void StoreDevice(const Device& d) {
        DeviceProfile profile;
        profile.largeScreen = d.largeScreen;
        profile.keyboard = d.keyboard;
        profile.StoreControlClass();
    }

    // Tests the condition before the clock, so one that already holds costs no frame. The
    // condition is called again every frame and may act as well as look: Press passes the click
    // itself. A limit of 30 s is about 1500 frames of 0.02 s.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        const double end = Time::time() + limit;
        while (!done()) {
            if (Time::time() > end) return false;
            world.Frame(kFrame);
        }
        return true;
    }
    void Press(const std::string& path) {
        UiModule& ui = world.engine().EnsureModule<UiModule>();
        ASSERT_TRUE(RunUntil([&] { return ui.Click(path); }, kSceneLimit)) << "could not press " << path;
    }

    void OpenMenu() {
        testkit::TodaysDailyRewardOffered();
        SceneManager::LoadScene(kMenuSceneIndex);
        world.Frames(2, kFrame);
    }
    void StartLevelFromMenu() {
        Press("MenuCanvas/MenuPanel/PlayButton");
        Press("MenuCanvas/GaragePage/SelectButton");
        Press("MenuCanvas/ModePanel/Modes/Mode0");
        Press("MenuCanvas/CareerLevelsPanel/Levels/Level0");
        Press("MenuCanvas/EnvironmentPanel/Clear");
        WaitForTheTaxi();
    }
    // Stores the mode and level that the menu route picks with Mode0 and Level0, then skips the
    // menu altogether.
    void StartLevelDirectly() {
        PlayerPrefManager::SetMode(0);
        PlayerPrefManager::SetLevel(0);
        SceneManager::LoadScene(levels::kMainScene);
        WaitForTheTaxi();
    }
    // Waits in two stages, so a failure tells a level that never loaded from a cut-scene that
    // never finished. Instance is tested before PlayerCar because it can still be null while the
    // scene loads.
    void WaitForTheTaxi() {
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance && GameManager::Instance->PlayerCar; }, kSceneLimit))
            << "no level with its taxi";
        ASSERT_TRUE(RunUntil([] { return GameManager::gameStarted; }, kSceneLimit)) << "the cut-scene never ended";
    }

    // Metres the taxi covers in `seconds` with `keys` held.
    float DriveWith(std::initializer_list<KeyCode> keys, double seconds) {
        // Only the straight line between start and end counts, so a curved drive measures shorter
        // than its path.
        const Vector3 from = GameManager::Instance->PlayerCar->transform().position();
        for (KeyCode k : keys) script.Hold(k);
        world.Run(seconds, kFrame);
        script.ReleaseAll();
        // The taxi rolls on for half a second after the keys are released, and that distance is
        // included in the result.
        world.Run(0.5, kFrame);
        return glm::length(GameManager::Instance->PlayerCar->transform().position() - from);
    }

    // An object that does not exist counts as not shown.
    static bool Shown(const char* path) {
        GameObject* g = GameObject::Find(path);
        return g && g->activeInHierarchy();
    }

    void ExpectEveryActionDefined() {
        for (const GameAction& action : GameActions()) EXPECT_TRUE(Input::module().Defines(action.input)) << action.input;
        for (std::string_view axis : OnScreenAxes()) EXPECT_TRUE(Input::module().Defines(axis)) << axis;
    }

    testkit::TestWorld world;
    // Keep this below world: members are built in declaration order, and the input is switched to
    // scripted keys once the world exists.
    ScriptedInput& script = Input::module().UseScriptedInput();
};

// Adds the parameter through WithParamInterface, since LevelControls already derives from Test;
// the plain and the per-device tests can thus share its helpers.
class LevelControlsOnDevice : public LevelControls, public ::testing::WithParamInterface<Device> {};

TEST_P(LevelControlsOnDevice, AMenuStartAppliesTheDeviceAndTheArrowKeysDrive) {
    const Device& d = GetParam();
    StoreDevice(d);
    // Starts from scheme 0, so the desktop's 4 has to come from opening the menu.
    PlayerPrefManager::SetControls(0);
    OpenMenu();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ControlSet), d.controlSet);
    EXPECT_EQ(PlayerPrefManager::GetControls(), d.controls);
    auto* page = FindObjectOfType<ControlsManagerMenu>(true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Keyboard->GetComponent<Button>()->interactable(), d.controlSet == 1);

    StartLevelFromMenu();
    ExpectEveryActionDefined();
    // Scheme 4 is the keyboard; it decides both the controller type and whether the touch controls
    // are on screen.
    const bool keyboard = d.controls == 4;
    EXPECT_EQ(VehiclePackage::Current().settings().controllerType,
              keyboard ? ControllerType::Keyboard : ControllerType::Mobile);
    EXPECT_EQ(Shown("Canvas_controls/Controls/Pedals"), !keyboard) << "on-screen pedals only for a touch scheme";
    EXPECT_EQ(Shown("Canvas_controls/Controls/SteerButtons"), !keyboard);
    EXPECT_GT(DriveWith({KeyCode::UpArrow}, 3.0), kDriven) << "the up arrow drives in every scheme";
}

INSTANTIATE_TEST_SUITE_P(Devices, LevelControlsOnDevice, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControls, ALevelStartedDirectlyOnADesktopDrivesOnTheKeyboard) {
    StoreDevice(kDevices[0]);
    StartLevelDirectly();
    ExpectEveryActionDefined();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ControlSet), 1);
    // The menu was never opened here, so scheme 4 is reached without its start rule.
    EXPECT_EQ(PlayerPrefManager::GetControls(), 4);
    EXPECT_FALSE(Shown("Canvas_controls/Controls/Pedals"));
    EXPECT_GT(DriveWith({KeyCode::W}, 3.0), kDriven);
}

TEST_F(LevelControls, ALevelStartedDirectlyOnAPhoneShowsTheTouchButtons) {
    StoreDevice(kDevices[2]);
    StartLevelDirectly();
    ExpectEveryActionDefined();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ControlSet), 0);
    EXPECT_TRUE(Shown("Canvas_controls/Controls/Pedals"));
    EXPECT_GT(DriveWith({KeyCode::UpArrow}, 3.0), kDriven);
}

TEST_F(LevelControls, ReboundKeysDriveAndTheOldOnesDoNot) {
    // Moves three actions to new keys; the rest of the test tries each old key before its new one.
    KeyBindings rebound;
    rebound.Bind(InputVehicleSource::kAccelerate, {KeyCode::I});
    rebound.Bind(actions::kPause, {KeyCode::P});
    rebound.Bind(actions::kCameraView, {KeyCode::V});
    rebound.ApplyTo(Input::module());  // as the game does at start, before any scene
    StoreDevice(kDevices[0]);
    OpenMenu();
    StartLevelFromMenu();
    // The old key is tried first, while the taxi stands still; after a drive, leftover speed could
    // pass for a response to it.
    EXPECT_LT(DriveWith({KeyCode::UpArrow}, 2.0), 0.5f) << "the up arrow no longer accelerates";
    EXPECT_GT(DriveWith({KeyCode::I}, 3.0), kDriven);

    auto* camera = FindObjectOfType<VehicleCamera>();
    ASSERT_NE(camera, nullptr);
    // Compared with the view at this moment, so the test does not depend on which view a level
    // starts in.
    const int view = camera->viewCounter();
    script.Tap(KeyCode::C);
    world.Frames(2, kFrame);
    EXPECT_EQ(camera->viewCounter(), view) << "C is no longer the view key";
    script.Tap(KeyCode::V);
    world.Frames(2, kFrame);
    EXPECT_NE(camera->viewCounter(), view) << "the view key presses the view button";

    // Has to come before P, because the pause panel would already be open afterwards.
    script.Tap(KeyCode::Escape);
    world.Frames(2, kFrame);
    EXPECT_FALSE(Shown("CanvasUI/PausePanel"));
    script.Tap(KeyCode::P);
    world.Run(0.5, kFrame);  // the level stops its time 0.2 s after the pause
    EXPECT_TRUE(Shown("CanvasUI/PausePanel")) << "the pause key presses the pause button";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    script.Tap(KeyCode::P);
    world.Frames(2, kFrame);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the pause button is hidden behind the pause screen: no second press";
}

}  // namespace
}  // namespace cabbie::menu
