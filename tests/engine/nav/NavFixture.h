#pragma once
// A 40 m square floor with a wall across its middle (z = 0, x from -10 to 10, 2 m high), the
// ways round it at either end: what every navigation test walks on.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

class NavTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;  // s, one fixed step a frame
    TestWorld world;
    GameObject* level = nullptr;
    GameObject* wall = nullptr;

    void SetUp() override {
        level = &GameObject::Create("Level");
        GameObject& floor = GameObject::Create("Floor", &level->transform());
        floor.transform().setPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<BoxCollider>(Vector3(40.0f, 1.0f, 40.0f));
        wall = &GameObject::Create("Wall", &level->transform());
        wall->setTag("Wall");
        wall->transform().setPosition({0.0f, 1.0f, 0.0f});
        wall->AddComponent<BoxCollider>(Vector3(20.0f, 2.0f, 1.0f));
    }

    // Walls are solid but never ground; everything else is ordinary ground.
    NavGeometry Geometry() const {
        return NavGeometry::FromColliders(*level, [](const Collider& c) {
            return c.CompareTag("Wall") ? kNavNotWalkable : kNavWalkable;
        });
    }
    static NavMeshSettings Settings() {
        NavMeshSettings s;
        s.tileSize = 48;  // several tiles over the floor, so paths cross tile edges
        return s;
    }
    NavMesh& UseMesh() {
        auto mesh = NavMesh::Build(Geometry(), Settings());
        EXPECT_NE(mesh, nullptr);
        NavMesh& m = *mesh;
        NavWorld::Current().SetNavMesh(std::move(mesh));
        return m;
    }
    void Steps(int n) { world.Frames(n, kStep); }
};

// Where the polyline crosses z = 0, as x values.
inline std::vector<float> CrossingsOfTheWallLine(const std::vector<Vector3>& path) {
    std::vector<float> xs;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vector3 a = path[i - 1], b = path[i];
        if ((a.z < 0.0f) == (b.z < 0.0f)) continue;
        const float t = a.z / (a.z - b.z);
        xs.push_back(a.x + (b.x - a.x) * t);
    }
    return xs;
}

inline float Length(const std::vector<Vector3>& path) {
    float d = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) d += glm::distance(path[i - 1], path[i]);
    return d;
}

}  // namespace cabbie::testkit
