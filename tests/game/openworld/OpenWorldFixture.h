#pragma once
// A flat walkable square with its navigation mesh, the player standing on it and a spawner
// whose one template is a bare pedestrian: what the crowd rules need and nothing else.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/OpenWorldLayers.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld::testing {

// A walkable square of `half` metres each way round the origin, as one nav mesh.
inline void WalkableGround(float half) {
    NavGeometry g;
    g.AddBox({0.0f, -0.5f, 0.0f}, {2.0f * half, 1.0f, 2.0f * half}, Matrix4(1.0f), kNavWalkable);
    NavMeshSettings s;
    s.tileSize = 128;
    NavWorld::Current().SetNavMesh(NavMesh::Build(g, s));
}

inline Template BarePedestrian() {
    return {"Pedestrian", [](GameObject& root) {
                root.setTag(kHumanTag);
                root.AddComponent<Rigidbody>().setIsKinematic(true);
                root.AddComponent<CapsuleCollider>(0.3f, 1.8f, CapsuleCollider::Axis::Y, Vector3(0, 0.9f, 0)).setIsTrigger(true);
                root.AddComponent<DestroyFarObject>().human = true;
            }};
}

struct CrowdWorld {
    testkit::TestWorld world;
    GameObject& player = GameObject::Create("Player");
    AiSpawner* spawner = nullptr;

    explicit CrowdWorld(bool spawning = true, float groundHalf = 130.0f) {
        WalkableGround(groundHalf);
        GameObject& s = GameObject::Create("AiSpawner");
        spawner = &s.AddComponent<AiSpawner>();
        spawner->createHumans = spawning;
        spawner->player = player.transform();
        spawner->humanTemplates = {BarePedestrian()};
        world.Frame();
    }
    int LivePedestrians() const { return static_cast<int>(FindObjectsOfType<DestroyFarObject>().size()); }
};

}  // namespace cabbie::openworld::testing
