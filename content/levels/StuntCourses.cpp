#include "content/levels/StuntCourses.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/art/Landmarks.h"
#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "content/levels/LevelObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/level/LevelManagerStunt.h"
#include "game/level/OpenBarrier.h"
#include "game/level/Rotator.h"
#include "game/level/StuntRecovery.h"

namespace cabbie::levels {

namespace {

constexpr float kRoadHalfWidth = 5.0f;   // m: the course's tarmac is 10 m across
constexpr float kPickZ = 18.0f;          // m from the spawn
constexpr float kBarrierZ = 34.0f;
constexpr float kGroundHalfWidth = 80.0f;

// One take-off ramp on the centre line: `rise` m over `length` m, `width` across, its foot at `z`.
struct Ramp {
    float z, length, rise, width = 8.0f;
};

struct Course {
    std::vector<Ramp> ramps;
    std::vector<float> checkpoints;  // z of the reset points
    std::vector<Vector3> coins;
    float finishZ;
};

// Coins in a line from `from` to `to`, `count` of them.
void CoinLine(std::vector<Vector3>& coins, Vector3 from, Vector3 to, int count) {
    for (int i = 0; i < count; ++i) coins.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count - 1)));
}

// The courses, easiest first. Take-off lips are at most ~12 degrees on the first course so a
// beginner's full-throttle run lands on the wheels and rolls straight on to the finish.
std::vector<Course> Courses() {
    std::vector<Course> out;
    {  // 1: two gentle kickers with long flat landings.
        Course c{{{70, 14, 2.0f}, {150, 14, 3.0f}}, {60, 140}, {}, 222};
        CoinLine(c.coins, {0, 1, 45}, {0, 1, 65}, 5);
        CoinLine(c.coins, {0, 4, 92}, {0, 3, 110}, 4);
        CoinLine(c.coins, {0, 5, 172}, {0, 3, 195}, 4);
        out.push_back(c);
    }
    return out;
}

// A flat ground of triangles: wheel ray casts against a box hundreds of metres long lose
// centimetres of precision, against triangles they are exact.
std::shared_ptr<TriangleMesh> FlatGround(float halfWidth, float z0, float z1, float cell) {
    auto mesh = std::make_shared<TriangleMesh>();
    const int nx = static_cast<int>(std::ceil(2.0f * halfWidth / cell));
    const int nz = static_cast<int>(std::ceil((z1 - z0) / cell));
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i)
            mesh->vertices.push_back({-halfWidth + static_cast<float>(i) * cell, 0.0f, z0 + static_cast<float>(j) * cell});
    const auto at = [nx](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i)
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    return mesh;
}

void BuildGround(GameObject& root, const art::ArtKit& kit, float z0, float z1) {
    GameObject& ground = GameObject::Create("Ground", &root.transform());
    ground.AddComponent<MeshCollider>(FlatGround(kGroundHalfWidth, z0, z1, 20.0f));
    GameObject& grass = GameObject::Create("Grass", &ground.transform());
    grass.transform().setLocalPosition({0.0f, -0.02f, (z0 + z1) * 0.5f});
    grass.transform().setLocalScale({kGroundHalfWidth * 0.2f, 1.0f, (z1 - z0) * 0.1f});
    grass.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Plane), std::vector{kit.grass}).castShadows = false;
    for (float z = z0 + art::kTileSize * 0.5f; z < z1; z += art::kTileSize)
        art::BuildRoadTile(ground, kit, art::RoadMarking::Straight, {0.0f, 0.0f, z});
}

// The ramp's wedge as drawn, with a tilted slab under its deck for the wheels.
void BuildRamp(GameObject& root, const art::ArtKit& kit, const Ramp& r, int n) {
    const float centre = r.z + r.length * 0.5f;
    GameObject& ramp = art::BuildLandmark(root, kit, art::LandmarkKind::Ramp, {0.0f, 0.0f, centre});
    ramp.setName("Ramp" + std::to_string(n));
    ramp.transform().setLocalScale({r.width / 4.0f, r.rise / 2.5f, r.length / 8.0f});

    const float angle = glm::degrees(std::atan2(r.rise, r.length));
    const float slope = std::hypot(r.rise, r.length);
    constexpr float kSlab = 0.4f;  // m thick, its top the deck
    GameObject& deck = GameObject::Create("RampDeck" + std::to_string(n), &root.transform());
    const Quaternion tilt = math::Euler(-angle, 0.0f, 0.0f);
    const Vector3 down = tilt * Vector3(0.0f, -kSlab * 0.5f, 0.0f);
    deck.transform().SetPositionAndRotation(Vector3(0.0f, r.rise * 0.5f, centre) + down, tilt);
    deck.AddComponent<BoxCollider>(Vector3(r.width, kSlab, slope));
    // The back wall, so a car that comes round the ramp cannot drive under the deck.
    GameObject& wall = GameObject::Create("RampBack" + std::to_string(n), &root.transform());
    wall.transform().setPosition({0.0f, r.rise * 0.5f, r.z + r.length - 0.2f});
    wall.AddComponent<BoxCollider>(Vector3(r.width, r.rise, 0.4f));
}

// Red-and-white cones down both edges of the course and trees and lamps beyond them.
void BuildSides(GameObject& root, const art::ArtKit& kit, float finishZ) {
    for (float z = -10.0f; z < finishZ + 30.0f; z += 12.0f) {
        for (const float side : {-1.0f, 1.0f}) {
            art::BuildProp(root, kit, art::PropKind::Cone, {side * (kRoadHalfWidth + 0.6f), 0.0f, z});
            const int k = static_cast<int>(z / 12.0f);
            const float treeX = side * (kRoadHalfWidth + 9.0f + static_cast<float>((k * 7) % 5) * 2.5f);
            art::BuildProp(root, kit, k % 2 == 0 ? art::PropKind::Tree : art::PropKind::TreeRound, {treeX, 0.0f, z + 4.0f});
            if (k % 3 == 0) art::BuildProp(root, kit, art::PropKind::StreetLamp, {side * (kRoadHalfWidth + 2.0f), 0.0f, z}, side > 0 ? -90.0f : 90.0f);
        }
    }
}

// The barrier across the road beyond the pick point. Its arm swings up about the post's hinge
// when OpenBarrier turns it to its open pose.
void BuildBarrier(GameObject& root, const art::ArtKit& kit) {
    // Turned round so that the open pose's roll lifts the arm that spans the road.
    GameObject& mount = GameObject::Create("BarrierMount", &root.transform());
    mount.transform().SetPositionAndRotation({-kRoadHalfWidth - 0.6f, 0.0f, kBarrierZ}, math::Euler(0.0f, 180.0f, 0.0f));
    GameObject& post = art::BuildLandmark(mount, kit, art::LandmarkKind::BarrierPost, Vector3(0.0f), 180.0f);
    Transform* arm = post.transform().Find("Arm");
    GameObject& hinge = GameObject::Create("BarrierHinge", &mount.transform());
    hinge.transform().setPosition(arm ? arm->position() : Vector3(0.0f, 0.95f, kBarrierZ));
    if (arm) {
        arm->SetParent(&hinge.transform());
        arm->setLocalScale({(2.0f * kRoadHalfWidth + 1.0f) / 6.0f, 1.0f, 1.0f});
        GameObject& bar = GameObject::Create("ArmBlock", arm);
        bar.transform().setLocalPosition({3.0f, 0.0f, 0.0f});
        bar.AddComponent<BoxCollider>(Vector3(6.0f, 0.3f, 0.3f));
        bar.AddComponent<Rigidbody>().setIsKinematic(true);  // a moving collider follows its arm
    }
    hinge.AddComponent<OpenBarrier>();
}

// The finish: an arch of lamps over the line and fireworks above it.
void BuildFinish(GameObject& root, const art::ArtKit& kit, float finishZ) {
    GameObject& finish = GameObject::Create("Finish", &root.transform());
    finish.transform().setPosition({0.0f, 0.0f, finishZ});
    finish.AddComponent<BoxCollider>(Vector3(2.0f * kRoadHalfWidth + 6.0f, 4.0f, 4.0f), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
    auto& stunt = finish.AddComponent<LevelManagerStunt>();
    art::BuildLandmark(finish, kit, art::LandmarkKind::StopMarker, {0.0f, 0.05f, 8.0f});
    GameObject& mark = GameObject::Create("FinishMark", &finish.transform());
    mark.transform().setLocalPosition({0.0f, 0.3f, 8.0f});
    stunt.playerPosition = mark.transform();
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& pillar = CreatePrimitive(PrimitiveType::Cylinder, kit.taxiPaint, &finish.transform());
        pillar.transform().setLocalPosition({side * (kRoadHalfWidth + 0.8f), 3.0f, 0.0f});
        pillar.transform().setLocalScale({0.6f, 3.0f, 0.6f});
    }
    GameObject& beam = CreatePrimitive(PrimitiveType::Cube, kit.signRed, &finish.transform());
    beam.transform().setLocalPosition({0.0f, 6.2f, 0.0f});
    beam.transform().setLocalScale({2.0f * kRoadHalfWidth + 2.6f, 0.8f, 0.8f});

    GameObject& fireworks = GameObject::Create("Fireworks", &finish.transform());
    fireworks.transform().setLocalPosition({0.0f, 14.0f, 10.0f});
    for (int burst = 0; burst < 3; ++burst) {
        GameObject& spin = GameObject::Create("Burst", &fireworks.transform());
        spin.transform().setLocalPosition({-8.0f + 8.0f * static_cast<float>(burst), 2.0f * static_cast<float>(burst % 2), 0.0f});
        spin.AddComponent<Rotator>();
        for (int i = 0; i < 10; ++i) {
            const float a = glm::radians(36.0f * static_cast<float>(i));
            GameObject& spark = CreatePrimitive(PrimitiveType::Sphere, i % 2 ? kit.coinGold : kit.accent, &spin.transform());
            spark.transform().setLocalPosition({3.0f * std::cos(a), 3.0f * std::sin(a), 0.0f});
            spark.transform().setLocalScale(Vector3(0.5f));
        }
    }
    fireworks.SetActive(false);
    stunt.fireWorks = fireworks;
}

void BuildCheckpoint(GameObject& root, float z, int n) {
    GameObject& reset = GameObject::Create("Checkpoint" + std::to_string(n), &root.transform());
    reset.setTag("PlayerReset");
    reset.transform().setPosition({0.0f, 0.3f, z});
    reset.AddComponent<BoxCollider>(Vector3(2.0f * kRoadHalfWidth, 4.0f, 2.0f), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
}

void BuildCourse(int n) {
    const auto kit = std::make_shared<const art::ArtKit>();
    const Course course = Courses()[static_cast<std::size_t>(n)];
    GameObject& root = GameObject::Create("StuntCourse" + std::to_string(n + 1));
    BuildGround(root, *kit, -30.0f, course.finishZ + 60.0f);
    BuildSides(root, *kit, course.finishZ);
    Stop pick{{0.0f, 0.0f, kPickZ}, 0.0f, {-kRoadHalfWidth - 1.5f, 0.0f, kPickZ}};
    PickPointWithPassenger(pick, *kit, n, root.transform());
    BuildBarrier(root, *kit);
    for (std::size_t i = 0; i < course.ramps.size(); ++i) BuildRamp(root, *kit, course.ramps[i], static_cast<int>(i));
    for (std::size_t i = 0; i < course.checkpoints.size(); ++i) BuildCheckpoint(root, course.checkpoints[i], static_cast<int>(i));
    Scenery coins;
    for (const Vector3& at : course.coins) coins.coins.push_back({at, 0.0f});
    Instantiate(SceneryTemplate(kit, coins), Vector3(0.0f), math::Identity(), &root.transform());
    BuildFinish(root, *kit, course.finishZ);
    root.AddComponent<StuntRecovery>();
}

}  // namespace

int BuiltStuntCourses() { return static_cast<int>(Courses().size()); }

float StuntFinishZ(int n) { return Courses()[static_cast<std::size_t>(n)].finishZ; }

void RegisterStuntCourses(SceneSystem& scenes) {
    for (int n = 0; n < BuiltStuntCourses(); ++n)
        scenes.Register({"StuntCourse" + std::to_string(n + 1), kFirstStuntScene + n, {[n] { BuildCourse(n); }}});
}

}  // namespace cabbie::levels
