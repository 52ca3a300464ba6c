/*
 * Converts between quaternions, directions and angles in degrees, and steps values towards a
 * target. Degenerate input such as zero-length vectors gets a fixed answer instead of NaN.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace cabbie::math {

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 after the addition above, which would
    // break the [0, 360) range.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // Decompose R = Ry * Rx * Rz. Column-major glm: m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element just past 1, where asin gives NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Both atan2 calls use terms scaled by cos(x), which fade to noise as pitch nears 90 degrees;
    // the limit is about 89.2.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all the remaining turn into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Identity();
    const Vector3 f = forward / len;
    Vector3 r = glm::cross(up, f);
    // The cross product vanishes when up is parallel to forward, so another axis stands in: world
    // up, or right when forward is itself nearly vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kRight, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 basis;
    basis[0] = r;
    basis[1] = u;
    basis[2] = f;
    return glm::normalize(glm::quat_cast(basis));
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const Vector3 delta = target - current;
    const float dist = glm::length(delta);
    // Returning the target itself makes arrival exact, so callers can compare for equality.
    if (dist <= maxStep || dist < 1e-9f) return target;
    return current + delta / dist * maxStep;
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

float Angle(Vector3 from, Vector3 to) {
    const float denom = glm::length(from) * glm::length(to);
    if (denom < 1e-12f) return 0.0f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)));
}

}  // namespace cabbie::math
