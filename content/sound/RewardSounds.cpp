// Sounds of winning: coins, the mystery box, the crowd and the fireworks of a finish.
#include <algorithm>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Synth.h"

namespace cabbie::recipes {

using namespace synth;

namespace {

// Rounds down to whole frames: 0.075 s at 44100 Hz is 3307.
std::size_t Frames(double seconds, double rate) { return static_cast<std::size_t>(seconds * rate); }

// A small bell: a fundamental, its octave and a soft inharmonic partial, struck and decaying.
void Bell(std::vector<float>& out, double rate, double at, double hz, double decay, double gain) {
    const std::size_t begin = Frames(at, rate);
    // Seven decays long, so 0.42 s for a decay of 0.06.
    const std::size_t count = Frames(decay * 7.0, rate);
    // Writes stop at the end of the buffer, which is not grown here: callers size it first.
    // Samples are added, so notes may overlap.
    for (std::size_t k = 0; k < count && begin + k < out.size(); ++k) {
        const double t = k / rate;
        // The upper partials have extra, faster decays of their own, so the strike starts bright
        // and mellows to the fundamental. The pitch is constant, so the phase can come straight
        // from t.
        const double v = std::sin(kTau * hz * t) +
                         0.35 * std::sin(kTau * 2.0 * hz * t) * std::exp(-t / (decay * 0.5)) +
                         0.12 * std::sin(kTau * 2.76 * hz * t) * std::exp(-t / (decay * 0.3));
        out[begin + k] += static_cast<float>(gain * v * AttackDecay(t, 0.002, decay));
    }
}

// A brassy note: a sawtooth whose brightness follows its swell.
void Brass(std::vector<float>& out, double rate, double at, double length, double hz, double gain) {
    const std::size_t begin = Frames(at, rate);
    // Vibrato changes the frequency from frame to frame, so the phase is accumulated rather than
    // computed as hz * t.
    Phase phase;
    Biquad filter = Biquad::LowPass(800.0, 1.0, rate);
    for (std::size_t k = 0; k < Frames(length, rate) && begin + k < out.size(); ++k) {
        const double t = k / rate;
        // The last time scales down for short notes: 0.064 s for a 0.16 s note, but the full 0.25
        // s for a 1.1 s one.
        const double swell = Gate(t, length, 0.04, std::min(0.25, length * 0.4));
        // Vibrato deepens over the first 0.3 s, so short notes stay nearly steady.
        const double vibrato = 1.0 + 0.006 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.3);
        // Retuned on each frame, from 600 Hz at swell 0 to 3800 Hz at swell 1; this replaces the
        // 800 Hz setting before the first sample passes.
        filter.SetLowPass(600.0 + 3200.0 * swell, 1.2, rate);
        const double f = hz * vibrato;
        out[begin + k] +=
            static_cast<float>(gain * swell * filter(Saw(phase.Step(f, rate), f / rate)));
    }
}

}  // namespace

Samples Coin(double rate) {
    // The classic two-note pick-up chime, B5 then E6.
    Samples out;
    out.data.resize(Frames(0.6, rate));
    Bell(out.data, rate, 0.0, 987.8, 0.06, 0.8);
    // Starts while the first bell still rings. Its own 1.12 s would run past the 0.6 s buffer, so
    // the tail is cut there and SynthesiseSamples fades the end.
    Bell(out.data, rate, 0.075, 1318.5, 0.16, 1.0);
    return out;
}

Samples Chest(double rate) {
    // A wooden lid creaks open, then a short fanfare with a sparkle.
    constexpr double kLength = 2.3;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    // One generator feeds both the creak and the sparkle, so adding or reordering draws in the
    // creak also changes the pitches of the bells.
    Noise noise(7);
    // Creak: stick-slip clicks whose rate wanders, ringing two resonances of the wood.
    Biquad woodLow = Biquad::BandPass(620.0, 6.0, rate);
    Biquad woodHigh = Biquad::BandPass(1450.0, 8.0, rate);
    double nextClick = 0.0;
    // No bounds check here: the 0.6 s creak has to stay shorter than kLength.
    for (std::size_t i = 0; i < Frames(0.6, rate); ++i) {
        const double t = i / rate;
        double impulse = 0.0;
        if (t >= nextClick) {
            // The sine covers half a turn in 0.6 s, so the rate climbs from about 45 clicks a
            // second to 90 at 0.3 s and falls back. The floor of 20 below limits the gap to 50 ms.
            const double clickRate =
                45.0 + 45.0 * std::sin(kTau * t / 1.2) + noise.Range(-8.0, 8.0);
            nextClick = t + 1.0 / std::max(20.0, clickRate);
            impulse = noise.Range(0.6, 1.0);
        }
        const double swell = Gate(t, 0.6, 0.08, 0.2);
        // The impulse lasts a single frame; both filters still run on the zeros in between, which
        // lets the wood ring on after a click.
        out.data[i] +=
            static_cast<float>(swell * (6.0 * woodLow(impulse) + 4.0 * woodHigh(impulse)));
    }
    // Fanfare: C5 E5 G5, then a held C major chord, over a sparkle of bells.
    constexpr double kC5 = 523.25, kE5 = 659.25, kG5 = 783.99, kC6 = 1046.5;
    // Notes start 0.15 s apart but last 0.16 s, so each slightly overlaps the next.
    Brass(out.data, rate, 0.65, 0.16, kC5, 0.5);
    Brass(out.data, rate, 0.80, 0.16, kE5, 0.5);
    Brass(out.data, rate, 0.95, 0.16, kG5, 0.5);
    for (double hz : {kC5, kE5, kG5, kC6}) Brass(out.data, rate, 1.10, 1.1, hz, 0.3);
    // The last bell starts at 1.73 s and lasts 0.56 s, ending just inside the 2.3 s buffer.
    for (int k = 0; k < 8; ++k)
        Bell(out.data, rate, 1.1 + 0.09 * k, kC6 * std::pow(2.0, noise.Range(0.5, 1.4)), 0.08,
             0.12);
    return out;
}

Samples Cheers(double rate) {
    // A small crowd: voices gliding up on open vowels, and applause.
    constexpr double kLength = 3.0;
    Samples out;
    out.channels = 2;
    // Two interleaved samples per frame, so the loops below count frames and double the index.
    out.data.resize(Frames(kLength, rate) * 2);
    Noise noise(2024);
    constexpr int kVoices = 22;
    for (int v = 0; v < kVoices; ++v) {
        // The latest start plus the longest voice is 2.9 s, within the 3 s buffer.
        const double start = noise.Range(0.0, 0.5), length = noise.Range(1.3, 2.4);
        const double pitch = noise.Range(170.0, 360.0), glide = noise.Range(1.1, 1.35);
        const double pan = noise.Range(0.15, 0.85), gain = noise.Range(0.5, 1.0);
        // Formants of "ah", "eh" or "oh".
        const double vowel[3][2] = {{750, 1200}, {550, 1750}, {500, 900}};
        // The upper limit stays below 3 so that truncation gives index 0, 1 or 2.
        const auto& f = vowel[static_cast<int>(noise.Range(0.0, 2.999))];
        Biquad f1 = Biquad::BandPass(f[0], 5.0, rate), f2 = Biquad::BandPass(f[1], 6.0, rate);
        Phase phase;
        const std::size_t begin = Frames(start, rate);
        for (std::size_t k = 0; k < Frames(length, rate) && begin + k < Frames(kLength, rate);
             ++k) {
            const double t = k / rate;
            const double rise = 1.0 + (glide - 1.0) * std::min(1.0, t / 0.25);
            // Adding v shifts each voice's vibrato, so the crowd does not waver in unison.
            const double hz = pitch * rise * (1.0 + 0.02 * std::sin(kTau * 5.0 * t + v));
            const double source = Saw(phase.Step(hz, rate), hz / rate) + 0.3 * noise.White();
            const double voice =
                gain * Gate(t, length, 0.08, 0.5) * (f1(source) + 0.6 * f2(source));
            out.data[(begin + k) * 2] += static_cast<float>(voice * (1.0 - pan));
            out.data[(begin + k) * 2 + 1] += static_cast<float>(voice * pan);
        }
    }
    // Applause: many short bursts of noise, thickest in the middle.
    for (int c = 0; c < 160; ++c) {
        // Centred on 1.35 s. The clamp keeps starts between 0.06 s and 2.85 s, so even the last
        // 0.05 s clap fits.
        const double at =
            kLength * std::clamp(0.45 + 0.22 * (noise.White() + noise.White()), 0.02, 0.95);
        const double pan = noise.Uniform();
        Biquad clap = Biquad::BandPass(noise.Range(900.0, 2200.0), 1.5, rate);
        const std::size_t begin = Frames(at, rate);
        for (std::size_t k = 0; k < Frames(0.05, rate) && begin + k < Frames(kLength, rate); ++k) {
            const double v = 1.2 * clap(noise.White()) * AttackDecay(k / rate, 0.001, 0.008);
            out.data[(begin + k) * 2] += static_cast<float>(v * (1.0 - pan));
            out.data[(begin + k) * 2 + 1] += static_cast<float>(v * pan);
        }
    }
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        // Integer division gives both samples of a frame the same time, and so the same gate. The
        // gate comes after the clipping, so the fade-out stays smooth.
        const double t = static_cast<double>(i / 2) / rate;
        out.data[i] = static_cast<float>(SoftClip(out.data[i] * 0.6) * Gate(t, kLength, 0.15, 0.8));
    }
    return out;
}

Samples Fireworks(double rate) {
    // A rocket whistles up, bursts with a deep boom, and crackles as the sparks fall.
    constexpr double kLength = 3.2, kBurst = 0.9;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Noise noise(1111);
    Phase whistle;
    Biquad hiss = Biquad::HighPass(3000.0, 0.7, rate);
    Biquad boom = Biquad::LowPass(1400.0, 0.7, rate);
    Phase thump;
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        double v = 0.0;
        if (t < kBurst) {
            const double x = t / kBurst;
            const double hz = 900.0 + 1800.0 * x;
            // Multiplying by x makes the rocket louder as it climbs from 900 to 2700 Hz.
            v += (0.35 * Sine(whistle.Step(hz, rate)) + 0.15 * hiss(noise.White())) * x *
                 Gate(t, kBurst, 0.05, 0.03);
        } else {
            const double a = t - kBurst;
            v += 1.2 * boom(noise.White()) * AttackDecay(a, 0.002, 0.3);
            // The thump drops from 95 Hz towards 55 Hz, reaching about 70 Hz after 0.08 s.
            v += 1.0 * Sine(thump.Step(55.0 + 40.0 * std::exp(-a / 0.08), rate)) *
                 AttackDecay(a, 0.003, 0.25);
        }
        out.data[i] = static_cast<float>(v);
    }
    // Crackle: sparks popping, thinning out as they fall.
    for (int k = 0; k < 140; ++k) {
        // The power crowds the pops towards the start: a draw of 0.5 lands at about 1.81 s, not at
        // the 2.1 s midpoint.
        const double at = kBurst + 0.2 + 2.0 * std::pow(noise.Uniform(), 1.5);
        Biquad pop = Biquad::BandPass(noise.Range(2500.0, 6000.0), 3.0, rate);
        const std::size_t begin = Frames(at, rate);
        // The factor falls from about 1.12 for a pop at 1.1 s to 0.28 at 3.1 s, so it stays
        // positive over the whole crackle.
        const double gain = noise.Range(0.1, 0.35) * (1.2 - (at - kBurst) / 2.4);
        for (std::size_t j = 0; j < Frames(0.02, rate) && begin + j < out.data.size(); ++j)
            out.data[begin + j] += static_cast<float>(gain * 4.0 * pop(noise.White()) *
                                                      AttackDecay(j / rate, 0.0003, 0.003));
    }
    // Clips only after the crackle is mixed in, so the sum of boom and sparks is limited together.
    for (float& s : out.data) s = static_cast<float>(SoftClip(s));
    return out;
}

}  // namespace cabbie::recipes
