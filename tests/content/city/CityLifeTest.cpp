// The city's movers and scripted cars as placed: the crossing with its train on Station Lane,
// the aeroplanes round the airport, the balloon; ten path cars driving their loops on the
// lanes; the zone chain and the car parks it swaps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "content/city/CityMovers.h"
#include "content/city/CityPathCars.h"
#include "content/city/CityScene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "game/citylife/AirplaneMove.h"
#include "game/citylife/AirplaneMove2.h"
#include "game/citylife/BallonController.h"
#include "game/citylife/BarrierManager.h"
#include "game/citylife/TrainMove.h"
#include "packages/traffic/AICarScript.h"
#include "packages/traffic/TrafficPlanner.h"
#include "tests/content/city/CityFixture.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Metres from `p` to the nearest lane waypoint (xz plane).
float ToLane(const city::CityPlan& plan, Vector3 p) {
    const auto id = plan.graph.Nearest(p);
    if (!id) return std::numeric_limits<float>::infinity();
    const Vector3 w = plan.graph.waypoint(*id).position;
    return glm::length(Vector2(w.x - p.x, w.z - p.z));
}

TEST(CityLife, TheCrossingTrainAndFliersArePlacedWhereTheyBelong) {
    testkit::TestWorld world;
    const city::CityPlan& plan = testkit::SharedCity();
    art::ArtKit kit;
    const city::CityScene scene = city::BuildCityScene(plan, kit);
    const city::CityMovers movers = city::BuildCityMovers(plan, kit, scene);
    ASSERT_TRUE(movers.crossing && movers.train && movers.circlingPlane && movers.departingPlane && movers.balloon);

    // The crossing is the station's: its trigger lies on Station Lane, before the tracks.
    const Transform& trigger = movers.crossing->transform();
    EXPECT_TRUE(trigger.IsChildOf(scene.trainStation->transform()));
    EXPECT_LT(ToLane(plan, trigger.position()), 3.0f);
    const city::LevelCrossing& c = plan.variantSites[1].crossings.front();
    EXPECT_NEAR(glm::length(trigger.position() - c.position), city::kCrossingTriggerAhead, 0.5f);
    auto* manager = movers.crossing->GetComponent<BarrierManager>();
    ASSERT_TRUE(manager);
    for (const Ref<Transform>* arm : {&manager->barrier1, &manager->barrier2, &manager->barrier3, &manager->barrier4})
        EXPECT_TRUE(*arm);
    EXPECT_FALSE(movers.train->activeSelf()) << "the train waits out of sight";
    auto* train = movers.train->GetComponentInChildren<TrainMove>(true);
    ASSERT_TRUE(train);
    ASSERT_GE(train->route.wayPointList.size(), 2u);
    // It runs along its track and over the road.
    const Vector3 from = train->route.wayPointList.front()->position(), rest = train->route.wayPointList[train->route.wayPointList.size() - 2]->position();
    EXPECT_LT(from.x, c.position.x);
    EXPECT_GT(rest.x - city::kTrainCoaches * 17.0f - 16.0f, c.position.x) << "at rest the last coach is clear of the road";

    EXPECT_TRUE(movers.departingPlane->transform().IsChildOf(scene.airport->transform()));
    EXPECT_TRUE(movers.departingPlane->GetComponent<AirplaneMove>());
    auto* circling = movers.circlingPlane->GetComponent<AirplaneMove2>();
    ASSERT_TRUE(circling);
    for (const auto& p : circling->route.wayPointList) EXPECT_GT(p->position().y, 100.0f);
    EXPECT_TRUE(movers.balloon->GetComponent<BallonController>());

    // Played for a while, the fliers move and the balloon turns between its heights.
    const Vector3 planeAt = movers.circlingPlane->transform().position();
    world.Run(3.0);
    EXPECT_GT(glm::length(movers.circlingPlane->transform().position() - planeAt), 150.0f);
}

TEST(CityLife, TenPathCarsDriveTheirLoopsOnTheLanes) {
    testkit::TestWorld world;
    const city::CityPlan& plan = testkit::SharedCity();
    art::ArtKit kit;
    city::BuildCityScene(plan, kit);
    GameObject& parent = GameObject::Create("CityCars");
    const city::CityPathCars cars = city::BuildPathCars(plan, kit, parent.transform());
    ASSERT_EQ(cars.cars.size(), 10u);
    world.Run(0.5);
    for (GameObject* car : cars.cars) {
        auto* driver = car->GetComponent<traffic::AICarScript>();
        ASSERT_TRUE(driver);
        ASSERT_GE(driver->path.size(), 20u) << car->name();
        // Along the lanes (a junction's middle is up to its radius from any lane's end), and
        // closing on the reset point, so the jump back after a lap is a short one.
        for (const auto& p : driver->path) EXPECT_LT(ToLane(plan, p->position()), 12.0f) << car->name();
        ASSERT_TRUE(driver->ResetPoint);
        EXPECT_LT(glm::length(driver->path.back()->position() - driver->ResetPoint->transform().position()), 10.0f)
            << car->name();
    }
    // A minute on the city's surfaces: about 360 m each, through several junction turns.
    world.Run(60.0);
    for (GameObject* car : cars.cars) {
        auto* driver = car->GetComponent<traffic::AICarScript>();
        EXPECT_GE(driver->currentPathobj, 30) << car->name() << " stuck";
        EXPECT_GT(car->transform().up().y, 0.9f) << car->name() << " upright";
        float toPath = std::numeric_limits<float>::infinity();
        for (const auto& p : driver->path) toPath = std::min(toPath, glm::length(p->position() - car->transform().position()));
        EXPECT_LT(toPath, 6.0f) << car->name() << " on its path";
    }
}

// Loops planned once and handed to later builds: the cars stand and drive where the loops say;
// a kept-clear spot on a loop moves that loop and no other; a loop too short for its speed
// zones is left out.
TEST(CityLife, PathCarsDriveThePlannedLoopsAndAKeptClearSpotMovesItsLoop) {
    testkit::TestWorld world;
    const city::CityPlan& plan = testkit::SharedCity();
    const std::vector<city::PathCarLoop> loops = city::PlanPathCarLoops(plan, {});
    ASSERT_EQ(loops.size(), 10u);
    const city::PathCarLoop& first = loops.front();
    ASSERT_GE(first.points.size(), 20u);

    city::PathCarOptions clear;
    clear.keepClear = {first.points[first.points.size() / 2]};
    const std::vector<city::PathCarLoop> moved = city::PlanPathCarLoops(plan, clear);
    ASSERT_EQ(moved.size(), loops.size());
    for (std::size_t i = 0; i < loops.size(); ++i) {
        ASSERT_EQ(moved[i].car, loops[i].car);
        bool passes = false;
        for (const Vector3& p : loops[i].points)
            passes = passes || glm::length(Vector2(p.x - clear.keepClear[0].x, p.z - clear.keepClear[0].z)) < clear.keepClearRadius;
        EXPECT_EQ(moved[i].points != loops[i].points, passes) << "car " << loops[i].car;
        for (const Vector3& p : moved[i].points)
            EXPECT_GE(glm::length(Vector2(p.x - clear.keepClear[0].x, p.z - clear.keepClear[0].z)), clear.keepClearRadius);
    }

    art::ArtKit kit;
    std::vector<city::PathCarLoop> given = {loops[0], loops[1]};
    given[1].points.resize(3);
    GameObject& parent = GameObject::Create("CityCars");
    const city::CityPathCars cars = city::BuildPathCars(plan, kit, parent.transform(), {}, given);
    ASSERT_EQ(cars.cars.size(), 1u);
    auto* driver = cars.cars[0]->GetComponent<traffic::AICarScript>();
    ASSERT_TRUE(driver);
    world.Frame(0.02);
    ASSERT_EQ(driver->path.size(), first.points.size() - 1);
    for (std::size_t k = 0; k < driver->path.size(); ++k)
        EXPECT_LT(glm::length(driver->path[k]->position() - first.points[k + 1]), 1e-3f) << k;
    EXPECT_LT(glm::length(driver->ResetPoint->transform().position() - first.points.front()), 0.1f);
}

TEST(CityLife, TheZoneChainSwapsTheCarParksInTurn) {
    testkit::TestWorld world;
    const city::CityPlan& plan = testkit::SharedCity();
    art::ArtKit kit;
    GameObject& parent = GameObject::Create("CityCars");
    const city::CityTrafficZones zones = city::BuildTrafficZones(plan, kit, parent.transform());
    ASSERT_EQ(zones.chain.size(), 4u);
    ASSERT_TRUE(zones.parked[0] && zones.parked[1]);
    EXPECT_GT(zones.parked[0]->transform().childCount(), 4);
    EXPECT_TRUE(zones.parked[0]->activeSelf());
    EXPECT_FALSE(zones.parked[1]->activeSelf());
    for (std::size_t k = 0; k < zones.chain.size(); ++k) {
        EXPECT_EQ(zones.chain[k]->activeSelf(), k == 0) << k;
        auto* planner = zones.chain[k]->GetComponent<traffic::TrafficPlanner>();
        ASSERT_TRUE(planner);
        EXPECT_EQ(planner->AiSet1.get(), zones.parked[k % 2]);
        EXPECT_EQ(planner->AiSet2.get(), zones.parked[1 - k % 2]);
        EXPECT_EQ(planner->nextCollider.get(), k + 1 < zones.chain.size() ? zones.chain[k + 1] : nullptr);
        EXPECT_LT(ToLane(plan, zones.chain[k]->transform().position()), 3.0f);
    }
    EXPECT_EQ(zones.thinning.size(), 2u);
}

}  // namespace
}  // namespace cabbie
