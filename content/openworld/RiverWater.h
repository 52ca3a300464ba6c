#pragma once
// The river's water as trigger volumes tagged "Water": the car the player drives into it
// takes the world down with it. The volumes reach from under the surface up to a car's body,
// follow the banks a little inside them, and stop short of both bridges (decks and ramps),
// whose roads run at the water's level where they meet the banks.
#include <vector>

#include "content/city/CityPlan.h"
#include "engine/core/GameObject.h"

namespace cabbie::openworld {

struct WaterVolume {
    Vector2 lo, hi;  // m, (x, z) corners in the ground plane
};

// The volumes' ground plan: strips along the river, none within reach of a bridge.
std::vector<WaterVolume> RiverWaterPlan(const city::CityPlan& plan);

// Builds them under one object ("RiverWater") outside the city's tree, so the navigation
// mesh never takes them for walls.
GameObject& BuildRiverWater(const city::CityPlan& plan);

}  // namespace cabbie::openworld
