#pragma once
// A ball-and-socket joint with limits, holding this object's Rigidbody to another at an
// anchor: a shoulder, a hip, a neck. The two bodies no longer collide with each other. The
// joint takes hold at the first physics step that finds both bodies in the world, where they
// stand then (so a body posed before it is shown keeps its pose).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

class btTypedConstraint;

namespace cabbie {

class Rigidbody;

class CharacterJoint final : public Component {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0.0f};       // m, in this object's local space
    float swingLimit = 60.0f;   // degrees either way off the rest direction
    float twistLimit = 30.0f;   // degrees about it

    bool holding() const { return constraint_ != nullptr; }

    void FixedUpdate() override;

protected:
    void OnDisable() override;

private:
    void Release();
    std::unique_ptr<btTypedConstraint> constraint_;
    const void* heldA_ = nullptr;  // the bodies it was made for
    const void* heldB_ = nullptr;
};

}  // namespace cabbie
