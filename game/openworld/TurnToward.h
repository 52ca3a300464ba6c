#pragma once
// Turning by at most a given angle toward a rotation: how the figure and the doors swing.
#include <cmath>

#include "engine/core/Math.h"

namespace cabbie::openworld {

inline Quaternion TurnToward(Quaternion from, Quaternion to, float maxDegrees) {
    float d = glm::dot(from, to);
    if (d < 0.0f) to = -to, d = -d;
    const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

}  // namespace cabbie::openworld
