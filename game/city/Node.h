#pragma once
// One cell of the walkability grid; the nodes of the last path found carry its A* costs.
#include "engine/core/Math.h"

namespace cabbie {

struct Node {
    int gridX = 0;
    int gridY = 0;
    bool isWall = false;  // true when the cell is free to walk through (the game's own naming)
    Vector3 position{0.0f};  // world centre of the cell, m

    // Written by each search that reaches its target for the nodes of the path, for following
    // the path back and for inspection. A search never reads what an earlier one left here: it
    // keeps its own record of the nodes it reaches (PathFinding).
    Node* parent = nullptr;
    int hCost = 0;  // grid steps to the target
    int gCost = 0;  // grid steps from the start
    int FCost() const { return gCost + hCost; }
};

}  // namespace cabbie
