#include "game/city/PathFinding.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Transform.h"

namespace cabbie {
namespace {

// A node last touched by another search is, for this one, untouched.
void MakeCurrent(Node& node, std::uint32_t stamp) {
    if (node.searchStamp == stamp) return;
    node.searchStamp = stamp;
    node.parent = nullptr;
    node.gCost = 0;
    node.hCost = 0;
    node.openSequence = -1;
    node.closed = false;
}

}  // namespace

void PathFinding::Awake() {
    if (!grid) grid = GetComponent<Grid>();
}

void PathFinding::LateUpdate() {
    if (!grid || !startPosition || !targetPosition) return;
    FindPath(startPosition->position(), targetPosition->position());
}

bool PathFinding::FindPath(Vector3 startPos, Vector3 targetPos) {
    Grid* onGrid = grid.get();
    if (!onGrid) return false;
    Node* start = onGrid->NodeFromWorldPosition(startPos);
    Node* target = onGrid->NodeFromWorldPosition(targetPos);
    if (!start || !target) return false;
    return Search(*onGrid, *start, *target);
}

bool PathFinding::Search(Grid& onGrid, Node& start, Node& target) {
    const std::uint32_t stamp = onGrid.NextSearchStamp();
    open_.Prepare(onGrid.gridSizeX + onGrid.gridSizeY);

    MakeCurrent(start, stamp);
    open_.Push(start);

    while (!open_.Empty()) {
        Node& current = open_.PopMin();
        current.closed = true;
        // Once the target is closed its parent chain is final: nothing closed changes again,
        // so the rest of the grid need not be searched.
        if (&current == &target) {
            GetFinalPath(start, target);
            return true;
        }
        for (Node* neighbour : onGrid.GetNeighboringNodes(current)) {
            if (!neighbour->isWall) continue;
            MakeCurrent(*neighbour, stamp);
            if (neighbour->closed) continue;
            const int cost = current.gCost + GetManhattenDistance(current, *neighbour);
            const bool isOpen = neighbour->openSequence >= 0;
            if (cost < neighbour->gCost || !isOpen) {
                const int oldFCost = neighbour->FCost();
                neighbour->gCost = cost;
                neighbour->hCost = GetManhattenDistance(*neighbour, target);
                neighbour->parent = &current;
                if (isOpen) {
                    open_.Decreased(*neighbour, oldFCost);
                } else {
                    open_.Push(*neighbour);
                }
            }
        }
    }
    return false;
}

void PathFinding::GetFinalPath(Node& startNode, Node& endNode) {
    Grid* onGrid = grid.get();
    if (!onGrid) return;
    std::vector<Node*>& path = onGrid->finalPath;
    path.clear();
    for (Node* node = &endNode; node && node != &startNode; node = node->parent)
        path.push_back(node);
    std::reverse(path.begin(), path.end());
}

}  // namespace cabbie
