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
    if (reach_.size() != nodeCount) reach_.assign(nodeCount, Reach{});
    if (++search_ >= (std::uint32_t{1} << 31)) {
        // The numbers have come round: clear every mark once.
        std::fill(reach_.begin(), reach_.end(), Reach{});
        search_ = 1;
    }
    return search_;
}

bool PathFinding::Search(Grid& onGrid, Node& start, Node& target) {
    Node* const base = onGrid.nodes().data();
    const std::uint8_t* const walkable = onGrid.walkable().data();
    const std::uint32_t openMark = NextSearch(onGrid.nodes().size()) << 1;
    const std::uint32_t closedMark = openMark | 1;
    const auto sizeX = static_cast<std::uint32_t>(onGrid.gridSizeX);
    const auto sizeY = static_cast<std::uint32_t>(onGrid.gridSizeY);
    const int targetX = target.gridX, targetY = target.gridY;
    Reach* const reach = reach_.data();
    open_.Prepare(onGrid.gridSizeX + onGrid.gridSizeY);

    // The start is queued with no estimate, as the game always has: FCost 0.
    const auto startAt = static_cast<std::uint32_t>(&start - base);
    const auto targetAt = static_cast<std::uint32_t>(&target - base);
    reach[startAt] = {openMark, 0, kNoParent, open_.Push(startAt, 0, 0)};

    while (!open_.Empty()) {
        const std::uint32_t at = open_.PopMin();
        Reach& current = reach[at];
        if (current.mark == closedMark) continue;  // left behind by a lowering
        current.mark = closedMark;
        // Once the target is closed its parent chain is final: nothing closed changes again,
        // so the rest of the grid need not be searched.
        if (at == targetAt) {
            WritePathCosts(base, startAt, targetAt);
            GetFinalPath(start, target);
            return true;
        }
        // A neighbour is one step away, so its Manhattan step cost is always 1.
        const std::int32_t cost = current.gCost + 1;
        // (x, y) are the neighbour's grid coordinates, known here without reading the node.
        const auto visit = [&](std::uint32_t next, int x, int y) {
            if (!walkable[next]) return;
            Reach& r = reach[next];
            if (r.mark == closedMark) return;
            const bool isOpen = r.mark == openMark;
            if (isOpen && cost >= r.gCost) return;
            const int h = std::abs(x - targetX) + std::abs(y - targetY);
            r.mark = openMark;
            r.gCost = cost;
            r.parent = static_cast<std::int32_t>(at);
            if (isOpen)
                open_.Decreased(next, r.sequence, cost + h, h);
            else
                r.sequence = open_.Push(next, cost + h, h);
        };
        // The grid's neighbour order: (x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1).
        const std::uint32_t x = at / sizeY, y = at % sizeY;
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        if (x + 1 < sizeX) visit(at + sizeY, ix + 1, iy);
        if (x > 0) visit(at - sizeY, ix - 1, iy);
        if (y + 1 < sizeY) visit(at + 1, ix, iy + 1);
        if (y > 0) visit(at - 1, ix, iy - 1);
    }
    return false;
}

void PathFinding::WritePathCosts(Node* base, std::uint32_t startAt, std::uint32_t targetAt) const {
    Node& start = base[startAt];
    start.gCost = 0;
    start.hCost = 0;
    start.parent = nullptr;
    for (std::uint32_t at = targetAt; at != startAt;) {
        const Reach& r = reach_[at];
        Node& node = base[at];
        node.gCost = r.gCost;
        node.hCost = GetManhattenDistance(node, base[targetAt]);
        node.parent = &base[static_cast<std::uint32_t>(r.parent)];
        at = static_cast<std::uint32_t>(r.parent);
    }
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
