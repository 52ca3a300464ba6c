#pragma once
// City traffic dressed in the art kit's street cars, the same in the levels and the open world.
#include <memory>

#include "content/art/ArtKit.h"
#include "packages/traffic/TrafficCarFactory.h"

namespace cabbie::art {

// Each traffic kind's meshes are made once and shared by every car of that kind; a car's paint
// is picked from the kit's traffic paints by its object id.
traffic::TrafficCarFactory StreetTraffic(std::shared_ptr<const ArtKit> kit);

}  // namespace cabbie::art
