#pragma once
// Spins a coin about its forward axis on a 0.03 s beat, from 2 s after start. Each beat turns by speed x frame time, so the look depends on the beat, not the frame.
#include "engine/core/Component.h"

namespace cabbie {

class RotateCoins : public Component {
public:
    float speed = 90.0f;  // degrees per second
    void Awake() override;
    void Start() override;

private:
    void Spin();
};

}  // namespace cabbie
