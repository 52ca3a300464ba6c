#pragma once
// What a developer overlay draws of the city's navigation data: flat coloured cells, lines and
// wire spheres in world space. Filled only on demand by the overlay, never during play; the
// renderer draws it as plain geometry over the scene.
#include <vector>

#include "engine/core/Math.h"

namespace cabbie {

namespace debugcolor {
inline constexpr Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Vector4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Vector4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace debugcolor

struct DebugCell {
    Vector3 centre{0.0f};  // m, world
    float size = 0.0f;     // edge length, m; the cell lies flat (x-z plane)
    Vector4 color{1.0f};   // linear RGBA
};

struct OverlayLine {
    Vector3 from{0.0f};  // m, world
    Vector3 to{0.0f};    // m, world
    Vector4 color{1.0f};
};

struct DebugSphere {
    Vector3 centre{0.0f};  // m, world
    float radius = 0.0f;   // m
    Vector4 color{1.0f};
};

struct DebugDrawList {
    std::vector<DebugCell> cells;
    std::vector<OverlayLine> lines;
    std::vector<DebugSphere> spheres;
    void Clear() {
        cells.clear();
        lines.clear();
        spheres.clear();
    }
};

}  // namespace cabbie
