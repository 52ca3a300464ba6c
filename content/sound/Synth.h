#pragma once
// A small kit for making the game's sounds in code: a seeded noise source, band-limited
// oscillators, filters, envelopes and the finishing steps (normalise, seamless loops).
// Everything is deterministic: the same recipe gives the same samples on every machine.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace cabbie::synth {

inline constexpr double kTau = 2.0 * std::numbers::pi;

// xorshift64*: white noise and random choices of a recipe.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Uniform() {  // 0..1
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    double White() { return 2.0 * Uniform() - 1.0; }  // -1..1

private:
    std::uint64_t state_;
};

// A phase that runs at a frequency that may change every sample.
class Phase {
public:
    // Advances by `hz` at `rate` samples/s and returns the phase before the step (0..1).
    double Step(double hz, double rate) {
        const double p = phase_;
        phase_ += hz / rate;
        phase_ -= std::floor(phase_);
        return p;
    }
    double value() const { return phase_; }

private:
    double phase_ = 0.0;
};

// PolyBLEP correction: takes the aliasing edge off a saw or square's jump.
double PolyBlep(double phase, double increment);
// Band-limited sawtooth and square of a phase 0..1 advancing by `increment` per sample.
double Saw(double phase, double increment);
double Square(double phase, double increment);
inline double Sine(double phase) { return std::sin(kTau * phase); }

// Robert Bristow-Johnson's biquad filters.
class Biquad {
public:
    static Biquad LowPass(double hz, double q, double rate);
    static Biquad HighPass(double hz, double q, double rate);
    static Biquad BandPass(double hz, double q, double rate);  // 0 dB peak
    double operator()(double x);
    // Re-tunes a low pass without losing its state (sweeping filters).
    void SetLowPass(double hz, double q, double rate);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low pass (gentle smoothing of noise and control signals).
class OnePole {
public:
    OnePole(double hz, double rate);
    double operator()(double x) { return y_ += k_ * (x - y_); }

private:
    double k_;
    double y_ = 0.0;
};

// 0..1: linear rise over `attack` s, then e-fold decay every `decay` s.
double AttackDecay(double t, double attack, double decay);
// 0..1: linear rise over `attack`, hold until `release` s before `length`, linear fall.
double Gate(double t, double length, double attack, double release);
// tanh saturation that keeps small signals as they are.
inline double SoftClip(double x) { return std::tanh(x); }

// Scales so the loudest sample is `peak` (silence stays silence).
void Normalize(std::span<float> samples, float peak);
// Removes the average (a steady offset wastes headroom and thumps when a sound starts).
void RemoveOffset(std::span<float> samples, int channels);
// Short fades at both ends so a one-shot never starts or stops with a click.
void FadeEnds(std::span<float> samples, int channels, double rate, double seconds);
// Makes the end flow into the start: the last `seconds` are blended into the first ones
// and dropped, so a looping clip has no seam. Equal-power blending suits noise (head and
// tail unrelated); a linear one suits periodic sound, whose head and tail are alike.
enum class Blend { Linear, EqualPower };
std::vector<float> MakeSeamless(std::vector<float> samples, int channels, double rate,
                                double seconds, Blend blend);
// Adds `value` at frame `index` wrapped into the clip (for events of a loop that ring past
// its end and must come back at its start).
inline void AddWrapped(std::vector<float>& samples, std::size_t frames, std::size_t index,
                       int channels, int channel, double value) {
    samples[(index % frames) * static_cast<std::size_t>(channels) +
            static_cast<std::size_t>(channel)] += static_cast<float>(value);
}

}  // namespace cabbie::synth
