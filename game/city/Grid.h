#pragma once
// A square grid of nodes laid over an area of the city, each marked free or blocked by the
// obstacles found there; the path finder searches it and leaves its last path here.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/city/DebugDrawList.h"
#include "game/city/Node.h"

namespace cabbie {

// True when a collider on one of `layerMask`'s layers lies within `radius` of `centre`. In a
// scene this is the physics world's sphere check; tests pass a plain list of obstacles.
using SphereCheck = std::function<bool(Vector3 centre, float radius, int layerMask)>;

// Up to four neighbours of a node, in the search's fixed order; no allocation.
struct NeighbourList {
    std::array<Node*, 4> nodes{};
    int count = 0;
    Node* const* begin() const { return nodes.data(); }
    Node* const* end() const { return nodes.data() + count; }
};

class Grid : public Component {
public:
    Ref<Transform> startPosition;  // set in the scene; not used by the search
    int wallMask = 0;              // layers of obstacles
    Vector2 gridWorldSize{0.0f};   // m; x across (world x), y along the forward axis (world z)
    float nodeRadius = 0.5f;       // m, half the node spacing
    float distance = 0.0f;         // m, gap between drawn cells in the overlay

    std::vector<Node*> finalPath;  // last path found: start excluded, target included
    float nodeDiameter = 0.0f;     // m
    int gridSizeX = 0;
    int gridSizeY = 0;

    void SetObstacleCheck(SphereCheck check) { obstacleCheck_ = std::move(check); }

    // Before the first frame, unless the level already built it.
    void Start() override {
        if (!built_) CreateGrid();
    }

    // Lays the nodes and marks each one free or blocked: by the obstacle check given, else by
    // the physics world's sphere check on `wallMask`. The last path is forgotten.
    void CreateGrid();

    // The node under a world position; positions outside the area clamp to the nearest edge
    // node. Uses world x and z directly: the grid is taken to sit at the origin, unrotated.
    // Null while the grid has no nodes.
    Node* NodeFromWorldPosition(Vector3 position);

    // (x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1), each only if inside the grid.
    NeighbourList GetNeighboringNodes(const Node& node) {
        NeighbourList out;
        const int x = node.gridX, y = node.gridY;
        if (x + 1 < gridSizeX) out.nodes[out.count++] = &At(x + 1, y);
        if (x > 0) out.nodes[out.count++] = &At(x - 1, y);
        if (y + 1 < gridSizeY) out.nodes[out.count++] = &At(x, y + 1);
        if (y > 0) out.nodes[out.count++] = &At(x, y - 1);
        return out;
    }

    Node& At(int x, int y) { return grid_[Index(x, y)]; }
    const Node& At(int x, int y) const { return grid_[Index(x, y)]; }
    std::span<Node> nodes() { return grid_; }
    std::span<const Node> nodes() const { return grid_; }

    // Whether each node is free, [x * gridSizeY + y], packed for the search; made with the grid.
    std::span<const std::uint8_t> walkable() const { return walkable_; }

    // Free cells yellow, blocked cells white, cells of the last path red.
    void DrawGizmos(DebugDrawList& out) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(gridSizeY) +
               static_cast<std::size_t>(y);
    }

    SphereCheck obstacleCheck_;
    std::vector<Node> grid_;  // [x, y] at x * gridSizeY + y; resized only by CreateGrid
    std::vector<std::uint8_t> walkable_;
    bool built_ = false;
};

}  // namespace cabbie
