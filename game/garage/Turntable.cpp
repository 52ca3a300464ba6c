/*
 * Each frame adds a yaw step scaled by frame time, multiplied on the left to turn about the
 * parent's vertical axis.
 */
#include "game/garage/Turntable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

void Turntable::Update() {
    Transform& t = gameObject().transform();
    const float step = degreesPerSecond * Time::deltaTime();
    t.setLocalRotation(math::Euler(0.0f, step, 0.0f) * t.localRotation());
}

}  // namespace cabbie
