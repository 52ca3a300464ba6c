#pragma once
// The street kit on a 10 m grid: road tiles (straight, junction, zebra crossing, plain) with
// painted markings, and sidewalk slabs with a kerb, 0.15 m above the road.
#include <memory>

#include "content/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace cabbie::art {

inline constexpr float kTileSize = 10.0f;      // m
inline constexpr float kKerbHeight = 0.15f;    // m

// A 10 m x 10 m road surface at y = 0 facing up; the carriageway runs along z.
std::shared_ptr<const Mesh> RoadTileMesh();
// A sidewalk slab `width` across (x) and `length` along (z), its kerb on the -x edge.
std::shared_ptr<const Mesh> SidewalkMesh(float width, float length);

// A road tile centred at `position`, turned by `yawDegrees` (0: traffic along z).
GameObject& BuildRoadTile(GameObject& parent, const ArtKit& kit, RoadMarking marking,
                          Vector3 position, float yawDegrees = 0.0f);
GameObject& BuildSidewalk(GameObject& parent, const ArtKit& kit, Vector3 position, float width,
                          float length, float yawDegrees = 0.0f);

}  // namespace cabbie::art
