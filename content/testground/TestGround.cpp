/*
 * Builds two static physics scenes out of game objects and generated triangle meshes. For the test
 * ground, each collider is paired with an entry in the piece list, which describes the same shape
 * as a box for drawing, so the two must change together. The city is a single mesh collider,
 * written quad by quad, with no piece list. Faces are wound so that their normals point up or
 * outward.
 */
#include "content/testground/TestGround.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"

namespace cabbie::testground {

namespace {

GameObject& Box(TestGround& g, std::string name, Vector3 centre, Vector3 size,
                Quaternion rotation = math::Identity()) {
    GameObject& o = GameObject::Create(name, &g.root->transform());
    o.transform().SetPositionAndRotation(centre, rotation);
    o.AddComponent<BoxCollider>(size);
    // The name is moved only here, after the object has been created with it.
    g.pieces.push_back({std::move(name), centre, size, rotation});
    return o;
}

// A flat grid of triangles at y = 0, x across `width`, z from `z0` to `z1`.
std::shared_ptr<TriangleMesh> MakeFlatMesh(float width, float z0, float z1, float cell) {
    auto mesh = std::make_shared<TriangleMesh>();
    // Truncation makes cells at least the requested size, except when the span is shorter than one
    // cell. The road gets 600 / 50 = 12 by 2600 / 50 = 52 cells.
    const int nx = std::max(1, static_cast<int>(width / cell));
    const int nz = std::max(1, static_cast<int>((z1 - z0) / cell));
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i)
            mesh->vertices.push_back({-width * 0.5f + width * static_cast<float>(i) / static_cast<float>(nx),
                                      0.0f, z0 + (z1 - z0) * static_cast<float>(j) / static_cast<float>(nz)});
    // Vertices lie in rows of nx + 1 along x, one row per z step, and this must match the order of
    // the loops above.
    const auto at = [nx](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i)
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1),
                                                       at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    return mesh;
}

}  // namespace

TestGround BuildTestGround() {
    TestGround g;
    g.root = &GameObject::Create("TestGround");
    using L = Layout;
    const float length = L::kGroundEnd - L::kGroundStart;
    // The road is a triangle mesh: ray casts (the wheels) against a box hundreds of metres
    // long lose centimetres of precision, against triangles they are exact.
    g.road = &GameObject::Create("Road", &g.root->transform());
    g.road->AddComponent<MeshCollider>(
        MakeFlatMesh(L::kGroundWidth, L::kGroundStart, L::kGroundEnd, 50.0f));
    // The road is drawn as a slab 1 m thick whose top is at y = 0, centred at z = -300 + 1300 =
    // 1000.
    g.pieces.push_back({"Road", {0.0f, -0.5f, L::kGroundStart + length * 0.5f},
                        {L::kGroundWidth, 1.0f, length}});

    // The ramp rises toward +z; its top edge stands clear of the road.
    const Vector3 rampSize{8.0f, 0.5f, 20.0f};
    const Quaternion tilt = math::Euler(-L::kRampAngle, 0.0f, 0.0f);
    // Half the ramp's length times the sine of its angle is about 2.08, which raises the low end
    // to road level. Lowering the centre by 0.2 then sinks most of the 0.5 m thickness there,
    // leaving the upper face about 0.04 above the road.
    const float lift = std::sin(glm::radians(L::kRampAngle)) * rampSize.z * 0.5f;
    g.ramp = &Box(g, "Ramp", {L::kRampX, lift - 0.2f, L::kRampZ}, rampSize, tilt);

    g.kerb = &Box(g, "Kerb", {L::kKerbX, L::kKerbHeight * 0.5f, 50.0f},
                  {0.3f, L::kKerbHeight, 30.0f});
    // The centre is half the wall's thickness beyond kWallZ, so the near face lies exactly on it.
    g.wall = &Box(g, "Wall", {0.0f, 1.5f, L::kWallZ + 0.5f}, {L::kGroundWidth, 3.0f, 1.0f});

    for (int i = 0; i < L::kConeCount; ++i) {
        const Vector3 at{L::kConeX, 0.0f, L::kConeFirstZ + L::kConeSpacing * static_cast<float>(i)};
        g.cones.push_back(&MakeCone(at, &g.root->transform()));
        // The size and the 0.35 lift repeat the collider's numbers in MakeCone; change both
        // together.
        g.pieces.push_back({"Cone", at + Vector3(0.0f, 0.35f, 0.0f), {0.4f, 0.7f, 0.4f}});
    }
    return g;
}

GameObject& MakeCone(Vector3 groundPosition, Transform* parent) {
    GameObject& cone = GameObject::Create("Cone", parent);
    cone.setTag("Cone");
    cone.transform().setPosition(groundPosition);
    // The box is offset by half its height, so the object's own position stays at the cone's foot
    // on the ground.
    cone.AddComponent<BoxCollider>(Vector3(0.4f, 0.7f, 0.4f), Vector3(0.0f, 0.35f, 0.0f));
    return cone;
}

namespace {

struct MeshWriter {
    TriangleMesh& mesh;
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {  // counter-clockwise seen from outside
        // The index of the first new corner has to be read before the vertices are added. Corners
        // are not shared between quads, so each adds four vertices and two triangles.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Walls and roof of a block; the floor is the ground.
    void Block(Vector3 lo, Vector3 hi) {
        // Corners 0 to 3 go round the bottom, and corner i + 4 sits directly above corner i.
        const Vector3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z},
                              {lo.x, lo.y, hi.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
                              {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
        Quad(p[4], p[7], p[6], p[5]);  // roof
        Quad(p[0], p[4], p[5], p[1]);  // -z
        Quad(p[1], p[5], p[6], p[2]);  // +x
        Quad(p[2], p[6], p[7], p[3]);  // +z
        Quad(p[3], p[7], p[4], p[0]);  // -x
    }
};

}  // namespace

std::shared_ptr<TriangleMesh> MakeCityMesh(const CityOptions& o) {
    auto mesh = std::make_shared<TriangleMesh>();
    MeshWriter w{*mesh};
    const float half = o.size * 0.5f;
    // The cell count is rounded and the step recomputed, so the ground always spans the full size:
    // 1000 m with 30 m cells gives 33 cells of about 30.3 m.
    const int cells = std::max(1, static_cast<int>(std::round(o.size / o.cell)));
    const float step = o.size / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const float x0 = -half + step * static_cast<float>(i), x1 = x0 + step;
            const float z0 = -half + step * static_cast<float>(j), z1 = z0 + step;
            w.Quad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0});
        }
    // Only whole pitches get a block; a size of 1050 with a pitch of 100 gives 10 per side and
    // leaves 50 m open at the +x and +z edges.
    const int blocks = static_cast<int>(o.size / o.blockPitch);
    // Each block gives up half a street on every side, so two neighbours leave a full one between
    // them. By default the first block spans x from -490 to -410 and the next starts at -390. The
    // street must be narrower than the pitch, or the corners swap over.
    const float margin = o.streetWidth * 0.5f;
    for (int i = 0; i < blocks; ++i)
        for (int j = 0; j < blocks; ++j) {
            const float x0 = -half + o.blockPitch * static_cast<float>(i) + margin;
            const float z0 = -half + o.blockPitch * static_cast<float>(j) + margin;
            const float x1 = x0 + o.blockPitch - 2.0f * margin;
            const float z1 = z0 + o.blockPitch - 2.0f * margin;
            w.Block({x0, 0.0f, z0}, {x1, o.buildingHeight, z1});
        }
    return mesh;
}

GameObject& BuildCity(const CityOptions& options) {
    GameObject& city = GameObject::Create("City");
    city.AddComponent<MeshCollider>(MakeCityMesh(options));
    return city;
}

}  // namespace cabbie::testground
