#pragma once
// The path search exactly as the game first did it, kept as the reference the fast search
// must match: a plain open list scanned from the front for the smallest FCost (then hCost,
// then the earliest entry), a linear "contains", a hash-set closed list, and the search run on
// until the open list is empty. The one change is the mended start: every node's costs and
// parent are cleared first, so each search is a fresh one.
#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "game/city/Grid.h"
#include "game/city/PathFinding.h"

namespace cabbie::testkit {

inline std::optional<std::vector<Node*>> LiteralFindPath(Grid& grid, Vector3 startPos,
                                                         Vector3 targetPos) {
    Node* start = grid.NodeFromWorldPosition(startPos);
    Node* target = grid.NodeFromWorldPosition(targetPos);
    if (!start || !target) return std::nullopt;
    for (Node& node : grid.nodes()) {
        node.gCost = 0;
        node.hCost = 0;
        node.parent = nullptr;
    }

    std::optional<std::vector<Node*>> found;
    std::vector<Node*> open{start};
    std::unordered_set<Node*> closed;
    while (!open.empty()) {
        Node* current = open.front();
        for (std::size_t i = 1; i < open.size(); ++i) {
            if (open[i]->FCost() < current->FCost() ||
                (open[i]->FCost() == current->FCost() && open[i]->hCost < current->hCost))
                current = open[i];
        }
        open.erase(std::find(open.begin(), open.end(), current));
        closed.insert(current);

        if (current == target) {
            std::vector<Node*> path;
            for (Node* n = target; n != start; n = n->parent) path.push_back(n);
            std::reverse(path.begin(), path.end());
            found = std::move(path);
        }
        for (Node* neighbour : grid.GetNeighboringNodes(*current)) {
            if (!neighbour->isWall || closed.contains(neighbour)) continue;
            const int cost = current->gCost + PathFinding::GetManhattenDistance(*current, *neighbour);
            const bool isOpen = std::find(open.begin(), open.end(), neighbour) != open.end();
            if (cost < neighbour->gCost || !isOpen) {
                neighbour->gCost = cost;
                neighbour->hCost = PathFinding::GetManhattenDistance(*neighbour, *target);
                neighbour->parent = current;
                if (!isOpen) open.push_back(neighbour);
            }
        }
    }
    return found;
}

}  // namespace cabbie::testkit
