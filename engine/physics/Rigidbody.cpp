/*
 * Puts a game object's moving body on top of a Bullet rigid body, turning mass, velocity, force
 * and sleep calls into Bullet calls. The Bullet body lives as long as the component, but only
 * takes part in simulation between enabling and disabling, when the physics world has it
 * registered. Settings made outside that span are stored, while forces and torques are dropped.
 * Changes that affect the world's bookkeeping go back through it, and kinematic bodies report zero
 * velocity and ignore pushes.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace cabbie {

Rigidbody::Rigidbody()
    : compound_(std::make_unique<btCompoundShape>(false)),
      proxy_(std::make_unique<PhysicsProxy>()) {
    // Built here and not in the initialiser list because it needs the compound shape to exist. The
    // null motion state means Bullet does not read or write poses through one.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setSleepingThresholds(0.1f, 0.1f);
    proxy_->kind = PhysicsProxy::Kind::Body;
    proxy_->body = this;
    body_->setUserPointer(proxy_.get());
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddRigidbody(*this); }

void Rigidbody::OnDisable() {
    // Asks for an existing world instead of calling Current(), which would create one just to
    // leave it.
    if (PhysicsWorld* w = Engine::Current().Module<PhysicsWorld>()) w->RemoveRigidbody(*this);
}

void Rigidbody::setMass(float kg) {
    // Bullet treats zero mass as immovable, so zero, negative and NaN values all end up at the
    // 1e-4 kg floor.
    mass_ = kg > 1e-4f ? kg : 1e-4f;
    ApplyMassProperties();
}

void Rigidbody::ApplyMassProperties() {
    if (isKinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(1, 1, 1);
        if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass_, inertia);
        else inertia *= 0.1f * mass_;
        body_->setMassProps(mass_, inertia);
    }
    // setMassProps only changes the local inertia; torques use the world-space inverse, which is
    // refreshed here.
    body_->updateInertiaTensor();
}

void Rigidbody::setUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    if (registered_) PhysicsWorld::Current().UpdateBodyFlags(*this);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // Either way the body starts from rest: a held body released falls from standstill.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    if (registered_) PhysicsWorld::Current().UpdateBodyFlags(*this);
    else ApplyMassProperties();
}

void Rigidbody::setSleepThresholds(float linear, float angular) {
    body_->setSleepingThresholds(linear, angular);
}

Vector3 Rigidbody::velocity() const {
    if (isKinematic_) return Vector3(0.0f);
    return bt::From(body_->getLinearVelocity());
}
void Rigidbody::setVelocity(Vector3 v) {
    if (isKinematic_) return;
    body_->setLinearVelocity(bt::To(v));
    // Bullet does not wake a sleeping body on a velocity write, so a non-zero one must. Writing
    // zero lets it sleep on.
    if (glm::dot(v, v) > 0.0f) body_->activate(true);
}
Vector3 Rigidbody::angularVelocity() const {
    if (isKinematic_) return Vector3(0.0f);
    return bt::From(body_->getAngularVelocity());
}
void Rigidbody::setAngularVelocity(Vector3 w) {
    if (isKinematic_) return;
    body_->setAngularVelocity(bt::To(w));
    if (glm::dot(w, w) > 0.0f) body_->activate(true);
}
Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (isKinematic_) return Vector3(0.0f);
    const btVector3 rel = bt::To(worldPoint) - body_->getCenterOfMassPosition();
    // Linear velocity plus spin times lever arm: moving at 10 m/s along z and turning 1 rad/s
    // about y, a point 1 m along x moves at 9 m/s.
    return bt::From(body_->getVelocityInLocalPoint(rel));
}

void Rigidbody::setCenterOfMass(Vector3 local) {
    // An equal value still has to go through while the centre is automatic, since the call also
    // pins it.
    if (!autoCentreOfMass_ && local == centerOfMass_) return;
    autoCentreOfMass_ = false;
    centerOfMass_ = local;
    if (registered_) PhysicsWorld::Current().RebuildBody(*this);
}
void Rigidbody::ResetCenterOfMass() {
    autoCentreOfMass_ = true;
    if (registered_) PhysicsWorld::Current().RebuildBody(*this);
}
Vector3 Rigidbody::worldCenterOfMass() const {
    if (registered_) return bt::From(body_->getCenterOfMassPosition());
    return transform().TransformPoint(centerOfMass_);
}

Vector3 Rigidbody::position() const {
    if (!registered_) return transform().position();
    return currentPosition_;
}
Quaternion Rigidbody::rotation() const {
    if (!registered_) return transform().rotation();
    return currentRotation_;
}

void Rigidbody::MovePosition(Vector3 p) {
    transform().setPosition(p);
    sweepNextStep_ = true;
}
void Rigidbody::MoveRotation(Quaternion q) {
    transform().setRotation(q);
    sweepNextStep_ = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_ || !registered_) return;
    const btVector3 f = bt::To(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        // Multiplying by mass cancels Bullet's division by it: 2 m/s² on 1200 kg becomes 2400 N.
        case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + f);
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (isKinematic_ || !registered_) return;
    const btVector3 rel = bt::To(worldPoint) - body_->getCenterOfMassPosition();
    const btVector3 f = bt::To(force);
    switch (mode) {
        case ForceMode::Force: body_->applyForce(f, rel); break;
        case ForceMode::Acceleration: body_->applyForce(f * mass_, rel); break;
        case ForceMode::Impulse: body_->applyImpulse(f, rel); break;
        // The centre of mass gains exactly the given velocity; the off-centre push adds spin on
        // top.
        case ForceMode::VelocityChange: body_->applyImpulse(f * mass_, rel); break;
    }
    body_->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_ || !registered_) return;
    const btVector3 t = bt::To(torque);
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(t); break;
        case ForceMode::Acceleration:
            // Inverting the inverse inertia gives the inertia itself, so the angular acceleration
            // comes out as t. Kinematic bodies, whose inverse is zero and cannot be inverted, have
            // already returned.
            body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t);
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

bool Rigidbody::IsSleeping() const {
    if (!registered_ || isKinematic_) return false;
    return !body_->isActive();
}
void Rigidbody::Sleep() {
    if (!registered_ || isKinematic_) return;
    // Cleared first so that the body does not resume its old motion when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() {
    if (registered_ && !isKinematic_) body_->activate(true);
}

// Inverse mass plus the inverse inertia felt through the lever arm, then inverted. For 1000 kg
// pushed 1 m off centre with inertia 1000, that is 0.001 + 0.001, so 500 kg; through the centre it
// is the full mass. The direction must be unit length, or the lever term is scaled by its square.
// Zero means no usable answer.
float Rigidbody::EffectiveMassAt(Vector3 worldPoint, Vector3 direction) const {
    if (isKinematic_ || !registered_) return 0.0f;
    const btVector3 r = bt::To(worldPoint) - body_->getCenterOfMassPosition();
    const btVector3 rn = r.cross(bt::To(direction));
    const float inverse =
        body_->getInvMass() + rn.dot(body_->getInvInertiaTensorWorld() * rn);
    return inverse > 1e-9f ? 1.0f / inverse : 0.0f;
}

}  // namespace cabbie
