/*
 * Runs each physics step in a fixed order: read and clamp the inputs, measure speed along the
 * nose, let the gearbox choose a gear from both, then steer, drive, assist and report sounds. The
 * later stages use the speed, gear and rpm just updated, so moving one earlier would give it the
 * previous step's values. Steer and Drive act through the wheel colliders, while Assist pushes the
 * body itself. Visual wheels are placed separately, in LateUpdate.
 */
#include "packages/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "packages/vehicle/VehiclePackage.h"

namespace cabbie {

namespace {
constexpr float kMsToKmh = 3.6f;
}

void VehicleController::Awake() {
    body_ = GetComponent<Rigidbody>();
    // Applies preset_ again, so a preset chosen before Awake is kept and not reset.
    SelectBehaviourPreset(preset_);
}

void VehicleController::AddWheel(WheelCollider& collider, GameObject* visual, bool front,
                                 bool left) {
    wheels_.push_back({Ref<WheelCollider>(collider), Ref<GameObject>(visual), front, left});
    // A wheel added after the preset was chosen still gets that preset's friction.
    ApplyBehaviour(wheels_.back());
}

void VehicleController::SelectBehaviourPreset(int index) {
    preset_ = index;
    behaviour_ = VehicleBehaviour::Preset(index);
    for (Wheel& w : wheels_) ApplyBehaviour(w);
    // A preset may be chosen before Awake has stored the body, so it is looked up here too.
    if (!body_) body_ = GetComponent<Rigidbody>();
    if (Rigidbody* rb = body_.get()) {
        rb->setCenterOfMass({0.0f, behaviour_.centreOfMassHeight, 0.0f});
        rb->setAngularDrag(behaviour_.angularDrag);
    }
}

void VehicleController::ApplyBehaviour(Wheel& w) {
    if (WheelCollider* c = w.collider.get()) {
        c->forwardFriction = behaviour_.forwardFriction;
        c->sidewaysFriction = behaviour_.sidewaysFriction;
        c->forceAppPointDistance = behaviour_.forceAppPointDistance;
    }
}

void VehicleController::StartEngine() {
    // Returns when already running, so the start sound fires only on a real change; KillEngine
    // mirrors this.
    if (engineRunning_) return;
    engineRunning_ = true;
    if (sounds.engineStartStop) sounds.engineStartStop(true);
}

void VehicleController::KillEngine() {
    if (!engineRunning_) return;
    engineRunning_ = false;
    if (sounds.engineStartStop) sounds.engineStartStop(false);
}

void VehicleController::SetFrontSuspensionDistances(float metres) {
    for (Wheel& w : wheels_)
        if (w.front && w.collider) w.collider->suspensionDistance = std::max(0.0f, metres);
}
void VehicleController::SetRearSuspensionDistances(float metres) {
    for (Wheel& w : wheels_)
        if (!w.front && w.collider) w.collider->suspensionDistance = std::max(0.0f, metres);
}
void VehicleController::SetFrontCambers(float degrees) { frontCamber_ = degrees; }
void VehicleController::SetRearCambers(float degrees) { rearCamber_ = degrees; }

void VehicleController::FixedUpdate() {
    Rigidbody* rb = body_.get();
    if (!rb) return;
    const float dt = Time::fixedDeltaTime();
    VehicleInputSource* source = source_ ? source_ : VehiclePackage::Current().ActiveSource();
    // Without control or a source the inputs go back to a default VehicleInputs, so the last pedal
    // positions do not stay held.
    inputs_ = canControl_ && source ? source->Read(Time::time()) : VehicleInputs{};
    inputs_.throttle = std::clamp(inputs_.throttle, 0.0f, 1.0f);
    inputs_.brake = std::clamp(inputs_.brake, 0.0f, 1.0f);
    inputs_.steer = std::clamp(inputs_.steer, -1.0f, 1.0f);
    inputs_.handbrake = std::clamp(inputs_.handbrake, 0.0f, 1.0f);
    // Cleared before the gearbox update, so neither it nor Drive sees a pressed throttle while the
    // engine is off.
    if (!engineRunning_) inputs_.throttle = 0.0f;

    // Projecting onto the nose leaves out sideways sliding and makes rolling backwards negative:
    // 10 m/s straight ahead reads 36.
    speed_ = glm::dot(rb->velocity(), rb->rotation() * math::kForward) * kMsToKmh;
    gearbox_.Update(speed_, maxspeed, inputs_, dt);
    Steer(dt);
    Drive(dt);
    Assist(dt);
    Sounds();
}

void VehicleController::Steer(float dt) {
    // Full lock shrinks in a straight line with speed, in both directions of travel. With the
    // default angles of 35 and 15 degrees at 120 km/h, 60 km/h gives a share of 0.5 and a lock of
    // 25 degrees; above 120 it stays at 15.
    const float share = std::clamp(std::abs(speed_) / behaviour_.highSpeedSteerAngleAtSpeed, 0.0f, 1.0f);
    const float lock = behaviour_.steerAngle +
                       (behaviour_.highSpeedSteerAngle - behaviour_.steerAngle) * share;
    // The wheels turn toward the wanted angle at a limited rate: at 180 degrees per second, a 0.02
    // s step moves them at most 3.6 degrees.
    steer_ = math::MoveTowards(steer_, inputs_.steer * lock, steerRate * dt);
    for (Wheel& w : wheels_)
        if (w.front && w.collider) w.collider->steerAngle = steer_;
}

void VehicleController::Drive(float) {
    const bool reverse = gearbox_.reversing();
    // In reverse the brake pedal drives backwards and the throttle brakes.
    const float drive = reverse ? inputs_.brake : inputs_.throttle;
    const float braking = reverse ? inputs_.throttle : inputs_.brake;
    const float limit = reverse ? maxReverseSpeed : maxspeed;
    // Speed in the direction the gear drives, so one comparison with `limit` serves both forward
    // and reverse.
    const float along = reverse ? -speed_ : speed_;

    int driven = 0;
    for (const Wheel& w : wheels_)
        if (w.collider && ((w.front && frontWheelDrive) || (!w.front && rearWheelDrive))) ++driven;
    float torque = 0.0f;
    if (engineRunning_ && drive > 0.0f && along < limit && driven > 0) {
        // Torque fades over the last 3% of the top speed, and is gone at it.
        const float fade = std::clamp((limit - along) / (0.03f * limit), 0.0f, 1.0f);
        // The torque is shared among the driven wheels: 500 at ratio 3 with full pedal and two
        // driven wheels gives 750 N·m each. With a limit of 150 km/h the fade covers the last 4.5
        // km/h, so 147.75 gives half of that.
        torque = maxEngineTorque * gearbox_.ratio() * drive * fade / static_cast<float>(driven);
        if (reverse) torque = -torque;
    }
    // The stock rating gives 40000 * 0.1 / 4 = 1000 N·m on each wheel at full pedal.
    const float perWheelBrake = brakeTorque * kBrakeAtHubs * braking / 4.0f;
    for (Wheel& w : wheels_) {
        WheelCollider* c = w.collider.get();
        if (!c) continue;
        const bool isDriven = (w.front && frontWheelDrive) || (!w.front && rearWheelDrive);
        c->motorTorque = isDriven ? torque : 0.0f;
        float brake = perWheelBrake;
        WheelHit hit;
        // Anti-lock: no more brake torque than the tyre's peak grip can hold, so the wheel
        // keeps turning at the edge of grip instead of locking and sliding.
        if (behaviour_.antiLockBrakes && brake > 0.0f && c->GetGroundHit(hit)) {
            const WheelFrictionCurve& f = c->forwardFriction;
            // Peak friction times load is the largest force the tyre can pass on, and the radius
            // turns it into a torque. A peak of 1, stiffness 1, a load of 3000 N and a radius of
            // 0.34 m cap the brake at 1020 N·m.
            brake = std::min(brake, f.extremumValue * f.stiffness * hit.force * c->radius);
        }
        // Added after the anti-lock cap, so the handbrake can still lock the rear wheels.
        if (!w.front) brake += handbrakeTorque * inputs_.handbrake;
        c->brakeTorque = brake;
    }
}

void VehicleController::Assist(float dt) {
    Rigidbody* rb = body_.get();
    const Vector3 velocity = rb->velocity();
    const float v = glm::length(velocity);
    const Vector3 up = rb->rotation() * math::kUp;
    if (v > 0.01f) {
        // Velocity times its own length gives a force that grows with the square of speed, against
        // the motion: 0.4 at 20 m/s is 160 N.
        rb->AddForce(-velocity * v * aerodynamicDrag);
        // Pushes along the car's own down direction, so it presses the car onto a slope or banked
        // road as well.
        rb->AddForce(-up * behaviour_.downforce * v * v);
    }
    // Anti-roll bars: the more compressed side of an axle is pushed up, the other down.
    for (int axle = 0; axle < 2; ++axle) {
        WheelCollider* left = nullptr;
        WheelCollider* right = nullptr;
        for (Wheel& w : wheels_)
            if (w.front == (axle == 0) && w.collider) (w.left ? left : right) = w.collider.get();
        // Both sides must touch the ground, since each force is applied at that wheel's contact
        // point.
        if (!left || !right || !left->isGrounded() || !right->isGrounded()) continue;
        // Positive when the left side is more compressed. The two forces are equal and opposite,
        // so they roll the body without lifting it: a difference of 0.02 m at 10000 N/m gives 200
        // N up on the left and 200 N down on the right.
        const float force = (left->compression() - right->compression()) * behaviour_.antiRoll;
        WheelHit lh, rh;
        left->GetGroundHit(lh);
        right->GetGroundHit(rh);
        rb->AddForceAtPosition(up * force, lh.point);
        rb->AddForceAtPosition(-up * force, rh.point);
    }
    // Steer helper: with all wheels on the road, the travel direction turns toward the nose.
    bool allGrounded = !wheels_.empty();
    for (const Wheel& w : wheels_) allGrounded = allGrounded && w.collider && w.collider->isGrounded();
    if (allGrounded && behaviour_.steerHelper > 0.0f && v > 1.0f) {
        const Vector3 forward = rb->rotation() * math::kForward;
        const Vector3 flat = velocity - up * glm::dot(velocity, up);
        const float forwardSpeed = glm::dot(flat, forward);
        const Vector3 aligned = forward * forwardSpeed;
        // The share of sideways velocity removed in this step; a helper of 2 over 0.02 s removes
        // 4%. The cap of 1 keeps a strong helper from overshooting and throwing the car to the
        // other side.
        const float k = std::min(1.0f, behaviour_.steerHelper * dt);
        // `aligned - flat` is only the sideways part, so forward speed and vertical motion are
        // left alone. VelocityChange makes the effect independent of the car's mass.
        rb->AddForce((aligned - flat) * k, ForceMode::VelocityChange);
    }
}

void VehicleController::Sounds() {
    if (sounds.engine && engineRunning_)
        sounds.engine(gearbox_.engineRpm(), inputs_.throttle);
    if (!sounds.skid) return;
    float skid = 0.0f;
    for (const Wheel& w : wheels_) {
        WheelHit hit;
        if (!w.collider || !w.collider->GetGroundHit(hit)) continue;
        const float side = std::abs(hit.sidewaysSlip) / std::max(0.01f, w.collider->sidewaysFriction.asymptoteSlip);
        const float along = std::abs(hit.forwardSlip) / std::max(0.01f, w.collider->forwardFriction.asymptoteSlip);
        // The worst wheel sets the level. Sound starts at half the asymptote slip and is full at
        // one and a half times it, so a slip at 80% of it gives 0.3.
        skid = std::max(skid, std::max(side, along) - 0.5f);
    }
    // Called with 0 as well when no tyre slides, so the hook can let the skid sound die away.
    sounds.skid(std::clamp(skid, 0.0f, 1.0f));
}

void VehicleController::LateUpdate() {
    for (const Wheel& w : wheels_) PlaceVisual(w);
}

void VehicleController::PlaceVisual(const Wheel& w) const {
    WheelCollider* c = w.collider.get();
    GameObject* visual = w.visual.get();
    if (!c || !visual) return;
    Vector3 position;
    Quaternion rotation;
    c->GetWorldPose(position, rotation);
    // Camber leans the top of each wheel inwards: about the wheel's forward axis, opposite
    // on the two sides.
    const float camber = (w.front ? frontCamber_ : rearCamber_) * (w.left ? -1.0f : 1.0f);
    const Quaternion steer = c->transform().rotation() * math::AngleAxis(c->steerAngle, math::kUp);
    // What is left of the collider's pose once heading and steering are taken out, which is the
    // wheel's spin. Camber goes between the two, so the lean stays fixed to the steered wheel
    // instead of turning round with the spin.
    const Quaternion roll = glm::inverse(steer) * rotation;
    visual->transform().SetPositionAndRotation(
        position, steer * math::AngleAxis(camber, math::kForward) * roll);
}

}  // namespace cabbie
