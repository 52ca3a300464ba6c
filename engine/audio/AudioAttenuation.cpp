/*
 * Stateless maths that turns distances and velocities into a gain or a pitch factor. Gain comes
 * from a formula or from a curve of points, and the caller chooses between the two functions. The
 * Doppler factor uses only the parts of the velocities that lie along the line from source to
 * listener.
 */
#include "engine/audio/AudioAttenuation.h"

#include <algorithm>

namespace cabbie {

// Custom has no branch here and would get the linear formula, so callers send that mode to
// CurveAttenuation.
float DistanceAttenuation(AudioRolloffMode mode, float distance, float minDistance,
                          float maxDistance) {
    // The floor avoids dividing by zero, and raising maxDistance to at least minDistance keeps the
    // clamp's bounds in order.
    minDistance = std::max(minDistance, 1e-3f);
    maxDistance = std::max(maxDistance, minDistance);
    const float d = std::clamp(distance, minDistance, maxDistance);
    // With minDistance 2, a distance of 8 gives 0.25.
    if (mode == AudioRolloffMode::Logarithmic) return minDistance / d;
    // Equal distances leave no slope to divide by, so the gain becomes a step.
    if (maxDistance == minDistance) return distance <= minDistance ? 1.0f : 0.0f;
    return 1.0f - (d - minDistance) / (maxDistance - minDistance);
}

const RolloffCurve& DefaultCustomRolloff() {
    static const RolloffCurve curve = {{0.0f, 1.0f},  {0.05f, 0.6f}, {0.1f, 0.35f},
                                       {0.2f, 0.18f}, {0.4f, 0.08f}, {1.0f, 0.0f}};
    return curve;
}

float CurveAttenuation(const RolloffCurve& curve, float distance, float maxDistance) {
    if (curve.empty()) return 1.0f;
    const float x = maxDistance > 0.0f ? distance / maxDistance : 1.0f;
    if (x <= curve.front().x) return math::Clamp01(curve.front().y);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const Vector2 a = curve[i - 1], b = curve[i];
        if (x > b.x) continue;
        const float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 1.0f;
        // On the default curve, 15 of 100 m is x = 0.15, halfway between 0.35 and 0.18: gain
        // 0.265.
        return math::Clamp01(a.y + (b.y - a.y) * t);
    }
    return math::Clamp01(curve.back().y);
}

float DopplerFactor(Vector3 sourcePosition, Vector3 sourceVelocity, Vector3 listenerPosition,
                    Vector3 listenerVelocity, float dopplerLevel) {
    if (dopplerLevel <= 0.0f) return 1.0f;
    const Vector3 toListener = listenerPosition - sourcePosition;
    const float distance = glm::length(toListener);
    if (distance < 1e-6f) return 1.0f;
    const Vector3 direction = toListener / distance;
    // Speeds along the line from source to listener, as OpenAL's model defines them.
    const float limit = kSpeedOfSound / dopplerLevel * 0.999f;
    // The cap keeps both terms of the fraction below positive. It shrinks as dopplerLevel grows:
    // about 343 m/s at 1, half that at 2.
    const float listenerSpeed = std::min(glm::dot(listenerVelocity, direction), limit);
    const float sourceSpeed = std::min(glm::dot(sourceVelocity, direction), limit);
    // A source closing at 34.33 m/s on a still listener gives 343.3 / 308.97, about 1.11.
    return (kSpeedOfSound - dopplerLevel * listenerSpeed) /
           (kSpeedOfSound - dopplerLevel * sourceSpeed);
}

}  // namespace cabbie
