// Sounds that call for attention: the phone, the passenger, the horn, the button tick.
#include <algorithm>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Synth.h"

namespace cabbie::recipes {

using namespace synth;

namespace {
std::size_t Frames(double seconds, double rate) { return static_cast<std::size_t>(seconds * rate); }
}  // namespace

Samples CallRing(double rate) {
    // Two bursts of a trill between two bright tones, the ring of a modern phone.
    constexpr double kLength = 1.6, kBurst = 0.45, kGap = 0.2;
    constexpr double kLow = 1046.5, kHigh = 1318.5;  // C6 and E6
    constexpr double kTrill = 12.5;                  // tone changes per second / 2
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Phase low, high;
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        const double inBurst = t < kBurst ? t : t - (kBurst + kGap);
        const double gate = Gate(inBurst, kBurst, 0.01, 0.04);
        // Smooth cross-fade between the two tones: no click at each change.
        const double mix = 0.5 + 0.5 * std::tanh(6.0 * std::sin(kTau * kTrill * t));
        const double pl = low.Step(kLow, rate), ph = high.Step(kHigh, rate);
        const double a = Sine(pl) + 0.25 * Sine(2.0 * pl) + 0.08 * Sine(3.0 * pl);
        const double b = Sine(ph) + 0.25 * Sine(2.0 * ph) + 0.08 * Sine(3.0 * ph);
        out.data[i] = static_cast<float>(gate * (mix * a + (1.0 - mix) * b));
    }
    return out;
}

Samples PassengerCall(double rate) {
    // A cheerful two-note whistle: a quick rise, then a rise and fall ("taa-xi!").
    struct Note {
        double start, length, from, peak, to;
    };
    constexpr Note kNotes[] = {{0.02, 0.28, 1300.0, 2500.0, 2300.0},
                               {0.40, 0.55, 1100.0, 2700.0, 1600.0}};
    Samples out;
    out.data.resize(Frames(1.0, rate));
    Noise noise(11);
    for (const Note& n : kNotes) {
        Phase phase;
        Biquad breath = Biquad::BandPass(2200.0, 2.0, rate);
        const std::size_t begin = Frames(n.start, rate), count = Frames(n.length, rate);
        for (std::size_t k = 0; k < count && begin + k < out.data.size(); ++k) {
            const double t = k / rate, x = t / n.length;
            // Glide up over the first third, then toward the end pitch.
            const double hz = x < 0.35
                                  ? n.from + (n.peak - n.from) * std::sin(x / 0.35 * kTau / 4.0)
                                  : n.peak + (n.to - n.peak) * (x - 0.35) / 0.65;
            const double vibrato = 1.0 + 0.012 * std::sin(kTau * 6.0 * t);
            const double gate = Gate(t, n.length, 0.03, 0.08);
            const double tone = Sine(phase.Step(hz * vibrato, rate));
            out.data[begin + k] += static_cast<float>(gate * (tone + 0.06 * breath(noise.White())));
        }
    }
    return out;
}

Samples Horn(double rate) {
    // Two reedy tones a major third apart, rounded off by a low pass: a friendly honk.
    constexpr double kLength = 0.7;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Phase a, b;
    Biquad tone = Biquad::LowPass(2200.0, 0.8, rate);
    Biquad body = Biquad::BandPass(500.0, 1.2, rate);
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        const double da = 415.0 / rate, db = 523.0 / rate;
        const double reed = Saw(a.Step(415.0, rate), da) + 0.8 * Square(b.Step(523.0, rate), db);
        const double shaped = tone(reed) + 0.8 * body(reed);
        out.data[i] = static_cast<float>(Gate(t, kLength, 0.012, 0.07) * SoftClip(1.5 * shaped));
    }
    return out;
}

Samples ButtonClick(double rate) {
    // A soft tick: a short high ping and a tiny click of noise.
    constexpr double kLength = 0.06;
    Samples out;
    out.data.resize(Frames(kLength, rate));
    Noise noise(3);
    Biquad crisp = Biquad::HighPass(3000.0, 0.7, rate);
    Phase ping;
    for (std::size_t i = 0; i < out.data.size(); ++i) {
        const double t = i / rate;
        const double tone = Sine(ping.Step(1800.0, rate)) * AttackDecay(t, 0.0004, 0.008);
        const double click = crisp(noise.White()) * AttackDecay(t, 0.0002, 0.0015);
        out.data[i] = static_cast<float>(tone + 0.6 * click);
    }
    return out;
}

}  // namespace cabbie::recipes
