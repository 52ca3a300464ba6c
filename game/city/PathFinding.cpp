#include "game/city/PathFinding.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Transform.h"

namespace cabbie {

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

std::uint32_t PathFinding::NextSearch(std::size_t nodeCount) {
    // Sized once per grid; marks of earlier searches never match a later search's number.
    if (reach_.size() != nodeCount) reach_.assign(nodeCount, 0);
    if (++search_ >= (std::uint32_t{1} << 31)) {
        // The numbers have come round: clear every mark once.
        std::fill(reach_.begin(), reach_.end(), 0);
        search_ = 1;
    }
    return search_;
}

bool PathFinding::Search(Grid& onGrid, Node& start, Node& target) {
    const std::span<Node> nodes = onGrid.nodes();
    const std::span<const std::uint8_t> walkable = onGrid.walkable();
    const std::uint32_t openMark = NextSearch(nodes.size()) << 1;
    const std::uint32_t closedMark = openMark | 1;
    const auto sizeX = onGrid.gridSizeX;
    const auto sizeY = static_cast<std::size_t>(onGrid.gridSizeY);
    Node* const base = nodes.data();
    std::uint32_t* const reach = reach_.data();
    open_.Prepare(onGrid.gridSizeX + onGrid.gridSizeY);

    start.gCost = 0;
    start.hCost = 0;
    start.parent = nullptr;
    reach[static_cast<std::size_t>(&start - base)] = openMark;
    open_.Push(start);

    while (!open_.Empty()) {
        Node& current = open_.PopMin();
        const auto at = static_cast<std::size_t>(&current - base);
        reach[at] = closedMark;
        // Once the target is closed its parent chain is final: nothing closed changes again,
        // so the rest of the grid need not be searched.
        if (&current == &target) {
            GetFinalPath(start, target);
            return true;
        }
        // A neighbour is one step away, so its Manhattan step cost is always 1.
        const int cost = current.gCost + 1;
        // (x, y) are the neighbour's grid coordinates, known here without reading the node.
        const auto visit = [&](std::size_t next, int x, int y) {
            if (!walkable[next]) return;
            std::uint32_t& mark = reach[next];
            if (mark == closedMark) return;
            const bool isOpen = mark == openMark;
            Node& neighbour = base[next];
            // An open node's costs were written by this search.
            if (isOpen && cost >= neighbour.gCost) return;
            const int oldFCost = neighbour.FCost();
            mark = openMark;
            neighbour.gCost = cost;
            neighbour.hCost = std::abs(x - target.gridX) + std::abs(y - target.gridY);
            neighbour.parent = &current;
            if (isOpen)
                open_.Decreased(neighbour, oldFCost);
            else
                open_.Push(neighbour);
        };
        // The grid's neighbour order: (x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1).
        const int x = current.gridX, y = current.gridY;
        if (x + 1 < sizeX) visit(at + sizeY, x + 1, y);
        if (x > 0) visit(at - sizeY, x - 1, y);
        if (y + 1 < onGrid.gridSizeY) visit(at + 1, x, y + 1);
        if (y > 0) visit(at - 1, x, y - 1);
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
