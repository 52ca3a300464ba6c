#pragma once
// A pedestrian walking round its loop of waypoints for ever. Its turn rate is its walking
// speed read as radians per second, as the city scenes are tuned.
#include "engine/core/Component.h"
#include "game/common/WaypointStep.h"

namespace cabbie {

class StreetWalker : public Component {
public:
    WaypointRoute route;
    void LateUpdate() override;
};

}  // namespace cabbie
