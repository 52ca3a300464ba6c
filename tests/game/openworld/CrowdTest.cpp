/*
 * Tests the pedestrian crowd: how the spawner fills it around the player, how a pedestrian leaves
 * the count, when far objects are removed and which spots are accepted. CrowdWorld supplies the
 * world, player and spawner; passing false keeps the crowd from filling by itself, so a test can
 * place one object and try one rule. The spawner's count and the pedestrians alive are separate
 * figures, and several tests check both so that they cannot drift apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/game/openworld/OpenWorldFixture.h"

namespace cabbie::openworld {
namespace {

using testing::CrowdWorld;

TEST(Crowd, FillsToEightTwoSecondsApartAndNoFurther) {
    CrowdWorld w;
    EXPECT_EQ(w.spawner->currentHumans, 1);  // the first on the first frame
    w.world.Run(1.9);
    EXPECT_EQ(w.spawner->currentHumans, 1);
    w.world.Run(0.2);
    EXPECT_EQ(w.spawner->currentHumans, 2);
    // At one every 2 s the eighth is due about 14 s in; the rest of the time allows for tries that
    // find their spot taken, and shows that no ninth follows.
    w.world.Run(30.0);
    EXPECT_EQ(w.spawner->currentHumans, 8);
    EXPECT_EQ(w.LivePedestrians(), 8);
    for (const DestroyFarObject* p : FindObjectsOfType<DestroyFarObject>()) {
        const Vector3 d = p->transform().position() - w.player.transform().position();
        // Height is left out of the distance, so where the ground puts the pedestrian does not
        // matter.
        EXPECT_NEAR(glm::length(Vector3(d.x, 0, d.z)), AiSpawner::kSpawnRadius, 1.0f);  // on the ring
    }
}

// With a full crowd the pause runs out; a gap is tried at once (the spot may be taken by a
// neighbour, so the crowd is whole again after a few tries).
TEST(Crowd, ARemovedPedestrianIsReplacedSoon) {
    CrowdWorld w;
    w.world.Run(40.0);
    ASSERT_EQ(w.spawner->currentHumans, 8);
    w.world.Run(3.0);
    EXPECT_EQ(w.spawner->currentHumans, 8);
    // With nobody to add, the timer runs down to 0 and waits there, which is why a gap can be
    // filled without a further pause.
    EXPECT_EQ(w.spawner->humanTimer, 0.0f);
    Destroy(FindObjectsOfType<DestroyFarObject>().front()->gameObject());
    w.world.Frame();
    w.world.Frame();
    // The try sets the timer back to its full value, and no later frame has counted it down yet.
    EXPECT_EQ(w.spawner->humanTimer, w.spawner->InstantiateTime);  // tried on the frame after
    w.world.Run(30.0);
    EXPECT_EQ(w.spawner->currentHumans, 8);
    EXPECT_EQ(w.LivePedestrians(), 8);
}

// However a counted pedestrian goes, it leaves the count once.
struct Removal {
    std::string name;
    // Takes both the spawner and the pedestrian, since some ways out go through the spawner and
    // others act on the object alone.
    std::function<void(AiSpawner&, DestroyFarObject&)> remove;
};

class CrowdRemoval : public ::testing::TestWithParam<Removal> {};

TEST_P(CrowdRemoval, LeavesTheCountExactlyOnce) {
    CrowdWorld w;
    w.world.Run(7.0);
    // Pedestrians arrive at about 0, 2, 4 and 6 s, so four are there after 7 s.
    ASSERT_EQ(w.spawner->currentHumans, 4);
    // Spawning stops here, or a replacement could fill the gap and hide a wrong count.
    w.spawner->createHumans = false;
    DestroyFarObject& one = *FindObjectsOfType<DestroyFarObject>().front();
    GetParam().remove(*w.spawner, one);
    w.world.Run(5.0);  // past a far-object check
    EXPECT_EQ(w.spawner->currentHumans, 3);
    EXPECT_EQ(w.LivePedestrians(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CrowdRemoval,
    ::testing::Values(
        Removal{"Destroyed", [](AiSpawner&, DestroyFarObject& p) { Destroy(p.gameObject()); }},
        Removal{"DiesThenIsDestroyed", [](AiSpawner& s, DestroyFarObject& p) {
                    // The pedestrian leaves the count now but its body stays for another second;
                    // the later destruction must not count it out again.
                    s.LeaveCrowd(p);
                    Destroy(p.gameObject(), 1.0f);
                }},
        Removal{"LeavesTwiceThenGoesFar", [](AiSpawner& s, DestroyFarObject& p) {
                    s.LeaveCrowd(p);
                    // The second call must change nothing, and neither must the removal that
                    // follows from standing beyond 160 m.
                    s.LeaveCrowd(p);
                    p.transform().setPosition({170.0f, 0.0f, 0.0f});
                }},
        Removal{"GoesFar", [](AiSpawner&, DestroyFarObject& p) { p.transform().setPosition({0.0f, 0.0f, 170.0f}); }}),
    [](const auto& info) { return info.param.name; });

TEST(Crowd, AThrownOutDriverGoesWithoutChangingTheCount) {
    CrowdWorld w;
    w.world.Run(3.0);
    const int counted = w.spawner->currentHumans;
    w.spawner->createHumans = false;
    // Made straight from the template and not by the spawner, so it was never counted. At 200 m it
    // is removed for distance, which must not lower the count.
    const Ref<GameObject> driver = Instantiate(testing::BarePedestrian(), {200.0f, 0.0f, 0.0f});
    w.world.Run(3.0);
    EXPECT_EQ(driver.get(), nullptr);
    EXPECT_EQ(w.spawner->currentHumans, counted);
}

// Removal is strictly beyond 160 m: on the limit a pedestrian stays.
TEST(FarObject, RemovesOnlyBeyondItsClearDistance) {
    const struct {
        float distance;
        bool removed;
    } cases[] = {{159.99f, false}, {160.0f, false}, {160.02f, true}};
    for (const auto& c : cases) {
        CrowdWorld w(false);
        const Ref<GameObject> p = Instantiate(testing::BarePedestrian(), {0.0f, 0.0f, c.distance});
        w.world.Run(0.5);
        EXPECT_EQ(p.get() == nullptr, c.removed) << c.distance;
    }
}

TEST(FarObject, AVehicleGoesOnlyWhenAbandonedWithItsEngineOn) {
    const struct {
        VehicleStatus status;
        bool removed;
    } cases[] = {{VehicleStatus::EmptyOn, true}, {VehicleStatus::EmptyOff, false}, {VehicleStatus::AI, false},
                 {VehicleStatus::Player, false}};
    for (const auto& c : cases) {
        CrowdWorld w(false);
        GameObject& car = GameObject::Create("Car");
        // At 161 m the car is past the limit in each case, so its status alone decides.
        car.transform().setPosition({161.0f, 0.0f, 0.0f});
        auto& far = car.AddComponent<DestroyFarObject>();
        far.vehicle = true;
        far.vehicleStatus = c.status;
        w.world.Run(0.5);
        EXPECT_EQ(FindObjectsOfType<DestroyFarObject>().empty(), c.removed) << static_cast<int>(c.status);
        EXPECT_EQ(w.spawner->currentHumans, 0);
    }
}

// The free-spot test: a person or a vehicle within 6 m of the spot turns the spawn away.
TEST(Spawner, KeepsSixMetresFromPeopleAndVehicles) {
    const struct {
        const char* tag;
        float away;
        bool placed;
    } cases[] = {{kVehicleTag, 5.0f, false}, {kVehicleTag, 7.0f, true}, {kHumanTag, 5.0f, false},
                 {kHumanTag, 7.0f, true},    {"Untagged", 2.0f, true}};
    // The untagged thing at 2 m shows that the tag turns a spawn away, not just any collider
    // nearby.
    for (const auto& c : cases) {
        CrowdWorld w(false);
        GameObject& thing = GameObject::Create("Thing");
        thing.setTag(c.tag);
        thing.transform().setPosition({20.0f + c.away, 0.0f, 0.0f});
        // The box is only 0.1 m wide, so its surface and its centre are almost equally far from
        // the spot, and 5 m and 7 m fall clearly on either side of the limit.
        thing.AddComponent<BoxCollider>(Vector3(0.1f), Vector3(0.0f, 0.5f, 0.0f));
        w.world.Frame();
        // All the points get the same spot, so it does not matter which one the spawner picks. No
        // frame runs before the call, so the ring cannot be laid out again in between.
        w.spawner->SpawmPoints.fill({20.0f, 0.0f, 0.0f});
        const GameObject* made = w.spawner->CeateAIHuman(testing::BarePedestrian());
        EXPECT_EQ(made != nullptr, c.placed) << c.tag << " at " << c.away;
        EXPECT_EQ(w.spawner->currentHumans, c.placed ? 1 : 0);
    }
}

// A spot reaches the pavement up to 100 m away.
TEST(Spawner, FindsPavementWithinAHundredMetres) {
    const struct {
        float beyondEdge;  // m from the walkable square's edge
        bool placed;
    } cases[] = {{98.0f, true}, {102.0f, false}};
    for (const auto& c : cases) {
        // The walkable square reaches 10 m from its centre, so 98 m beyond the edge is x = 108.
        CrowdWorld w(false, 10.0f);
        w.spawner->SpawmPoints.fill({10.0f + c.beyondEdge, 0.0f, 0.0f});
        EXPECT_EQ(w.spawner->CeateAIHuman(testing::BarePedestrian()) != nullptr, c.placed) << c.beyondEdge;
    }
}

TEST(Spawner, RingsThePlayerEveryTwentyTwoAndAHalfDegrees) {
    CrowdWorld w(false);
    w.player.transform().setPosition({12.0f, 0.0f, -7.0f});
    w.world.Run(1.1);
    const Vector3 centre = w.player.transform().position();
    for (int k = 0; k < AiSpawner::kSpawnPoints; ++k) {
        const Vector3 a = w.spawner->SpawmPoints[static_cast<std::size_t>(k)] - centre;
        EXPECT_NEAR(glm::length(a), 100.0f, 1e-3f);
        const Vector3 b = w.spawner->SpawmPoints[static_cast<std::size_t>((k + 1) % AiSpawner::kSpawnPoints)] - centre;
        // Both arms are 100 m long, so dividing their dot product by 100 * 100 gives the cosine.
        // The modulo pairs the last point with the first, which closes the circle of 16 * 22.5 =
        // 360 degrees.
        EXPECT_NEAR(glm::degrees(std::acos(glm::dot(a, b) / 1e4f)), 22.5f, 0.01f);
    }
    // The last point lies on the spawner's right.
    EXPECT_NEAR(glm::length(w.spawner->SpawmPoints[15] - (centre + Vector3(100.0f, 0.0f, 0.0f))), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace cabbie::openworld
