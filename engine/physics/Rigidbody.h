#pragma once
// A body the physics world moves: dynamic (pushed by forces and contacts) or kinematic (moved
// by game code, pushing dynamic bodies out of its way). Its shape is the compound of every
// collider on its object and on children that have no body of their own.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;

namespace cabbie {

class Collider;
class WheelCollider;
struct PhysicsProxy;

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }  // kg
    void setMass(float kg);
    float drag() const { return drag_; }  // 1/s: velocity lost per second, as a fraction
    void setDrag(float d) { drag_ = d < 0.0f ? 0.0f : d; }
    float angularDrag() const { return angularDrag_; }  // 1/s
    void setAngularDrag(float d) { angularDrag_ = d < 0.0f ? 0.0f : d; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    // Draw the body between fixed steps (its Transform lags one step behind the simulation).
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool on) { interpolate_ = on; }
    float maxAngularVelocity() const { return maxAngularVelocity_; }  // rad/s
    void setMaxAngularVelocity(float w) { maxAngularVelocity_ = w; }
    // Below these speeds for a while the body falls asleep (m/s, rad/s).
    void setSleepThresholds(float linear, float angular);

    Vector3 velocity() const;         // m/s, world
    void setVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // rad/s, world
    void setAngularVelocity(Vector3 w);
    // Velocity of a world point moving with the body (m/s).
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // Centre of mass in the object's local space (m). Automatic (the colliders' volume-weighted
    // centre) until set.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // Pose of the simulated body (the Transform may be interpolated).
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body. A kinematic body sweeps there during the next step, pushing what is in
    // its way; writing its Transform instead makes it jump there without pushing.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Mass felt at a world point when pushed along `direction` (kg): what a wheel needs to
    // cancel a slip in one step without overshooting.
    float EffectiveMassAt(Vector3 worldPoint, Vector3 direction) const;
    int wheelCount() const { return wheelCount_; }
    Vector3 stepStartVelocity() const { return stepStartVelocity_; }
    Vector3 stepStartAngularVelocity() const { return stepStartAngularVelocity_; }
    // The colliders making up this body, in compound order.
    std::span<Collider* const> colliders() const { return colliders_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WheelCollider;
    friend class CharacterJoint;
    void ApplyMassProperties();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool interpolate_ = false;
    float maxAngularVelocity_ = 50.0f;
    bool autoCentreOfMass_ = true;
    bool sweepNextStep_ = false;  // MovePosition/MoveRotation since the last step
    Vector3 centerOfMass_{0.0f};

    // State owned by the physics world.
    bool registered_ = false;
    int wheelCount_ = 0;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<PhysicsProxy> proxy_;
    std::vector<Collider*> colliders_;  // compound children, in child-index order
    // Poses of the last two steps (for interpolation) and the pose last written to the
    // Transform (a different Transform pose means game code moved the object).
    Vector3 previousPosition_{0.0f}, currentPosition_{0.0f}, writtenPosition_{0.0f};
    // Velocities at the start of the step, for the impact speed of new contacts.
    Vector3 stepStartVelocity_{0.0f}, stepStartAngularVelocity_{0.0f};
    Quaternion previousRotation_{1, 0, 0, 0}, currentRotation_{1, 0, 0, 0},
        writtenRotation_{1, 0, 0, 0};
};

}  // namespace cabbie
