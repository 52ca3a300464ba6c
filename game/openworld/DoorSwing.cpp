/*
 * Turns a door part of the remaining way to an angle, so repeated calls slow down as it gets near.
 */
#include "game/openworld/DoorSwing.h"

namespace cabbie {

void DoorStep(Transform& door, Vector3 targetEuler, float factor) {
    const float t = math::Clamp01(factor);
    Quaternion from = door.localRotation();
    const Quaternion to = math::Euler(targetEuler);
    if (glm::dot(from, to) < 0.0f) from = -from;  // the short way round
    // Blending shortens the quaternion, hence the normalising.
    door.setLocalRotation(glm::normalize(from * (1.0f - t) + to * t));
}

}  // namespace cabbie
