#pragma once
// Grids shared by the city tests and benchmarks: a plain obstacle list standing in for the
// physics sphere check, random and maze-like layouts, and a grid built over a layout.
#include <cmath>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/city/Grid.h"

namespace cabbie::testkit {

// Sphere colliders on layers, bucketed by whole metres in x and z so a large grid builds fast.
class ObstacleList {
public:
    void Add(Vector3 centre, float radius, int layer) {
        const int index = static_cast<int>(spheres_.size());
        spheres_.push_back({centre, radius, layer});
        maxRadius_ = std::max(maxRadius_, radius);
        buckets_[Key(Cell(centre.x), Cell(centre.z))].push_back(index);
    }

    // True when a sphere on a layer of `layerMask` overlaps the sphere (centre, radius).
    bool CheckSphere(Vector3 centre, float radius, int layerMask) const {
        const float reach = radius + maxRadius_;
        for (int bx = Cell(centre.x - reach); bx <= Cell(centre.x + reach); ++bx) {
            for (int bz = Cell(centre.z - reach); bz <= Cell(centre.z + reach); ++bz) {
                const auto it = buckets_.find(Key(bx, bz));
                if (it == buckets_.end()) continue;
                for (int i : it->second) {
                    const Sphere& s = spheres_[static_cast<std::size_t>(i)];
                    if ((layerMask & (1 << s.layer)) == 0) continue;
                    if (glm::length(s.centre - centre) < radius + s.radius) return true;
                }
            }
        }
        return false;
    }

    SphereCheck AsCheck() const {
        return [this](Vector3 c, float r, int mask) { return CheckSphere(c, r, mask); };
    }

private:
    struct Sphere {
        Vector3 centre;
        float radius;
        int layer;
    };
    static int Cell(float v) { return static_cast<int>(std::floor(v)); }
    static std::int64_t Key(int x, int z) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
    }
    std::vector<Sphere> spheres_;
    std::unordered_map<std::int64_t, std::vector<int>> buckets_;
    float maxRadius_ = 0.0f;
};

// Which cells are blocked, [x * sizeY + y], before any grid is built over them.
struct GridLayout {
    int sizeX = 0;
    int sizeY = 0;
    std::vector<bool> blocked;
    bool Blocked(int x, int y) const {
        return blocked[static_cast<std::size_t>(x) * static_cast<std::size_t>(sizeY) +
                       static_cast<std::size_t>(y)];
    }
    void SetBlocked(int x, int y, bool b) {
        blocked[static_cast<std::size_t>(x) * static_cast<std::size_t>(sizeY) +
                static_cast<std::size_t>(y)] = b;
    }
};

// Raw generator output reduced by hand, so a seed gives the same layout with any library.
inline int Below(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
inline bool Chance(std::mt19937& rng, double p) { return (rng() / 4294967296.0) < p; }

inline GridLayout RandomLayout(int sizeX, int sizeY, double density, std::uint32_t seed) {
    std::mt19937 rng(seed);
    GridLayout layout{sizeX, sizeY, std::vector<bool>(static_cast<std::size_t>(sizeX * sizeY))};
    for (std::size_t i = 0; i < layout.blocked.size(); ++i) layout.blocked[i] = Chance(rng, density);
    return layout;
}

// Corridors one cell wide between walls one cell thick, dug depth first from (1, 1), then a
// share of the walls knocked through so that there are loops and more than one way round.
inline GridLayout MazeLayout(int sizeX, int sizeY, double loopShare, std::uint32_t seed) {
    std::mt19937 rng(seed);
    GridLayout layout{sizeX, sizeY, std::vector<bool>(static_cast<std::size_t>(sizeX * sizeY), true)};
    std::vector<std::pair<int, int>> stack{{1, 1}};
    layout.SetBlocked(1, 1, false);
    constexpr int kSteps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        int options[4];
        int count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + kSteps[d][0], ny = y + kSteps[d][1];
            if (nx > 0 && nx < sizeX - 1 && ny > 0 && ny < sizeY - 1 && layout.Blocked(nx, ny))
                options[count++] = d;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[Below(rng, count)];
        layout.SetBlocked(x + kSteps[d][0] / 2, y + kSteps[d][1] / 2, false);
        layout.SetBlocked(x + kSteps[d][0], y + kSteps[d][1], false);
        stack.emplace_back(x + kSteps[d][0], y + kSteps[d][1]);
    }
    for (int x = 1; x < sizeX - 1; ++x)
        for (int y = 1; y < sizeY - 1; ++y)
            if (layout.Blocked(x, y) && (x + y) % 2 == 1 && Chance(rng, loopShare))
                layout.SetBlocked(x, y, false);
    return layout;
}

inline constexpr int kWallLayer = 8;

// World centre of cell (x, y) of a grid of 1 m cells centred on the origin.
inline Vector3 CellCentre(const GridLayout& layout, int x, int y) {
    return {static_cast<float>(x) + 0.5f - static_cast<float>(layout.sizeX) / 2.0f, 0.0f,
            static_cast<float>(y) + 0.5f - static_cast<float>(layout.sizeY) / 2.0f};
}

// A grid of 1 m cells at the origin over `layout`: a small sphere on the wall layer sits in
// each blocked cell. `obstacles` must outlive the call only.
inline Grid& BuildGrid(const GridLayout& layout, ObstacleList& obstacles) {
    for (int x = 0; x < layout.sizeX; ++x)
        for (int y = 0; y < layout.sizeY; ++y)
            if (layout.Blocked(x, y)) obstacles.Add(CellCentre(layout, x, y), 0.1f, kWallLayer);
    Grid& grid = GameObject::Create("Grid").AddComponent<Grid>();
    grid.gridWorldSize = {static_cast<float>(layout.sizeX), static_cast<float>(layout.sizeY)};
    grid.nodeRadius = 0.5f;
    grid.wallMask = 1 << kWallLayer;
    grid.SetObstacleCheck(obstacles.AsCheck());
    grid.CreateGrid();
    grid.SetObstacleCheck(nullptr);
    return grid;
}

inline Grid& BuildGrid(const GridLayout& layout) {
    ObstacleList obstacles;
    return BuildGrid(layout, obstacles);
}

}  // namespace cabbie::testkit
