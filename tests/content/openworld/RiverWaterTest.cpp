/*
 * Checks the river's water volumes twice over: as plain rectangles against the city plan, and in
 * the running open world with a car. The first test needs no engine and compares the volumes with
 * bridge decks, banks and the length of river between the bridges. The fixture starts the scene
 * headless and turns a car into the player's, and its tests either drive that car or set it down
 * step by step. They learn of a reload from the car's object, which is destroyed along with its
 * world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/city/CityBuild.h"
#include "content/city/CityPlan.h"
#include "content/openworld/OpenWorldScene.h"
#include "content/openworld/RiverWater.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Presentation.h"
#include "game/openworld/AIVehicle.h"
#include "game/openworld/CarComponents.h"
#include "game/openworld/VehicleControl.h"

namespace cabbie::openworld {
namespace {

// Vector2 holds ground coordinates here, so its y is the world's z. A positive margin widens the
// rectangle on all four sides, and a point exactly on the widened edge counts as outside.
bool Inside(const WaterVolume& v, Vector2 p, float margin) {
    return p.x > v.lo.x - margin && p.x < v.hi.x + margin && p.y > v.lo.y - margin && p.y < v.hi.y + margin;
}

// The margin of half the bridge's width plus 1 keeps water clear of the whole deck though only its
// centre points are tested: a bridge 10 wide needs 6 clear.
TEST(RiverWater, CoversTheRiverButNoBridgeOrBank) {
    const city::CityPlan plan = city::CityPlan::Build();
    const std::vector<WaterVolume> water = RiverWaterPlan(plan);
    ASSERT_FALSE(water.empty());
    ASSERT_EQ(plan.bridges.size(), 2u);
    for (const city::Bridge& bridge : plan.bridges)
        for (const Vector3& p : bridge.deck)
            for (const WaterVolume& v : water)
                EXPECT_FALSE(Inside(v, city::Xz(p), bridge.width * 0.5f + 1.0f)) << bridge.name << " at " << p.x << ", " << p.z;
    // Every volume lies in the water; between the bridges the river is covered end to end.
    float covered = 0.0f;
    const float zNorth = plan.bridges[0].deck.front().z, zSouth = plan.bridges[1].deck.front().z;
    for (const WaterVolume& v : water) {
        // The river's centre and width change with z, so each corner is measured at its own z and
        // must lie at least 0.5 inside the bank there.
        for (Vector2 corner : {v.lo, v.hi, Vector2(v.lo.x, v.hi.y), Vector2(v.hi.x, v.lo.y)})
            EXPECT_LE(std::abs(corner.x - city::build::RiverCentreX(corner.y)), city::build::RiverHalfWidth(corner.y) - 0.5f)
                << corner.x << ", " << corner.y;
        // Clips the volume to the stretch between the bridges, whichever has the larger z. With
        // bridges at 100 and -100, a volume from 80 to 130 adds 20, and one from 110 to 130 gives
        // hi below lo and adds nothing.
        const float lo = std::max(v.lo.y, std::min(zNorth, zSouth)), hi = std::min(v.hi.y, std::max(zNorth, zSouth));
        if (hi > lo) covered += hi - lo;
    }
    EXPECT_GT(covered, 0.95f * std::abs(zNorth - zSouth) - 2.0f * 30.0f);
}

EngineOptions Options() {
    EngineOptions o;
    o.seed = 5;
    o.logToStderr = false;
    return o;
}

// The open world with the player at the wheel of one of its parked cars.
class PlayersCar : public ::testing::Test {
protected:
    Engine engine{Options()};
    city::CityPlan plan = city::CityPlan::Build();
    // Shared ownership keeps the object itself alive after the scene drops it, so Reloaded() can
    // still ask whether it was destroyed.
    std::shared_ptr<Object> carObject;
    VehicleControl* car = nullptr;

    PlayersCar() {
        PresentationOptions p;
        p.headless = true;
        AddPresentation(engine, p);
        RegisterGameScenes(engine.Scenes());
        SceneManager::LoadScene(kOpenWorldSceneIndex);
        Run(0.1);
        for (VehicleControl* c : FindObjectsOfType<VehicleControl>())
            if (c->GetComponent<CarComponents>()) car = c;
        // With no car found carObject stays null and Reloaded() would dereference it, hence each
        // test asserts car first.
        if (!car) return;
        carObject = car->gameObject().Shared();
        car->GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::Player;
        car->player = true;
    }
    // The axis is set through a static call, so it is put back to zero rather than left held for
    // the next test.
    ~PlayersCar() override { Input::SetVirtualAxis("Vertical", 0.0f); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) engine.Step(1.0 / 60.0);
    }
    // Clears both velocities as well, so that no motion from the previous spot carries into the
    // next one.
    void Place(Vector3 at, float heading) {
        car->transform().SetPositionAndRotation(at, math::Euler(0.0f, heading, 0.0f));
        auto* body = car->GetComponent<Rigidbody>();
        body->setVelocity(Vector3(0.0f));
        body->setAngularVelocity(Vector3(0.0f));
    }
    // The car was taken down with the world it stood in.
    bool Reloaded() const { return carObject->IsDestroyed(); }
};

TEST_F(PlayersCar, DrivenIntoTheRiverReloadsTheWorld) {
    ASSERT_NE(car, nullptr);
    // Midway between the bridges, from the west bank out over the water.
    const float z = 0.5f * (plan.bridges[0].deck.front().z + plan.bridges[1].deck.front().z);
    const std::vector<WaterVolume> water = RiverWaterPlan(plan);
    const WaterVolume* here = nullptr;
    for (const WaterVolume& v : water)
        if (v.lo.y <= z && z <= v.hi.y) here = &v;
    ASSERT_NE(here, nullptr);
    Place({here->lo.x - 15.0f, 0.3f, z}, 90.0f);
    // A second at rest on the bank first shows that the reload comes from driving on, not from
    // being placed there.
    Run(1.0);
    ASSERT_FALSE(Reloaded());
    Input::SetVirtualAxis("Vertical", 1.0f);
    Run(6.0);
    EXPECT_TRUE(Reloaded());
}

TEST_F(PlayersCar, TakenOverEitherBridgeReloadsNothing) {
    ASSERT_NE(car, nullptr);
    // Along the deck and its ramps from bank to bank, in the outer lanes and down the middle,
    // the car standing on its wheels a step at a time.
    for (const city::Bridge& bridge : plan.bridges) {
        SCOPED_TRACE(bridge.name);
        for (float lane : {-1.0f, 0.0f, 1.0f}) {
            for (std::size_t i = 1; i < bridge.deck.size(); ++i) {
                const Vector3 a = bridge.deck[i - 1], b = bridge.deck[i];
                const Vector3 way = glm::normalize(b - a);
                // A level vector square to the way, scaled to stay 3 short of the deck's edge: a
                // width of 12 puts the outer lanes 3 either side of the middle.
                const Vector3 side = glm::normalize(Vector3(-way.z, 0.0f, way.x)) * (lane * (bridge.width * 0.5f - 3.0f));
                for (float s = 0.0f; s < glm::length(b - a); s += 1.0f) {
                    Place(a + way * s + side + Vector3(0.0f, 0.2f, 0.0f), glm::degrees(std::atan2(way.x, way.z)));
                    engine.Step(1.0 / 60.0);
                    // Checked after each single step, so the test stops before Place() would move
                    // a car that has been destroyed.
                    ASSERT_FALSE(Reloaded()) << "lane " << lane << " at " << (a + way * s).x;
                }
            }
        }
    }
}

}  // namespace
}  // namespace cabbie::openworld
