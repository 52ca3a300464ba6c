#include "engine/render/Frustum.h"

namespace cabbie {

Frustum::Frustum(const Matrix4& m) {
    // Rows of the matrix (glm is column-major: m[col][row]).
    auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vector4& p : planes_) p /= glm::length(Vector3(p));
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& p : planes_) {
        const Vector3 n(p);
        // Distance of the box's farthest corner along the inward normal.
        const float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

bool Frustum::Contains(Vector3 point) const { return IntersectsSphere(point, 0.0f); }

bool Frustum::IntersectsSphere(Vector3 center, float radius) const {
    for (const Vector4& p : planes_)
        if (glm::dot(Vector3(p), center) + p.w < -radius) return false;
    return true;
}

}  // namespace cabbie
