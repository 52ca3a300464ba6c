#pragma once
// A train that runs along its track once and comes to rest at the second-to-last point.
#include "engine/core/Component.h"
#include "game/common/WaypointStep.h"

namespace cabbie {

class TrainMove : public Component {
public:
    WaypointRoute route;
    void LateUpdate() override;
};

}  // namespace cabbie
