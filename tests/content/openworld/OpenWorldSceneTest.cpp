/*
 * Runs the complete open world scene in a headless engine, stepped by hand at 60 frames a second.
 * The fixture loads scenes by build index, answers the tutorial that would block later taps, and
 * presses the real canvas buttons. The tests check the crowd, traffic and vehicles, the navigation
 * cache, and walking. The last one compares object counts and static state over three visits,
 * reached by loading, by restarting and by way of the menu, so each visit is measured at about the
 * same age.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/menu/MenuScene.h"
#include "content/openworld/OpenWorldScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/Presentation.h"
#include "engine/ui/UiModule.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/CanvasSelect.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/OpenWorldLayers.h"
#include "game/openworld/ThirdPersonCharacter.h"
#include "game/services/AnalyticsService.h"
#include "packages/joystick/Joystick.h"
#include "packages/traffic/TrafficManager.h"
#include "tests/support/TempDir.h"

namespace cabbie::openworld {
namespace {

// The fixed seed makes chance repeat from run to run, and the data folder is the caller's, so the
// cache written there belongs to one test.
EngineOptions Options(const std::filesystem::path& data) {
    EngineOptions o;
    o.seed = 5;
    o.logToStderr = false;
    o.dataDirectory = data;
    return o;
}

// The game's scenes in a headless engine whose data folder keeps the navigation cache.
class OpenWorldScene : public ::testing::Test {
protected:
    // Declared before the engine because the engine's options read its path; being destroyed in
    // reverse order, the folder also outlives the engine.
    testkit::TempDir data;
    Engine engine{Options(data.path())};
    OpenWorldScene() {
        PresentationOptions p;
        p.headless = true;
        AddPresentation(engine, p);
        RegisterGameScenes(engine.Scenes());
    }
    void Run(double seconds) {
        // The step count is cut to a whole number: 0.1 s is 6 steps, 20 s is 1200.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) engine.Step(1.0 / 60.0);
    }
    // The short run lets the new scene start before the tutorial is looked for. It must be gone
    // before a test presses any HUD button.
    void Load(int index) {
        SceneManager::LoadScene(index);
        Run(0.1);
        DismissTutorial();
    }
    // The first-visit tutorial covers the screen until it is answered.
    void DismissTutorial() {
        // The check matters because Click fails the test when its button cannot be pressed, and
        // the panel need not be up on a later visit.
        if (GameObject* t = GameObject::Find("OpenWorldCanvas/TutorialPanelJoyStick"); t && t->activeInHierarchy())
            Click("TutorialPanelJoyStick/Card/OkButton");
    }
    // The ASSERT leaves only this helper, not the calling test, which goes on after a failed
    // press. The extra step lets the effects of the press show before the caller checks them.
    void Click(const std::string& path) {
        ASSERT_TRUE(engine.EnsureModule<UiModule>().Click("OpenWorldCanvas/" + path)) << path;
        engine.Step(1.0 / 60.0);
    }

    // What one visit leaves standing, to compare visits by.
    // The crowd itself grows with time and chance, so it is checked against its count instead.
    struct Census {
        std::size_t players, spawners, controls, cameras, vehicles, objects;
        bool operator==(const Census&) const = default;
    };
    Census Count() const {
        Census c{};
        c.players = GameObject::FindGameObjectsWithTag(kPlayerTag).size();
        c.spawners = FindObjectsOfType<AiSpawner>().size();
        c.controls = FindObjectsOfType<GameControl>().size();
        c.cameras = GameObject::FindGameObjectsWithTag("MainCamera").size();
        c.vehicles = GameObject::FindGameObjectsWithTag(kVehicleTag).size();
        // Every object has one Transform, so this counts all objects and takes the crowd out: 3
        // pedestrians of 10 objects each would remove 30. It relies on all pedestrians having as
        // many parts as the first one found.
        c.objects = FindObjectsOfType<Transform>().size() -
                    FindObjectsOfType<NavMeshAgent>().size() * PedestrianParts();
        return c;
    }
    // Objects in one pedestrian's tree.
    static std::size_t PedestrianParts() {
        // An empty crowd gives 0, which leaves the total as it is and avoids asking an empty list
        // for its front.
        const auto agents = FindObjectsOfType<NavMeshAgent>();
        return agents.empty() ? 0 : agents.front()->gameObject().GetComponentsInChildren<Transform>().size();
    }
    // The registry and the controller are this visit's, and the crowd count is the crowd.
    void ExpectFreshRegistry() {
        // Asserted, not just expected, because the lines below read through this pointer.
        ASSERT_NE(AiSpawner::instance.get(), nullptr);
        EXPECT_EQ(AiSpawner::instance.get(), FindObjectOfType<AiSpawner>());
        EXPECT_EQ(GameControl::manager.get(), FindObjectOfType<GameControl>());
        EXPECT_EQ(AiSpawner::instance->currentHumans, static_cast<int>(FindObjectsOfType<NavMeshAgent>().size()));
        // These flags, the vehicle pointer, the joystick axis, the time scale and the audio pause
        // are not held by scene objects, so unloading the scene does not by itself reset them.
        EXPECT_FALSE(GameControl::driving);
        EXPECT_FALSE(GameControl::jump);
        EXPECT_EQ(GameControl::playerVehicle.get(), nullptr);
        EXPECT_EQ(Input::GetAxis(joystick::kVerticalAxis), 0.0f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(AudioListener::pause());
    }
};

TEST_F(OpenWorldScene, IsACityWithACrowdTrafficAndVehiclesToTake) {
    Load(kOpenWorldSceneIndex);
    ASSERT_NE(NavWorld::Current().navMesh(), nullptr);
    // Time for about ten spawns at one every 2 s, more than the 8 allowed below, so the crowd's
    // upper limit is tested too.
    Run(20.0);
    const Census c = Count();
    EXPECT_EQ(c.players, 1u);
    const int counted = AiSpawner::instance->currentHumans;
    EXPECT_GE(counted, 6);  // a spawn every 2 s, a few spots taken
    EXPECT_LE(counted, 8);
    EXPECT_EQ(static_cast<std::size_t>(counted), FindObjectsOfType<NavMeshAgent>().size());
    EXPECT_GE(c.vehicles, 8u);  // parked cars, a bus and bikes
    ASSERT_NE(GameObject::Find("Bus"), nullptr);
    ASSERT_NE(GameObject::Find("Bike"), nullptr);
    const auto* traffic = FindObjectOfType<traffic::TrafficManager>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_GT(traffic->drivingCount(), 10);
    // Pedestrians stand on their pavement and have errands.
    int walking = 0;
    for (const NavMeshAgent* a : FindObjectsOfType<NavMeshAgent>()) {
        EXPECT_TRUE(a->isOnNavMesh());
        // Being on the mesh is not enough, since it has more than one kind of area: the nearest
        // point within 0.5 must be of the walkable kind.
        const auto hit = NavWorld::Current().navMesh()->SamplePosition(a->transform().position(), 0.5f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->area, kNavWalkable);
        // Some pedestrians may be standing at this moment, so a single one on the move is enough.
        if (glm::length(a->velocity()) > 0.5f) ++walking;
    }
    EXPECT_GT(walking, 0);
}

TEST_F(OpenWorldScene, TheNavigationMeshIsReadBackFromItsCache) {
    Load(kOpenWorldSceneIndex);
    EXPECT_TRUE(std::filesystem::exists(data / kNavCacheFile));
    // Kept as a plain number, because the second load can replace the mesh it was read from.
    const int polygons = NavWorld::Current().navMesh()->polygonCount();
    Load(kOpenWorldSceneIndex);
    EXPECT_EQ(NavWorld::Current().navMesh()->polygonCount(), polygons);
}

TEST_F(OpenWorldScene, TheFigureWalksTheStreetOnTheKeyboard) {
    Load(kOpenWorldSceneIndex);
    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    const Vector3 start = player->transform().position();
    Input::SetVirtualAxis("Vertical", 1.0f);
    Run(2.0);
    Input::SetVirtualAxis("Vertical", 0.0f);
    const Vector3 moved = player->transform().position() - start;
    // Height is left out, so a fall or a step up does not count as walking. Over 5 units in 2 s
    // means an average above 2.5 a second.
    EXPECT_GT(glm::length(Vector3(moved.x, 0.0f, moved.z)), 5.0f);
    EXPECT_TRUE(player->GetComponent<ThirdPersonCharacter>()->grounded());
}

// Pause, then restart; pause, then the menu and back; three visits alike, nothing of an
// earlier one left pointing at destroyed objects.
TEST_F(OpenWorldScene, RestartAndMenuLeaveNoStaleState) {
    // A reference to the live list, so each call of sent counts the events logged up to that
    // moment, not those present now.
    const auto& events = engine.EnsureModule<AnalyticsService>().recent();
    const auto sent = [&events](const char* name) { return std::count(events.begin(), events.end(), name); };
    Load(kOpenWorldSceneIndex);
    Run(1.0);
    // Taken one second after the tutorial is dismissed; the later visits repeat the same waits so
    // that their counts can be compared with this one.
    const Census first = Count();
    ExpectFreshRegistry();

    GameControl::jump = true;  // held over a restart, they must not reach the next visit
    GameControl::driving = true;
    Input::SetVirtualAxis(joystick::kVerticalAxis, 1.0f);
    Click("Hud/PauseButton");
    // Only game time stands still: the engine is still stepped, which is how the pause panel's
    // buttons can be pressed.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::pause());
    Click("PausePanel/Card/RestartButton");
    Run(0.1);
    DismissTutorial();
    Run(1.0);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), kOpenWorldSceneIndex);
    EXPECT_EQ(sent("OpenWorld_Restart"), 1);
    // One start from the first load and one from the restart, which therefore counts as a new
    // visit.
    EXPECT_EQ(sent("OpenWorld_Start"), 2);
    EXPECT_EQ(Count(), first);
    ExpectFreshRegistry();

    Click("Hud/PauseButton");
    Click("PausePanel/Card/MenuButton");
    Run(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), menu::kMenuSceneIndex);
    EXPECT_EQ(sent("OpenWorld_End"), 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);  // the menu runs, and is heard
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(FindObjectsOfType<AiSpawner>().size(), 0u);
    // The static pointers must read as null once their objects are gone, or code running in the
    // menu could reach into the unloaded world.
    EXPECT_EQ(AiSpawner::instance.get(), nullptr);
    EXPECT_EQ(GameControl::manager.get(), nullptr);

    // The third visit comes from the menu instead of from the open world itself, and must still
    // match the first.
    Load(kOpenWorldSceneIndex);
    Run(1.0);
    EXPECT_EQ(Count(), first);
    ExpectFreshRegistry();
}

}  // namespace
}  // namespace cabbie::openworld
