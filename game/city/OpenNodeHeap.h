#pragma once
// The open list of a search as an indexed binary heap. Its order is the game's choice of the
// next node: smallest FCost, then smaller hCost, then the node opened earliest. Opening order
// is unique, so the smallest entry is always one definite node, the same one a scan of the
// plain open list in insertion order would pick.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/city/Node.h"

namespace cabbie {

class OpenNodeHeap {
public:
    // Room for `capacity` nodes, so that no search allocates.
    void Reserve(std::size_t capacity) { entries_.reserve(capacity); }
    // Forgets every entry without touching the nodes (their stamps make them fresh).
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    // Opens a node whose costs and openSequence are set.
    void Push(Node& node);
    // Takes out the node to expand next; its heapIndex becomes -1.
    Node& PopMin();
    // Restores the order after an open node's gCost was lowered.
    void Decreased(Node& node);

private:
    struct Entry {
        std::uint64_t costs;  // FCost in the high half, hCost in the low half
        std::uint32_t sequence;
        Node* node;
    };
    static Entry MakeEntry(Node& node);
    static bool Before(const Entry& a, const Entry& b) {
        return a.costs < b.costs || (a.costs == b.costs && a.sequence < b.sequence);
    }
    void SiftUp(std::size_t i);
    void SiftDown(std::size_t i);
    void Place(std::size_t i, const Entry& e) {
        entries_[i] = e;
        e.node->heapIndex = static_cast<int>(i);
    }

    std::vector<Entry> entries_;
};

}  // namespace cabbie
