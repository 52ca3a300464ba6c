#pragma once
// Spins a chest about its up axis on a 0.05 s beat, from 2 s after start. Each beat turns by speed x frame time, so the look depends on the beat, not the frame.
#include "engine/core/Component.h"

namespace cabbie {

class RotateChest : public Component {
public:
    float speed = 60.0f;  // degrees per second
    void Awake() override;
    void Start() override;

private:
    void Spin();
};

}  // namespace cabbie
