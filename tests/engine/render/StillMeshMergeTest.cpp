// The still scene's one-off meshes baked per square and material: every triangle stays where
// it was in the world with the material it had; what instancing draws, what moves and what
// the caller keeps are left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/StillMeshMerge.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using Triangle = std::array<Vector3, 3>;

// A cube whose first half of faces is one submesh and the rest another.
std::shared_ptr<const Mesh> TwoPartCube() {
    // Copies the cube, since the primitive is shared and its submeshes must not change. Each call
    // also yields a separate mesh object, so a piece made from it counts as a one-off.
    auto mesh = std::make_shared<Mesh>(*PrimitiveMesh(PrimitiveType::Cube));
    // Dividing by 6 before multiplying by 3 keeps the split on a whole triangle: 36 indices give
    // 18, or 6 triangles for each part.
    const auto half = static_cast<std::uint32_t>(mesh->indices.size() / 6 * 3);
    mesh->subMeshes = {{0, half}, {half, static_cast<std::uint32_t>(mesh->indices.size()) - half}};
    return mesh;
}

// The world triangles of every live renderer, by material.
std::map<const Material*, std::vector<Triangle>> WorldTriangles(const std::vector<MeshRenderer*>& renderers) {
    std::map<const Material*, std::vector<Triangle>> out;
    for (const MeshRenderer* r : renderers) {
        // Merging disables the pieces but leaves them in the scene. Skipping them means the same
        // function counts the pieces before the merge and the merged meshes after it, without
        // counting a triangle twice.
        if (!r->isActiveAndEnabled()) continue;
        const Matrix4 model = r->transform().localToWorldMatrix();
        for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
            const SubMesh& part = r->mesh->subMeshes[static_cast<std::size_t>(s)];
            for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
                Triangle t;
                for (int k = 0; k < 3; ++k)
                    t[static_cast<std::size_t>(k)] =
                        Vector3(model * Vector4(r->mesh->vertices[r->mesh->indices[i + static_cast<std::uint32_t>(k)]].position, 1.0f));
                // Keyed by the material's address, so two materials that look alike stay apart,
                // and submeshes that resolve to one material fall into one list.
                out[r->MaterialFor(s)].push_back(t);
            }
        }
    }
    return out;
}

class StillMeshMergeTest : public ::testing::Test {
protected:
    // Makes a child of `parent` at a local position, turned and unevenly scaled, so a merge that
    // drops any part of the pose shifts its triangles. The renderer is also noted in `all`, which
    // later tells pieces from merged meshes.
    MeshRenderer& Add(GameObject& parent, std::shared_ptr<const Mesh> mesh, std::vector<std::shared_ptr<Material>> looks,
                      Vector3 position, bool still = true) {
        GameObject& g = GameObject::Create("Piece", &parent.transform());
        g.transform().SetPositionAndRotation(position, math::Euler(10.0f, 35.0f, 0.0f));
        g.transform().setLocalScale({2.0f, 3.0f, 1.5f});
        auto& r = g.AddComponent<MeshRenderer>(std::move(mesh), std::move(looks));
        r.isStatic = still;
        all.push_back(&r);
        return r;
    }
    // Searches the hierarchy anew on each call, so after the merge it also finds the renderers the
    // merge created.
    std::vector<MeshRenderer*> Live(GameObject& root) const {
        return root.GetComponentsInChildren<MeshRenderer>(true);
    }

    testkit::TestWorld world;
    std::shared_ptr<Material> brick = MakeMaterial("brick", Vector4(0.6f, 0.3f, 0.2f, 1.0f));
    std::shared_ptr<Material> glass = MakeMaterial("glass", Vector4(0.3f, 0.5f, 0.6f, 1.0f));
    std::vector<MeshRenderer*> all;
};

TEST_F(StillMeshMergeTest, OneOffMeshesMergePerSquareAndMaterialAndKeepEveryTriangle) {
    GameObject& city = GameObject::Create("City");
    city.transform().setPosition({5.0f, 0.0f, -3.0f});  // the group's own pose is kept too
    // The station lies inside the city and is a group itself, so its piece must be merged once,
    // under the nearer of the two.
    GameObject& station = GameObject::Create("Station", &city.transform());
    std::vector<MeshRenderer*> oneOff;
    for (Vector3 p : {Vector3(10, 0, 10), Vector3(30, 2, 40), Vector3(60, 0, 20)})  // one square
        oneOff.push_back(&Add(city, TwoPartCube(), {brick, glass}, p));
    oneOff.push_back(&Add(city, TwoPartCube(), {brick, glass}, {150, 0, 20}));  // the next square
    oneOff.push_back(&Add(station, TwoPartCube(), {glass}, {20, 0, 20}));         // the station's
    MeshRenderer& shadowless = Add(city, TwoPartCube(), {brick}, {40, 0, 40});
    // A merged mesh has a single shadow flag, so this piece cannot join the brick of its square
    // that casts shadows.
    shadowless.castShadows = false;
    oneOff.push_back(&shadowless);
    const auto shared = PrimitiveMesh(PrimitiveType::Cube);
    std::vector<MeshRenderer*> kept;
    // Four renderers use this one mesh, above the limit of 2 uses set below, so they stay separate
    // for instancing.
    for (int i = 0; i < 4; ++i) kept.push_back(&Add(city, shared, {brick}, {10.0f * static_cast<float>(i), 0, 70}));
    kept.push_back(&Add(city, TwoPartCube(), {brick}, {70, 0, 70}, false));  // it moves
    MeshRenderer& theirs = Add(city, TwoPartCube(), {brick}, {75, 0, 75});   // the caller keeps it
    kept.push_back(&theirs);
    auto clear = MakeMaterial("clear", Vector4(1.0f, 1.0f, 1.0f, 0.4f));
    clear->transparent = true;
    kept.push_back(&Add(city, TwoPartCube(), {clear}, {80, 0, 80}));  // sorted back to front

    // Taken before the merge, as the pieces are disabled afterwards and would no longer be
    // counted.
    const auto before = WorldTriangles(Live(city));
    StillMergeOptions options;
    // With the city's own offset the first three pieces stand at x = 15, 35 and 65, inside one 100
    // m square, while the fourth stands at 155, in the next.
    options.cellSize = 100.0f;
    options.mostUses = 2;
    options.mayMerge = [&](const MeshRenderer& r) { return &r != &theirs; };
    GameObject* const groups[] = {&city, &station};
    const StillMergeResult result = MergeStillMeshes(groups, options);

    // Three pieces in the first square, one in the next, the station's and the shadowless one: 6.
    // A station piece taken by both groups would make it 7.
    EXPECT_EQ(result.merged, static_cast<int>(oneOff.size()));
    for (MeshRenderer* r : oneOff) EXPECT_FALSE(r->enabled());
    for (MeshRenderer* r : kept) EXPECT_TRUE(r->enabled());
    // Square 1: brick and glass (casting), brick (not casting); square 2: brick and glass;
    // the station: glass.
    EXPECT_EQ(result.meshes, 6);
    const auto after = WorldTriangles(Live(city));
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [material, triangles] : before) {
        ASSERT_TRUE(after.count(material)) << material->name;
        auto a = triangles, b = after.at(material);
        ASSERT_EQ(a.size(), b.size()) << material->name;
        // Merging may reorder triangles, so both lists are sorted by the sum of the corners, which
        // is three times the centroid. The corners within a triangle keep their order, so the
        // comparison below also catches flipped winding.
        auto order = [](const Triangle& x, const Triangle& y) {
            const Vector3 cx = x[0] + x[1] + x[2], cy = y[0] + y[1] + y[2];
            return std::tie(cx.x, cx.y, cx.z) < std::tie(cy.x, cy.y, cy.z);
        };
        std::sort(a.begin(), a.end(), order);
        std::sort(b.begin(), b.end(), order);
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_LT(glm::length(a[i][k] - b[i][k]), 1e-3f) << material->name << " triangle " << i;
    }
    // The merged meshes carry their pieces' flags, stay still and go with their group.
    int casting = 0, underStation = 0;
    for (MeshRenderer* r : Live(city)) {
        // Whatever is not in `all` was created by the merge.
        if (std::find(all.begin(), all.end(), r) != all.end()) continue;
        EXPECT_TRUE(r->isStatic);
        casting += r->castShadows ? 1 : 0;
        underStation += r->transform().parent() == &station.transform() ? 1 : 0;
    }
    // Of the 6 merged meshes only the one made from the shadowless brick does not cast.
    EXPECT_EQ(casting, 5);
    EXPECT_EQ(underStation, 1);
    // Switching the group off must hide its merged geometry as it would have hidden the pieces.
    station.SetActive(false);
    const auto withoutStation = WorldTriangles(Live(city));
    ASSERT_TRUE(withoutStation.count(glass.get()));
    // Glass starts with 4 cubes of 6 triangles and the station's whole cube of 12, as its single
    // material covers both submeshes: 36. Without the station 24 remain.
    EXPECT_EQ(withoutStation.at(glass.get()).size(), before.at(glass.get()).size() - 12)
        << "the station's glass (a whole cube of it) did not go with the station";
}

}  // namespace
}  // namespace cabbie
