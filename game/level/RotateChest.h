#pragma once
// Spins a chest about its up axis, from 2 s after start. It is turned on a 0.05 s beat, but the
// angle follows game time alone, so a frame longer than the beat turns it just as far.
#include "engine/core/Component.h"

namespace cabbie {

class RotateChest : public Component {
public:
    float speed = 90.0f;  // degrees per second
    void Awake() override;
    void Start() override;

private:
    void Spin();
    float turnedAt_ = 0.0f;  // game time of the last turn (s)
};

}  // namespace cabbie
