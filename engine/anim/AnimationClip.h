#pragma once
// A keyframed motion of an object tree: per child path, rotation and position keys, sampled
// with linear (slerp) interpolation. Path "" is the animated object itself; its position track
// is the clip's root motion.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace cabbie {

struct AnimationTrack {
    struct RotationKey {
        float time;
        Quaternion value;
    };
    struct PositionKey {
        float time;
        Vector3 value;
    };
    std::string path;  // child path below the animated object, "Hips/LeftLeg"
    std::vector<RotationKey> rotations;  // sorted by time
    std::vector<PositionKey> positions;  // sorted by time

    std::optional<Quaternion> SampleRotation(float time) const;
    std::optional<Vector3> SamplePosition(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<AnimationTrack> tracks;

    // Clip time for `elapsed` seconds of play: wrapped when looping, held at the end otherwise.
    float LocalTime(float elapsed) const;
    const AnimationTrack* RootTrack() const;
};

}  // namespace cabbie
