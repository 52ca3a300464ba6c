#pragma once
// An axis-aligned rectangle of the UI. Canvas units have their origin at the bottom-left of
// the canvas with y up (1080 units tall); screen pixels have theirs at the top-left, y down.
#include "engine/core/Math.h"

namespace cabbie {

struct UiRect {
    Vector2 min{0.0f};
    Vector2 max{0.0f};

    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // The point at fractions `f` (0..1 across each side) of the rectangle.
    Vector2 At(Vector2 f) const { return min + size() * f; }
};

}  // namespace cabbie
