#include "game/openworld/ThirdPersonCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/openworld/OpenWorldLayers.h"

namespace cabbie::openworld {
namespace {

constexpr float kGravity = 9.81f;  // m/s²
constexpr float kSkin = 0.02f;     // m kept between the capsule and a wall
// Gait speeds at their "Forward" values (walk, jog, run), m/s.
constexpr float kForwards[] = {0.0f, 0.2f, 0.5f, 1.0f};
constexpr float kSpeeds[] = {0.0f, 1.4f, 3.0f, 5.0f};

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

float ThirdPersonCharacter::SpeedFor(float forward) {
    forward = std::clamp(forward, 0.0f, 1.0f);
    for (std::size_t i = 1; i < std::size(kForwards); ++i)
        if (forward <= kForwards[i]) {
            const float t = (forward - kForwards[i - 1]) / (kForwards[i] - kForwards[i - 1]);
            return kSpeeds[i - 1] + t * (kSpeeds[i] - kSpeeds[i - 1]);
        }
    return kSpeeds[std::size(kSpeeds) - 1];
}

float ThirdPersonCharacter::ForwardFor(float speed) {
    speed = std::max(0.0f, speed);
    for (std::size_t i = 1; i < std::size(kSpeeds); ++i)
        if (speed <= kSpeeds[i]) {
            const float t = (speed - kSpeeds[i - 1]) / (kSpeeds[i] - kSpeeds[i - 1]);
            return kForwards[i - 1] + t * (kForwards[i] - kForwards[i - 1]);
        }
    return kForwards[std::size(kForwards) - 1];
}

void ThirdPersonCharacter::Start() {
    if (!animator) animator = GetComponent<Animator>();
}

void ThirdPersonCharacter::Move(Vector3 move, bool /*crouch*/, bool jump) {
    move = Flat(move);
    const float length = glm::length(move);
    move_ = length > 1.0f ? move / length : move;
    if (jump) jumpRequest_ = true;
}

// Moved each frame rather than on the physics steps: a figure stepping at 50 Hz under a 60 Hz
// camera would judder. The capsule's kinematic body follows the transform.
void ThirdPersonCharacter::Update() { Step(Time::deltaTime()); }

bool ThirdPersonCharacter::FindGround(Vector3 at, float below, float& groundY) const {
    RaycastHit hit;
    const Vector3 from = at + Vector3(0.0f, stepHeight + 0.05f, 0.0f);
    if (!Physics::Raycast(from, {0.0f, -1.0f, 0.0f}, hit, stepHeight + 0.05f + below, kSolidMask)) return false;
    groundY = hit.point.y;
    return true;
}

Vector3 ThirdPersonCharacter::Slide(Vector3 from, Vector3 delta) const {
    // Rays at the knees, the waist and the head; two passes so a corner stops both ways.
    for (int pass = 0; pass < 2; ++pass) {
        const float length = glm::length(delta);
        if (length < 1e-5f) break;
        const Vector3 dir = delta / length;
        float nearest = length + radius + kSkin;
        Vector3 normal{0.0f};
        for (float h : {stepHeight + 0.05f, height * 0.5f, height - 0.1f}) {
            RaycastHit hit;
            if (Physics::Raycast(from + Vector3(0.0f, h, 0.0f), dir, hit, nearest, kSolidMask) && hit.distance < nearest) {
                nearest = hit.distance;
                normal = Flat(hit.normal);
            }
        }
        if (glm::dot(normal, normal) < 1e-6f) return from + delta;
        normal = glm::normalize(normal);
        const float free = std::max(0.0f, nearest - radius - kSkin);
        from += dir * free;
        const Vector3 rest = dir * (length - free);
        delta = rest - normal * glm::dot(rest, normal);
    }
    return from + delta;
}

Vector3 ThirdPersonCharacter::PushOutOfWalls(Vector3 at) const {
    // Eight spokes at the waist: whatever wall is nearer than the radius pushes the capsule off.
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        const Vector3 dir(std::sin(a), 0.0f, std::cos(a));
        RaycastHit hit;
        if (Physics::Raycast(at + Vector3(0.0f, height * 0.5f, 0.0f), dir, hit, radius + kSkin, kSolidMask))
            at -= dir * (radius + kSkin - hit.distance);
    }
    return at;
}

void ThirdPersonCharacter::Step(float dt) {
    if (dt <= 0.0f) return;
    Transform& t = transform();
    Vector3 at = t.position();

    // Ground speed toward the request, at the gait speed for how hard the stick is pushed.
    const float asked = glm::length(move_);
    const Vector3 target = asked > 1e-4f ? move_ / asked * SpeedFor(asked) : Vector3(0.0f);
    const float accel = acceleration * (grounded_ ? 1.0f : airControl) * dt;
    Vector3 flat = Flat(velocity_);
    const Vector3 change = target - flat;
    const float changeLength = glm::length(change);
    flat = changeLength <= accel ? target : flat + change / changeLength * accel;

    float vy = velocity_.y;
    if (grounded_ && jumpRequest_) {
        vy = jumpSpeed;
        grounded_ = false;
    }
    jumpRequest_ = false;
    if (!grounded_) vy -= kGravity * dt;

    const Vector3 moved = Slide(at, flat * dt);
    const Vector3 actual = (moved - at) / dt;
    at = PushOutOfWalls(moved);
    at.y += vy * dt;

    // Feet: snapped to the ground within a step while walking; landing once falling onto it.
    float groundY = 0.0f;
    const bool ground = FindGround(at, grounded_ ? stepHeight : 0.02f, groundY);
    if (ground && vy <= 0.0f && at.y <= groundY + (grounded_ ? stepHeight : 0.02f)) {
        at.y = groundY;
        vy = 0.0f;
        grounded_ = true;
    } else {
        grounded_ = false;
    }
    velocity_ = {actual.x, vy, actual.z};
    t.setPosition(at);

    const Vector3 heading = Flat(flat);
    if (glm::dot(heading, heading) > 0.01f) {
        const float want = glm::degrees(std::atan2(heading.x, heading.z));
        const float have = t.eulerAngles().y;
        float turn = std::remainder(want - have, 360.0f);
        const float most = turnSpeed * dt;
        turn = std::clamp(turn, -most, most);
        t.setRotation(math::Euler(0.0f, have + turn, 0.0f));
    }

    // The animator's "Forward" is the gait that moves at the speed actually made good.
    forward_ = ForwardFor(glm::length(Flat(actual)));
    if (Animator* a = animator.get()) {
        a->SetFloat("Forward", forward_);
        a->SetFloat("Jump", vy);
        a->SetBool("OnGround", grounded_);
    }
}

}  // namespace cabbie::openworld
