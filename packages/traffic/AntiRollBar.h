#pragma once
// Ties the two wheels of one axle of a scripted car: the more one spring is stretched than
// the other, the harder the car is pushed down on the stretched side and up on the other, so
// it leans less in a turn and does not roll over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {
class WheelCollider;
}

namespace cabbie::traffic {

class AntiRollBar : public Component {
public:
    Ref<WheelCollider> WheelL, WheelR;
    float AntiRoll = 5000.0f;  // N per unit of travel difference

    void FixedUpdate() override;
    // The spring's travel: 0 pressed right in, 1 fully out (or in the air).
    static float Travel(const WheelCollider& wheel, bool& grounded);
};

}  // namespace cabbie::traffic
