#include "packages/traffic/AIWheelScript.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace cabbie::traffic {

void AIWheelScript::LateUpdate() {
    WheelCollider* wheel = mywheelCollider.get();
    if (!wheel) return;
    roll_ = std::fmod(roll_ + Time::deltaTime() * (wheel->rpm() / 60.0f) * 360.0f, 360.0f);
    transform().setLocalRotation(math::Euler(roll_, wheel->steerAngle, 0.0f));
    // The wheel's own ground ray of this step tells where the tyre stands; casting another
    // from inside the car's body would meet the body itself.
    const Transform& axle = wheel->transform();
    const Vector3 up = axle.up();
    const Vector3 top = axle.TransformPoint(wheel->center);
    WheelHit hit;
    if (wheel->GetGroundHit(hit))
        transform().setPosition(hit.point + up * wheel->radius);
    else
        transform().setPosition(top - up * (wheel->suspensionDistance + wheel->radius));
}

}  // namespace cabbie::traffic
