#pragma once
// The on-foot follow camera: it orbits the figure at shoulder height, turned by the mouse
// (right button held), the gamepad's right stick or the touch layout's look area, swings back
// behind the figure while it walks and nobody is looking round, and is pulled in front of any
// wall between it and the figure so it never ends inside one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class PlayerCamera : public Component {
public:
    Ref<Transform> target;
    float distance = 4.5f;        // m behind the pivot
    float pivotHeight = 1.6f;     // m above the figure's feet
    float minDistance = 0.4f;     // m, nearest it comes when walled in
    float probeRadius = 0.35f;    // m kept between the lens and any wall
    float pitchMin = -30.0f, pitchMax = 60.0f;  // degrees
    float followSharpness = 10.0f;  // 1/s, how fast the pivot catches the figure
    float recentreDelay = 1.5f;     // s without looking before it swings behind the figure
    float recentreSpeed = 90.0f;    // degrees/s of that swing
    float mouseSpeed = 3.0f;        // degrees per unit of "Mouse X"/"Mouse Y"
    float stickSpeed = 150.0f;      // degrees/s at full right stick

    float yaw = 0.0f, pitch = 15.0f;  // degrees
    static constexpr float kSnapDistance = 5.0f;  // m the figure jumps (a teleport) to be followed at once

    // Turns the view by degrees (the touch layout's look area calls it).
    void Look(float yawDegrees, float pitchDegrees);
    // Puts the camera straight behind the target at once.
    void SnapBehind();
    // Where the camera ends up looking from `pivot` along the view direction `back` (unit,
    // pointing from the pivot to the camera): in front of the first wall, never inside one.
    Vector3 ClearPosition(Vector3 pivot, Vector3 back, float wanted) const;

    void Start() override;
    void LateUpdate() override;

private:
    void ReadLookInput(float dt);
    void Place(float dt);

    Vector3 pivot_{0.0f};
    Vector3 lastTarget_{0.0f};
    float shownDistance_ = 0.0f;
    float sinceLook_ = 100.0f;  // s
    bool placed_ = false;
};

}  // namespace cabbie::openworld
