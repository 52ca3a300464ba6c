#pragma once
// A keyframed motion of an object tree: per child path, rotation and position keys, sampled
// with linear (slerp) interpolation. Path "" is the animated object itself; its position and
// rotation tracks are the clip's root motion. Events name moments of the clip (a footfall,
// the instant a punch lands).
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

struct AnimationEvent {
    float time = 0.0f;  // s from the clip's start, 0 .. length
    std::string name;   // what the receivers are told, "HitBox", "FootL"
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // any order

    // Clip time for `elapsed` seconds of play: wrapped when looping, held at the end otherwise.
    float LocalTime(float elapsed) const;
    const AnimationTrack* RootTrack() const;
};

}  // namespace cabbie
