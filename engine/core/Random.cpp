/*
 * Produces the game's random numbers: a seed is spread over four state words, each draw steps
 * them, and the range functions shape the raw bits. The Random facade uses the current engine's
 * single generator, so an added or removed draw shifts all later results for the same seed.
 */
#include "engine/core/Random.h"

#include <utility>

#include "engine/core/Engine.h"

namespace cabbie {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix advances the local seed each time, so the four words differ even for seed 0. An
    // all-zero state would yield zeros forever.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**
std::uint64_t RandomGenerator::NextBits() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    // These steps read words already changed above them, so reordering them changes the sequence.
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int RandomGenerator::RangeInclusive(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    // Widened to 64 bits because hi - lo can overflow int. For 300 to 499 the span is 200.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo)) +
        1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // The limit is a multiple of span; draws at or above it would favour the low remainders, so
    // they are redrawn.
    std::uint64_t r;
    do r = NextBits();
    while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r % span));
}

float RandomGenerator::Value() {
    // The top 53 bits divided by 2^53 - 1, so all ones gives exactly 1.
    return static_cast<float>(static_cast<double>(NextBits() >> 11) / 9007199254740991.0);
}

float RandomGenerator::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

namespace {
RandomGenerator& R() { return Engine::Current().GetRandom(); }
}  // namespace

void Random::InitState(std::uint64_t seed) { R().Seed(seed); }
int Random::Range(int lo, int hi) { return R().RangeInclusive(lo, hi); }
float Random::Range(float lo, float hi) { return R().Range(lo, hi); }
float Random::value() { return R().Value(); }

Vector3 Random::insideUnitSphere() {
    // Redrawing points outside the sphere keeps the density even. About 52% of the cube is kept,
    // so the number of draws used varies per call.
    for (;;) {
        const Vector3 p(R().Range(-1.0f, 1.0f), R().Range(-1.0f, 1.0f), R().Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(R().Range(-1.0f, 1.0f), R().Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace cabbie
