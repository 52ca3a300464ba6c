// Tuned loops: the main menu's tune and the ticking of coins being counted. Every note is
// written into the loop with wrap-around, so a note ringing past the end sounds at the
// start and the loop repeats exactly, with no blend.
#include <algorithm>
#include <array>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Synth.h"

namespace cabbie::recipes {

using namespace synth;

namespace {

std::size_t Frames(double seconds, double rate) { return static_cast<std::size_t>(seconds * rate); }
double Hz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A loop being written: `frames` frames of `channels`.
struct Loop {
    Samples samples;
    std::size_t frames;
    double rate;

    Loop(double seconds, int channels, double r) : frames(Frames(seconds, r)), rate(r) {
        samples.channels = channels;
        samples.data.assign(frames * static_cast<std::size_t>(channels), 0.0f);
    }
    // Adds `length` s of `voice(t)` from `at` s, panned 0 (left) .. 1 (right).
    template <class Voice>
    void Add(double at, double length, double pan, Voice voice) {
        const std::size_t begin = Frames(at, rate);
        const double left = std::sqrt(1.0 - pan), right = std::sqrt(pan);
        for (std::size_t j = 0; j < Frames(length, rate); ++j) {
            const double v = voice(j / rate);
            if (samples.channels == 1) {
                AddWrapped(samples.data, frames, begin + j, 1, 0, v);
            } else {
                AddWrapped(samples.data, frames, begin + j, 2, 0, v * left);
                AddWrapped(samples.data, frames, begin + j, 2, 1, v * right);
            }
        }
    }
};

}  // namespace

Samples MenuMusic(double rate) {
    // An easy-going pop loop at 120 bpm: eight bars of C, Am, F, G with a plucked bass,
    // a soft pad, a bell arpeggio and light drums.
    constexpr double kBeat = 0.5, kBar = 4 * kBeat;
    constexpr int kBars = 8;
    struct Chord {
        int root;                // bass note (MIDI)
        std::array<int, 3> pad;  // chord tones around middle C
    };
    constexpr std::array<Chord, 4> kChords = {{{36, {60, 64, 67}},    // C
                                               {45, {60, 64, 69}},    // Am
                                               {41, {60, 65, 69}},    // F
                                               {43, {59, 62, 67}}}};  // G
    Loop loop(kBars * kBar, 2, rate);
    Noise noise(120);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<std::size_t>(bar % 4)];
        const double start = bar * kBar;
        // Bass: root on 1, the "and" of 2, 3 and 4; harmonics let a phone speaker carry it.
        for (double beat : {0.0, 1.5, 2.0, 3.0}) {
            const double f = Hz(chord.root + (beat == 3.0 ? 12 : 0));
            loop.Add(start + beat * kBeat, 0.45, 0.5, [f](double t) {
                const double p = kTau * f * t;
                return 0.3 * (std::sin(p) + 0.7 * std::sin(2 * p) + 0.4 * std::sin(3 * p)) *
                       AttackDecay(t, 0.005, 0.18);
            });
        }
        // Pad: each chord tone as two slightly detuned saws through a warm low pass.
        for (std::size_t n = 0; n < chord.pad.size(); ++n) {
            const double f = Hz(chord.pad[n]);
            for (double detune : {0.997, 1.003}) {
                Phase phase;
                Biquad warm = Biquad::LowPass(1100.0, 0.7, rate);
                const double hz = f * detune;
                loop.Add(start, kBar + 0.4, 0.25 + 0.25 * static_cast<double>(n),
                         [=](double t) mutable {
                             return 0.07 * Gate(t, kBar + 0.4, 0.3, 0.45) *
                                    warm(Saw(phase.Step(hz, rate), hz / rate));
                         });
            }
        }
        // Arpeggio in eighths, up and down the chord an octave up.
        constexpr std::array<int, 8> kOrder = {0, 1, 2, 3, 2, 1, 0, 1};
        for (int e = 0; e < 8; ++e) {
            const int step = kOrder[static_cast<std::size_t>(e)];
            const int note =
                step == 3 ? chord.pad[0] + 24 : chord.pad[static_cast<std::size_t>(step)] + 12;
            const double f = Hz(note);
            loop.Add(start + e * kBeat / 2.0, 0.5, e % 2 ? 0.7 : 0.3, [f](double t) {
                const double p = kTau * f * t;
                return 0.22 * (std::sin(p) + 0.25 * std::sin(2 * p) * std::exp(-t / 0.05)) *
                       AttackDecay(t, 0.002, 0.12);
            });
        }
        // Drums: a soft kick on 1 and 3, a clap on 2 and 4, a closed hat on the off-beats.
        for (int beat = 0; beat < 4; ++beat) {
            const double at = start + beat * kBeat;
            if (beat % 2 == 0) {
                Phase kick;
                loop.Add(at, 0.3, 0.5, [=](double t) mutable {
                    return 0.3 * Sine(kick.Step(50.0 + 70.0 * std::exp(-t / 0.03), rate)) *
                           AttackDecay(t, 0.002, 0.1);
                });
            } else {
                Biquad clap = Biquad::BandPass(1500.0, 1.0, rate);
                Noise hits(static_cast<std::uint64_t>(bar * 4 + beat));
                loop.Add(at, 0.25, 0.45, [=](double t) mutable {
                    return 0.3 * clap(hits.White()) * AttackDecay(t, 0.001, 0.05);
                });
            }
            Biquad hat = Biquad::HighPass(7000.0, 0.7, rate);
            Noise tick(static_cast<std::uint64_t>(noise.Uniform() * 1e6));
            loop.Add(at + kBeat / 2.0, 0.06, 0.6, [=](double t) mutable {
                return 0.08 * hat(tick.White()) * AttackDecay(t, 0.0005, 0.012);
            });
        }
    }
    return std::move(loop.samples);
}

Samples CoinsCounting(double rate) {
    // Quick coin ticks, alternating two bright notes, eight to a 0.6 s loop.
    constexpr double kLength = 0.6;
    constexpr int kTicks = 8;
    Loop loop(kLength, 1, rate);
    for (int k = 0; k < kTicks; ++k) {
        const double f = k % 2 ? 1975.5 : 1568.0;  // B6, G6
        loop.Add(k * kLength / kTicks, 0.25, 0.5, [f](double t) {
            const double p = kTau * f * t;
            return (std::sin(p) + 0.3 * std::sin(2.76 * p) * std::exp(-t / 0.01)) *
                   AttackDecay(t, 0.001, 0.035);
        });
    }
    return std::move(loop.samples);
}

}  // namespace cabbie::recipes
