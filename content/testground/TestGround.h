#pragma once
// The physics test ground, built in code: a wide flat road with a ramp, a kerb, a row of
// cones and a wall at its far end; and a static city block mesh for the benchmarks. The
// tests, the benchmarks and the renderer demo all build these same scenes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"

namespace cabbie::testground {

// Where things are (m). The road's surface is y = 0; driving lane x in [-5, 5] is clear
// from z = 0 to the wall.
struct Layout {
    static constexpr float kGroundWidth = 600.0f;   // x from -300 to 300
    static constexpr float kGroundStart = -300.0f;  // z
    static constexpr float kGroundEnd = 2300.0f;    // z
    static constexpr float kWallZ = 2290.0f;        // near face of the wall
    static constexpr float kRampX = 40.0f, kRampZ = 100.0f, kRampAngle = 12.0f;  // degrees
    static constexpr float kKerbX = -30.0f, kKerbHeight = 0.15f;
    static constexpr float kConeX = 20.0f, kConeFirstZ = 200.0f, kConeSpacing = 5.0f;
    static constexpr int kConeCount = 8;
};

// A box of the scene as the renderer will draw it.
struct Piece {
    std::string name;
    Vector3 centre{0.0f};  // m, world
    Vector3 size{1.0f};    // m
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct TestGround {
    GameObject* root = nullptr;
    GameObject* road = nullptr;
    GameObject* ramp = nullptr;
    GameObject* kerb = nullptr;
    GameObject* wall = nullptr;
    std::vector<GameObject*> cones;
    std::vector<Piece> pieces;
};

// Builds the test ground in the active scene.
TestGround BuildTestGround();

// A traffic cone: tag "Cone", a box collider, no rigid body (it gets one when hit).
GameObject& MakeCone(Vector3 groundPosition, Transform* parent = nullptr);

// A square city of `size` m a side centred on the origin: a street every `blockPitch` m
// (`streetWidth` wide, along x and z) and a block of buildings between them, as one mesh.
struct CityOptions {
    float size = 1000.0f;        // m
    float blockPitch = 100.0f;   // m between street centre lines
    float streetWidth = 20.0f;   // m
    float cell = 25.0f;          // m, ground triangle size
    float buildingHeight = 20.0f;  // m
};
std::shared_ptr<TriangleMesh> MakeCityMesh(const CityOptions& options = {});
GameObject& BuildCity(const CityOptions& options = {});

}  // namespace cabbie::testground
