/*
 * Works out what a clip looks like at one moment: playing time is brought into the clip's range,
 * then a track finds the keys around that time and blends them. Sampling keeps no state, so the
 * same time gives the same result. A track without keys of a kind gives nullopt, which lets the
 * caller leave that channel alone.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace cabbie {

namespace {

// Index of the last key at or before `time` (keys sorted), and the blend toward the next.
template <class Key>
std::pair<std::size_t, float> Bracket(const std::vector<Key>& keys, float time) {
    // Finds the first key strictly after the time. With keys at 0, 1 and 3, time 2 gives index 1
    // and blend 0.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) return {0, 0.0f};
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    if (i + 1 >= keys.size()) return {i, 0.0f};
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0.0f ? (time - keys[i].time) / span : 0.0f};
}

}  // namespace

std::optional<Quaternion> AnimationTrack::SampleRotation(float time) const {
    if (rotations.empty()) return std::nullopt;
    const auto [i, f] = Bracket(rotations, time);
    // Also covers the last key, where reading i + 1 would run past the end.
    if (f <= 0.0f) return rotations[i].value;
    return glm::slerp(rotations[i].value, rotations[i + 1].value, f);
}

std::optional<Vector3> AnimationTrack::SamplePosition(float time) const {
    if (positions.empty()) return std::nullopt;
    const auto [i, f] = Bracket(positions, time);
    if (f <= 0.0f) return positions[i].value;
    return glm::mix(positions[i].value, positions[i + 1].value, f);
}

float AnimationClip::LocalTime(float elapsed) const {
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::clamp(elapsed, 0.0f, length);
    const float t = std::fmod(elapsed, length);
    // fmod keeps the sign of elapsed: -0.5 in a 2 s clip becomes 1.5.
    return t < 0.0f ? t + length : t;
}

const AnimationTrack* AnimationClip::RootTrack() const {
    for (const auto& t : tracks)
        if (t.path.empty()) return &t;
    return nullptr;
}

}  // namespace cabbie
