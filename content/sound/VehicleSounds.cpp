// Sounds of the cars: the engine, the tyres, a collision. Loops are made one blend length
// longer than they play; the finishing step folds that extra into the start.
#include <algorithm>
#include <complex>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Synth.h"

namespace cabbie::recipes {

using namespace synth;

namespace {
std::size_t Frames(double seconds, double rate) { return static_cast<std::size_t>(seconds * rate); }
}  // namespace

Samples EngineLoop(double rate) {
    // A four-cylinder four-stroke at 1500 rpm fires 50 times a second. Its sound: a body of
    // harmonics of the half-order (25 Hz), a thump per firing, and an exhaust throb. Every
    // periodic part repeats each second, so the loop's seam is invisible.
    constexpr double kLength = 1.0 + 0.12;
    constexpr double kHalfOrder = 25.0;  // Hz
    constexpr double kFiring = 50.0;     // Hz
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Noise random(1500);

    // Harmonics up to 1 kHz: the low ones carry the weight, the upper ones make the engine
    // heard on a phone's small speaker, which gives little below 200 Hz.
    constexpr int kHarmonics = 40;
    double harmonicPhase[kHarmonics + 1];
    double harmonicGain[kHarmonics + 1];
    for (int k = 0; k <= kHarmonics; ++k) {
        harmonicPhase[k] = random.Uniform();
        const double firingOrder = k % 2 == 0 ? 1.0 : 0.45;  // even ones: the firing frequency
        harmonicGain[k] = k == 0 ? 0.0 : firingOrder * 1.6 / (1.0 + 0.35 * k);
    }
    // One firing's thump: a short resonance, each a little different.
    struct Firing {
        double at, hz, gain;
    };
    std::vector<Firing> firings;
    for (int n = 0; n / kFiring < kLength; ++n) {
        const int inCycle = n % 50;  // the same fifty firings every second
        Noise shape(static_cast<std::uint64_t>(inCycle) + 7);
        firings.push_back({n / kFiring + shape.Range(-0.0003, 0.0003), shape.Range(260.0, 330.0),
                           shape.Range(0.85, 1.15)});
    }
    // Each harmonic turns as a unit phasor, one complex multiply a sample instead of a sine.
    std::complex<double> harmonic[kHarmonics + 1], turn[kHarmonics + 1];
    for (int k = 1; k <= kHarmonics; ++k) {
        harmonic[k] = std::polar(1.0, kTau * harmonicPhase[k]);
        turn[k] = std::polar(1.0, kTau * k * kHalfOrder / rate);
    }
    Biquad exhaustTone = Biquad::BandPass(600.0, 0.9, rate);
    Biquad warmth = Biquad::LowPass(2800.0, 0.7, rate);
    std::size_t next = 0;
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        double body = 0.0;
        for (int k = 1; k <= kHarmonics; ++k) {
            body += harmonicGain[k] * harmonic[k].imag();
            harmonic[k] *= turn[k];
        }
        while (next < firings.size() && firings[next].at + 0.03 < t) ++next;
        double thump = 0.0;
        for (std::size_t f = next; f < firings.size() && firings[f].at <= t; ++f) {
            const double age = t - firings[f].at;
            thump +=
                firings[f].gain * std::sin(kTau * firings[f].hz * age) * std::exp(-age / 0.005);
        }
        const double throb = std::pow(0.5 + 0.5 * std::cos(kTau * kFiring * t), 2.0);
        const double exhaust = exhaustTone(random.White()) * throb;
        out.data[i] =
            static_cast<float>(SoftClip(warmth(0.35 * body + 0.6 * thump + 1.2 * exhaust)));
    }
    return out;
}

Samples Skid(double rate) {
    // Tyre squeal: a wavering, buzzy tone around 800 Hz with stick-slip chatter, over a hiss
    // of scrubbed rubber. The waver and chatter repeat whole cycles in the 1.5 s loop.
    constexpr double kLoop = 1.5, kLength = kLoop + 0.15;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Noise noise(42);
    Phase squeal;
    Biquad hiss = Biquad::BandPass(2600.0, 1.5, rate);
    Biquad road = Biquad::LowPass(300.0, 0.7, rate);
    Biquad edge = Biquad::BandPass(1600.0, 0.8, rate);
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        const double hz = 820.0 + 50.0 * std::sin(kTau * 2.0 / kLoop * t) +
                          25.0 * std::sin(kTau * 5.0 / kLoop * t + 1.0);
        const double p = squeal.Step(hz, rate);
        const double tone = Sine(p) + 0.5 * Sine(2 * p) + 0.3 * Sine(3 * p) + 0.15 * Sine(5 * p);
        const double level = (0.75 + 0.25 * std::sin(kTau * 4.0 / kLoop * t)) *
                             (0.85 + 0.15 * std::sin(kTau * 30.0 * t));
        const double scrub = 0.35 * hiss(noise.White()) + 0.25 * road(noise.White());
        out.data[i] = static_cast<float>(level * (0.5 * tone + 0.4 * edge(tone)) + scrub);
    }
    return out;
}

Samples Crash(double rate) {
    // A soft, heavy thud with a crunch, then a little clatter of bits settling.
    constexpr double kLength = 1.2;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Noise noise(99);
    Phase thud;
    Biquad body = Biquad::LowPass(1000.0, 0.7, rate);
    Biquad crunch = Biquad::BandPass(1200.0, 0.8, rate);
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        const double hz = 40.0 + 80.0 * std::exp(-t / 0.05);
        const double low = Sine(thud.Step(hz, rate)) * AttackDecay(t, 0.002, 0.16);
        const double n = noise.White();
        // The low thud is felt more than heard on a phone; the noise carries the hit.
        out.data[i] = static_cast<float>(0.45 * low + 1.3 * body(n) * AttackDecay(t, 0.001, 0.08) +
                                         0.8 * crunch(n) * AttackDecay(t, 0.001, 0.05));
    }
    for (int k = 0; k < 14; ++k) {
        const double at = 0.04 + 0.56 * std::pow(noise.Uniform(), 1.8);  // mostly early
        const double decay = noise.Range(0.012, 0.03);
        const double gain = noise.Range(0.12, 0.3) * (1.0 - at);
        Biquad ring = Biquad::BandPass(noise.Range(1500.0, 3500.0), 4.0, rate);
        const std::size_t begin = Frames(at, rate);
        for (std::size_t j = 0; j < Frames(0.15, rate) && begin + j < out.data.size(); ++j)
            out.data[begin + j] += static_cast<float>(gain * ring(noise.White()) *
                                                      AttackDecay(j / rate, 0.001, decay) * 3.0);
    }
    Biquad soften = Biquad::LowPass(5000.0, 0.7, rate);
    for (float& s : out.data) s = static_cast<float>(SoftClip(1.2 * soften(s)));
    return out;
}

Samples NitroLoop(double rate) {
    // The boost: a breathy roar of band-passed noise over a low rumble, fluttering at
    // 18 Hz (whole cycles in the 1 s loop).
    constexpr double kLength = 1.0 + 0.2;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Noise noise(18);
    Biquad roar = Biquad::BandPass(900.0, 0.8, rate);
    Biquad hiss = Biquad::BandPass(2500.0, 1.2, rate);
    Biquad rumble = Biquad::LowPass(180.0, 0.7, rate);
    Biquad tame = Biquad::LowPass(3500.0, 0.7, rate);
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        const double flutter = 0.8 + 0.2 * std::sin(kTau * 18.0 * t);
        const double n = noise.White();
        out.data[i] =
            static_cast<float>(tame(flutter * (roar(n) + 0.2 * hiss(n)) + 1.2 * rumble(n)));
    }
    return out;
}

Samples TyreRoll(double rate) {
    // Tyres rolling on asphalt: a soft low roar with a faint tread patter.
    constexpr double kLength = 1.5 + 0.3;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Noise noise(31);
    Biquad road = Biquad::LowPass(450.0, 0.7, rate);
    Biquad body = Biquad::BandPass(160.0, 1.0, rate);
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        const double patter = 0.85 + 0.15 * std::sin(kTau * 12.0 * t);
        const double n = noise.White();
        out.data[i] = static_cast<float>(patter * (road(n) + 1.5 * body(n)));
    }
    return out;
}

Samples Punch(double rate) {
    // A blow landing: a short dull thump and a slap of noise.
    constexpr double kLength = 0.3;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Noise noise(5);
    Phase thump;
    Biquad slap = Biquad::BandPass(800.0, 0.9, rate);
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        const double low =
            Sine(thump.Step(50.0 + 60.0 * std::exp(-t / 0.02), rate)) * AttackDecay(t, 0.001, 0.05);
        out.data[i] = static_cast<float>(0.5 * low +
                                         2.5 * slap(noise.White()) * AttackDecay(t, 0.0005, 0.025));
    }
    return out;
}

}  // namespace cabbie::recipes
