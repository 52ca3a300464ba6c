// A passenger boarding a level's taxi walks from the kerb to the taxi and stops clear of the
// passenger door: the door, swinging open and shut after they arrive, never sweeps where they
// stopped nor where they walked to get there, nor through the passenger seated inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <vector>

#include "content/art/CarModels.h"
#include "content/levels/LevelObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/PassengerController.h"
#include "game/level/PlayerManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levels {
namespace {

constexpr float kWalkerRadius = 0.3f;  // m, the waiting passenger's capsule

// The ground plan of a box: its four corners on the ground, in order round it.
using Quad = std::array<Vector2, 4>;

Quad PlanOf(const Bounds& local, const Matrix4& toWorld) {
    const Vector3 lo = local.min(), hi = local.max();
    const Vector3 corners[] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
    Quad q;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3 w = Vector3(toWorld * Vector4(corners[i], 1.0f));
        q[i] = {w.x, w.z};
    }
    return q;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-8f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// 0 inside the quad, else the distance to its edge.
float DistanceToQuad(Vector2 p, const Quad& q) {
    bool inside = true;
    float sign = 0.0f, nearest = 1e9f;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = q[i], b = q[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (sign == 0.0f) sign = cross;
        if (cross * sign < 0.0f) inside = false;
        nearest = std::min(nearest, DistanceToSegment(p, a, b));
    }
    return inside ? 0.0f : nearest;
}

// The seated figure's parts, as boxes on the ground.
std::vector<Quad> PlanOfFigure(GameObject& figure) {
    std::vector<Quad> parts;
    for (MeshRenderer* r : figure.GetComponentsInChildren<MeshRenderer>())
        if (r->mesh) parts.push_back(PlanOf(r->mesh->bounds(), r->transform().localToWorldMatrix()));
    return parts;
}

bool Overlap(const Quad& a, const Quad& b) {
    for (const Vector2& p : a)
        if (DistanceToQuad(p, b) == 0.0f) return true;
    for (const Vector2& p : b)
        if (DistanceToQuad(p, a) == 0.0f) return true;
    return false;
}

// Where the passenger waits, in the taxi's space (x right, z ahead), the taxi stopped on its
// stop: the city's stops stand half a lane and half a walkway out from the lane (2.4 m on the
// old town's narrow streets to 3.5 m on the avenues), a metre ahead or behind when the taxi
// stops short or long; the stunt courses' pavement is further out.
constexpr Vector2 kKerbs[] = {{2.4f, 0.0f}, {3.5f, 0.0f}, {3.2f, 0.5f}, {3.2f, -0.5f}, {6.5f, 0.0f}};

struct Case {
    int car;
    Vector2 kerb;
    friend void PrintTo(const Case& c, std::ostream* os) {
        *os << art::GarageCarShape(c.car).name << " from " << c.kerb.x << ", " << c.kerb.y;
    }
};

class BoardingPath : public ::testing::TestWithParam<Case> {};

TEST_P(BoardingPath, TheSwingingDoorMissesThePassengersWalkAndSeat) {
    testkit::TestWorld world;
    const auto kit = std::make_shared<const art::ArtKit>();
    const Case c = GetParam();
    GameObject& taxi = Instantiate(TaxiTemplate(kit, c.car), Vector3(0.0f, 0.1f, 0.0f));
    taxi.GetComponent<Rigidbody>()->setIsKinematic(true);  // held on the stop, as boarding holds it
    GameObject& level = GameObject::Create("Level");
    PickPointWithPassenger({{0.0f, 0.0f, 0.0f}, 0.0f, {c.kerb.x, 0.0f, c.kerb.y}}, *kit, 0, level.transform());
    world.Frames(2);
    auto* walker = FindObjectOfType<PassengerController>();
    ASSERT_NE(walker, nullptr);
    Ref<GameObject> walking(walker->gameObject());
    taxi.GetComponent<PlayerManager>()->isAnimatorController = true;

    std::vector<Vector2> walk;
    std::vector<Quad> swing;
    Transform* doorAt = taxi.transform().Find("PassengerDoor");
    ASSERT_NE(doorAt, nullptr);
    GameObject* door = &doorAt->gameObject();
    const auto* doorMesh = door->GetComponent<MeshRenderer>();
    float widest = 0.0f;  // degrees the door opened
    for (int frame = 0; frame < 8 * 50; ++frame) {
        world.Frame(0.02);
        if (GameObject* w = walking.get()) walk.push_back({w->transform().position().x, w->transform().position().z});
        if (door->activeInHierarchy()) {
            swing.push_back(PlanOf(doorMesh->mesh->bounds(), door->transform().localToWorldMatrix()));
            widest = std::max(widest, glm::degrees(glm::angle(door->transform().localRotation())));
        }
    }
    ASSERT_FALSE(walking.get()) << "the passenger never reached the taxi";
    ASSERT_GT(widest, 60.0f) << "the door did not open";
    ASSERT_FALSE(walk.empty());

    // How near the door comes to each step of the walk, over its whole swing.
    std::vector<float> clearance;
    for (const Vector2& at : walk) {
        float closest = 1e9f;
        for (const Quad& d : swing) closest = std::min(closest, DistanceToQuad(at, d));
        clearance.push_back(closest - kWalkerRadius);
    }
    EXPECT_GT(clearance.back(), 0.0f) << "the passenger stops where the door swings";
    // A long door at a narrow kerb reaches where the passenger waits: they may only walk out
    // of its reach, never into it.
    const auto out = std::find_if(clearance.begin(), clearance.end(), [](float c) { return c > 0.0f; });
    const auto back = std::find_if(out, clearance.end(), [](float c) { return c <= 0.0f; });
    EXPECT_EQ(back, clearance.end()) << "the walk runs into the door's swing " << (back - clearance.begin()) * 0.02
                                     << " s after setting off, " << -*back << " m deep";

    GameObject* seated = nullptr;
    for (Transform* child : taxi.transform().Find("PassengerTarget")->children())
        if (child->gameObject().activeSelf()) seated = &child->gameObject();
    ASSERT_NE(seated, nullptr) << "nobody sits in the taxi";
    for (const Quad& part : PlanOfFigure(*seated))
        for (const Quad& d : swing) ASSERT_FALSE(Overlap(part, d)) << "the door swings through the seated passenger";

    // Getting out, the figure leaves the seat for the boarding point beside the car, where its
    // walk off starts.
    Ref<GameObject> leaving(*seated);
    taxi.GetComponent<PlayerManager>()->PassengerOutStunt();
    world.Run(2.0);
    ASSERT_TRUE(leaving.get());
    const Vector3 local = taxi.transform().InverseTransformPoint(leaving->transform().Find("Body")->position());
    EXPECT_GT(local.x, art::GarageCarShape(c.car).width * 0.5f + kWalkerRadius) << "the passenger stands up inside the car";
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (int car = 0; car < art::kGarageCarCount; ++car)
        for (Vector2 kerb : kKerbs)
            cases.push_back({car, kerb});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTaxi, BoardingPath, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return "Car" + std::to_string(info.param.car) + "_Kerb" + std::to_string(info.index % std::size(kKerbs));
});

}  // namespace
}  // namespace cabbie::levels
