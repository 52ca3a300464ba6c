#include "content/openworld/OpenWorldNav.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/openworld/OpenWorldLayers.h"

namespace cabbie::openworld {
namespace {

// The area of a city surface mesh by the name of its kind, or -1 to leave it out (kerb faces
// are the pavement's edge, the river is not walked on).
int AreaOfSurface(std::string_view name) {
    for (std::string_view walk : {"Sidewalk", "Junction", "Paved", "Lawn"})
        if (name.find(walk) != std::string_view::npos) return kNavWalkable;
    if (name.rfind("Road", 0) == 0) return kNavRoadArea;
    return -1;
}

}  // namespace

NavGeometry CityNavGeometry(const GameObject& cityRoot) {
    // Buildings and trees: solid boxes, never ground.
    NavGeometry geometry = NavGeometry::FromColliders(cityRoot, [](const Collider& c) {
        return dynamic_cast<const BoxCollider*>(&c) ? static_cast<int>(kNavNotWalkable) : NavGeometry::kNavSkip;
    });
    std::vector<Vector3> local;
    for (const MeshRenderer* r : cityRoot.GetComponentsInChildren<MeshRenderer>()) {
        const int area = AreaOfSurface(r->gameObject().name());
        if (area < 0 || !r->mesh) continue;
        local.clear();
        for (const MeshVertex& v : r->mesh->vertices) local.push_back(v.position);
        geometry.AddTriangles(local, r->mesh->indices, r->transform().localToWorldMatrix(), static_cast<std::uint8_t>(area));
    }
    return geometry;
}

NavMeshSettings CityNavSettings() {
    // 38 m tiles: the 1.6 km city in under 2^13 tile slots, leaving 512 polygons a tile.
    NavMeshSettings s;
    s.tileSize = 128;
    s.maxLayersPerTile = 2;
    return s;
}

std::unique_ptr<NavMesh> CityNavMesh(const GameObject& cityRoot, const std::filesystem::path& cacheFile, bool* fromCache) {
    const NavGeometry geometry = CityNavGeometry(cityRoot);
    if (cacheFile.empty()) {
        if (fromCache) *fromCache = false;
        return NavMesh::Build(geometry, CityNavSettings());
    }
    return NavMesh::BuildOrLoad(geometry, CityNavSettings(), cacheFile, fromCache);
}

}  // namespace cabbie::openworld
