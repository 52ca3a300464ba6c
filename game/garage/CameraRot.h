#pragma once
// The garage's orbit camera: the player drags to swing the camera round the car, and after a
// moment without a drag it starts to circle by itself, slowly at first. Every step is scaled
// by the frame time, so the orbit moves the same at any frame rate.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Camera;
class DragArea;

class CameraRot final : public Component {
public:
    static constexpr float kReferenceStep = 0.02f;  // s: the steps below are worth this much time
    static constexpr float kAxisPerPixel = 0.04f;   // drag input per screen pixel

    Ref<Transform> targetObject;  // what the camera circles; made in front of it when unset
    Vector3 targetOffsetPosition{0.0f};  // m, the camera's shift off the orbit
    Ref<DragArea> dragArea;  // the drag that turns the camera; Click1/click2/Drag stand in for it
    float xSpeed = 200.0f, ySpeed = 200.0f;
    float yMinLimit = -80.0f, yMaxLimit = 80.0f;  // degrees of pitch
    float zoomDampening = 5.0f;
    float rotateOnOff = 1.0f;    // s idle before the camera circles by itself; 0 or less: never
    float RotationSpeed = 0.1f;  // degrees per step at full self-orbit speed
    float currentDistance = 8.0f;  // m from the target
    // The field of view eases to the first below a pitch of 1 degree and to the second above.
    float lowFieldOfView = 35.0f, highFieldOfView = 45.0f;  // degrees
    float fieldOfViewRate = 20.0f;                          // degrees per second

    float xDeg = 0.0f, yDeg = 0.0f;  // yaw and pitch of the orbit, degrees
    float idleTimer = 0.0f, idleSmooth = 0.0f;
    bool clicked = false;  // a drag is in progress

    void Click1() { clicked = true; }
    void click2() { clicked = false; }
    void Drag(Vector2 pixels) { pending_ += pixels; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Camera* ThisCamera() const;
    void PlaceCamera();

    Quaternion rotation_ = math::Identity();
    Vector2 pending_{0.0f};
    std::optional<float> fieldOfViewBefore_;  // given back when the orbit is switched off
};

}  // namespace cabbie
