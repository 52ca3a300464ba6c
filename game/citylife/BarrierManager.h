#pragma once
// The railway level crossing, on a trigger volume before the tracks: when the taxi drives in
// the train comes into view and the four arms swing down for 5 s; from 15 s to 20 s after
// the entry they swing back up. Arms 1 and 2 are closed at rest angle 0 and open at -55
// degrees about their z axis; arms 3 and 4 the other way round (they face the other kerb).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class BarrierManager : public Component {
public:
    Ref<GameObject> train;
    Ref<Transform> barrier1, barrier2, barrier3, barrier4;
    float speed = 2.0f;  // interpolation rate of the arms, per second

    static constexpr float kOpenAngle = -55.0f;     // degrees about the arm's z axis
    static constexpr float kSwingSeconds = 5.0f;    // how long each swing is driven
    static constexpr float kOpenAfterSeconds = 15.0f;

    void OnTriggerEnter(Collider& other) override;

    Routine CloseBarrier(float timer);
    Routine OpenBarrier(float timer);

    // One step of an arm toward the Euler angles `target` (degrees) by `factor` (0..1).
    static void ArmStep(Transform& arm, Vector3 target, float factor);

private:
    void StepPairs(float pairOneAngle, float pairTwoAngle);
};

}  // namespace cabbie
