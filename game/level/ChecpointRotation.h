#pragma once
// Spins a checkpoint ring about its forward axis.
#include "engine/core/Component.h"

namespace cabbie {

class ChecpointRotation : public Component {
public:
    float rotationSpeed = 30.0f;  // degrees per second
    void Update() override;
};

}  // namespace cabbie
