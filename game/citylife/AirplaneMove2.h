#pragma once
// An aeroplane circling the city round its waypoints, turning at 2 radians per second.
#include "engine/core/Component.h"
#include "game/common/WaypointStep.h"

namespace cabbie {

class AirplaneMove2 : public Component {
public:
    WaypointRoute route;
    static constexpr float kTurnRate = 2.0f;
    void LateUpdate() override;
};

}  // namespace cabbie
