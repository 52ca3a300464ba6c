#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace cabbie::testkit {
namespace {

class QueriesTest : public PhysicsTest {
protected:
    GameObject& Post(const std::string& name, Vector3 at, int layer, bool trigger = false) {
        GameObject& g = GameObject::Create(name);
        g.setLayer(layer);
        g.transform().setPosition(at);
        g.AddComponent<BoxCollider>(Vector3(1.0f)).setIsTrigger(trigger);
        return g;
    }
    // A kinematic car on layer 2: a cab (layer 6) 3 m and a bed (layer 7) 6 m along +z.
    Rigidbody& CabAndBed() {
        GameObject& car = GameObject::Create("Car");
        car.setLayer(2);
        const auto part = [&](const char* name, int layer, float z) {
            GameObject& g = GameObject::Create(name, &car.transform());
            g.setLayer(layer);
            g.transform().setLocalPosition({0.0f, 0.0f, z});
            g.AddComponent<BoxCollider>(Vector3(1.0f));
        };
        part("Cab", 6, 3.0f);
        part("Bed", 7, 6.0f);
        auto& rb = car.AddComponent<Rigidbody>();
        rb.setIsKinematic(true);
        return rb;
    }
    // A ray along +z from the origin hit the near face of the 1 m box named `expected` (or,
    // for none, hit nothing).
    static void ExpectNearFaceHit(bool found, const RaycastHit& hit, const char* expected) {
        if (!expected) {
            EXPECT_FALSE(found);
            return;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.collider->gameObject().name(), expected);
        const float face = hit.collider->transform().position().z - 0.5f;
        EXPECT_NEAR(hit.distance, face, 1e-3f);
        EXPECT_NEAR(hit.point.z, face, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
};

struct RayCase {
    const char* name;
    LayerMask mask;
    bool hitTriggers;
    const char* expected;  // nullptr: nothing hit
};

class RayLayerTest : public QueriesTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayLayerTest, RayStopsAtTheFirstColliderItMaySee) {
    // Along +z: a trigger at 5, a post on layer 3 at 10, a post on layer 4 at 20.
    Post("Volume", {0.0f, 0.0f, 5.0f}, 0, true);
    Post("Near", {0.0f, 0.0f, 10.0f}, 3);
    Post("Far", {0.0f, 0.0f, 20.0f}, 4);
    RaycastHit hit;
    const bool found = physics().Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, hit, 100.0f,
                                         GetParam().mask, GetParam().hitTriggers);
    ExpectNearFaceHit(found, hit, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, RayLayerTest,
    ::testing::Values(RayCase{"everything", kAllLayers, false, "Near"},
                      RayCase{"with_triggers", kAllLayers, true, "Volume"},
                      RayCase{"skip_layer_3", kAllLayers & ~LayerBit(3), false, "Far"},
                      RayCase{"only_layer_4", LayerBit(4), false, "Far"},
                      RayCase{"only_layer_5", LayerBit(5), false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, RayIsLimitedByItsLength) {
    Post("Near", {0.0f, 0.0f, 10.0f}, 0);
    RaycastHit hit;
    EXPECT_FALSE(physics().Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, 9.0f));
    EXPECT_TRUE(physics().Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, 9.6f));
}

TEST_F(QueriesTest, RayPicksTheChildColliderOfABody) {
    Rigidbody& rb = CabAndBed();
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Cab");
    EXPECT_EQ(hit.rigidbody, &rb);
    ASSERT_TRUE(physics().Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, 100.0f,
                                  ~LayerBit(6)));
    EXPECT_EQ(hit.collider->gameObject().name(), "Bed");
    EXPECT_FALSE(physics().Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, 100.0f, LayerBit(2)));
}

struct BodyRayCase {
    const char* name;
    LayerMask mask;
    float length;          // m
    const char* expected;  // nullptr: nothing hit
};

class BodyRayTest : public QueriesTest, public ::testing::WithParamInterface<BodyRayCase> {};

TEST_P(BodyRayTest, BodyRaysSeeOnlyBodiesThroughWallsAndTriggers) {
    // Along +z: a wall at 3, a trigger at 5, a kinematic car (layer 3) at 10, a crate
    // (layer 4) at 20; the crate is made first, so the nearer body is not just the first one.
    Rigidbody& crate = Crate("Crate", {0.0f, 0.0f, 20.0f}, 10.0f, 4);
    crate.setUseGravity(false);
    Post("Wall", {0.0f, 0.0f, 3.0f}, 0);
    Post("Volume", {0.0f, 0.0f, 5.0f}, 0, true);
    Rigidbody& car = Crate("Car", {0.0f, 0.0f, 10.0f}, 10.0f, 3);
    car.setIsKinematic(true);
    Steps(1);
    RaycastHit hit;
    const bool found = physics().RaycastBodies({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, hit,
                                               GetParam().length, GetParam().mask);
    ExpectNearFaceHit(found, hit, GetParam().expected);
    if (!found) return;
    EXPECT_EQ(hit.rigidbody, hit.collider->attachedRigidbody());
    // The whole-world ray still stops at the wall.
    ASSERT_TRUE(physics().Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, GetParam().length,
                                  GetParam().mask));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BodyRayTest,
    ::testing::Values(BodyRayCase{"nearest_body", kAllLayers, 100.0f, "Car"},
                      BodyRayCase{"skip_layer_3", kAllLayers & ~LayerBit(3), 100.0f, "Crate"},
                      BodyRayCase{"too_short_for_the_crate", kAllLayers & ~LayerBit(3), 19.0f, nullptr},
                      BodyRayCase{"walls_layer_only", LayerBit(0), 100.0f, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, BodyRayPicksTheChildColliderAndStartsInsideABox) {
    Rigidbody& rb = CabAndBed();
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(physics().RaycastBodies({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Cab");
    EXPECT_EQ(hit.rigidbody, &rb);
    ASSERT_TRUE(physics().RaycastBodies({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, 100.0f, ~LayerBit(6)));
    EXPECT_EQ(hit.collider->gameObject().name(), "Bed");
    // From inside the body's broadphase box (between its two parts), forward: the bed.
    ASSERT_TRUE(physics().RaycastBodies({0.0f, 0.0f, 4.5f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Bed");
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
    EXPECT_FALSE(physics().RaycastBodies({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, hit));
}

// Bodies of boxes are hit by an exact test of their own; Bullet's general ray test (the world
// ray, with nothing else about) must agree with it on turned boxes, from any side, and on a
// body that also has a sphere.
TEST_F(QueriesTest, BodyRayAgreesWithTheWorldRayOnTurnedBoxesAndOtherShapes) {
    GameObject& van = GameObject::Create("Van");
    van.transform().setPosition({3.0f, 1.0f, 12.0f});
    van.transform().setRotation(glm::angleAxis(glm::radians(35.0f), glm::normalize(Vector3{0.2f, 1.0f, 0.1f})));
    van.AddComponent<BoxCollider>(Vector3{2.0f, 1.6f, 4.5f}, Vector3{0.0f, 0.3f, 0.0f});
    GameObject& roof = GameObject::Create("Roof", &van.transform());
    roof.transform().setLocalPosition({0.0f, 1.4f, -1.0f});
    roof.AddComponent<BoxCollider>(Vector3{1.6f, 0.5f, 2.0f});
    van.AddComponent<Rigidbody>().setIsKinematic(true);
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().setPosition({-6.0f, 1.0f, 12.0f});
    ball.AddComponent<SphereCollider>(0.8f);
    GameObject& rod = GameObject::Create("Rod", &ball.transform());
    rod.transform().setLocalPosition({0.0f, 0.0f, 1.5f});
    rod.AddComponent<BoxCollider>(Vector3{0.2f, 0.2f, 2.0f});
    ball.AddComponent<Rigidbody>().setIsKinematic(true);
    Steps(1);
    const struct {
        Vector3 from, direction;
    } rays[] = {{{3.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},   {{3.0f, 6.0f, 11.0f}, {0.0f, -1.0f, 0.0f}},
                {{-4.0f, 1.5f, 14.0f}, {1.0f, 0.0f, -0.1f}}, {{9.0f, 2.2f, 20.0f}, {-0.75f, -0.1f, -1.0f}},
                {{3.5f, 2.4f, 25.0f}, {0.0f, 0.0f, -1.0f}},  {{-6.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
                {{-12.0f, 1.0f, 13.5f}, {1.0f, 0.0f, 0.0f}}, {{-6.0f, 5.0f, 30.0f}, {0.0f, 0.0f, 1.0f}}};
    int hits = 0;
    for (const auto& r : rays) {
        RaycastHit bodies, world;
        const bool a = physics().RaycastBodies(r.from, r.direction, bodies, 50.0f);
        const bool b = physics().Raycast(r.from, r.direction, world, 50.0f);
        ASSERT_EQ(a, b) << r.from.x << " " << r.from.y << " " << r.from.z;
        if (!a) continue;
        ++hits;
        EXPECT_EQ(bodies.collider, world.collider);
        EXPECT_NEAR(bodies.distance, world.distance, 2e-3f);
        EXPECT_NEAR(glm::dot(bodies.normal, world.normal), 1.0f, 1e-3f);
        EXPECT_NEAR(glm::length(bodies.point - world.point), 0.0f, 3e-3f);
    }
    EXPECT_EQ(hits, 7);  // all but the ray passing over both
}

TEST_F(QueriesTest, OverlapFillsOnlyTheBufferAndEachColliderOnce) {
    // Five posts within 3 m (one on layer 5), one far away.
    for (int i = 0; i < 4; ++i) Post("In" + std::to_string(i), {static_cast<float>(i) - 1.5f, 0.0f, 0.0f}, 0);
    Post("Masked", {0.0f, 0.0f, 1.5f}, 5);
    Post("Out", {0.0f, 0.0f, 30.0f}, 0);

    std::array<Collider*, 10> roomy{};
    const int all = physics().OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f, roomy);
    EXPECT_EQ(all, 5);
    std::set<std::string> names;
    for (int i = 0; i < all; ++i) names.insert(roomy[static_cast<std::size_t>(i)]->gameObject().name());
    EXPECT_EQ(names, (std::set<std::string>{"In0", "In1", "In2", "In3", "Masked"}));

    std::array<Collider*, 3> small{};
    Collider* guard = reinterpret_cast<Collider*>(&small);
    std::array<Collider*, 4> padded{nullptr, nullptr, nullptr, guard};
    EXPECT_EQ(physics().OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f, std::span(padded).first(3)), 3);
    EXPECT_EQ(padded[3], guard);  // nothing written past the buffer
    std::set<Collider*> distinct(padded.begin(), padded.begin() + 3);
    EXPECT_EQ(distinct.size(), 3u);

    EXPECT_EQ(physics().OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f, roomy, ~LayerBit(5)), 4);
    EXPECT_TRUE(physics().CheckSphere({0.0f, 0.0f, 30.0f}, 1.0f));
    EXPECT_FALSE(physics().CheckSphere({0.0f, 0.0f, 15.0f}, 1.0f));
    EXPECT_FALSE(physics().CheckSphere({0.0f, 0.0f, 1.5f}, 0.6f, ~LayerBit(5)));
}

TEST_F(QueriesTest, OverlapSeesTriggersOnlyWhenAsked) {
    Post("Volume", {0.0f, 0.0f, 0.0f}, 0, true);
    std::array<Collider*, 4> out{};
    EXPECT_EQ(physics().OverlapSphere({0.0f, 0.0f, 0.0f}, 1.0f, out, kAllLayers, true), 1);
    EXPECT_EQ(physics().OverlapSphere({0.0f, 0.0f, 0.0f}, 1.0f, out, kAllLayers, false), 0);
}

TEST_F(QueriesTest, MeshColliderIsHitOnItsTriangles) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().setPosition({0.0f, 2.0f, 0.0f});
    floor.AddComponent<MeshCollider>(mesh);
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({1.0f, 10.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    EXPECT_FALSE(physics().Raycast({8.0f, 10.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, hit));
    // And bodies rest on it.
    Rigidbody& crate = Crate("Crate", {0.0f, 4.0f, 0.0f});
    Steps(120);
    EXPECT_NEAR(crate.transform().position().y, 2.5f, 0.05f);
}

// A ray cast again and again as it travels (a wheel's) keeps the still pieces round it; it
// must meet what the world's own ray meets, as it leaves its neighbourhood and as pieces are
// moved, added and removed under it, with bodies, triggers and its own body in the way.
TEST_F(QueriesTest, ARayKeepingItsNeighbourhoodMeetsWhatTheWorldRayMeets) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-30, 0, -3}, {-30, 0.5f, 3}, {30, 0, 3}, {30, 0.5f, -3}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    GameObject::Create("Road").AddComponent<MeshCollider>(mesh);
    GameObject& kerb = Post("Kerb", {-8.0f, 0.3f, 0.0f}, 0);
    GameObject& step = Post("Step", {3.0f, 0.2f, 0.5f}, 0);
    Post("Masked", {-5.0f, 0.4f, 0.0f}, 3);
    Post("Zone", {6.0f, 0.5f, 0.0f}, 0, true);
    Rigidbody& car = CabAndBed();  // kinematic, its boxes at z 3 and 6: moved under the ray
    car.transform().setPosition({12.0f, 0.4f, -3.0f});
    Rigidbody& crate = Crate("Crate", {-2.0f, 0.3f, 0.0f});
    crate.setIsKinematic(true);
    Rigidbody& own = Crate("Own", {15.0f, 0.6f, 0.0f});
    own.setIsKinematic(true);
    Steps(2);
    const LayerMask mask = ~LayerBit(3);
    const Vector3 down{0.05f, -1.0f, 0.0f};
    const auto compare = [&](Vector3 from, RayNeighbourhood& near) {
        RaycastHit kept, world;
        const bool a = physics().RaycastNear(from, down, kept, 1.8f, mask, &own, near);
        const bool b = physics().Raycast(from, down, world, 1.8f, mask, false, &own);
        EXPECT_EQ(a, b);
        if (!a || !b) return false;
        EXPECT_EQ(kept.collider, world.collider);
        EXPECT_FLOAT_EQ(kept.distance, world.distance);
        EXPECT_EQ(kept.normal, world.normal);
        EXPECT_EQ(kept.rigidbody, world.rigidbody);
        return true;
    };
    RayNeighbourhood travelling;
    const auto drive = [&](const char* when) {
        int hits = 0;
        for (float x = -20.0f; x <= 20.0f; x += 0.35f) {
            SCOPED_TRACE(std::string(when) + ", x " + std::to_string(x));
            hits += compare({x, 1.6f, 0.1f * x / 20.0f}, travelling) ? 1 : 0;
        }
        EXPECT_GT(hits, 100) << when;
    };
    drive("as built");
    // A neighbourhood kept where a piece then moves to, comes or goes, one change at a time.
    const auto kept = [&](Vector3 at, const std::function<void()>& change) {
        RayNeighbourhood near;
        compare(at, near);
        change();
        Steps(1);
        RaycastHit hit;
        return physics().RaycastNear(at, down, hit, 1.8f, mask, &own, near) ? &hit.collider->gameObject()
                                                                            : nullptr;
    };
    EXPECT_EQ(kept({1.0f, 1.6f, 0.0f}, [&] { kerb.transform().setPosition({1.0f, 0.4f, 0.0f}); }), &kerb);
    GameObject* added = nullptr;
    EXPECT_EQ(kept({-12.0f, 1.6f, 0.0f}, [&] { added = &Post("New", {-12.0f, 0.35f, 0.0f}, 0); }), added);
    // Where the step stood the road is met again, farther down.
    const Vector3 stepAt{3.0f, 1.6f, 0.5f};
    RayNeighbourhood there;
    ASSERT_TRUE(compare(stepAt, there));
    Destroy(step);
    Steps(1);
    EXPECT_TRUE(compare(stepAt, there));
    car.transform().setPosition({9.0f, 0.4f, -4.0f});
    Steps(1);
    drive("moved, added and removed");
}

}  // namespace
}  // namespace cabbie::testkit
