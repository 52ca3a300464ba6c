#pragma once
// On a stunt course: puts the taxi back at the last checkpoint it passed when it lies on its
// roof or side, or sits stuck, for a few seconds while the player is meant to be driving, or
// at once when it has fallen off the course.
#include "engine/core/Component.h"

namespace cabbie {

class StuntRecovery : public Component {
public:
    static constexpr float kUpsetSeconds = 2.5f;   // on its roof or side this long: reset
    static constexpr float kStuckSeconds = 5.0f;   // barely moving this long: reset
    static constexpr float kUprightCosine = 0.35f; // the taxi's up below ~70 degrees from vertical: upset
    static constexpr float kStuckSpeed = 1.0f;     // m/s
    static constexpr float kFallenBelow = -8.0f;   // m: under the course's ground
    static constexpr float kLeftCheckpoint = 3.0f; // m from the last checkpoint before stuck counts

    float upsetFor() const { return upset_; }
    float stuckFor() const { return stuck_; }

protected:
    void Update() override;

private:
    float upset_ = 0.0f, stuck_ = 0.0f;  // s
};

}  // namespace cabbie
