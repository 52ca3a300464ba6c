#pragma once
// Walks a figure round a list of waypoints, turning as it goes: the taxi driver of the opening
// cut-scene walks up to the car with it.
#include "engine/core/Component.h"
#include "game/common/WaypointStep.h"

namespace cabbie {

class DriverWalk : public Component {
public:
    WaypointRoute route;
    float rotationSpeed = 0.0f;  // radians per second
    void LateUpdate() override;
};

}  // namespace cabbie
