/*
 * Fetches the mesh for the referenced city on waking and makes it the current navigation world's
 * mesh. Without a city it does nothing; a null mesh is logged as an error and still handed over.
 */
#include "content/openworld/CityNavigation.h"

#include "content/openworld/OpenWorldNav.h"
#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"

namespace cabbie::openworld {

void CityNavigation::Awake() {
    const GameObject* root = city.get();
    if (!root) return;
    auto mesh = CityNavMesh(*root, cacheFile, &fromCache);
    if (!mesh)
        Debug::LogError("The open world has no walkable surface: pedestrians stay away");
    else
        Debug::Log("Open world navigation: {} tiles, {} polygons{}", mesh->tileCount(), mesh->polygonCount(),
                   fromCache ? " (from the cache)" : "");
    NavWorld::Current().SetNavMesh(std::move(mesh));
}

}  // namespace cabbie::openworld
