#pragma once
// The open list of a search as an indexed d-ary heap. Its order is the game's choice of the
// next node: smallest FCost, then smaller hCost, then the node opened earliest. Opening order
// is unique, so the smallest entry is always one definite node, the same one a scan of the
// plain open list in insertion order would pick. A node keeps its place in opening order when
// its cost is lowered, as it keeps its place in the plain list.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/city/Node.h"

namespace cabbie {

class OpenNodeHeap {
public:
    // The packed order key holds FCost, hCost and the opening number in 24, 16 and 24 bits:
    // searches stay within these limits (checked by the path finder against the grid).
    static constexpr std::uint64_t kMaxNodes = std::uint64_t{1} << 23;
    static constexpr std::uint64_t kMaxHCost = (std::uint64_t{1} << 16) - 1;

    // Room for `capacity` nodes, so that no search allocates.
    void Reserve(std::size_t capacity) { entries_.reserve(capacity); }
    // Forgets every entry and the opening count, without touching the nodes (their search
    // stamps make them fresh).
    void Clear() {
        entries_.clear();
        opened_ = 0;
    }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    // Opens a node whose costs are set; it is the latest opened.
    void Push(Node& node);
    // Takes out the node to expand next; its heapIndex becomes -1.
    Node& PopMin();
    // Restores the order after an open node's gCost was lowered.
    void Decreased(Node& node);

private:
    static constexpr std::size_t kArity = 4;  // shallower than binary: fewer cache lines per pop
    static constexpr int kSequenceBits = 24;
    static constexpr int kHBits = 16;
    static constexpr std::uint64_t kSequenceMask = (std::uint64_t{1} << kSequenceBits) - 1;

    struct Entry {
        std::uint64_t key;  // FCost | hCost | opening number, high to low
        Node* node;
    };
    static std::uint64_t Key(const Node& node, std::uint64_t sequence) {
        return (static_cast<std::uint64_t>(node.FCost()) << (kHBits + kSequenceBits)) |
               (static_cast<std::uint64_t>(node.hCost) << kSequenceBits) | sequence;
    }
    void SiftUp(std::size_t i, Entry moving);
    void SiftDown(std::size_t i, Entry moving);
    void Place(std::size_t i, const Entry& e) {
        entries_[i] = e;
        e.node->heapIndex = static_cast<int>(i);
    }

    std::vector<Entry> entries_;
    std::uint64_t opened_ = 0;
};

}  // namespace cabbie
