#pragma once
// Flat shapes of the city plan in the ground plane: Vector2 holds (x, z) in metres.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace cabbie::city {

inline Vector2 Xz(Vector3 p) { return {p.x, p.z}; }
inline Vector3 OnGround(Vector2 p, float y = 0.0f) { return {p.x, y, p.y}; }

using Polygon2 = std::vector<Vector2>;

// A rectangle turned about its centre: `axis` is the unit direction of its length.
struct Box2 {
    Vector2 centre{0.0f};
    Vector2 half{1.0f};       // m, half length along axis, half width across it
    Vector2 axis{1.0f, 0.0f};

    static Box2 Aligned(Vector2 lo, Vector2 hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f, {1.0f, 0.0f}};
    }
    Vector2 across() const { return {-axis.y, axis.x}; }
    std::array<Vector2, 4> Corners() const;
    bool Contains(Vector2 p, float margin = 0.0f) const;
    float area() const { return 4.0f * half.x * half.y; }
};

float PointSegmentDistance(Vector2 p, Vector2 a, Vector2 b);
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
// Distance between a segment and a box; 0 when they touch or overlap.
float BoxSegmentDistance(const Box2& box, Vector2 a, Vector2 b);
// True when the boxes come closer than `gap` (separating axes).
bool BoxesOverlap(const Box2& a, const Box2& b, float gap = 0.0f);
bool PointInPolygon(Vector2 p, const Polygon2& polygon);
bool BoxTouchesPolygon(const Box2& box, const Polygon2& polygon);

}  // namespace cabbie::city
