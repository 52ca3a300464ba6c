/*
 * Does the arithmetic behind the sound recipes. Oscillators and envelopes are pure functions of
 * phase or time, while the filters carry history from sample to sample, so each signal needs its
 * own filter, fed in order. The three biquad designs share one preparation step and differ in
 * their numerators. The finishing functions then work on whole interleaved buffers, in place
 * except for the loop blend, which returns a shorter one.
 */
#include "content/sound/Synth.h"

#include <algorithm>

namespace cabbie::synth {

double PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to 1. A
    // saw therefore passes through 0 at the wrap: at phase 0 it gives -1 - (-1) = 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Saw(double phase, double increment) {
    return 2.0 * phase - 1.0 - PolyBlep(phase, increment);
}

double Square(double phase, double increment) {
    double v = phase < 0.5 ? 1.0 : -1.0;
    v += PolyBlep(phase, increment);
    // The square also falls at phase 0.5, so the phase is moved half a turn to bring that edge to
    // 0, and its correction is subtracted because the jump goes down.
    double shifted = phase + 0.5;
    shifted -= std::floor(shifted);
    v -= PolyBlep(shifted, increment);
    return v;
}

namespace {
struct Rbj {
    double cosw, alpha;
};
Rbj Prepare(double hz, double q, double rate) {
    // The clamp keeps the frequency below half the sample rate, beyond which the design breaks
    // down; at 44100 Hz the ceiling is 19845 Hz.
    const double w = kTau * std::clamp(hz, 1.0, rate * 0.45) / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::LowPass(double hz, double q, double rate) {
    Biquad f;
    f.SetLowPass(hz, q, rate);
    return f;
}

void Biquad::SetLowPass(double hz, double q, double rate) {
    // Only coefficients are written here, so the filter's history carries on through a sweep.
    // Dividing by a0 lets the difference equation omit that factor.
    const auto [c, a] = Prepare(hz, q, rate);
    const double a0 = 1.0 + a;
    b0_ = (1.0 - c) / 2.0 / a0;
    b1_ = (1.0 - c) / a0;
    b2_ = b0_;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - a) / a0;
}

Biquad Biquad::HighPass(double hz, double q, double rate) {
    const auto [c, a] = Prepare(hz, q, rate);
    Biquad f;
    const double a0 = 1.0 + a;
    f.b0_ = (1.0 + c) / 2.0 / a0;
    f.b1_ = -(1.0 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - a) / a0;
    return f;
}

Biquad Biquad::BandPass(double hz, double q, double rate) {
    const auto [c, a] = Prepare(hz, q, rate);
    Biquad f;
    const double a0 = 1.0 + a;
    f.b0_ = a / a0;
    f.b1_ = 0.0;
    f.b2_ = -a / a0;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - a) / a0;
    return f;
}

double Biquad::operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must move first, or the previous sample would be overwritten before it is
    // kept.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

OnePole::OnePole(double hz, double rate) : k_(1.0 - std::exp(-kTau * hz / rate)) {}

double AttackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    // With a zero attack this branch is never taken, so nothing divides by zero and the envelope
    // starts at 1.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double Gate(double t, double length, double attack, double release) {
    if (t < 0.0 || t > length) return 0.0;
    double g = 1.0;
    if (attack > 0.0 && t < attack) g = t / attack;
    // Taking the smaller ramp handles overlap: with length 0.1 and both ramps 0.08, the peak is
    // 0.625 at t = 0.05.
    if (release > 0.0 && t > length - release) g = std::min(g, (length - t) / release);
    return g;
}

void Normalize(std::span<float> samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    const float k = peak / loudest;
    for (float& s : samples) s *= k;
}

void RemoveOffset(std::span<float> samples, int channels) {
    const auto n = samples.size() / static_cast<std::size_t>(channels);
    if (n == 0) return;
    for (int c = 0; c < channels; ++c) {
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            sum += samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        const auto mean = static_cast<float>(sum / static_cast<double>(n));
        for (std::size_t i = 0; i < n; ++i)
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] -= mean;
    }
}

void FadeEnds(std::span<float> samples, int channels, double rate, double seconds) {
    const auto ch = static_cast<std::size_t>(channels);
    const std::size_t n = samples.size() / ch;
    // Capping at half the clip keeps the two fades from overlapping. The first gain is 0, so both
    // end frames become exactly silent.
    const std::size_t fade = std::min(n / 2, static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < fade; ++i) {
        const auto g = static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
        for (std::size_t c = 0; c < ch; ++c) {
            samples[i * ch + c] *= g;
            samples[(n - 1 - i) * ch + c] *= g;
        }
    }
}

std::vector<float> MakeSeamless(std::vector<float> samples, int channels, double rate,
                                double seconds, Blend kind) {
    const auto ch = static_cast<std::size_t>(channels);
    const std::size_t n = samples.size() / ch;
    // At most half is blended, so the tail being read never overlaps the head being written. With
    // 10 frames and a blend of 2, frames 8 and 9 mix into 0 and 1, and 8 frames remain.
    const std::size_t blend = std::min(n / 2, static_cast<std::size_t>(seconds * rate));
    const std::size_t kept = n - blend;
    // The dropped tail continues into the head: fade the head in under it.
    for (std::size_t i = 0; i < blend; ++i) {
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(blend);
        const bool power = kind == Blend::EqualPower;
        // The sine and cosine weights keep the sum of their squares at 1, the linear ones their
        // plain sum.
        const auto in = static_cast<float>(power ? std::sin(x * std::numbers::pi / 2.0) : x);
        const auto out = static_cast<float>(power ? std::cos(x * std::numbers::pi / 2.0) : 1.0 - x);
        for (std::size_t c = 0; c < ch; ++c)
            samples[i * ch + c] = samples[i * ch + c] * in + samples[(kept + i) * ch + c] * out;
    }
    samples.resize(kept * ch);
    return samples;
}

}  // namespace cabbie::synth
