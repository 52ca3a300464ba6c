#pragma once
// One cell of the walkability grid, with the A* costs of the latest search that reached it.
#include <cstdint>

#include "engine/core/Math.h"

namespace cabbie {

struct Node {
    int gridX = 0;
    int gridY = 0;
    bool isWall = false;  // true when the cell is free to walk through (the game's own naming)
    Vector3 position{0.0f};  // world centre of the cell, m

    // Costs in grid steps. They belong to the search whose stamp is `searchStamp`; a node
    // stamped by an earlier search reads as fresh (no costs, no parent, neither open nor closed).
    Node* parent = nullptr;
    int hCost = 0;
    int gCost = 0;
    int FCost() const { return gCost + hCost; }

    // Search bookkeeping, owned by PathFinding: which search last touched the node, where it
    // sits in the open heap (-1: not open), whether it is closed, and when it was opened (the
    // last tie-breaker: among equal costs the earliest opened node is taken first).
    std::uint32_t searchStamp = 0;
    int heapIndex = -1;
    std::uint32_t openSequence = 0;
    bool closed = false;
};

}  // namespace cabbie
