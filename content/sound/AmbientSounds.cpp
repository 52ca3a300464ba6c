// Long loops under a level: rain and the distant hum of the city's traffic. Both are in
// stereo with each side its own noise, so they sound wide rather than from a point.
#include <algorithm>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Synth.h"

namespace cabbie::recipes {

using namespace synth;

namespace {
std::size_t Frames(double seconds, double rate) { return static_cast<std::size_t>(seconds * rate); }
}  // namespace

Samples Rain(double rate) {
    // Steady hiss of rain on the street, with drops close by, in a 4 s loop.
    constexpr double kLength = 4.0 + 0.5;
    const std::size_t frames = Frames(kLength, rate);
    Samples out;
    out.channels = 2;
    out.data.resize(frames * 2);
    for (int c = 0; c < 2; ++c) {
        Noise noise(static_cast<std::uint64_t>(300 + c));
        Biquad top = Biquad::LowPass(5500.0, 0.6, rate);
        Biquad bottom = Biquad::HighPass(350.0, 0.6, rate);
        OnePole gusts(0.6, rate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double level = 0.8 + 2.0 * gusts(noise.White());
            out.data[i * 2 + static_cast<std::size_t>(c)] =
                static_cast<float>(0.35 * level * bottom(top(noise.White())));
        }
    }
    Noise drops(77);
    for (int d = 0; d < 260; ++d) {
        const std::size_t begin = Frames(drops.Range(0.0, kLength), rate);
        const double hz = drops.Range(1800.0, 5000.0), decay = drops.Range(0.002, 0.007);
        const double gain = drops.Range(0.05, 0.25), pan = drops.Uniform();
        for (std::size_t k = 0; k < Frames(0.04, rate) && begin + k < frames; ++k) {
            const double t = k / rate;
            // The drop's pitch falls a little as it splashes.
            const double v =
                gain * std::sin(kTau * hz * (1.0 - 2.0 * t) * t) * AttackDecay(t, 0.0003, decay);
            out.data[(begin + k) * 2] += static_cast<float>(v * (1.0 - pan));
            out.data[(begin + k) * 2 + 1] += static_cast<float>(v * pan);
        }
    }
    return out;
}

Samples TrafficHum(double rate) {
    // The city far off: a low rumble that breathes slowly, with cars swelling past now
    // and then, in a 6 s loop.
    constexpr double kLength = 6.0 + 0.6;
    const std::size_t frames = Frames(kLength, rate);
    Samples out;
    out.channels = 2;
    out.data.resize(frames * 2);
    for (int c = 0; c < 2; ++c) {
        Noise noise(static_cast<std::uint64_t>(500 + c));
        Biquad rumble = Biquad::LowPass(220.0, 0.7, rate);
        Biquad tyres = Biquad::BandPass(700.0, 0.7, rate);
        OnePole drift(0.3, rate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = i / rate;
            const double breathe =
                0.8 + 0.2 * std::sin(kTau * t / 6.0 + c) + 1.5 * drift(noise.White());
            const double v = breathe * (1.4 * rumble(noise.White()) + 0.25 * tyres(noise.White()));
            out.data[i * 2 + static_cast<std::size_t>(c)] = static_cast<float>(v);
        }
    }
    // Passing cars: a filtered swell whose pitch dips as it goes by.
    Noise cars(555);
    for (int k = 0; k < 5; ++k) {
        const double at = cars.Range(0.0, kLength - 2.0), length = cars.Range(1.5, 2.5);
        const double from = cars.Range(0.0, 1.0);
        Biquad engine = Biquad::BandPass(300.0, 2.0, rate);
        Phase hum;
        const double hz = cars.Range(70.0, 110.0);
        const std::size_t begin = Frames(at, rate);
        for (std::size_t j = 0; j < Frames(length, rate) && begin + j < frames; ++j) {
            const double t = j / rate, x = t / length;
            const double swell = std::pow(std::sin(std::numbers::pi * x), 2.0);
            const double f = hz * (1.08 - 0.16 * x);  // Doppler dip as it passes
            const double v =
                0.25 * swell * (engine(cars.White()) + 0.4 * Saw(hum.Step(f, rate), f / rate));
            const double pan = from + (1.0 - 2.0 * from) * x;  // crosses from one side
            out.data[(begin + j) * 2] += static_cast<float>(v * (1.0 - pan));
            out.data[(begin + j) * 2 + 1] += static_cast<float>(v * pan);
        }
    }
    return out;
}

}  // namespace cabbie::recipes
