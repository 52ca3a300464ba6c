/*
 * Places the camera object from the target's transform in each late update, according to the
 * current view. Changing view or orbiting only alters state, which the next late update applies.
 * The chase view alone carries a smoothed heading from frame to frame; the others follow the car
 * rigidly.
 */
#include "packages/vehicle/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace cabbie {

namespace {

// Measured from +z towards +x: facing +z gives 0, facing +x gives 90.
float Heading(const Transform& t) {
    const Vector3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// Result lies in [-180, 180). fmod keeps the sign of its input, hence the extra turn: -190 gives
// -10, then 350, then 170.
float WrapDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a - 180.0f;
}

}  // namespace

void VehicleCamera::SetView(View v) {
    if (v == view_) return;
    view_ = v;
    // Makes the chase view start right behind the car instead of swinging round from an old
    // heading. Choosing the current view again returns earlier and keeps the smoothing.
    chaseSettled_ = false;
}

void VehicleCamera::ChangeCamera() {
    SetView(static_cast<View>((viewCounter() + 1) % kViewCount));
    if (onViewChanged) onViewChanged(viewCounter());
}

void VehicleCamera::Orbit(float dx, float dy) {
    orbitX = WrapDegrees(orbitX + dx * orbitSpeed);
    orbitY = std::clamp(orbitY - dy * orbitSpeed, -30.0f, 60.0f);
}

void VehicleCamera::LateUpdate() {
    GameObject* car = target.get();
    if (!car) return;
    const Transform& t = car->transform();
    Transform& self = transform();
    switch (view_) {
        case View::Chase: PlaceChase(t, Time::deltaTime()); break;
        case View::Top:
            // The car's forward serves as the up hint because world up is parallel to the line of
            // sight and could not fix the roll.
            self.SetPositionAndRotation(t.position() + math::kUp * topHeight,
                                        math::LookRotation(-math::kUp, t.forward()));
            break;
        case View::FirstPerson:
            self.SetPositionAndRotation(t.TransformPoint(firstPersonOffset),
                                        t.rotation() * math::Euler(orbitY, orbitX, 0.0f));
            break;
        case View::Wheel:
            self.SetPositionAndRotation(t.TransformPoint(wheelOffset), t.rotation());
            break;
    }
}

void VehicleCamera::PlaceChase(const Transform& car, float dt) {
    const float heading = Heading(car);
    if (!chaseSettled_) {
        chaseYaw_ = heading;
        chaseSettled_ = true;
    } else {
        // The exponential makes the swing independent of frame rate: at 5 per second, a 1/60 s
        // frame closes about 8% of the gap.
        const float k = 1.0f - std::exp(-TPSFollow * dt);
        // Wrapping the difference takes the short way round: from 170 to -170 it is 20 degrees,
        // not -340.
        chaseYaw_ = WrapDegrees(chaseYaw_ + WrapDegrees(heading - chaseYaw_) * k);
    }
    const Quaternion yaw = math::AngleAxis(chaseYaw_ + orbitX, math::kUp);
    const Vector3 focus = car.position() + math::kUp * 1.0f;
    // Pitch is applied before yaw, so it tilts about the camera's own sideways axis whatever the
    // heading.
    const Vector3 offset = yaw * (math::AngleAxis(orbitY, math::kRight) *
                                  Vector3(0.0f, TPSHeight, -TPSDistance));
    const Vector3 eye = car.position() + offset;
    transform().SetPositionAndRotation(eye, math::LookRotation(focus - eye, math::kUp));
}

}  // namespace cabbie
