/*
 * Plane geometry for the city plan: distances, crossings and overlaps of points, segments, turned
 * boxes and polygons. The box tests build on Corners and Contains, and the polygon tests add
 * PointInPolygon and SegmentsCross. They keep no state and expect a box's axis to have unit
 * length.
 */
#include "content/city/CityGeometry.h"

#include <algorithm>
#include <cmath>

namespace cabbie::city {
namespace {
// Positive when b lies counter-clockwise of a, negative when clockwise, 0 when parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

// The corners run round the outline, so c[i] to c[(i + 1) % 4] is an edge; callers rely on that
// order.
std::array<Vector2, 4> Box2::Corners() const {
    const Vector2 u = axis * half.x, v = across() * half.y;
    return {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
}

bool Box2::Contains(Vector2 p, float margin) const {
    const Vector2 d = p - centre;
    return std::abs(glm::dot(d, axis)) <= half.x + margin &&
           std::abs(glm::dot(d, across())) <= half.y + margin;
}

float PointSegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of zero length is treated as the point a, which avoids dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

float BoxSegmentDistance(const Box2& box, Vector2 a, Vector2 b) {
    // A segment wholly inside crosses no edge, so the ends are tested first.
    if (box.Contains(a) || box.Contains(b)) return 0.0f;
    const auto c = box.Corners();
    float best = 1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 e0 = c[i], e1 = c[(i + 1) % 4];
        if (SegmentsCross(a, b, e0, e1)) return 0.0f;
        best = std::min({best, PointSegmentDistance(e0, a, b), PointSegmentDistance(a, e0, e1),
                         PointSegmentDistance(b, e0, e1)});
    }
    return best;
}

bool BoxesOverlap(const Box2& a, const Box2& b, float gap) {
    const Vector2 axes[4] = {a.axis, a.across(), b.axis, b.across()};
    const auto ca = a.Corners(), cb = b.Corners();
    for (const Vector2& n : axes) {
        float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
        for (int i = 0; i < 4; ++i) {
            const float pa = glm::dot(ca[i], n), pb = glm::dot(cb[i], n);
            amin = std::min(amin, pa), amax = std::max(amax, pa);
            bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
        }
        // The gap is tested along each axis: corners 2.5 m apart on both still count as too close
        // for a gap of 3. With no gap, boxes that only touch do not overlap.
        if (amax + gap <= bmin || bmax + gap <= amin) return false;
    }
    return true;
}

bool PointInPolygon(Vector2 p, const Polygon2& poly) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // Counts the edges to the right of p; an odd number means inside. Level edges fail the
        // first test, so the division is never by zero.
        const Vector2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool BoxTouchesPolygon(const Box2& box, const Polygon2& poly) {
    const auto c = box.Corners();
    for (const Vector2& p : c)
        if (PointInPolygon(p, poly)) return true;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        // Catches a polygon lying wholly inside the box, where no box corner is in the polygon and
        // no edges cross.
        if (box.Contains(a)) return true;
        for (int k = 0; k < 4; ++k)
            if (SegmentsCross(a, b, c[k], c[(k + 1) % 4])) return true;
    }
    return false;
}

}  // namespace cabbie::city
