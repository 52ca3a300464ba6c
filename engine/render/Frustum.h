#pragma once
// The six planes of a camera's view volume, taken from its view-projection matrix. Used the
// same way by the GL and null renderers, so "is this seen" has one answer headless and on
// screen.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace cabbie {

class Frustum {
public:
    // Planes of the clip volume of `viewProjection` (OpenGL clip space, -w..w on each axis).
    explicit Frustum(const Matrix4& viewProjection);

    // False only when the box lies wholly outside one plane; a box straddling a corner may
    // still pass, which costs a draw and never hides anything that is seen.
    bool Intersects(const Bounds& box) const;
    bool Contains(Vector3 point) const;
    bool IntersectsSphere(Vector3 center, float radius) const;

    // Plane i as (normal, d) with normal pointing inward: inside where dot(n, p) + d >= 0.
    // Order: left, right, bottom, top, near, far.
    const Vector4& plane(int i) const { return planes_[static_cast<std::size_t>(i)]; }

private:
    std::array<Vector4, 6> planes_;
};

}  // namespace cabbie
