#include "game/openworld/PlayerCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/openworld/OpenWorldLayers.h"

namespace cabbie::openworld {

void PlayerCamera::Look(float yawDegrees, float pitchDegrees) {
    yaw += yawDegrees;
    pitch = std::clamp(pitch + pitchDegrees, pitchMin, pitchMax);
    if (yawDegrees != 0.0f || pitchDegrees != 0.0f) sinceLook_ = 0.0f;
}

void PlayerCamera::SnapBehind() {
    if (const Transform* t = target.get()) yaw = t->eulerAngles().y;
    placed_ = false;
}

void PlayerCamera::Start() { SnapBehind(); }

void PlayerCamera::ReadLookInput(float dt) {
    const InputModule& in = Input::module();
    float dx = 0.0f, dy = 0.0f;
    if (Input::GetMouseButton(1)) {
        dx += Input::GetAxis("Mouse X") * mouseSpeed;
        dy -= Input::GetAxis("Mouse Y") * mouseSpeed;
    }
    dx += in.GetGamepadAxis(GamepadAxis::RightX) * stickSpeed * dt;
    dy += in.GetGamepadAxis(GamepadAxis::RightY) * stickSpeed * dt;
    Look(dx, dy);
    sinceLook_ += dt;
}

Vector3 PlayerCamera::ClearPosition(Vector3 pivot, Vector3 back, float wanted) const {
    // The nearest wall along five parallel rays: the centre and a ring as wide as the probe.
    const Vector3 side = glm::normalize(glm::cross(back, math::kUp) + Vector3(1e-6f, 0.0f, 0.0f));
    const Vector3 up = glm::normalize(glm::cross(side, back));
    float reach = wanted;
    const Vector3 offsets[] = {Vector3(0.0f), side * probeRadius, -side * probeRadius, up * probeRadius, -up * probeRadius};
    for (const Vector3& o : offsets) {
        RaycastHit hit;
        if (Physics::Raycast(pivot + o, back, hit, reach + probeRadius, kSolidMask))
            reach = std::min(reach, hit.distance - probeRadius);
    }
    float d = std::max(reach, minDistance);
    // A corner the rays slipped past: come in until the lens is clear of every wall.
    while (d > minDistance && Physics::CheckSphere(pivot + back * d, probeRadius, kSolidMask))
        d = std::max(minDistance, d - 0.1f);
    if (Physics::CheckSphere(pivot + back * d, probeRadius, kSolidMask)) d = 0.0f;  // at the pivot, inside the figure
    return pivot + back * d;
}

void PlayerCamera::Place(float dt) {
    const Transform* t = target.get();
    if (!t) return;
    const Vector3 wantPivot = t->position() + Vector3(0.0f, pivotHeight, 0.0f);
    const bool jumped = glm::length(wantPivot - pivot_) > kSnapDistance;  // a teleport
    const float follow = placed_ && !jumped ? 1.0f - std::exp(-followSharpness * dt) : 1.0f;
    pivot_ += (wantPivot - pivot_) * follow;
    // The lagging pivot stays on the figure's side of any wall it trails past.
    const Vector3 lag = pivot_ - wantPivot;
    if (const float behind = glm::length(lag); behind > 1e-4f) {
        RaycastHit hit;
        if (Physics::Raycast(wantPivot, lag / behind, hit, behind + probeRadius, kSolidMask))
            pivot_ = wantPivot + lag / behind * std::max(0.0f, hit.distance - probeRadius);
    }

    // Walking with nobody looking round: swing back behind the figure.
    const Vector3 step = t->position() - lastTarget_;
    lastTarget_ = t->position();
    const bool walking = placed_ && dt > 0.0f && glm::length(Vector3(step.x, 0.0f, step.z)) > 0.5f * dt;
    if (walking && sinceLook_ > recentreDelay) {
        const float behind = t->eulerAngles().y;
        const float turn = std::remainder(behind - yaw, 360.0f);
        const float most = recentreSpeed * dt;
        yaw += std::clamp(turn, -most, most);
    }
    const Quaternion view = math::Euler(pitch, yaw, 0.0f);
    const Vector3 back = view * -math::kForward;
    const Vector3 clear = ClearPosition(pivot_, back, distance);
    // Walls pull the camera in at once; it eases back out when they are gone.
    const float clearDistance = glm::length(clear - pivot_);
    if (!placed_ || clearDistance < shownDistance_)
        shownDistance_ = clearDistance;
    else
        shownDistance_ += (clearDistance - shownDistance_) * (1.0f - std::exp(-4.0f * dt));
    if (Physics::CheckSphere(pivot_ + back * shownDistance_, probeRadius, kSolidMask)) shownDistance_ = clearDistance;
    transform().SetPositionAndRotation(pivot_ + back * shownDistance_, view);
    placed_ = true;
}

void PlayerCamera::LateUpdate() {
    const float dt = Time::deltaTime();
    ReadLookInput(dt);
    Place(dt);
}

}  // namespace cabbie::openworld
