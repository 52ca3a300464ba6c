#pragma once
// The hot-air balloon: sinks and rises between two whole-number heights drawn at start,
// spinning one way on the way up and the other on the way down.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class BallonController : public Component {
public:
    Ref<Transform> baloon;
    float upperLimit = 0.0f, lowerLimit = 0.0f;
    bool moveUp = false;
    float speed = 10.0f;
    float rotationSpeed = 60.0f;  // degrees per second

    void Start() override;
    void Update() override;
};

}  // namespace cabbie
