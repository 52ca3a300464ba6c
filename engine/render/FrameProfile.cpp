/*
 * Collects per-frame times and renderer counters and turns them into means and percentiles. Add
 * keeps each frame's duration, because percentiles need the single values, but only running sums
 * of the other figures. Summarise divides those sums by the frame count without changing them, so
 * it can be called in the middle of a run. Describe formats a finished summary and needs no
 * profile.
 */
#include "engine/render/FrameProfile.h"

#include <algorithm>
#include <fmt/format.h>

namespace cabbie {

namespace {

// Takes a copy because nth_element reorders the values. The rank is rounded to the nearest index:
// for 100 frames and p 0.95, 94.05 + 0.5 is cut to index 94.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v[at];
}

}  // namespace

void FrameProfile::Add(double seconds, const RenderStats& s) {
    frameSeconds_.push_back(seconds);
    sumMs_.cull += s.ms.cull;
    sumMs_.shadows += s.ms.shadows;
    sumMs_.submit += s.ms.submit;
    sumMs_.scene += s.ms.scene;
    sumMs_.post += s.ms.post;
    sumMs_.ui += s.ms.ui;
    sumMs_.swap += s.ms.swap;
    draws_ += s.drawCalls;
    triangles_ += static_cast<double>(s.triangles);
    stateChanges_ += s.stateChanges;
    // A negative count means the frame has none. Such frames stay out of both the sum and the
    // divisor, so they do not pull the mean down.
    if (s.samples >= 0) {
        samples_ += static_cast<double>(s.samples);
        ++sampledFrames_;
    }
}

void FrameProfile::Clear() { *this = FrameProfile(); }

FrameSummary FrameProfile::Summarise() const {
    FrameSummary s;
    s.frames = frameSeconds_.size();
    // Returning here keeps the divisions by n below away from zero.
    if (s.frames == 0) return s;
    for (double f : frameSeconds_) s.wallSeconds += f;
    const double n = static_cast<double>(s.frames);
    s.meanFps = s.wallSeconds > 0.0 ? n / s.wallSeconds : 0.0;
    s.medianMs = Percentile(frameSeconds_, 0.5) * 1000.0;
    s.p95Ms = Percentile(frameSeconds_, 0.95) * 1000.0;
    // Filled by position, so the order has to match the fields of FrameTimings.
    s.meanMs = {sumMs_.cull / n, sumMs_.shadows / n, sumMs_.submit / n, sumMs_.scene / n,
                sumMs_.post / n, sumMs_.ui / n, sumMs_.swap / n};
    s.drawCalls = draws_ / n;
    s.triangles = triangles_ / n;
    s.stateChanges = stateChanges_ / n;
    if (sampledFrames_ > 0) s.samples = samples_ / static_cast<double>(sampledFrames_);
    return s;
}

std::string FrameProfile::Describe(const FrameSummary& s) {
    const FrameTimings& t = s.meanMs;
    // Time the passes do not account for: 2 frames in 0.04 s are 20 ms each, so passes totalling
    // 15 ms leave 5. It is held at zero when the passes sum to more than the frame.
    const double other = std::max(0.0, s.wallSeconds * 1000.0 / static_cast<double>(std::max<std::size_t>(s.frames, 1)) - t.Total());
    std::string samples = s.samples < 0.0 ? "not counted" : fmt::format("{:.2f} M", s.samples / 1e6);
    return fmt::format(
        "{} frames over {:.1f} s: mean {:.1f} fps, median frame {:.1f} ms, 95th percentile {:.1f} ms\n"
        "mean ms per frame: cull {:.2f}, shadows {:.2f}, submit {:.2f}, scene fill {:.2f}, post {:.2f}, "
        "ui {:.2f}, swap {:.2f}, game and the rest {:.2f}; per frame: {:.0f} draws, {:.1f} k triangles, "
        "{:.0f} state changes, samples {}",
        s.frames, s.wallSeconds, s.meanFps, s.medianMs, s.p95Ms, t.cull, t.shadows, t.submit, t.scene,
        t.post, t.ui, t.swap, other, s.drawCalls, s.triangles / 1000.0, s.stateChanges, samples);
}

}  // namespace cabbie
