/*
 * Lays nodes over an area, tests each cell for obstacles, and maps world positions and the last
 * path back onto those cells. CreateGrid has to run first: until it has filled the node array, the
 * lookup returns null and the drawing adds nothing. Pointers from the lookup and in the path point
 * into that array, so a rebuild ends their use.
 */
#include "game/city/Grid.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace cabbie {
namespace {

// Halves go to the even neighbour, as the game's rounding always has (2.5 -> 2, 3.5 -> 4).
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void Grid::CreateGrid() {
    built_ = true;
    nodeDiameter = nodeRadius * 2.0f;
    // Sizes round to whole cells: 5 m with a radius of 1 gives 2.5, so 2 columns covering 4 m from
    // the low edge. A zero or negative diameter gives no nodes.
    gridSizeX = nodeDiameter > 0.0f ? std::max(0, RoundToInt(gridWorldSize.x / nodeDiameter)) : 0;
    gridSizeY = nodeDiameter > 0.0f ? std::max(0, RoundToInt(gridWorldSize.y / nodeDiameter)) : 0;

    // finalPath points into grid_, so it is emptied before the nodes are replaced.
    finalPath.clear();
    grid_.clear();
    grid_.resize(static_cast<std::size_t>(gridSizeX) * static_cast<std::size_t>(gridSizeY));
    walkable_.assign(grid_.size(), 0);
    // A path holds each node at most once, so this is the most it can ever need.
    finalPath.reserve(grid_.size());

    const Vector3 bottomLeft = transform().position() - math::kRight * (gridWorldSize.x / 2.0f) -
                               math::kForward * (gridWorldSize.y / 2.0f);
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            const Vector3 point = bottomLeft +
                                  math::kRight * (static_cast<float>(x) * nodeDiameter + nodeRadius) +
                                  math::kForward * (static_cast<float>(y) * nodeDiameter + nodeRadius);
            const bool blocked = obstacleCheck_ ? obstacleCheck_(point, nodeRadius, wallMask)
                                                : PhysicsWorld::Current().CheckSphere(
                                                      point, nodeRadius, static_cast<LayerMask>(wallMask));
            Node& node = At(x, y);
            node.gridX = x;
            node.gridY = y;
            node.isWall = !blocked;
            node.position = point;
            // The search reads this copy rather than isWall, so the two must change together.
            walkable_[Index(x, y)] = node.isWall ? 1 : 0;
        }
    }
}

Node* Grid::NodeFromWorldPosition(Vector3 position) {
    // A grid with nodes covers an area of positive size, so the divisions are safe.
    if (grid_.empty()) return nullptr;
    const float px = math::Clamp01((position.x + gridWorldSize.x / 2.0f) / gridWorldSize.x);
    const float py = math::Clamp01((position.z + gridWorldSize.y / 2.0f) / gridWorldSize.y);
    // Scaling by the last index keeps the result in range: with 10 columns over 10 m, x = 0 gives
    // 0.5 * 9 = 4.5, which rounds to 4.
    const int x = RoundToInt(px * static_cast<float>(gridSizeX - 1));
    const int y = RoundToInt(py * static_cast<float>(gridSizeY - 1));
    return &At(x, y);
}

void Grid::DrawGizmos(DebugDrawList& out) const {
    std::vector<bool> onPath(grid_.size(), false);
    for (const Node* node : finalPath) onPath[Index(node->gridX, node->gridY)] = true;
    const float size = nodeDiameter - distance;
    for (std::size_t i = 0; i < grid_.size(); ++i) {
        const Node& node = grid_[i];
        Vector4 color = node.isWall ? debugcolor::kYellow : debugcolor::kWhite;
        if (onPath[i]) color = debugcolor::kRed;
        out.cells.push_back({node.position, size, color});
    }
}

}  // namespace cabbie
