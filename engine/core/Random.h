#pragma once
// The game's one seedable random generator. Integer ranges include both ends: Range(300, 499)
// can return 499. The generator is ours (not the standard distributions) so a seed gives the
// same numbers with every compiler and library.
#include <cstdint>

#include "engine/core/Math.h"

namespace cabbie {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t NextBits();
    // Uniform integer in [lo, hi], both included; the bounds may come in either order.
    int RangeInclusive(int lo, int hi);
    // Uniform float in [lo, hi].
    float Range(float lo, float hi);
    float Value();  // [0, 1]

private:
    std::uint64_t state_[4];
};

// Static facade over the current engine's generator.
struct Random {
    static void InitState(std::uint64_t seed);
    static int Range(int lo, int hi);  // both ends included
    static float Range(float lo, float hi);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
};

}  // namespace cabbie
