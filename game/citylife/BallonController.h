#pragma once
// The hot-air balloon: sinks and rises between two whole-number heights drawn at start,
// spinning one way on the way up and the other on the way down. The heights come from a
// generator of its own (`seed`), not the engine's: a balloon in the sky must not change which
// way the traffic turns, which the engine's one stream decides for replays and the autopilot.
#include <cstdint>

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
    std::uint64_t seed = 0x5EEDBA11ull;

    void Start() override;
    void Update() override;
};

}  // namespace cabbie
