#pragma once
// The passenger who walks away from the taxi after a drop: enabled by the taxi, it walks to the
// scene point "WalkWayPoint" (then on round its list) and is removed 6 seconds later.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "game/common/WaypointStep.h"

namespace cabbie {

class StreetWalker2 : public Component {
public:
    WaypointRoute route;
    float rotationSpeed = 0.0f;  // radians per second
    std::shared_ptr<const AnimatorController> controller;

    void OnEnable() override;
    void LateUpdate() override;

private:
    Routine RemoveLater();
    bool started_ = false;
};

}  // namespace cabbie
