#pragma once
// A navigation mesh on Recast and Detour: built in tiles from NavGeometry, or read back from a
// cache file that remembers the geometry's and settings' hash. Obstacles are carved into it
// by rebuilding the tiles they cover (Detour's tile cache), so paths go round them. Queries
// take an area mask.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace cabbie {

struct NavMeshHit {
    Vector3 position{0.0f};  // m, on the surface
    float distance = 0.0f;   // m, from the point asked about
    int area = 0;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Null when the geometry has no walkable surface or Detour refuses the sizes.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshSettings& settings);
    // The cached mesh at `cache` if it was built from these triangles and settings; otherwise
    // a fresh build, written there for next time. `fromCache` says which happened.
    static std::unique_ptr<NavMesh> BuildOrLoad(const NavGeometry& geometry, const NavMeshSettings& settings,
                                                const std::filesystem::path& cache, bool* fromCache = nullptr);
    // Key of a cache: the geometry's hash mixed with every setting.
    static std::uint64_t CacheKey(const NavGeometry& geometry, const NavMeshSettings& settings);

    bool Save(const std::filesystem::path& file) const;
    // Null when the file is missing, damaged or was written for another key.
    static std::unique_ptr<NavMesh> Load(const std::filesystem::path& file, std::uint64_t key);

    const NavMeshSettings& settings() const { return settings_; }
    float cellSize() const { return settings_.cellSize; }
    int tileCount() const;
    int polygonCount() const;

    // The nearest point of the surface within `maxDistance` of `point` (m, measured in 3D).
    std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance,
                                             NavAreaMask areas = kNavAllAreas) const;
    // Corners of the shortest way over the surface, from the surface points nearest `from`
    // and `to` (within 2 m across and 4 m up or down); empty when there is none. The last
    // corner is `to`'s nearest point, or the closest reachable one when `to` is cut off.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to, NavAreaMask areas = kNavAllAreas,
                                  bool* complete = nullptr) const;
    // A point of the surface connected to the one nearest `centre`, at most `radius` from it.
    std::optional<Vector3> RandomPointInRadius(Vector3 centre, float radius, RandomGenerator& rng,
                                               NavAreaMask areas = kNavAllAreas) const;

    // Obstacles: an upright cylinder on the ground at `base`, or a box turned about the
    // vertical by `yaw` degrees. They cut the surface once Update has rebuilt their tiles.
    using ObstacleId = std::uint32_t;
    std::optional<ObstacleId> AddCylinderObstacle(Vector3 base, float radius, float height);
    std::optional<ObstacleId> AddBoxObstacle(Vector3 centre, Vector3 halfExtents, float yaw);
    void RemoveObstacle(ObstacleId id);
    // Rebuilds the tiles of obstacles added or removed; true when none are left to do.
    bool Update();

    dtNavMesh& detour() { return *mesh_; }
    const dtNavMesh& detour() const { return *mesh_; }

private:
    struct TileCache;
    NavMesh();
    bool Init(const NavMeshSettings& settings, Vector3 origin, int tilesX, int tilesZ);
    bool AddLayers(const std::vector<std::vector<unsigned char>>& layers);
    void BuildAllTiles();

    NavMeshSettings settings_;
    std::unique_ptr<TileCache> cache_;
    dtNavMesh* mesh_ = nullptr;
    std::unique_ptr<dtNavMeshQuery> query_;
    std::uint64_t key_ = 0;
    Vector3 origin_{0.0f};
    int tilesX_ = 0, tilesZ_ = 0;
};

}  // namespace cabbie
