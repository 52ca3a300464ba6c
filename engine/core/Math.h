#pragma once
// Vector and rotation types of the game world: metres, +Y up, +Z forward, +X right.
// Angles in the game's API are degrees; quaternions compose right to left.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace cabbie {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace math {

inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};

inline Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

// Euler angles in degrees, applied roll (z) first, then pitch (x), then yaw (y).
inline Quaternion Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(glm::radians(x), kRight);
    const Quaternion qy = glm::angleAxis(glm::radians(y), kUp);
    const Quaternion qz = glm::angleAxis(glm::radians(z), kForward);
    return qy * qx * qz;
}
inline Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

// Inverse of Euler(): angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);

inline Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

inline float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }

// Moves `current` toward `target` by at most `maxStep` without overshooting.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
float MoveTowards(float current, float target, float maxStep);

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Angle in degrees between two directions, 0..180.
float Angle(Vector3 from, Vector3 to);

}  // namespace math
}  // namespace cabbie
