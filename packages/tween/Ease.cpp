/*
 * Turns progress into an eased value with one closed formula per curve. It keeps no state, and
 * progress is clamped before a curve is chosen, so times past either end hold the end value.
 */
#include "packages/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace cabbie::tween {

namespace {
float Bounce(float t) {
    // Four falling arcs, each lower than the last (the classic bounce).
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Measuring t from the arc's middle puts its low point there: 0.75 at t = 1.5 / 2.75,
        // rising by 7.5625 * (0.5 / 2.75)² = 0.25 to meet 1 at both ends.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            const float u = t - 1.0f;
            // The overshoot comes from s: at t = 0.5, u is -0.5 and the result about 1.09.
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace cabbie::tween
