#pragma once
// A wheel of a car, simulated by a ray cast down the suspension: a spring and damper carry
// the load, and tyre friction along and across the wheel pushes the car's body. It sits on a
// child of the object with the Rigidbody; its transform's up is the suspension axis and its
// forward the rolling direction before steering.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace cabbie {

class Rigidbody;

struct JointSpring {
    float spring = 35000.0f;      // N/m
    float damper = 4500.0f;       // N·s/m
    float targetPosition = 0.5f;  // rest compression as a fraction of the travel (0 .. 1)
};

struct WheelHit {
    Vector3 point{0.0f};           // m, world contact point
    Vector3 normal{0.0f};          // ground normal
    Vector3 forwardDir{0.0f};      // rolling direction along the ground
    Vector3 sidewaysDir{0.0f};     // across the tyre, to the wheel's right
    float force = 0.0f;            // N, suspension load
    float forwardSlip = 0.0f;      // m/s, tread speed minus ground speed along the tyre
    float sidewaysSlip = 0.0f;     // m/s, ground speed across the tyre
    Collider* collider = nullptr;  // what the wheel stands on
};

class WheelCollider final : public Component {
public:
    float mass = 20.0f;                   // kg
    float radius = 0.35f;                 // m
    float wheelDampingRate = 0.25f;       // N·m of rolling resistance
    float suspensionDistance = 0.3f;      // m of travel
    float forceAppPointDistance = 0.0f;   // m above the resting contact where forces push
    Vector3 center{0.0f};                 // m, top of the suspension in local space
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction = WheelFrictionCurve::DefaultForward();
    WheelFrictionCurve sidewaysFriction = WheelFrictionCurve::DefaultSideways();
    float motorTorque = 0.0f;  // N·m, positive drives forward
    float brakeTorque = 0.0f;  // N·m, always slows the wheel
    float steerAngle = 0.0f;   // degrees about the suspension axis, positive turns right

    float rpm() const { return rpm_; }  // revolutions per minute, positive rolling forward
    // Sets the wheel turning as it would roll along the ground at `metresPerSecond`.
    void SetRollingSpeed(float metresPerSecond);
    bool isGrounded() const { return grounded_; }
    float sprungMass() const { return sprungMass_; }  // kg carried by this wheel
    // Compression of the suspension (m, 0 fully extended .. suspensionDistance).
    float compression() const { return compression_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel's visual should be: centre and rotation (steer and rolling).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // One fixed step: reads the ground, pushes the body, spins the wheel.
    void Simulate(float dt);
    void SpinFree(float dt);

    bool registered_ = false;
    Rigidbody* body_ = nullptr;
    bool grounded_ = false;
    RayNeighbourhood ground_;  // what the ground ray may meet round where the wheel is
    float rpm_ = 0.0f;
    float angularVelocity_ = 0.0f;  // rad/s
    float rollAngle_ = 0.0f;        // degrees, for the visual
    float compression_ = 0.0f;
    float sprungMass_ = 0.0f;
    WheelHit hit_;
};

}  // namespace cabbie
