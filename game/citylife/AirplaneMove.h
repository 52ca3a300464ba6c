#pragma once
// An aeroplane flying past once: it is removed as soon as it reaches its first waypoint.
#include "engine/core/Component.h"
#include "game/common/WaypointStep.h"

namespace cabbie {

class AirplaneMove : public Component {
public:
    WaypointRoute route;  // route.speed is also its turn rate, in radians per second
    void LateUpdate() override;
};

}  // namespace cabbie
