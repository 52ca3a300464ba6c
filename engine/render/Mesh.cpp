/*
 * Fits a mesh's box around its vertices.
 */
#include "engine/render/Mesh.h"

namespace cabbie {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of boxes that don't reach it.
    Vector3 lo = vertices.front().position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace cabbie
