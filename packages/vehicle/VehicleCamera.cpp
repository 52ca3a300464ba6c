/*
 * Places its own transform around the target car in LateUpdate, by the current view. The top,
 * first-person and wheel views follow directly from the car's pose, while the chase view also
 * carries a smoothed yaw and a reach from frame to frame. A change of view clears chaseSettled_,
 * so the chase yaw snaps to the car's heading on return instead of swinging round from an old one.
 * Without a target the camera stays where it is.
 */
#include "packages/vehicle/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace cabbie {

namespace {

float Heading(const Transform& t) {
    const Vector3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// Maps an angle to the range from -180 up to, but not including, 180. fmod keeps the sign of its
// input, hence the extra turn for negatives: -190 becomes -10, then 350, then 170.
float WrapDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a - 180.0f;
}

}  // namespace

void VehicleCamera::SetView(View v) {
    if (v == view_) return;
    view_ = v;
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
        // The exponential makes the swing the same at different frame rates. With a follow rate of
        // 5, a 0.02 s frame closes about 9.5% of the gap.
        const float k = 1.0f - std::exp(-TPSFollow * dt);
        // Wrapping the difference takes the short way round: from 170 to -170 it is 20 degrees,
        // not -340.
        chaseYaw_ = WrapDegrees(chaseYaw_ + WrapDegrees(heading - chaseYaw_) * k);
    }
    const Quaternion yaw = math::AngleAxis(chaseYaw_ + orbitX, math::kUp);
    const Vector3 focus = car.position() + math::kUp * 1.0f;
    const Vector3 offset = yaw * (math::AngleAxis(orbitY, math::kRight) *
                                  Vector3(0.0f, TPSHeight, -TPSDistance));
    const Vector3 wanted = car.position() + offset;
    // Pulled in at once in front of a wall; eased back out once the way is clear again.
    const float full = math::Distance(focus, wanted);
    const float clear = ClearDistance(car.gameObject(), focus, wanted);
    // A negative reach means not placed yet, so the first frame takes the clear distance at once.
    // After that, with reach 3, clear 5.8 and a 0.02 s frame at 6 m/s, the eye moves out only to
    // 3.12.
    chaseReach_ = chaseReach_ < 0.0f ? clear : std::min(clear, chaseReach_ + easeOutSpeed * dt);
    const Vector3 eye = full > 1e-4f ? focus + (wanted - focus) * (chaseReach_ / full) : wanted;
    transform().SetPositionAndRotation(eye, math::LookRotation(focus - eye, math::kUp));
}

float VehicleCamera::ClearDistance(const GameObject& car, Vector3 focus, Vector3 eye) const {
    const float full = math::Distance(focus, eye);
    if (full < 1e-4f) return full;
    const Vector3 direction = (eye - focus) / full;
    const PhysicsWorld& world = PhysicsWorld::Current();
    const Rigidbody* own = car.GetComponent<Rigidbody>();
    // The ray passes through what moves (traffic, passengers, the car) to the first fixed piece.
    float travelled = 0.0f;
    // A hit on something with a rigidbody restarts the ray 5 cm beyond it. The limit of eight
    // casts bounds the work in dense traffic; if they run out, the whole distance counts as clear.
    for (int step = 0; step < 8 && travelled < full; ++step) {
        RaycastHit hit;
        // The ray reaches `clearance` past the eye, so a wall just behind it counts too: with full
        // 6.3 and a wall at 6.4, the result is 6.05.
        if (!world.Raycast(focus + direction * travelled, direction, hit, full - travelled + clearance, kAllLayers,
                           false, own))
            return full;
        if (!hit.rigidbody) return std::clamp(travelled + hit.distance - clearance, 0.0f, full);
        travelled += hit.distance + 0.05f;
    }
    return full;
}

}  // namespace cabbie
