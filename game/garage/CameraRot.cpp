/*
 * Turns drag input and idle time into a yaw and pitch, eases the camera's rotation toward them and
 * keeps the camera at a set distance from its target. OnEnable takes the starting angles from the
 * current view; LateUpdate then updates angles, rotation and field of view, and PlaceCamera comes
 * last because it derives the position from the rotation. OnDisable gives the field of view back.
 */
#include "game/garage/CameraRot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/DragArea.h"

namespace cabbie {

Camera* CameraRot::ThisCamera() const { return GetComponent<Camera>(); }

void CameraRot::OnEnable() {
    Transform& me = transform();
    if (!targetObject) {
        GameObject& made = GameObject::Create("Cam Target");
        // With no offset, PlaceCamera puts the camera back where it already stands, so a target
        // made here causes no jump.
        made.transform().setPosition(me.position() + me.rotation() * math::kForward * currentDistance);
        targetObject = made.transform();
    }
    rotation_ = me.rotation();
    // The orbit starts where the camera looks: yaw and pitch of its view.
    const Vector3 f = rotation_ * math::kForward;
    xDeg = glm::degrees(std::atan2(f.x, f.z));
    // Looking down gives a positive pitch. The clamp is there because rounding can push f.y just
    // past 1, where asin gives NaN.
    yDeg = glm::degrees(std::asin(std::clamp(-f.y, -1.0f, 1.0f)));
    idleTimer = idleSmooth = 0.0f;
    pending_ = Vector2(0.0f);
    if (Camera* camera = ThisCamera()) fieldOfViewBefore_ = camera->fieldOfView;
    PlaceCamera();
}

void CameraRot::OnDisable() {
    if (Camera* camera = ThisCamera(); camera && fieldOfViewBefore_) camera->fieldOfView = *fieldOfViewBefore_;
    fieldOfViewBefore_.reset();
}

void CameraRot::PlaceCamera() {
    if (!targetObject) return;
    transform().SetPositionAndRotation(
        targetObject->position() - (rotation_ * math::kForward * currentDistance + targetOffsetPosition), rotation_);
}

void CameraRot::LateUpdate() {
    const float dt = static_cast<float>(Time::deltaTime());
    const float steps = dt / kReferenceStep;  // how many reference steps this frame is worth
    DragArea* area = dragArea.get();
    const bool dragging = clicked || (area && area->pressed());
    Vector2 moved = pending_;
    // Emptied even when no drag is on, so movement outside a drag is not saved up for the next
    // one.
    pending_ = Vector2(0.0f);
    if (area) moved += area->ConsumeDelta();

    if (dragging) {
        // A drag turns by how far the finger went, whatever the frame rate.
        xDeg += moved.x * kAxisPerPixel * xSpeed * kReferenceStep;
        yDeg -= moved.y * kAxisPerPixel * ySpeed * kReferenceStep;
        idleTimer = idleSmooth = 0.0f;
    } else {
        idleTimer += dt;
        if (rotateOnOff > 0.0f && idleTimer > rotateOnOff) {
            // Each step adds half a percent and a bit: a slow start that gathers pace.
            idleSmooth = std::clamp((idleSmooth + kReferenceStep) * std::pow(1.005f, steps) - kReferenceStep, 0.0f, 1.0f);
            xDeg += idleSmooth * RotationSpeed * steps;
        }
    }
    if (yDeg < -360.0f) yDeg += 360.0f;
    if (yDeg > 360.0f) yDeg -= 360.0f;
    yDeg = std::clamp(yDeg, yMinLimit, yMaxLimit);

    const Quaternion desired = math::Euler(yDeg, xDeg, 0.0f);
    // With a damping of 5 this is 0.1 per step while dragging and 0.2 otherwise. The power below
    // compounds it: a 0.04 s frame while dragging is two steps and covers 1 - 0.9 * 0.9 = 0.19 of
    // the way, as two 0.02 s frames would.
    const float perStep = std::clamp(zoomDampening * kReferenceStep * (dragging ? 1.0f : 2.0f), 0.0f, 1.0f);
    const float share = 1.0f - std::pow(1.0f - perStep, steps);
    rotation_ = glm::slerp(rotation_, desired, share);

    if (Camera* camera = ThisCamera()) {
        const float goal = yDeg <= 1.0f ? lowFieldOfView : highFieldOfView;
        const float step = fieldOfViewRate * dt;
        camera->fieldOfView += std::clamp(goal - camera->fieldOfView, -step, step);
    }
    PlaceCamera();
}

}  // namespace cabbie
