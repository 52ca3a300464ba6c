#pragma once
// One cell of the walkability grid, with the A* costs of the latest search that reached it.
#include <cstdint>

#include "engine/core/Math.h"

namespace cabbie {

// The fields a search reads and writes come first, so that they share a cache line.
struct Node {
    // Costs in grid steps. They belong to the search whose stamp is `searchStamp`; a node
    // stamped by an earlier search reads as fresh (no costs, no parent, neither open nor closed).
    Node* parent = nullptr;
    int gCost = 0;
    int hCost = 0;
    int FCost() const { return gCost + hCost; }

    // Search bookkeeping, owned by PathFinding: which search last touched the node, its place
    // in the order nodes were opened (-1: not open) and whether it is closed.
    std::uint32_t searchStamp = 0;
    std::int32_t openSequence = -1;
    bool closed = false;

    bool isWall = false;  // true when the cell is free to walk through (the game's own naming)
    int gridX = 0;
    int gridY = 0;
    Vector3 position{0.0f};  // world centre of the cell, m
};

}  // namespace cabbie
