#pragma once
// A small level scene whose screens come from BuildLevelUi: the level controller with a box
// taxi, an empty mission per Career level and per job, and the loading screen already gone.
#include <gtest/gtest.h>

#include <string>

#include "content/levelui/LevelUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/level/ControlsManager.h"
#include "game/level/GameManager.h"
#include "game/level/HUDFPS.h"
#include "game/level/TutorialManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/level/LoadingManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levelui::test {

class LevelUiTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;
    testkit::TestWorld world;
    UiModule& ui = world.engine().EnsureModule<UiModule>();
    GameManager* gm = nullptr;
    LevelUi built;

    // Builds the level for the stored mode and level; with `started` it runs past the
    // loading screen.
    // The controls choice opens by itself in the first level only; most tests are past it.
    void BuildLevel(bool started = true, bool controlsChosen = true) {
        if (controlsChosen) Prefs::SetInt(PrefKeys::ControlsTutorial, 1);
        GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(400.0f, 1.0f, 400.0f), Vector3(0, -0.5f, 0));
        GameObject& root = GameObject::Create("GameManager");
        root.SetActive(false);  // wired up before it wakes, as a loaded scene is
        gm = &root.AddComponent<GameManager>();
        root.AddComponent<LoadingManager>();
        gm->setUp().cars.push_back({"Taxi", [](GameObject& taxi) {
                                taxi.setTag("Player");
                                taxi.AddComponent<BoxCollider>(Vector3(1.8f, 1.4f, 4.2f), Vector3(0, 0.7f, 0));
                                taxi.AddComponent<Rigidbody>().setMass(1200.0f);
                            }});
        for (int level = 0; level < GameManager::kLevels; ++level) {
            GameObject& spawn = GameObject::Create("Spawn" + std::to_string(level));
            spawn.transform().setPosition({0.0f, 0.05f, 0.0f});
            gm->setUp().playerSpawnPoint.emplace_back(spawn.transform());
        }
        const Template empty{"Mission", [](GameObject&) {}};
        for (int level = 0; level < GameManager::kCareerLevels; ++level) gm->careerLevel.push_back(empty);
        for (int level = 0; level < GameManager::kJobLevels; ++level) gm->jobLevels.push_back({empty, empty, empty});
        gm->allThings = GameObject::Create("AllThings");
        gm->playerCarReset = GameObject::Create("ResetPose").transform();
        built = BuildLevelUi(*gm);
        root.SetActive(true);
        if (started) Run(3.5);  // the loading screen lifts after 3 s
    }

    void Run(double seconds) { world.Run(seconds, kFrame); }
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    static void Show(const Ref<GameObject>& g, bool shown = true) {
        if (GameObject* o = g.get()) o->SetActive(shown);
    }
    // The driving state: controls shown, panels hidden.
    void Driving() {
        gm->OnOffUiAndControlsCanvas(false, true);
        world.Frame(kFrame);
    }
    // The panel state with one panel open.
    void Panel(const Ref<GameObject>& panel) {
        gm->OnOffUiAndControlsCanvas(true, false);
        Show(panel);
        world.Frame(kFrame);
    }
    // Clicks and lets the frame run; fails the test when the button cannot be clicked.
    void Click(const std::string& path) {
        ASSERT_TRUE(ui.Click(path)) << path << " is missing, hidden or covered";
        world.Frame(kFrame);
    }
    static UiRect ScreenRect(const GameObject& g) { return g.GetComponent<RectTransform>()->screenRect(); }
};

}  // namespace cabbie::levelui::test
