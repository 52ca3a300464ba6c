#include "game/city/OpenNodeHeap.h"

#include <cassert>

namespace cabbie {

OpenNodeHeap::Entry OpenNodeHeap::MakeEntry(Node& node) {
    // Costs are never negative: grid steps from the start and Manhattan distances.
    const auto f = static_cast<std::uint64_t>(static_cast<std::uint32_t>(node.FCost()));
    const auto h = static_cast<std::uint64_t>(static_cast<std::uint32_t>(node.hCost));
    return {(f << 32) | h, node.openSequence, &node};
}

void OpenNodeHeap::Push(Node& node) {
    entries_.push_back(MakeEntry(node));
    node.heapIndex = static_cast<int>(entries_.size() - 1);
    SiftUp(entries_.size() - 1);
}

Node& OpenNodeHeap::PopMin() {
    assert(!entries_.empty());
    Node& top = *entries_.front().node;
    const Entry last = entries_.back();
    entries_.pop_back();
    if (!entries_.empty()) {
        Place(0, last);
        SiftDown(0);
    }
    top.heapIndex = -1;
    return top;
}

void OpenNodeHeap::Decreased(Node& node) {
    assert(node.heapIndex >= 0);
    const auto i = static_cast<std::size_t>(node.heapIndex);
    entries_[i] = MakeEntry(node);
    SiftUp(i);
}

void OpenNodeHeap::SiftUp(std::size_t i) {
    const Entry moving = entries_[i];
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!Before(moving, entries_[parent])) break;
        Place(i, entries_[parent]);
        i = parent;
    }
    Place(i, moving);
}

void OpenNodeHeap::SiftDown(std::size_t i) {
    const Entry moving = entries_[i];
    const std::size_t n = entries_.size();
    for (;;) {
        std::size_t child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && Before(entries_[child + 1], entries_[child])) ++child;
        if (!Before(entries_[child], moving)) break;
        Place(i, entries_[child]);
        i = child;
    }
    Place(i, moving);
}

}  // namespace cabbie
