#pragma once
// A small Career level with the game's own screens (BuildLevelUi) and a taxi the vehicle
// package really drives: the straight road, stops and passengers of the autopilot tests'
// level, played through the on-screen buttons by object path as a player plays it. Cones and
// game-over volumes can be put on the road.
#include <gtest/gtest.h>

#include <string>

#include "content/autopilot/LevelAutopilot.h"
#include "content/levelui/LevelUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/level/ControlsManager.h"
#include "game/level/TutorialManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "engine/store/Prefs.h"
#include "packages/vehicle/InputVehicleSource.h"
#include "tests/content/autopilot/DrivenLevelFixture.h"

namespace cabbie::scenarios {

class UiLevelTest : public testkit::DrivenLevelTest {
protected:
    UiModule& ui = world.engine().EnsureModule<UiModule>();
    levelui::LevelUi screens;

    // The level for `level`, as a player who has seen the tutorials and drives on the
    // on-screen touch buttons; runs until the call rings. A `firstStart` has not made the
    // controls choice yet, and runs only until play starts.
    void StartLevel(int level, bool firstStart = false) {
        PlayerPrefManager::SetMode(0);
        PlayerPrefManager::SetLevel(level);
        for (auto key : {PrefKeys::ControlsTutorial, PrefKeys::MapTutorial, PrefKeys::TimerTutorial, PrefKeys::DrivingTest})
            Prefs::SetInt(key, 1);
        if (firstStart) Prefs::SetInt(PrefKeys::ControlsTutorial, 0);
        Prefs::SetInt(PrefKeys::ControlSet, 0);
        PlayerPrefManager::SetControls(0);
        UsePlayerControls();

        BuildRoad();
        GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(400.0f, 1.0f, 400.0f), Vector3(0, -0.5f, 0));
        GameObject& root = GameObject::Create("GameManager");
        root.SetActive(false);  // wired up before it wakes, as a loaded scene is
        gm = &root.AddComponent<GameManager>();
        root.AddComponent<AudioSource>().playOnAwake = false;
        root.AddComponent<LoadingManager>();
        gm->setUp().cars.push_back({"Taxi", DrivableTaxi});
        for (int l = 0; l < GameManager::kLevels; ++l) {
            GameObject& spawn = GameObject::Create("Spawn" + std::to_string(l));
            spawn.transform().setPosition({0.0f, 0.05f, 0.0f});
            gm->setUp().playerSpawnPoint.emplace_back(spawn.transform());
        }
        for (int l = 0; l < GameManager::kCareerLevels; ++l) gm->careerLevel.push_back(Mission());
        gm->allThings = GameObject::Create("AllThings");
        gm->playerCarReset = GameObject::Create("ResetPose").transform();
        GameObject& cutScene = GameObject::Create("CutScene");
        GameObject::Create("Driver", &cutScene.transform()).AddComponent<DriverManager>();
        tutorials = &GameObject::Create("Tutorials").AddComponent<TutorialManager>();
        auto& controls = GameObject::Create("ControlsChoice").AddComponent<ControlsManager>();
        GameObject& boxScreen = GameObject::Create("MysteryBoxes");
        boxScreen.SetActive(false);
        auto& boxes = boxScreen.AddComponent<MysteryBoxManager>();
        boxes.gameManagerInstance = *gm;
        gm->mysteryBoxInstance = boxes;
        levelui::LevelUiOptions options;
        options.tutorials = tutorials;
        options.controls = &controls;
        options.boxes = &boxes;
        screens = levelui::BuildLevelUi(*gm, options);
        root.SetActive(true);
        boxScreen.SetActive(true);
        ASSERT_TRUE(RunUntil([] { return GameManager::gameStarted; }, 30.0)) << "the cut-scene never ended";
        if (firstStart) return;
        ASSERT_TRUE(RunUntil([&] { return Shown(gm->startMessageAndCallPanel); }, 10.0)) << "no call";
    }

    // Runs frames until `done` holds, at most `seconds` of game time; true when it held.
    template <class F>
    bool RunUntil(F&& done, double seconds, double frame = kFrame) {
        for (double t = 0.0; t < seconds; t += frame) {
            if (done()) return true;
            world.Frame(frame);
        }
        return done();
    }
    double Now() { return world.engine().GetClock().time; }

    void Click(const std::string& path) {
        ASSERT_TRUE(ui.Click(path)) << path << " is missing, hidden or covered";
        world.Frame(kFrame);
    }
    // Holds a finger on an on-screen button (a pedal) until Release lifts it again, wherever
    // the button has gone meanwhile.
    void Hold(const std::string& path) {
        GameObject* g = GameObject::Find(path);
        ASSERT_NE(g, nullptr) << path << " is missing or hidden";
        finger_ = g->GetComponent<RectTransform>()->screenRect().center();
        ui.PointerDown(kFinger, finger_);
    }
    void Release() { ui.PointerUp(kFinger, finger_); }
    // A knock-down cone standing on the road, `x` m beside the lane.
    static GameObject& Cone(float z, float x = 0.0f) {
        GameObject& cone = GameObject::Create("Cone");
        cone.setTag("Cone");
        cone.transform().setPosition({x, 0.0f, z});
        cone.AddComponent<BoxCollider>(Vector3(0.5f, 0.6f, 0.5f), Vector3(0.0f, 0.3f, 0.0f));
        return cone;
    }
    int IconsShown() const {
        int shown = 0;
        for (const auto& icon : gm->lives) shown += icon && icon->activeInHierarchy() ? 1 : 0;
        return shown;
    }
    LevelAutopilot& Autopilot() {
        auto& pilot = GameObject::Create("Autopilot").AddComponent<LevelAutopilot>();
        pilot.graph = &road;
        return pilot;
    }
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    static constexpr int kFinger = 1;
    Vector2 finger_{0.0f};
};

}  // namespace cabbie::scenarios
