#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace cabbie {

namespace {
constexpr float kRadPerSecToRpm = 60.0f / (2.0f * std::numbers::pi_v<float>);

// The force a tyre gives (N): all that is `needed` to stop the slip this step while that stays
// within its peak grip (it sticks); past the peak it slides, with the grip of the curve at
// the slip (no less slippery than the peak's own slip).
float TyreForce(float needed, float slip, const WheelFrictionCurve& curve, float load) {
    const float peak = curve.extremumValue * curve.stiffness * load;
    if (std::abs(needed) <= peak) return needed;
    const float sliding = curve.Evaluate(std::max(std::abs(slip), curve.extremumSlip)) * load;
    return std::copysign(std::min(std::abs(needed), sliding), needed);
}
}

void WheelCollider::OnEnable() { PhysicsWorld::Current().AddWheel(*this); }

void WheelCollider::OnDisable() {
    if (PhysicsWorld* w = Engine::Current().Module<PhysicsWorld>()) w->RemoveWheel(*this);
    grounded_ = false;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    // Only a body in the world counts: one being removed must not be picked up again.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>())
            if (rb->registered_) return rb;
    return nullptr;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    // From the transform as it stands (it may be interpolated between steps), so the visual
    // wheel never drifts from the body.
    const Transform& t = transform();
    const float drop = grounded_ ? suspensionDistance - compression_ : suspensionDistance;
    position = t.position() + t.rotation() * center - t.up() * drop;
    rotation = t.rotation() * math::AngleAxis(steerAngle, math::kUp) *
               math::AngleAxis(rollAngle_, math::kRight);
}

void WheelCollider::SetRollingSpeed(float metresPerSecond) {
    angularVelocity_ = radius > 0.0f ? metresPerSecond / radius : 0.0f;
    rpm_ = angularVelocity_ * kRadPerSecToRpm;
}

void WheelCollider::SpinFree(float dt) {
    const float inertia = std::max(1e-3f, 0.5f * mass * radius * radius);
    angularVelocity_ += motorTorque * dt / inertia;
    angularVelocity_ = math::MoveTowards(angularVelocity_, 0.0f,
                                         (brakeTorque + wheelDampingRate) * dt / inertia);
}

void WheelCollider::Simulate(float dt) {
    Rigidbody* rb = body_;
    const Transform& t = transform();
    // The wheel rides on the simulated body, not on its Transform (which may be drawn between
    // steps): its place on the body comes from local poses alone, so how frames are paced
    // never changes the simulation.
    Quaternion wheelRotation = t.rotation();
    Vector3 anchor = t.position() + t.rotation() * center;
    if (rb) {
        Vector3 onBody;
        Quaternion turnOnBody;
        physics_detail::PoseOnBody(t, rb->transform(), onBody, turnOnBody);
        wheelRotation = rb->rotation() * turnOnBody;
        anchor = rb->position() + rb->rotation() * (rb->transform().lossyScale() * onBody) +
                 wheelRotation * center;
    }
    const Vector3 up = wheelRotation * math::kUp;
    const float rayLength = suspensionDistance + radius;
    const Quaternion steered = wheelRotation * math::AngleAxis(steerAngle, math::kUp);
    const float inertia = std::max(1e-3f, 0.5f * mass * radius * radius);

    sprungMass_ = rb && rb->wheelCount() > 0 ? rb->mass() / static_cast<float>(rb->wheelCount())
                                             : 0.0f;
    PhysicsWorld& world = PhysicsWorld::Current();
    RaycastHit ray;
    const bool wasGrounded = grounded_;
    grounded_ = rb && world.RaycastNear(anchor, -up, ray, rayLength,
                                        world.CollisionMaskOf(gameObject().layer()), rb, ground_);
    if (!grounded_) {
        compression_ = 0.0f;
        SpinFree(dt);
    } else {
        const float previous = compression_;
        compression_ = std::clamp(rayLength - ray.distance, 0.0f, suspensionDistance);
        const float compressionSpeed = wasGrounded ? (compression_ - previous) / dt : 0.0f;

        // The spring carries the wheel's share of the body's weight once the suspension has
        // sunk to its target; so the ride height follows the travel, whatever the spring rate.
        const float target = std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f) *
                             suspensionDistance;
        const float weight = sprungMass_ * glm::length(world.gravity()) *
                             std::max(0.0f, glm::dot(up, -glm::normalize(world.gravity())));
        const float preload = target > 1e-5f ? weight * std::min(1.0f, compression_ / target)
                                             : (compression_ > 0.0f ? weight : 0.0f);
        const float load = std::max(
            0.0f, preload + suspensionSpring.spring * (compression_ - target) +
                      suspensionSpring.damper * compressionSpeed);

        const Vector3 n = ray.normal;
        Vector3 forward = steered * math::kForward;
        forward = forward - n * glm::dot(forward, n);
        forward = glm::dot(forward, forward) > 1e-8f ? glm::normalize(forward) : math::kForward;
        const Vector3 side = glm::normalize(glm::cross(n, forward));
        const Vector3 push = ray.point + up * forceAppPointDistance;

        Vector3 groundVelocity(0.0f);
        if (ray.rigidbody && ray.rigidbody != rb)
            groundVelocity = ray.rigidbody->GetPointVelocity(ray.point);
        // Gravity acts within this same step: counting it in keeps a car parked on a slope
        // from creeping a step's worth of speed every step.
        const Vector3 velocity = rb->GetPointVelocity(push) - groundVelocity +
                                 (rb->useGravity() ? world.gravity() * dt : Vector3(0.0f));
        const float along = glm::dot(velocity, forward);
        const float across = glm::dot(velocity, side);
        // Several wheels share the body: each cancels its part of the slip.
        const float share = 1.0f / static_cast<float>(std::max(1, rb->wheelCount()));

        angularVelocity_ += motorTorque * dt / inertia;
        const float massAlong = rb->EffectiveMassAt(push, forward) * share;
        const float brakeStop = brakeTorque * dt / inertia;  // rad/s the brake can take away
        float slip = 0.0f;
        float longitudinal = 0.0f;
        if (brakeTorque > 0.0f && std::abs(angularVelocity_) <= brakeStop) {
            // The brake stops the wheel and holds it with what torque it has left: the tyre
            // then acts against the body alone, as a locked wheel does.
            const float spare = brakeTorque - std::abs(angularVelocity_) * inertia / dt;
            angularVelocity_ = 0.0f;
            slip = -along;
            if (massAlong > 0.0f)
                longitudinal = TyreForce(slip * massAlong / dt, slip, forwardFriction, load);
            const float excess = std::abs(longitudinal * radius) - spare;
            if (excess > 0.0f)  // more than the brake can hold: the road turns the wheel
                angularVelocity_ -= std::copysign(excess, longitudinal) * dt / inertia;
        } else {
            // Along the tyre: the tread and the body are pulled toward the same speed, no
            // further than grip allows and no further than stops the slip within this step.
            angularVelocity_ = math::MoveTowards(angularVelocity_, 0.0f, brakeStop);
            slip = angularVelocity_ * radius - along;
            if (massAlong > 0.0f) {
                const float needed = slip / (dt * (radius * radius / inertia + 1.0f / massAlong));
                longitudinal = TyreForce(needed, slip, forwardFriction, load);
            }
            angularVelocity_ -= longitudinal * radius * dt / inertia;
        }
        angularVelocity_ =
            math::MoveTowards(angularVelocity_, 0.0f, wheelDampingRate * dt / inertia);

        // Across the tyre: the same rule, against the body alone.
        const float massAcross = rb->EffectiveMassAt(push, side) * share;
        const float lateral =
            massAcross > 0.0f ? TyreForce(-across * massAcross / dt, across, sidewaysFriction, load)
                              : 0.0f;
        // The slip that is left once the tyre has pulled: near zero while it grips.
        const float forwardSlipLeft =
            angularVelocity_ * radius -
            (along + (massAlong > 0.0f ? longitudinal * dt / massAlong : 0.0f));
        const float sidewaysSlipLeft =
            across + (massAcross > 0.0f ? lateral * dt / massAcross : 0.0f);

        rb->AddForceAtPosition(up * load, ray.point);
        rb->AddForceAtPosition(forward * longitudinal + side * lateral, push);
        if (ray.rigidbody && ray.rigidbody != rb && !ray.rigidbody->isKinematic())
            ray.rigidbody->AddForceAtPosition(-(up * load + forward * longitudinal + side * lateral),
                                              ray.point);

        hit_.point = ray.point;
        hit_.normal = n;
        hit_.forwardDir = forward;
        hit_.sidewaysDir = side;
        hit_.force = load;
        hit_.forwardSlip = forwardSlipLeft;
        hit_.sidewaysSlip = sidewaysSlipLeft;
        hit_.collider = ray.collider;
    }
    if (rb && (motorTorque != 0.0f || steerAngle != 0.0f)) rb->WakeUp();
    rpm_ = angularVelocity_ * kRadPerSecToRpm;
    rollAngle_ = std::fmod(rollAngle_ + glm::degrees(angularVelocity_ * dt), 360.0f);
    if (rollAngle_ < 0.0f) rollAngle_ += 360.0f;
}

}  // namespace cabbie
