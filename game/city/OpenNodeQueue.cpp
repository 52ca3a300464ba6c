#include "game/city/OpenNodeQueue.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace cabbie {

void OpenNodeQueue::Prepare(int maxHCost) {
    if (maxHCost != maxHCost_) {
        // Another grid: bands are sized by the largest hCost, so make them afresh.
        bands_.clear();
        live_.clear();
        spare_.clear();
        maxHCost_ = maxHCost;
    }
    while (!live_.empty()) {
        Band& band = bands_[static_cast<std::size_t>(live_.back())];
        for (int h = LowestH(band); h >= 0; h = LowestH(band)) ClearH(band, h);
        band.count = 0;
        spare_.push_back(live_.back());
        live_.pop_back();
    }
    count_ = 0;
    opened_ = 0;
}

void OpenNodeQueue::Push(Node& node) {
    assert(node.hCost >= 0 && node.hCost <= maxHCost_);
    Insert(BandFor(node.FCost()), {opened_++, &node});
    ++count_;
}

Node& OpenNodeQueue::PopMin() {
    assert(count_ > 0);
    Band& band = bands_[static_cast<std::size_t>(live_.front())];
    const int h = LowestH(band);
    Queue& queue = band.byH[static_cast<std::size_t>(h)];
    Node& node = *queue.entries[queue.head++].node;
    if (queue.head == queue.entries.size()) ClearH(band, h);
    if (--band.count == 0) Retire(band);
    --count_;
    return node;
}

void OpenNodeQueue::Decreased(Node& node, int oldFCost) {
    Band* from = FindBand(oldFCost);
    assert(from);
    // Lowering is rare in a grid search and a queue of one FCost and hCost is short: look.
    Queue& queue = from->byH[static_cast<std::size_t>(node.hCost)];
    const auto at = std::find_if(queue.entries.begin() + static_cast<std::ptrdiff_t>(queue.head),
                                 queue.entries.end(), [&](const Entry& e) { return e.node == &node; });
    assert(at != queue.entries.end());
    const Entry moved = *at;
    queue.entries.erase(at);
    if (queue.head == queue.entries.size()) ClearH(*from, node.hCost);
    if (--from->count == 0) Retire(*from);
    Insert(BandFor(node.FCost()), moved);
}

OpenNodeQueue::Band* OpenNodeQueue::FindBand(int fCost) {
    for (int index : live_)
        if (bands_[static_cast<std::size_t>(index)].fCost == fCost)
            return &bands_[static_cast<std::size_t>(index)];
    return nullptr;
}

OpenNodeQueue::Band& OpenNodeQueue::BandFor(int fCost) {
    auto place = live_.begin();
    for (; place != live_.end(); ++place) {
        const Band& band = bands_[static_cast<std::size_t>(*place)];
        if (band.fCost == fCost) return bands_[static_cast<std::size_t>(*place)];
        if (band.fCost > fCost) break;
    }
    int index;
    if (!spare_.empty()) {
        index = spare_.back();
        spare_.pop_back();
    } else {
        index = static_cast<int>(bands_.size());
        Band& made = bands_.emplace_back();
        made.byH.resize(static_cast<std::size_t>(maxHCost_) + 1);
        made.occupied.assign(static_cast<std::size_t>(maxHCost_) / 64 + 1, 0);
    }
    live_.insert(place, index);
    Band& band = bands_[static_cast<std::size_t>(index)];
    band.fCost = fCost;
    band.count = 0;
    band.lowestWord = band.occupied.size();
    return band;
}

void OpenNodeQueue::Retire(Band& band) {
    const auto index = static_cast<int>(&band - bands_.data());
    live_.erase(std::find(live_.begin(), live_.end(), index));
    spare_.push_back(index);
}

void OpenNodeQueue::Insert(Band& band, Entry entry) {
    const auto h = static_cast<std::size_t>(entry.node->hCost);
    Queue& queue = band.byH[h];
    // A new node is the latest opened and goes last; only a lowered node may go in between.
    if (queue.entries.size() == queue.head || queue.entries.back().sequence < entry.sequence) {
        queue.entries.push_back(entry);
    } else {
        const auto first = queue.entries.begin() + static_cast<std::ptrdiff_t>(queue.head);
        queue.entries.insert(
            std::upper_bound(first, queue.entries.end(), entry.sequence,
                             [](std::int32_t s, const Entry& e) { return s < e.sequence; }),
            entry);
    }
    band.occupied[h / 64] |= std::uint64_t{1} << (h % 64);
    band.lowestWord = std::min(band.lowestWord, h / 64);
    ++band.count;
}

int OpenNodeQueue::LowestH(Band& band) {
    for (std::size_t w = band.lowestWord; w < band.occupied.size(); ++w) {
        if (band.occupied[w] != 0) {
            band.lowestWord = w;
            return static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(band.occupied[w])));
        }
    }
    band.lowestWord = band.occupied.size();
    return -1;
}

void OpenNodeQueue::ClearH(Band& band, int h) {
    const auto at = static_cast<std::size_t>(h);
    band.byH[at].entries.clear();
    band.byH[at].head = 0;
    band.occupied[at / 64] &= ~(std::uint64_t{1} << (at % 64));
}

}  // namespace cabbie
