#pragma once
// How a navigation mesh is built from the world's triangles: the walker it is made for and the
// grid it is rasterised on. A plain record; the cache of a built mesh is keyed on it.
#include <cstdint>

namespace cabbie {

// Areas of the walkable surface. A triangle of area 0 is solid but never walked on (a wall, a
// roof, a car body); the game gives the rest their own numbers, 1 being the ordinary ground.
inline constexpr std::uint8_t kNavNotWalkable = 0;
inline constexpr std::uint8_t kNavWalkable = 1;
inline constexpr int kNavMaxArea = 15;  // areas 1 .. 15 each have a bit in an area mask
using NavAreaMask = std::uint16_t;      // bit a set: area a may be walked on
inline constexpr NavAreaMask kNavAllAreas = 0xFFFF;
constexpr NavAreaMask NavAreaBit(int area) { return static_cast<NavAreaMask>(1u << area); }

struct NavMeshSettings {
    float cellSize = 0.3f;          // m, grid step across the ground
    float cellHeight = 0.2f;        // m, grid step upwards
    float agentHeight = 1.8f;       // m, headroom a walker needs
    float agentRadius = 0.3f;       // m, kept clear of walls
    float agentMaxClimb = 0.45f;    // m, highest step (a kerb is 0.15 m)
    float agentMaxSlope = 45.0f;    // degrees, steepest walkable ground
    int tileSize = 64;              // cells along a tile's side
    float maxEdgeLength = 12.0f;    // m, longest polygon edge along a wall
    float maxSimplificationError = 1.3f;  // cells, how far an outline may stray
    float minRegionArea = 8.0f;     // cells² below which an island is dropped
    float mergeRegionArea = 20.0f;  // cells² below which regions merge
    int maxObstacles = 256;         // obstacles carved at once
    int maxLayersPerTile = 4;       // floors stacked over one tile (bridge over quay...)
};

}  // namespace cabbie
