/*
 * Rebuilds the route from the live hierarchy at each gizmo draw, so moved or toggled points show
 * up at once, then adds the segments and spheres to the caller's list.
 */
#include "game/city/PathO.h"

#include "engine/core/GameObject.h"

namespace cabbie {
namespace {

constexpr float kPointSphereRadius = 0.9f;  // m

void CollectActiveBelow(Transform& parent, std::vector<Ref<Transform>>& out) {
    for (Transform* child : parent.children()) {
        // An inactive child is skipped with its whole subtree, because the recursion below is not
        // reached.
        if (!child->gameObject().activeInHierarchy()) continue;
        out.emplace_back(*child);
        CollectActiveBelow(*child, out);
    }
}

}  // namespace

void PathO::CollectPath() {
    path.clear();
    CollectActiveBelow(transform(), path);
}

void PathO::DrawGizmos(DebugDrawList& out) {
    CollectPath();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector3 point = path[i]->position();
        if (i > 0) out.lines.push_back({path[i - 1]->position(), point, RayColor});
        out.spheres.push_back({point, kPointSphereRadius, RayColor});
    }
}

}  // namespace cabbie
