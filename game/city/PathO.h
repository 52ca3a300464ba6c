#pragma once
// Groups the points of a route under one object, for drawing the route in the overlay.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/city/DebugDrawList.h"

namespace cabbie {

class PathO : public Component {
public:
    std::vector<Ref<Transform>> path;
    Vector4 RayColor = debugcolor::kWhite;

    // path = every active child transform below this object, depth first, itself excluded.
    void CollectPath();
    // Gathers the points again, then a line between each point and the next, each point in a
    // small wire sphere.
    void DrawGizmos(DebugDrawList& out);
};

}  // namespace cabbie
