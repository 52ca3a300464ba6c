#pragma once
// The character motor of a figure on foot: a kinematic capsule that walks, runs and jumps over
// the city's colliders, stands on what is under its feet (kerbs included) and slides along
// walls. It tells the figure's animator "Forward" (0 still, 0.2 walk, 0.5 jog, 1 run), "Jump"
// (vertical speed) and "OnGround"; the ground speed for a "Forward" is the gait's own speed, so
// the planted foot stays where it is.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class ThirdPersonCharacter : public Component {
public:
    float radius = 0.3f;           // m, the capsule's
    float height = 1.8f;           // m
    float stepHeight = 0.45f;      // m, highest step walked up without a jump
    float jumpSpeed = 5.0f;        // m/s upwards at take-off (about 1.3 m high)
    float acceleration = 12.0f;    // m/s², toward the asked-for ground speed
    float turnSpeed = 720.0f;      // degrees/s toward the way it moves
    float airControl = 0.3f;       // share of the acceleration while airborne
    Ref<Animator> animator;

    // Ground speed (m/s) of a "Forward" value: the walk, jog and run gaits' speeds at their
    // values, in a straight line between them.
    static float SpeedFor(float forward);
    // The inverse: the "Forward" whose gait moves at `speed` (m/s), 1 at a run and beyond.
    static float ForwardFor(float speed);

    // The request of this frame: `move` in world space (length 1 is a run), `jump` to take
    // off if on the ground. Applied from the next frame on.
    void Move(Vector3 move, bool crouch, bool jump);

    bool grounded() const { return grounded_; }
    Vector3 velocity() const { return velocity_; }
    float forwardAmount() const { return forward_; }

    void Start() override;
    void Update() override;

private:
    void Step(float dt);
    Vector3 Slide(Vector3 from, Vector3 delta) const;
    Vector3 PushOutOfWalls(Vector3 at) const;
    bool FindGround(Vector3 at, float below, float& groundY) const;

    Vector3 move_{0.0f};
    bool jumpRequest_ = false;
    bool grounded_ = true;
    Vector3 velocity_{0.0f};  // m/s
    float forward_ = 0.0f;
};

}  // namespace cabbie::openworld
