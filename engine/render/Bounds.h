#pragma once
// An axis-aligned box in world or mesh space: what culling tests against the view.
#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace cabbie {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half size along each axis

    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    void Encapsulate(Vector3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    // The point of the box nearest to `p` (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const { return glm::clamp(p, min(), max()); }
    bool Contains(Vector3 p) const { return ClosestPoint(p) == p; }

    // The box that holds this one after `m` (rotation grows it, as with any AABB).
    Bounds Transformed(const Matrix4& m) const {
        const Vector3 c = Vector3(m * Vector4(center, 1.0f));
        Vector3 e(0.0f);
        for (int col = 0; col < 3; ++col)
            e += glm::abs(Vector3(m[col])) * extents[col];
        return {c, e};
    }
};

}  // namespace cabbie
