/*
 * Builds a house or tower as one mesh of stacked boxes, with its base at y = 0 and its footprint
 * centred, and puts it in the scene with materials to match. The submesh numbers chosen while
 * building the mesh must stay in the order of the material list in BuildBuilding.
 */
#include "content/art/Buildings.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie::art {

namespace {
constexpr float kFloor = 3.0f;                // m
constexpr float kFacadeUv = 1.0f / 12.0f;     // the facade picture covers 12 m
constexpr float kPlinth = 0.4f;               // m
}  // namespace

std::shared_ptr<const Mesh> MakeBuildingMesh(const BuildingShape& s) {
    MeshBuilder b("building");
    const int floors = s.floors < 1 ? 1 : s.floors;
    const float height = static_cast<float>(floors) * kFloor;
    // Integer division rounds down: 14 floors give 28 / 3 = 9 lower floors and 5 narrower ones.
    // Below six floors the setback is ignored.
    const int lowerFloors = s.setback && floors >= 6 ? floors * 2 / 3 : floors;
    const float lowerHeight = static_cast<float>(lowerFloors) * kFloor;
    b.SelectSubMesh(0);
    b.Box({0, lowerHeight * 0.5f, 0}, {s.width, lowerHeight, s.depth}, kFacadeUv);
    float topWidth = s.width, topDepth = s.depth;
    if (lowerFloors < floors) {
        topWidth = s.width * 0.7f;
        topDepth = s.depth * 0.7f;
        const float upper = height - lowerHeight;
        b.Box({0, lowerHeight + upper * 0.5f, 0}, {topWidth, upper, topDepth}, kFacadeUv);
        b.SelectSubMesh(1);
        b.Box({0, lowerHeight + 0.1f, 0}, {s.width + 0.2f, 0.2f, s.depth + 0.2f});
    }
    b.SelectSubMesh(1);
    // Roof slab with a low parapet all round, and a plant room.
    b.Box({0, height + 0.1f, 0}, {topWidth + 0.3f, 0.2f, topDepth + 0.3f});
    const float p = 0.25f;
    // Parapets rest on the slab, from 0.2 to 0.7 m above the walls. The side pieces are shorter by
    // p so that they fit between the front and back ones without overlapping.
    b.Box({0, height + 0.45f, topDepth * 0.5f}, {topWidth + 0.3f, 0.5f, p});
    b.Box({0, height + 0.45f, -topDepth * 0.5f}, {topWidth + 0.3f, 0.5f, p});
    b.Box({topWidth * 0.5f, height + 0.45f, 0}, {p, 0.5f, topDepth - p});
    b.Box({-topWidth * 0.5f, height + 0.45f, 0}, {p, 0.5f, topDepth - p});
    if (floors >= 3)
        b.Box({topWidth * 0.15f, height + 1.2f, -topDepth * 0.1f}, {topWidth * 0.3f, 2.0f, topDepth * 0.25f});
    b.SelectSubMesh(2);
    b.Box({0, kPlinth * 0.5f, 0}, {s.width + 0.3f, kPlinth, s.depth + 0.3f});
    return std::make_shared<const Mesh>(b.Build());
}

GameObject& BuildBuilding(GameObject& parent, const ArtKit& kit, const BuildingShape& shape,
                          std::shared_ptr<const Mesh> mesh) {
    GameObject& g = GameObject::Create("Building", &parent.transform());
    // A mesh passed in is shared, not rebuilt; its size then wins over the shape's.
    g.AddComponent<MeshRenderer>(mesh ? std::move(mesh) : MakeBuildingMesh(shape),
                                 std::vector{kit.Facade(shape.style), kit.roof, kit.kerb});
    return g;
}

}  // namespace cabbie::art
