#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; OutBack overshoots).
#include <cstdint>

namespace cabbie::tween {

enum class Ease : std::uint8_t {
    Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack, OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace cabbie::tween
