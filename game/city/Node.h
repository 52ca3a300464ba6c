#pragma once
// One cell of the walkability grid, with the A* costs of the latest search that opened it.
#include "engine/core/Math.h"

namespace cabbie {

struct Node {
    int gridX = 0;
    int gridY = 0;
    bool isWall = false;  // true when the cell is free to walk through (the game's own naming)
    Vector3 position{0.0f};  // world centre of the cell, m

    // Written by each search for the nodes it opens, for inspection and for following the path
    // back. A search never reads what an earlier one left here: it keeps its own record of
    // which nodes it has reached (PathFinding).
    Node* parent = nullptr;
    int hCost = 0;  // grid steps to the target
    int gCost = 0;  // grid steps from the start
    int FCost() const { return gCost + hCost; }
};

}  // namespace cabbie
