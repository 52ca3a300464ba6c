#pragma once
// Waits for the level controller to spawn the taxi, then has the opening cut-scene built round
// it under this object: with the driver's walk in the city levels, without it on stunt courses
// (play then starts as soon as loading is done).
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cabbie {

class OpeningCutScene : public Component {
public:
    // Makes the scene's cut-scene for `taxi` (garage car `car`) under `root`; the scene owns
    // the figures and the layout.
    std::function<void(GameObject& root, GameObject& taxi, int car, bool walk)> build;

    // The height of solid, static ground within a few metres under `p`, if any.
    static std::optional<float> GroundUnder(Vector3 p);

    void Update() override;

private:
    static constexpr float kGroundWait = 1.0f;  // s; then the walk is laid out as planned
    float waited_ = 0.0f;
};

}  // namespace cabbie
