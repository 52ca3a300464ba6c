#pragma once
// On the visible wheel of a scripted car: it spins with its physics wheel, turns with the
// steering and sits where the physics wheel meets the ground (hanging at full travel in the
// air).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {
class WheelCollider;
}

namespace cabbie::traffic {

class AIWheelScript : public Component {
public:
    Ref<WheelCollider> mywheelCollider;
    void LateUpdate() override;

private:
    float roll_ = 0.0f;  // degrees about the wheel's axle
};

}  // namespace cabbie::traffic
