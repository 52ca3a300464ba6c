#pragma once
// Turns the garage's display platform slowly about its vertical axis, so the player sees the
// car on show from every side while browsing.
#include "engine/core/Component.h"

namespace cabbie {

class Turntable final : public Component {
public:
    float degreesPerSecond = 14.0f;  // deg/s, a full turn in about 26 s

protected:
    void Update() override;
};

}  // namespace cabbie
