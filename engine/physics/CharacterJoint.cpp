/*
 * Makes its Bullet constraint lazily: each fixed update looks up both bodies, drops a joint whose
 * bodies have changed or left the world, and builds one once both are registered. heldA_ and
 * heldB_ serve only for that comparison.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsInternals.h"

namespace cabbie {

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() { Release(); }

void CharacterJoint::Release() {
    if (!constraint_) return;
    // Bullet holds a plain pointer to the constraint, so it leaves the world before being freed.
    if (PhysicsWorld* w = Engine::Current().Module<PhysicsWorld>()) w->bullet().removeConstraint(constraint_.get());
    constraint_.reset();
    heldA_ = heldB_ = nullptr;
}

void CharacterJoint::OnDisable() { Release(); }

void CharacterJoint::FixedUpdate() {
    Rigidbody* self = GetComponent<Rigidbody>();
    Rigidbody* other = connectedBody.get();
    btRigidBody* a = self && self->registered_ ? self->body_.get() : nullptr;
    btRigidBody* b = other && other->registered_ ? other->body_.get() : nullptr;
    if (constraint_ && (a != heldA_ || b != heldB_)) Release();  // a body went away
    if (constraint_ || !a || !b) return;
    // The socket where the anchor stands now, in each body's own frame.
    const Transform& t = transform();
    const btTransform socket(bt::To(t.rotation()), bt::To(t.position() + t.rotation() * (t.lossyScale() * anchor)));
    // Both frames describe the same world pose, so the joint starts without a jerk.
    const btTransform inA = a->getWorldTransform().inverse() * socket;
    const btTransform inB = b->getWorldTransform().inverse() * socket;
    auto joint = std::make_unique<btConeTwistConstraint>(*a, *b, inA, inB);
    // Equal swing limits on both axes make a round cone.
    joint->setLimit(glm::radians(swingLimit), glm::radians(swingLimit), glm::radians(twistLimit), 0.8f, 0.3f, 1.0f);
    PhysicsWorld::Current().bullet().addConstraint(joint.get(), true);
    constraint_ = std::move(joint);
    heldA_ = a;
    heldB_ = b;
}

}  // namespace cabbie
