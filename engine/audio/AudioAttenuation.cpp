#include "engine/audio/AudioAttenuation.h"

#include <algorithm>

namespace cabbie {

float DistanceAttenuation(AudioRolloffMode mode, float distance, float minDistance,
                          float maxDistance) {
    minDistance = std::max(minDistance, 1e-3f);
    maxDistance = std::max(maxDistance, minDistance);
    const float d = std::clamp(distance, minDistance, maxDistance);
    if (mode == AudioRolloffMode::Logarithmic) return minDistance / d;
    if (maxDistance == minDistance) return distance <= minDistance ? 1.0f : 0.0f;
    return 1.0f - (d - minDistance) / (maxDistance - minDistance);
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
    const float listenerSpeed = std::min(glm::dot(listenerVelocity, direction), limit);
    const float sourceSpeed = std::min(glm::dot(sourceVelocity, direction), limit);
    return (kSpeedOfSound - dopplerLevel * listenerSpeed) /
           (kSpeedOfSound - dopplerLevel * sourceSpeed);
}

}  // namespace cabbie
