#include "packages/traffic/AICarScript.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/TaggedOwner.h"
#include "packages/traffic/CameraReach.h"

namespace cabbie::traffic {

namespace {

void CollectBelow(Transform& parent, std::vector<Ref<Transform>>& out) {
    for (int c = 0; c < parent.childCount(); ++c) {
        Transform* child = parent.GetChild(c);
        out.emplace_back(*child);
        CollectBelow(*child, out);
    }
}

}  // namespace

void AICarScript::Awake() {
    RegisterInvoke("SensorCheck", &AICarScript::SensorCheck);
    RegisterInvoke("HornPlayAgain", &AICarScript::HornPlayAgain);
    RegisterInvoke("Unfreeze", &AICarScript::Unfreeze);
    if (auto* body = GetComponent<Rigidbody>()) {
        body->setCenterOfMass(centerOfmass);
        CarRigidbdy = *body;
    }
}

void AICarScript::Start() {
    Increase = false;
    requiredmaxtorque = 1500.0f;
    path.clear();
    if (Transform* group = PathGroup.get()) CollectBelow(*group, path);
    decellerationSpeed = 10000000.0f;
    for (GameObject* light : {LftIndicator.get(), RhtIndicator.get()})
        if (light) light->SetActive(false);
    started_ = true;
    InvokeRepeating("SensorCheck", kSensorFirstCheck, kSensorPeriod);
}

// Shown again (a zone chain brings its group back): the disabling cancelled every pending
// call, so the sensors start again, a freeze in progress is let go and the horn is ready.
void AICarScript::OnEnable() {
    if (!started_) return;  // Start arms the first round
    Unfreeze();
    HornPlayBool = true;
    InvokeRepeating("SensorCheck", kSensorFirstCheck, kSensorPeriod);
}

void AICarScript::OnDisable() { CancelInvoke(); }

void AICarScript::LateUpdate() {
    if (coasting_) {
        currentSpeed = std::nearbyint(coastSpeed_ / kMetresPerSecondPerUnit);
        return;
    }
    Drive();
    if (flag == 0) Steer();
    if (currentSpeed > topSpeed) {
        maxTorque = 0.0f;
        for (WheelCollider* w : Wheels())
            if (w) w->brakeTorque = 200.0f;
    } else {
        maxTorque = requiredmaxtorque;
    }
}

void AICarScript::FixedUpdate() {
    if (ShouldCoast() != coasting_) coasting_ ? EndCoast() : BeginCoast();
    if (coasting_) {
        Coast(Time::fixedDeltaTime());
        return;
    }
    if (!isBreaking) return;
    for (WheelCollider* w : Wheels())
        if (w) w->brakeTorque = decellerationSpeed;
}

void AICarScript::Drive() {
    if (WheelCollider* rl = wheelRL.get()) {
        // Rounded half to even, as the speed readout always was.
        const float raw = rl->radius * 6.0f * rl->rpm() * 60.0f / 2000.0f;
        currentSpeed = std::nearbyint(raw);
    }
    if (currentSpeed <= topSpeed && !inSector) {
        for (WheelCollider* w : {wheelRL.get(), wheelRR.get()})
            if (w) w->motorTorque = reversing ? -maxTorque : maxTorque;
        for (WheelCollider* w : Wheels())
            if (w) w->brakeTorque = 0.0f;
    } else if (currentSpeed > topSpeed) {
        for (WheelCollider* w : {wheelRL.get(), wheelRR.get()})
            if (w) {
                w->motorTorque = 0.0f;
                w->brakeTorque = decellerationSpeed2;
            }
    }
}

void AICarScript::Steer() {
    if (path.empty()) return;  // nowhere to go: the wheels stay as they are
    if (currentPathobj < 0 || currentPathobj >= static_cast<int>(path.size())) currentPathobj = 0;
    Transform* point = path[static_cast<std::size_t>(currentPathobj)].get();
    if (!point) {
        NextPoint();
        return;
    }
    const Vector3 p = point->position();
    const Vector3 v = transform().InverseTransformPoint({p.x, transform().position().y, p.z});
    const float distance = glm::length(v);
    // Standing right on the point there is no direction to steer for: straight on.
    const float steer = distance > 1e-4f ? maxSteer * v.x / distance : 0.0f;
    for (WheelCollider* w : {wheelFL.get(), wheelFR.get()})
        if (w) w->steerAngle = steer;
    if (distance <= distFrompath) NextPoint();
}

void AICarScript::NextPoint() {
    currentPathobj += 1;
    if (currentPathobj < static_cast<int>(path.size())) return;
    currentPathobj = 0;
    Rigidbody* body = CarRigidbdy.get();
    if (FreezeBool && body) {
        // Held still for a moment at the reset point, so it starts its next lap from rest.
        body->setVelocity(Vector3(0.0f));
        body->setAngularVelocity(Vector3(0.0f));
        body->setIsKinematic(true);
        Invoke("Unfreeze", kFreezeSeconds);
        FreezeBool = false;
    }
    if (GameObject* reset = ResetPoint.get()) {
        const Transform& to = reset->transform();
        transform().SetPositionAndRotation(to.position(), to.rotation());
        if (body && !body->isKinematic()) {
            body->setVelocity(Vector3(0.0f));
            body->setAngularVelocity(Vector3(0.0f));
        }
    }
}

void AICarScript::Unfreeze() {
    if (coasting_) return;  // a coasting car is kinematic until it takes up its wheels again
    if (Rigidbody* body = CarRigidbdy.get(); body && body->isKinematic()) body->setIsKinematic(false);
}

bool AICarScript::ShouldCoast() {
    Rigidbody* body = CarRigidbdy.get();
    if (!body || path.empty()) return false;
    if (!taxi_)
        if (GameObject* player = GameObject::FindWithTag("Player")) taxi_ = player->transform();
    if (!rival_)
        if (GameObject* rival = GameObject::FindWithTag("AiTaxi")) rival_ = rival->transform();
    const Transform* taxi = taxi_.get();
    if (!taxi) return false;
    // A car held at its reset point starts coasting once it has been let go.
    if (!coasting_ && body->isKinematic()) return false;
    const float extra = coasting_ ? 0.0f : kCoastHysteresis;
    const Vector3 at = transform().position();
    const float far = coastDistance + extra;
    // The rival taxi drives on its own wheels out of sight too: a coasting body would push it
    // as a wall does and never give way to it.
    for (const Transform* car : {taxi, static_cast<const Transform*>(rival_.get())}) {
        if (!car) continue;
        const Vector3 d = at - car->position();
        if (d.x * d.x + d.z * d.z <= far * far) return false;
    }
    return !WithinCameraReach(at, gameObject().layer(), kCoastMargin + extra);
}

void AICarScript::BeginCoast() {
    Rigidbody& body = *CarRigidbdy.get();
    coastSpeed_ = std::max(0.0f, glm::dot(body.velocity(), transform().forward()));
    coastLift_ = transform().position().y - PathHeightHere();
    coasting_ = true;
    body.setIsKinematic(true);
    for (WheelCollider* w : Wheels())
        if (w) w->setEnabled(false);
}

void AICarScript::EndCoast() {
    coasting_ = false;
    Rigidbody* body = CarRigidbdy.get();
    for (WheelCollider* w : Wheels())
        if (w) {
            w->setEnabled(true);
            w->SetRollingSpeed(coastSpeed_);
            w->steerAngle = 0.0f;
        }
    if (!body) return;
    body->setIsKinematic(false);
    body->setVelocity(transform().forward() * coastSpeed_);
}

// The height of the path under the car: along the line from the point it left to the one it
// drives to, where the car stands over it.
float AICarScript::PathHeightHere() const {
    const int count = static_cast<int>(path.size());
    const Transform* to = path[static_cast<std::size_t>(std::clamp(currentPathobj, 0, count - 1))].get();
    if (!to) return transform().position().y;
    const Transform* from = currentPathobj > 0 && currentPathobj < count
                                ? path[static_cast<std::size_t>(currentPathobj - 1)].get()
                                : nullptr;
    if (!from) return to->position().y;
    const Vector3 a = from->position(), b = to->position(), p = transform().position();
    const glm::vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
    const float length2 = glm::dot(ab, ab);
    const float along = length2 > 1e-6f ? std::clamp(glm::dot(ap, ab) / length2, 0.0f, 1.0f) : 1.0f;
    return a.y + (b.y - a.y) * along;
}

// The car's own rules in kinematic form: it runs up to its top speed, stops for what its
// sensors see, turns toward the next point no tighter than its steering allows and follows
// the path's height.
void AICarScript::Coast(float dt) {
    if (currentPathobj < 0 || currentPathobj >= static_cast<int>(path.size())) currentPathobj = 0;
    Transform* point = path[static_cast<std::size_t>(currentPathobj)].get();
    if (!point) {
        NextPoint();
        return;
    }
    const float top = std::max(0.0f, topSpeed) * kMetresPerSecondPerUnit;
    coastSpeed_ = isBreaking ? std::max(0.0f, coastSpeed_ - kCoastBraking * dt)
                             : math::MoveTowards(coastSpeed_, top, kCoastAcceleration * dt);
    Transform& t = transform();
    const Vector3 at = t.position();
    const Vector3 target = point->position() + Vector3(0.0f, coastLift_, 0.0f);
    Vector3 flat = target - at;
    flat.y = 0.0f;
    const float distance = glm::length(flat);
    if (distance <= distFrompath) {
        const int before = currentPathobj;
        NextPoint();
        // Past the path's end the car was put back on its reset point, from rest.
        if (currentPathobj < before) {
            coastLift_ = t.position().y - PathHeightHere();
            coastSpeed_ = 0.0f;
        }
        return;
    }
    // The tightest turn the front wheels allow, over the distance between the axles.
    float wheelbase = 2.5f;
    if (wheelFL && wheelRL)
        wheelbase = std::max(0.5f, glm::length(wheelFL->transform().position() -
                                               wheelRL->transform().position()));
    const float maxTurn = glm::degrees(coastSpeed_ * std::tan(glm::radians(maxSteer)) / wheelbase) * dt;
    const Vector3 heading = t.forward();
    const float have = glm::degrees(std::atan2(heading.x, heading.z));
    const float want = glm::degrees(std::atan2(flat.x, flat.z));
    float turn = std::remainder(want - have, 360.0f);
    turn = std::clamp(turn, -maxTurn, maxTurn);
    const Quaternion rotation = math::AngleAxis(turn, math::kUp) * t.rotation();
    const float step = std::min(coastSpeed_ * dt, distance);
    Vector3 next = at + rotation * math::kForward * step;
    // The height runs evenly toward the point's over the way left to it.
    next.y = at.y + (target.y - at.y) * (step / distance);
    Rigidbody& body = *CarRigidbdy.get();
    body.MovePosition(next);
    body.MoveRotation(rotation);
}

void AICarScript::HornPlayAgain() { HornPlayBool = true; }

AICarScript::Sight AICarScript::Cast(Vector3 origin, Vector3 forward) {
    RaycastHit hit;
    // Only what moves can stand in a lane: the rays look through the city's static pieces
    // (tens of thousands of them; a ray through them costs more than all the rest of a
    // car's work), so a "StopTraffic" post carries a kinematic body.
    if (!Physics::RaycastBodies(origin, forward, hit, sensorLength) || !hit.collider) return Sight::Clear;
    const Collider& seen = *hit.collider;
    if (TaggedOwner(seen, "Traffic") || TaggedOwner(seen, "StopTraffic")) return Sight::Obstacle;
    if (TaggedOwner(seen, "Player") || TaggedOwner(seen, "Trailer")) {
        if (HornPlayBool) {
            if (auto* source = GetComponent<AudioSource>(); source && HornSound) source->PlayOneShot(HornSound, 1.0f);
            HornPlayBool = false;
            Invoke("HornPlayAgain", kHornRest);
        }
        return Sight::Obstacle;
    }
    return Sight::Other;
}

// The centre ray looks down the car's own lane: whatever it sees, the car brakes for. The
// side rays are cast after it and the later one decides between them, so a car whose right
// ray grazes traffic in the next lane while its left ray sees nothing drives on.
void AICarScript::SensorCheck() {
    const Transform& t = transform();
    const Vector3 forward = t.forward(), right = t.right();
    const Vector3 origin = t.position() + forward * frontSensorstartpoint + Vector3(0.0f, sensorPlace, 0.0f);
    auto apply = [this](Sight s) {
        if (s != Sight::Other) isBreaking = s == Sight::Obstacle;
    };
    const Sight centre = Cast(origin, forward);
    apply(centre);
    apply(Cast(origin + right * frontSensorSideDist, forward));
    apply(Cast(origin - right * frontSensorSideDist, forward));
    if (centre == Sight::Obstacle) isBreaking = true;
}

void AICarScript::OnTriggerEnter(Collider& other) {
    const GameObject& zone = other.gameObject();
    if (zone.CompareTag("Increase")) {
        Increase = !Increase;
        requiredmaxtorque = Increase ? 2000.0f : 500.0f;
    } else if (zone.CompareTag("Traffic_LeftIndicator")) {
        IndicatorStatus = 1;
    } else if (zone.CompareTag("Traffic_RightIndicator")) {
        IndicatorStatus = 2;
    } else if (zone.CompareTag("Traffic_OFFIndicator")) {
        IndicatorStatus = 0;
    }
}

float AICarScript::EnginePitch() {
    if (gearRatio.size() < 2) return 1.0f;
    const float speed = std::abs(currentSpeed);
    for (i = 0; i + 2 < static_cast<int>(gearRatio.size()) && speed >= static_cast<float>(gearRatio[static_cast<std::size_t>(i) + 1]);) ++i;
    const float low = static_cast<float>(gearRatio[static_cast<std::size_t>(i)]);
    const float high = static_cast<float>(gearRatio[static_cast<std::size_t>(i) + 1]);
    return high > low ? (speed - low) / (high - low) + 1.0f : 1.0f;
}

}  // namespace cabbie::traffic
