#include <gtest/gtest.h>

#include "content/city/CityPlan.h"
#include "content/levels/LevelPlan.h"
#include "content/levels/MainScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "packages/minimap/MiniMapRoute.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "game/level/TutorialManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levels {
namespace {

float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

// How far each level drives by road, and that it grows, is measured in tests/scenarios
// (LevelRoutesTest), where the roads are routed.
TEST(LevelPlan, EveryLevelHasItsPassengersOutOfPlainSight) {
    const city::CityPlan city = city::CityPlan::Build();
    const LevelPlan plan = PlanLevels(city);
    for (int level = 0; level < LevelPlan::kCareer; ++level) {
        const auto& legs = plan.career[static_cast<std::size_t>(level)];
        ASSERT_EQ(static_cast<int>(legs.size()), LevelPlan::PassengersOfCareerLevel(level)) << level;
        for (const Leg& leg : legs)
            EXPECT_GT(Flat(leg.pick.lane, leg.drop.lane), 60.0f) << "a ride, not a hop, on level " << level;
        EXPECT_GT(Flat(plan.spawns[static_cast<std::size_t>(level)].position, legs.front().pick.lane), 60.0f)
            << "the first passenger is out of plain sight on level " << level;
    }
}

// The real gameplay scene in the real city: the call, the pick-up, the ride and the payout.
TEST(MainScene, ACareerLevelRunsFromTheCallToThePayout) {
    testkit::TestWorld w;
    PlayerPrefManager::SetMode(0);
    PlayerPrefManager::SetLevel(0);
    Prefs::SetInt(PrefKeys::MapTutorial, 1);
    RegisterLevelScenes(w.engine().Scenes());
    SceneManager::LoadScene(kMainScene);
    constexpr double kFrame = 0.05;
    w.Frames(2, kFrame);
    GameManager* gm = GameManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->PlayerCar);
    EXPECT_TRUE(GameObject::Find("City")) << "the city came with the level";

    for (int i = 0; i < 400 && !(gm->startMessageAndCallPanel && gm->startMessageAndCallPanel->activeSelf()) &&
                    !GameManager::gameStarted;
         ++i)
        w.Frame(kFrame);
    ASSERT_TRUE(GameManager::gameStarted);
    // A first start asks for the controls first; the call rings once that is answered.
    for (int i = 0; i < 100 && !gm->startChoicePanel->activeSelf(); ++i) w.Frame(kFrame);
    ASSERT_TRUE(gm->startChoicePanel->activeSelf()) << "a first start asks how to drive";
    ASSERT_TRUE(w.engine().EnsureModule<UiModule>().Click("Canvas_controls/ControlsPanel/Card/DoneButton"));
    for (int i = 0; i < 400 && !gm->startMessageAndCallPanel->activeSelf(); ++i) w.Frame(kFrame);
    ASSERT_TRUE(gm->startMessageAndCallPanel->activeSelf()) << "the call rang";
    gm->CityLevelsManager();
    w.Frames(2, kFrame);
    GameObject* pick = GameObject::FindWithTag("PickPoint");
    ASSERT_NE(pick, nullptr);

    GameObject& taxi = *gm->PlayerCar;
    auto drive = [&](GameObject& stop) {
        taxi.transform().SetPositionAndRotation(stop.transform().position() + Vector3(0, 0.05f, 0), stop.transform().rotation());
        w.Frames(4, kFrame);
    };
    drive(*pick);
    EXPECT_TRUE(PlayerManager::playerReached);
    w.Run(9.0, kFrame);  // boarding
    EXPECT_FALSE(GameManager::isControls);
    GameObject* drop = GameObject::FindWithTag("DropPoint3");
    ASSERT_NE(drop, nullptr);
    drive(*drop);
    EXPECT_TRUE(gm->levelEnded());
    w.Run(8.0, kFrame);  // the result step, the payout and the licence offer that follows it
    EXPECT_EQ(PlayerPrefManager::GetCash(), std::stoi(gm->payout().totalCashText->text));
    EXPECT_GE(PlayerPrefManager::GetCash(), 170);  // reward 150+ and mood 20+, no hits
    EXPECT_EQ(PlayerPrefManager::GetLevelDoneCareer(), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RankCounter), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DrivingTest), 1);
}

// Later loads of "Main" read the city and level plans made at the first one; the roads each
// level closes stay its own: the bridge shut on Career 6 is open again on the level after.
TEST(MainScene, AReloadPlaysTheSamePlanOnItsOwnRoads) {
    testkit::TestWorld w;
    RegisterLevelScenes(w.engine().Scenes());
    const city::CityPlan city = city::CityPlan::Build();
    const LevelPlan plan = PlanLevels(city);
    const std::vector<roads::WaypointId>& bridge = city.bridgePartToDisable.waypoints;
    ASSERT_FALSE(bridge.empty());
    struct Load {
        int level;
        bool bridgeShut;
    };
    std::shared_ptr<roads::RoadGraph> before;
    for (const Load load : {Load{5, true}, Load{0, false}, Load{5, true}}) {
        PlayerPrefManager::SetMode(0);
        PlayerPrefManager::SetLevel(load.level);
        SceneManager::LoadScene(kMainScene);
        w.Frames(3, 0.1);
        GameObject* route = GameObject::Find("MiniMapRoute");
        ASSERT_NE(route, nullptr) << "level " << load.level;
        const std::shared_ptr<roads::RoadGraph> roads = route->GetComponent<minimap::MiniMapRoute>()->roadNetwork();
        ASSERT_NE(roads, nullptr);
        EXPECT_NE(roads, before) << "each level drives on a network of its own";
        for (const roads::WaypointId id : bridge) EXPECT_EQ(roads->IsEnabled(id), !load.bridgeShut) << "level " << load.level;
        before = roads;
        for (std::size_t i : {std::size_t{0}, std::size_t{5}, std::size_t{20 + 19}}) {
            GameObject* spawn = GameObject::Find("Spawn" + std::to_string(i));
            ASSERT_NE(spawn, nullptr);
            EXPECT_LT(Flat(spawn->transform().position(), plan.spawns[i].position), 1e-3f) << "spawn " << i;
        }
    }
}

}  // namespace
}  // namespace cabbie::levels
