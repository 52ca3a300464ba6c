/*
 * Each physics step, measures both wheels' spring travel from their ground hits and applies the
 * scaled difference as opposite forces at the wheels.
 */
#include "packages/traffic/AntiRollBar.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace cabbie::traffic {

float AntiRollBar::Travel(const WheelCollider& wheel, bool& grounded) {
    WheelHit hit;
    grounded = wheel.GetGroundHit(hit);
    if (!grounded || wheel.suspensionDistance <= 0.0f) return 1.0f;
    const Vector3 local = wheel.transform().InverseTransformPoint(hit.point) - wheel.center;
    // With radius 0.3 and suspensionDistance 0.2, a hit 0.4 below the wheel's centre gives (0.4 -
    // 0.3) / 0.2 = 0.5.
    return (-local.y - wheel.radius) / wheel.suspensionDistance;
}

void AntiRollBar::FixedUpdate() {
    WheelCollider* left = WheelL.get();
    WheelCollider* right = WheelR.get();
    if (!left || !right) return;
    Rigidbody* body = left->attachedRigidbody();
    if (!body || body->isKinematic()) return;
    bool leftDown = false, rightDown = false;
    const float force = (Travel(*left, leftDown) - Travel(*right, rightDown)) * AntiRoll;
    // A wheel in the air gets no force, but its travel of 1 still sets the other's.
    if (leftDown) body->AddForceAtPosition(left->transform().up() * -force, left->transform().position());
    if (rightDown) body->AddForceAtPosition(right->transform().up() * force, right->transform().position());
}

}  // namespace cabbie::traffic
