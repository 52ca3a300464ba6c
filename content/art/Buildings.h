#pragma once
// Blocks of the city: a plinth, walls of window bays (3 m a floor) and a flat roof with a
// parapet and a plant room. Heights from two-floor houses to downtown towers.
#include <memory>

#include "content/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace cabbie::art {

struct BuildingShape {
    int floors = 4;          // 3 m each
    float width = 12.0f;     // m, along x
    float depth = 12.0f;     // m, along z
    FacadeStyle style = FacadeStyle::Concrete;
    bool setback = false;    // towers: a narrower upper part from two thirds up
};

// Submeshes: 0 walls (facade material), 1 roof and parapet, 2 plinth.
std::shared_ptr<const Mesh> MakeBuildingMesh(const BuildingShape& shape);
// A building standing on `parent`'s origin, footprint centred.
GameObject& BuildBuilding(GameObject& parent, const ArtKit& kit, const BuildingShape& shape,
                          std::shared_ptr<const Mesh> mesh = nullptr);

}  // namespace cabbie::art
