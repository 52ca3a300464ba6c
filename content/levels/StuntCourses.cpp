#include "content/levels/StuntCourses.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/art/Landmarks.h"
#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "content/autopilot/LevelAutopilot.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/StuntCourseLine.h"
#include "content/levels/StuntCoursePieces.h"
#include "engine/core/Engine.h"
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
constexpr float kGroundHalfWidth = 90.0f;
constexpr float kStartZ = -30.0f;        // m: the ground's near edge, behind the spawn
constexpr float kSlab = 0.4f;            // m: thickness of ramp and deck slabs, their top the surface
constexpr float kCanalDepth = 12.0f;     // m from the banks to the canal bed; the water lies high in it
constexpr float kWaterLevel = -1.2f;     // m

using Span = std::pair<float, float>;  // [from, to) along z

std::vector<Span> WaterSpans(const StuntCoursePlan& plan) {
    std::vector<Span> out;
    for (const StuntPiece& p : plan.pieces)
        if (p.hasWater()) out.push_back({p.waterFrom(), p.waterTo()});
    return out;
}

bool OverWater(const std::vector<Span>& water, float z0, float z1) {
    for (const auto& [a, b] : water)
        if (z1 > a && z0 < b) return true;
    return false;
}

// A flat ground of triangles: wheel ray casts against a box hundreds of metres long lose
// centimetres of precision, against triangles they are exact.
std::shared_ptr<TriangleMesh> FlatGround(float halfWidth, float z0, float z1, float cell) {
    auto mesh = std::make_shared<TriangleMesh>();
    const int nx = static_cast<int>(std::ceil(2.0f * halfWidth / cell));
    const int nz = std::max(1, static_cast<int>(std::ceil((z1 - z0) / cell)));
    const float dx = 2.0f * halfWidth / static_cast<float>(nx), dz = (z1 - z0) / static_cast<float>(nz);
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i)
            mesh->vertices.push_back({-halfWidth + static_cast<float>(i) * dx, 0.0f, z0 + static_cast<float>(j) * dz});
    const auto at = [nx](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i)
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    return mesh;
}

// A box drawn and collided as one: `size` in m, centred on `centre`, turned by `rotation`.
GameObject& Block(GameObject& parent, const std::string& name, std::shared_ptr<Material> material, Vector3 centre, Vector3 size,
                  Quaternion rotation = math::Identity(), bool solid = true) {
    GameObject& block = GameObject::Create(name, &parent.transform());
    block.transform().SetPositionAndRotation(centre, rotation);
    if (solid) block.AddComponent<BoxCollider>(size);
    GameObject& look = CreatePrimitive(PrimitiveType::Cube, std::move(material), &block.transform());
    look.transform().setLocalScale(size);
    return block;
}

// The banks of the course with the canals cut out of them, the road down the middle and
// grass either side; each canal has its water and its concrete walls.
void BuildGround(GameObject& root, const art::ArtKit& kit, const std::vector<Span>& water, float z1) {
    GameObject& ground = GameObject::Create("Ground", &root.transform());
    std::vector<Span> banks;
    float from = kStartZ;
    for (const auto& [a, b] : water) {
        banks.push_back({from, a});
        from = b;
    }
    banks.push_back({from, z1});
    for (std::size_t i = 0; i < banks.size(); ++i) {
        const auto [a, b] = banks[i];
        if (b - a < 0.5f) continue;
        GameObject& bank = GameObject::Create("Bank" + std::to_string(i), &ground.transform());
        bank.AddComponent<MeshCollider>(FlatGround(kGroundHalfWidth, a, b, 20.0f));
        GameObject& grass = GameObject::Create("Grass", &bank.transform());
        grass.transform().setLocalPosition({0.0f, -0.02f, (a + b) * 0.5f});
        grass.transform().setLocalScale({kGroundHalfWidth * 0.2f, 1.0f, (b - a) * 0.1f});
        grass.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Plane), std::vector{kit.grass}).castShadows = false;
        for (float z = a; z + art::kTileSize <= b + 0.01f; z += art::kTileSize)
            art::BuildRoadTile(bank, kit, art::RoadMarking::Straight, {0.0f, 0.0f, z + art::kTileSize * 0.5f});
    }
    for (std::size_t i = 0; i < water.size(); ++i) {
        const auto [a, b] = water[i];
        GameObject& canal = GameObject::Create("Canal" + std::to_string(i), &ground.transform());
        art::BuildWater(canal, kit, {0.0f, kWaterLevel, (a + b) * 0.5f}, {2.0f * kGroundHalfWidth, b - a});
        for (const float z : {a, b})
            Block(canal, "CanalWall", kit.facadeConcrete, {0.0f, -kCanalDepth * 0.5f, z + (z == a ? 0.25f : -0.25f)},
                  {2.0f * kGroundHalfWidth, kCanalDepth, 0.5f});
    }
}

// A slab whose top runs straight from (z0, y0) to (z1, y1) down the centre line, with its
// red-and-white edge rails and, where it stands above ground or water, its legs.
void Slab(GameObject& root, const art::ArtKit& kit, const std::string& name, float z0, float y0, float z1, float y1, float width,
          float footY) {
    const float angle = glm::degrees(std::atan2(y1 - y0, z1 - z0));
    const float length = std::hypot(y1 - y0, z1 - z0);
    const Quaternion tilt = math::Euler(-angle, 0.0f, 0.0f);
    const Vector3 mid{0.0f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f};
    Block(root, name, kit.roadPlain, mid + tilt * Vector3(0.0f, -kSlab * 0.5f, 0.0f), {width, kSlab, length}, tilt);
    for (const float side : {-1.0f, 1.0f})
        Block(root, name + "Rail", side > 0 ? kit.signRed : kit.coneWhite, mid + tilt * Vector3(side * (width * 0.5f - 0.15f), 0.12f, 0.0f),
              {0.3f, 0.24f, length}, tilt, false);
    // Legs every 6 m under the parts more than a metre up.
    for (float z = z0 + 2.0f; z < z1 - 1.0f; z += 6.0f) {
        const float top = y0 + (y1 - y0) * (z - z0) / (z1 - z0) - kSlab;
        if (top - footY < 1.0f) continue;
        for (const float side : {-1.0f, 1.0f})
            Block(root, name + "Leg", kit.metal, {side * (width * 0.5f - 0.4f), (top + footY) * 0.5f, z}, {0.4f, top - footY, 0.4f},
                  math::Identity(), false);
    }
}

// One piece: its take-off ramp, deck and landing ramp, the walls that close their ends, the
// chevrons of its run-up and a checkpoint before it.
// `checkpointZ`: where its checkpoint stands (StuntCheckpointZ).
void BuildPiece(GameObject& root, const art::ArtKit& kit, const StuntPiece& p, int n, float checkpointZ) {
    const std::string id = "Piece" + std::to_string(n);
    GameObject& piece = GameObject::Create(id, &root.transform());
    const float lip = p.z + p.up, deckEnd = lip + p.top, landing = deckEnd + p.gap;
    const float deckFoot = p.water ? kWaterLevel : 0.0f;
    Slab(piece, kit, "TakeOff", p.z, 0.0f, lip, p.rise, p.width, 0.0f);
    if (p.top > 0.0f) Slab(piece, kit, "Deck", lip, p.rise, deckEnd, p.rise, p.width, deckFoot);
    const float landingTop = p.rise * p.landingTop;
    if (p.down > 0.0f) Slab(piece, kit, "Landing", landing, landingTop, landing + p.down, 0.0f, p.width, 0.0f);
    // The faces under the decks' open ends: a short jump meets a wall, not the slab's underside.
    const auto face = [&](float z, float top, float bottom, const char* name) {
        Block(piece, name, kit.facadeConcrete, {0.0f, (top + bottom) * 0.5f - kSlab * 0.5f, z}, {p.width, top - bottom - kSlab, 0.4f});
    };
    if (p.down <= 0.0f) face(deckEnd - 0.2f, p.rise, 0.0f, "BackWall");
    if (p.gap > 0.0f) {
        face(deckEnd - 0.2f, p.rise, -kCanalDepth, "LipWall");
        face(landing + 0.2f, landingTop, -kCanalDepth, "LandingWall");
    }
    // Chevrons on the run-up, pointing along the course.
    for (int i = 1; i <= 3; ++i)
        for (const float side : {-1.0f, 1.0f})
            Block(piece, "Chevron", kit.accent, {side * 1.1f, 0.015f, p.z - 6.0f * static_cast<float>(i)}, {2.4f, 0.02f, 0.5f},
                  math::Euler(0.0f, side * 35.0f, 0.0f), false);
    // Flags at the foot of the take-off ramp.
    for (const float side : {-1.0f, 1.0f})
        art::BuildProp(piece, kit, art::PropKind::Cone, {side * (p.width * 0.5f + 0.6f), 0.0f, p.z - 1.0f});

    GameObject& reset = GameObject::Create("Checkpoint" + std::to_string(n), &root.transform());
    reset.setTag("PlayerReset");
    reset.transform().setPosition({0.0f, 0.3f, checkpointZ});
    reset.AddComponent<BoxCollider>(Vector3(2.0f * kRoadHalfWidth, 4.0f, 2.0f), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
}

// Coins on the line a good run takes: along the deck, over the water on the flight's arc,
// and a short row on the road after each landing.
std::vector<Vector3> CoinsOf(const StuntCoursePlan& plan) {
    std::vector<Vector3> out;
    for (const StuntPiece& p : plan.pieces) {
        const float lip = p.z + p.up;
        for (float z = lip + 4.0f; z < lip + p.top - 2.0f; z += 6.0f) out.push_back({0.0f, p.rise + 1.0f, z});
        if (p.gap > 0.0f) {
            const float a = std::atan2(p.rise, p.up), v = StuntApproachSpeed(p) / 3.6f;
            for (int i = 1; i <= 3; ++i) {
                const float x = p.gap * static_cast<float>(i) / 4.0f;
                const float y = p.rise + x * std::tan(a) - 9.81f * x * x / (2.0f * v * v * std::cos(a) * std::cos(a));
                out.push_back({0.0f, y + 1.0f, lip + x});
            }
        }
        for (int i = 0; i < 3; ++i) out.push_back({0.0f, 1.0f, p.end() + 12.0f + 4.0f * static_cast<float>(i)});
    }
    return out;
}

// What stands round the course, by its setting: trees and lamps along every course, and the
// setting's own landmarks farther out, never over a canal.
void BuildScenery(GameObject& root, const art::ArtKit& kit, const StuntCoursePlan& plan, const std::vector<Span>& water) {
    GameObject& scenery = GameObject::Create("Scenery", &root.transform());
    for (float z = -10.0f; z < plan.finishZ + 30.0f; z += 12.0f) {
        if (OverWater(water, z - 6.0f, z + 6.0f)) continue;
        const int k = static_cast<int>(z / 12.0f);
        for (const float side : {-1.0f, 1.0f}) {
            art::BuildProp(scenery, kit, art::PropKind::Cone, {side * (kRoadHalfWidth + 0.6f), 0.0f, z});
            const float treeX = side * (kRoadHalfWidth + 9.0f + static_cast<float>((k * 7) % 5) * 2.5f);
            art::BuildProp(scenery, kit, k % 2 == 0 ? art::PropKind::Tree : art::PropKind::TreeRound, {treeX, 0.0f, z + 4.0f});
            if (k % 3 == 0) art::BuildProp(scenery, kit, art::PropKind::StreetLamp, {side * (kRoadHalfWidth + 2.0f), 0.0f, z}, side > 0 ? -90.0f : 90.0f);
        }
    }
    const auto place = [&](art::LandmarkKind kind, float x, float z, float yaw, float halfLength) {
        if (!OverWater(water, z - halfLength, z + halfLength)) art::BuildLandmark(scenery, kit, kind, {x, 0.0f, z}, yaw);
    };
    int i = 0;
    for (float z = 20.0f; z < plan.finishZ; z += 70.0f, ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        switch (plan.scenery) {
            case StuntScenery::Park:
                for (int t = 0; t < 4; ++t)
                    art::BuildProp(scenery, kit, art::PropKind::TreeRound, {side * (32.0f + 6.0f * t), 0.0f, z + 9.0f * t});
                break;
            case StuntScenery::Harbour:
                place(art::LandmarkKind::Warehouse, side * 45.0f, z, 90.0f, 16.0f);
                place(art::LandmarkKind::Crane, -side * 38.0f, z + 30.0f, 0.0f, 6.0f);
                break;
            case StuntScenery::Fair: {
                GameObject& balloon = art::BuildLandmark(scenery, kit, art::LandmarkKind::Balloon, {side * 35.0f, 18.0f + 6.0f * (i % 3), z});
                balloon.setName("Balloon");
                break;
            }
            case StuntScenery::Airfield:
                if (i % 2 == 0) place(art::LandmarkKind::Aeroplane, side * 55.0f, z + 20.0f, 90.0f * side, 18.0f);
                place(art::LandmarkKind::Warehouse, -side * 50.0f, z, 0.0f, 10.0f);
                break;
            case StuntScenery::Railway:
                place(art::LandmarkKind::Locomotive, 30.0f, z, 0.0f, 9.0f);
                place(art::LandmarkKind::Carriage, 30.0f, z + 20.0f, 0.0f, 11.0f);
                place(art::LandmarkKind::Carriage, 30.0f, z + 42.0f, 0.0f, 11.0f);
                break;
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

void BuildCourse(int n) {
    const auto kit = std::make_shared<const art::ArtKit>();
    const StuntCoursePlan& plan = StuntCoursePlans()[static_cast<std::size_t>(n)];
    const std::vector<Span> water = WaterSpans(plan);
    GameObject& root = GameObject::Create("StuntCourse" + std::to_string(n + 1));
    BuildGround(root, *kit, water, plan.finishZ + 60.0f);
    BuildScenery(root, *kit, plan, water);
    // The passenger waits on the right, the side of the taxi's passenger door: from the left
    // they would walk through the car.
    Stop pick{{0.0f, 0.0f, kPickZ}, 0.0f, {kRoadHalfWidth + 1.5f, 0.0f, kPickZ}};
    PickPointWithPassenger(pick, *kit, n, root.transform());
    BuildBarrier(root, *kit);
    for (std::size_t i = 0; i < plan.pieces.size(); ++i)
        BuildPiece(root, *kit, plan.pieces[i], static_cast<int>(i), StuntCheckpointZ(plan, static_cast<int>(i)));
    Scenery coins;
    for (const Vector3& at : CoinsOf(plan)) coins.coins.push_back({at, 0.0f});
    Instantiate(SceneryTemplate(kit, coins), Vector3(0.0f), math::Identity(), &root.transform());
    BuildFinish(root, *kit, plan.finishZ);
    root.AddComponent<StuntRecovery>();
    // A game played by the autopilot drives the course along its line.
    if (auto* pilot = FindObjectOfType<LevelAutopilot>()) pilot->DriveCourse(StuntLine(plan), StuntCourseTuning());
}

}  // namespace

int BuiltStuntCourses() { return static_cast<int>(StuntCoursePlans().size()); }

float StuntFinishZ(int n) { return StuntCoursePlans()[static_cast<std::size_t>(n)].finishZ; }

void RegisterStuntCourses(SceneSystem& scenes) {
    for (int n = 0; n < BuiltStuntCourses(); ++n)
        scenes.Register({"StuntCourse" + std::to_string(n + 1), kFirstStuntScene + n, {[n] { BuildCourse(n); }}});
}

}  // namespace cabbie::levels
