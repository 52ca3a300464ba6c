#pragma once
// Developer lines in the world (path-finding grids, waypoints, trigger outlines): drawn by the
// GL renderer over the opaque scene of every screen camera, depth tested; ignored headless.
// A line lasts one frame, or `seconds` of game time.
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"

namespace cabbie {

struct DebugLine {
    Vector3 from, to;  // world, m
    Vector4 color;     // linear RGBA
    double until;      // game time it lasts to; drawn at least once
};

class DebugDraw : public EngineModule {
public:
    static void Line(Vector3 from, Vector3 to, Vector4 color = Vector4(1, 0, 1, 1), float seconds = 0.0f);
    // The twelve edges of an axis-aligned box.
    static void Box(Vector3 center, Vector3 size, Vector4 color = Vector4(1, 0, 1, 1), float seconds = 0.0f);

    void Add(const DebugLine& line) { lines_.push_back(line); }
    const std::vector<DebugLine>& lines() const { return lines_; }
    // After the frame was drawn: lines whose time is up go.
    void EndFrame() override;

private:
    std::vector<DebugLine> lines_;
};

}  // namespace cabbie
