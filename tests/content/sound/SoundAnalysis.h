#pragma once
// Measurements of a clip that say whether it is fit to play.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace cabbie::testkit {

// One channel of a clip.
inline std::vector<double> Channel(const AudioClip& clip, int channel) {
    std::vector<double> out;
    const auto data = clip.data();
    for (std::size_t i = static_cast<std::size_t>(channel); i < data.size();
         i += static_cast<std::size_t>(clip.channels()))
        out.push_back(data[i]);
    return out;
}

inline double Rms(const std::vector<double>& x) {
    double sum = 0.0;
    for (double v : x) sum += v * v;
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// Magnitude of the component at `hz` (a single-bin DFT), normalised so a full-scale sine reads 1.
inline double Magnitude(const std::vector<double>& x, double hz, double rate) {
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double w = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        re += x[i] * std::cos(w);
        im -= x[i] * std::sin(w);
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(x.size());
}

// The `q`-quantile (0..1) of the sample-to-sample steps: how far the signal usually moves.
inline double StepQuantile(const std::vector<double>& x, double q) {
    std::vector<double> steps;
    for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
    if (steps.empty()) return 0.0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    return steps[k];
}

inline double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

}  // namespace cabbie::testkit
