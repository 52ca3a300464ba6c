#pragma once
// A* over the walkability grid on the same object, every frame after all other per-frame work,
// from the start object to the target object; the path found is left on the grid.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/city/Grid.h"
#include "game/city/OpenNodeQueue.h"

namespace cabbie {

class PathFinding : public Component {
public:
    Ref<Grid> grid;  // the Grid on the same object, found at Awake when not set
    Ref<Transform> startPosition;
    Ref<Transform> targetPosition;

    void Awake() override;
    void LateUpdate() override;

    // Searches from the node under `startPos` to the node under `targetPos` (heights ignored)
    // and, when the target is reached, stores the path as grid.finalPath and returns true.
    // With no way through, grid.finalPath keeps the last path found and false is returned.
    // Every search starts from fresh costs, whatever earlier searches left in the nodes.
    bool FindPath(Vector3 startPos, Vector3 targetPos);

    // grid.finalPath = the parent links from `endNode` back to, but without, `startNode`,
    // in walking order.
    void GetFinalPath(Node& startNode, Node& endNode);

    static int GetManhattenDistance(const Node& a, const Node& b) {
        return std::abs(a.gridX - b.gridX) + std::abs(a.gridY - b.gridY);
    }

private:
    // What this search knows of a node, kept apart from the nodes so that the search's working
    // set stays small. `mark` is the search number times two, plus one once closed; a mark from
    // another search means the node is untouched. `parent` is the index of the node it was
    // reached from, `sequence` its place in opening order.
    struct Reach {
        std::uint32_t mark = 0;
        std::int32_t gCost = 0;
        std::int32_t parent = -1;
        std::int32_t sequence = 0;
    };
    static constexpr std::int32_t kNoParent = -1;

    bool Search(Grid& onGrid, Node& start, Node& target);
    std::uint32_t NextSearch(std::size_t nodeCount);
    // Copies the costs and parent of each node of the path found into the node.
    void WritePathCosts(Node* base, std::uint32_t startAt, std::uint32_t targetAt) const;

    OpenNodeQueue open_;
    std::vector<Reach> reach_;  // [x * gridSizeY + y] of the grid searched
    std::uint32_t search_ = 0;
};

}  // namespace cabbie
