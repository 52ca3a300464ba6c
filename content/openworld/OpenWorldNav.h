#pragma once
// The open world's walkable surface, gathered from the built city: pavements, squares, the
// car parks and the junctions' crossings are area 1 (where pedestrians walk), the carriageway
// its own area, buildings and trees solid. The mesh is built once and kept in the data folder.
#include <filesystem>
#include <memory>

#include "engine/nav/NavMesh.h"

namespace cabbie {
class GameObject;
}

namespace cabbie::openworld {

NavGeometry CityNavGeometry(const GameObject& cityRoot);
NavMeshSettings CityNavSettings();
// The city's mesh: read from `cacheFile` when it matches, else built (and saved there when
// the path is not empty).
std::unique_ptr<NavMesh> CityNavMesh(const GameObject& cityRoot, const std::filesystem::path& cacheFile,
                                     bool* fromCache = nullptr);

}  // namespace cabbie::openworld
