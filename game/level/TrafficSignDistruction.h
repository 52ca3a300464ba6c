#pragma once
// A road sign a fast car can knock over: it stands kinematic until a vehicle going faster than
// 20 km/h drives into it, then falls as a loose body, and is stood back up where it was once
// the player is far enough away not to see it happen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Rigidbody;
class Transform;

class TrafficSignDistruction : public Component {
public:
    static constexpr float kKnockSpeed = 20.0f;     // km/h: only faster hits knock it over
    static constexpr float kResetDistance = 200.0f; // m from the player before it stands again
    static constexpr float kCheckSeconds = 3.0f;    // between distance checks
    // The trigger round the pole, from the ground to above the face of the game's 2.5 m sign.
    static constexpr float kTriggerRadius = 0.9f, kTriggerHeight = 3.0f, kTriggerCentreY = 1.5f;  // m
    static constexpr Vector3 kPoleSize{0.5f, 2.5f, 0.2f};  // m: the body it falls with
    static constexpr float kMass = 15.0f;                  // kg

    Vector3 opos{0.0f};
    Quaternion orot = math::Identity();
    Ref<Transform> player;
    Ref<Rigidbody> rigidbody;  // added when first knocked over; kinematic again once it stands

    void ResetPosition();
    bool knocked() const { return knocked_; }

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

private:
    Routine CalculateDistance();
    bool knocked_ = false;
};

}  // namespace cabbie
