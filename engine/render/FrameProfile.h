#pragma once
// Frame times and renderer figures of a windowed run, summed up at its end: what the
// benchmark prints and what the game writes to its log.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace cabbie {

struct FrameSummary {
    std::size_t frames = 0;
    double wallSeconds = 0.0;
    double meanFps = 0.0;
    double medianMs = 0.0, p95Ms = 0.0;
    FrameTimings meanMs;  // per pass, mean over the frames
    double drawCalls = 0.0, triangles = 0.0, stateChanges = 0.0;  // means per frame
    double samples = -1.0;  // mean per frame; -1 when no frame counted them
};

class FrameProfile {
public:
    FrameProfile() { frameSeconds_.reserve(1 << 14); }
    // One frame that took `seconds` from the end of the last one, with its figures.
    void Add(double seconds, const RenderStats& stats);
    void Clear();
    std::size_t frames() const { return frameSeconds_.size(); }
    FrameSummary Summarise() const;
    // Two lines: the pace (frames, wall time, mean fps, median and 95th percentile frame
    // time), then the mean breakdown and the per-frame figures.
    static std::string Describe(const FrameSummary& s);

private:
    std::vector<double> frameSeconds_;
    FrameTimings sumMs_;
    double draws_ = 0.0, triangles_ = 0.0, stateChanges_ = 0.0, samples_ = 0.0;
    std::size_t sampledFrames_ = 0;
};

}  // namespace cabbie
