/*
 * Keeps entries in a four-way heap stored in an array, smallest key first. Push and Decreased move
 * an entry towards the root; PopMin refills the root from the end and moves that entry down. Both
 * walks shift others into the gap and write the moving entry last.
 */
#include "game/city/OpenNodeHeap.h"

#include <cassert>

namespace cabbie {

void OpenNodeHeap::Push(Node& node) {
    assert(opened_ < kMaxNodes && static_cast<std::uint64_t>(node.hCost) <= kMaxHCost);
    entries_.push_back({});
    SiftUp(entries_.size() - 1, {Key(node, opened_++), &node});
}

Node& OpenNodeHeap::PopMin() {
    assert(!entries_.empty());
    Node& top = *entries_.front().node;
    const Entry last = entries_.back();
    entries_.pop_back();
    if (!entries_.empty()) SiftDown(0, last);
    top.heapIndex = -1;
    return top;
}

void OpenNodeHeap::Decreased(Node& node) {
    assert(node.heapIndex >= 0);
    const auto i = static_cast<std::size_t>(node.heapIndex);
    // The low 24 bits of the old key are carried over, so the node gets its new cost but keeps its
    // opening number.
    SiftUp(i, {Key(node, entries_[i].key & kSequenceMask), &node});
}

void OpenNodeHeap::SiftUp(std::size_t i, Entry moving) {
    while (i > 0) {
        const std::size_t parent = (i - 1) / kArity;
        if (moving.key >= entries_[parent].key) break;
        Place(i, entries_[parent]);
        i = parent;
    }
    Place(i, moving);
}

void OpenNodeHeap::SiftDown(std::size_t i, Entry moving) {
    const std::size_t n = entries_.size();
    for (;;) {
        const std::size_t first = kArity * i + 1;
        if (first >= n) break;
        // Children of i sit at 4i + 1 to 4i + 4, cut off at the end: with 7 entries, entry 1 has
        // only 5 and 6.
        const std::size_t last = first + kArity < n ? first + kArity : n;
        std::size_t best = first;
        for (std::size_t c = first + 1; c < last; ++c)
            if (entries_[c].key < entries_[best].key) best = c;
        if (entries_[best].key >= moving.key) break;
        Place(i, entries_[best]);
        i = best;
    }
    Place(i, moving);
}

}  // namespace cabbie
