#pragma once
// The city plan made into scene objects: ground, road surfaces with their markings, junctions,
// raised sidewalks with kerbs, buildings, trees, lamps and signs, the river and parks, and the
// two exclusive site variants. Surfaces are merged into a few meshes per 200 m square so the
// renderer can cull them, and into one static collider; buildings and trees get box colliders.
#include "content/art/ArtKit.h"
#include "content/city/CityPlan.h"
#include "engine/core/GameObject.h"

namespace cabbie::city {

struct CityScene {
    GameObject* root = nullptr;
    GameObject* airport = nullptr;       // shown on every level but the station ones
    GameObject* trainStation = nullptr;  // shown on the station levels
    GameObject* bridgeSection = nullptr; // the deck piece a level may remove
    int renderers = 0;
    int colliders = 0;
};

inline constexpr float kChunkSize = 200.0f;  // m, side of a mesh square

CityScene BuildCityScene(const CityPlan& plan, const art::ArtKit& kit);

// Triangles of a simple polygon (ear clipping), as index triples into it.
std::vector<std::array<int, 3>> Triangulate(const Polygon2& polygon);

}  // namespace cabbie::city
