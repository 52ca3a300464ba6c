#pragma once
// The barrier arm at the start of a stunt course: lifted once the passenger has boarded.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Transform;

class OpenBarrier : public Component {
public:
    static constexpr float kOpenAngle = -55.0f;  // degrees about the arm's own z: lifted
    static constexpr float kWaitSeconds = 1.0f;  // before the arm starts to move
    static constexpr float kEndTimer = 15.0f;    // the routine's timer runs up to this, in s

    Ref<Transform> me;
    float speed = 5.0f;  // 1/s, interpolation rate toward the lifted pose

    // One step of an arm toward `target` Euler angles (degrees), by frame time x rate.
    static Quaternion StepToward(Quaternion current, Vector3 target, float dt, float rate);

    // Lifts the arm: after the wait, it moves until `timer` (s, growing with frame time) passes
    // kEndTimer; started with 5 it moves for 10 seconds.
    void BarrierOpening(float timer);

protected:
    void Start() override;

private:
    Routine Opening(float timer);
};

}  // namespace cabbie
