#include "game/openworld/BikeControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/openworld/AIVehicle.h"
#include "game/openworld/VehicleInput.h"

namespace cabbie::openworld {

VehicleStatus BikeControl::status() const {
    const AIVehicle* brain = AIVScript.get();
    return brain ? brain->vehicleStatus : VehicleStatus::EmptyOff;
}

float BikeControl::WantedLean(float steerInput, float kmh) const {
    return std::clamp(steerInput, -1.0f, 1.0f) * maxLean * std::clamp(kmh / 40.0f, 0.0f, 1.0f);
}

void BikeControl::Awake() {
    if (!AIVScript) AIVScript = GetComponent<AIVehicle>();
    if (!myRigidbody) myRigidbody = GetComponent<Rigidbody>();
}

void BikeControl::FixedUpdate() {
    Rigidbody* body = myRigidbody.get();
    if (!body) return;
    const Transform& t = transform();
    const float along = glm::dot(body->velocity(), t.forward());
    speed = glm::length(body->velocity()) * 3.6f;
    if (AIVehicle* brain = AIVScript.get()) brain->vehicleSpeed = speed;

    if (status() == VehicleStatus::Player && driving) {
        const PlayerDriveInput in = ReadPlayerDriveInput();
        steer = math::MoveTowards(steer, in.steer, in.steerStep);
        accel = in.accel;
        brake = in.brake;
    } else {
        steer = accel = 0.0f;
        brake = true;
    }

    // Throttle forward, or backwards at a crawl from a standstill; pulling against the way
    // it rolls, or backwards faster than a crawl, brakes.
    constexpr float kReverseSpeed = 12.0f;  // km/h
    const bool against = (accel < 0.0f && along > 0.5f) || (accel > 0.0f && along < -0.5f) ||
                         (accel < 0.0f && speed > kReverseSpeed);
    float drive = 0.0f, hold = brake ? brakePower : 0.0f;
    if (against)
        hold = brakePower * std::abs(accel);
    else if (speed < topSpeed)
        drive = accel * power * (accel < 0.0f ? 0.4f : 1.0f);
    if (accel == 0.0f && !brake) hold = 40.0f;  // rolling resistance of the drive chain
    if (WheelCollider* rear = rearWheel.get()) {
        rear->motorTorque = drive;
        rear->brakeTorque = hold;
    }
    if (WheelCollider* front = frontWheel.get()) {
        front->brakeTorque = hold;
        // Quick at a walk, gentle at speed, where the lean does the turning.
        const float soften = 1.0f + (speed / 15.0f) * (speed / 15.0f);
        front->steerAngle = steer * maxSteerAngle / soften;
    }

    // Upright: the roll about the bike's own forward axis is steered toward the lean the turn
    // wants; pitch and yaw stay with the wheels and the ground.
    const Vector3 forward = t.forward();
    lean = glm::degrees(std::asin(std::clamp(-glm::dot(t.right(), math::kUp), -1.0f, 1.0f)));
    const float wanted = WantedLean(steer, speed);
    const float rollRate = glm::radians(wanted - lean) * uprightRate;  // rad/s, positive leans right
    Vector3 w = body->angularVelocity();
    const float current = glm::dot(w, forward);
    // Leaning right is a turn about -forward.
    w += forward * (-rollRate - current);
    body->setAngularVelocity(w);
}

void BikeControl::LateUpdate() {
    const auto place = [](WheelCollider* c, Transform* shown) {
        if (!c || !shown) return;
        Vector3 at;
        Quaternion turn;
        c->GetWorldPose(at, turn);
        shown->SetPositionAndRotation(at, turn);
    };
    place(frontWheel.get(), frontVisual.get());
    place(rearWheel.get(), rearVisual.get());
    if (Transform* bars = handlebars.get()) bars->setLocalEulerAngles({0.0f, steer * maxSteerAngle * 0.5f, 0.0f});
}

}  // namespace cabbie::openworld
