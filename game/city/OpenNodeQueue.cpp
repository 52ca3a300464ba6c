#include "game/city/OpenNodeQueue.h"

#include <algorithm>

namespace cabbie {

void OpenNodeQueue::Prepare(int maxHCost) {
    if (maxHCost != maxHCost_) {
        // Another grid: bands are sized by the largest hCost, so make them afresh.
        live_.clear();
        spare_.clear();
        bands_.clear();
        maxHCost_ = maxHCost;
    }
    while (!live_.empty()) {
        Band& band = *live_.back();
        for (int h = LowestH(band); h >= 0; h = LowestH(band)) ClearH(band, h);
        band.count = 0;
        spare_.push_back(&band);
        live_.pop_back();
    }
    count_ = 0;
    opened_ = 0;
}

void OpenNodeQueue::Decreased(std::uint32_t node, int oldFCost, int newFCost, int hCost) {
    Band* from = FindBand(oldFCost);
    assert(from);
    // The old entry gives the node's place in opening order. A queue of one FCost and hCost
    // is short: look.
    Queue& queue = from->byH[static_cast<std::size_t>(hCost)];
    const auto at = std::find_if(queue.entries.begin() + static_cast<std::ptrdiff_t>(queue.head),
                                 queue.entries.end(), [&](const Entry& e) { return e.node == node; });
    assert(at != queue.entries.end());
    const Entry moved = *at;
    Band& to = BandFor(newFCost);
    // Opened before nodes already queued there, it may have to go in between them.
    Queue& into = to.byH[static_cast<std::size_t>(hCost)];
    const auto first = into.entries.begin() + static_cast<std::ptrdiff_t>(into.head);
    into.entries.insert(std::upper_bound(first, into.entries.end(), moved.sequence,
                                         [](std::int32_t s, const Entry& e) { return s < e.sequence; }),
                        moved);
    Occupy(to, static_cast<std::size_t>(hCost));
    ++count_;
}

OpenNodeQueue::Band* OpenNodeQueue::FindBand(int fCost) {
    for (Band* band : live_)
        if (band->fCost == fCost) return band;
    return nullptr;
}

OpenNodeQueue::Band& OpenNodeQueue::OpenBand(int fCost) {
    Band* band;
    if (!spare_.empty()) {
        band = spare_.back();
        spare_.pop_back();
    } else {
        band = &bands_.emplace_back();
        band->byH.resize(static_cast<std::size_t>(maxHCost_) + 1);
        band->occupied.assign(static_cast<std::size_t>(maxHCost_) / 64 + 1, 0);
    }
    band->fCost = fCost;
    band->count = 0;
    band->lowestWord = band->occupied.size();
    live_.insert(std::upper_bound(live_.begin(), live_.end(), fCost,
                                  [](int f, const Band* b) { return f < b->fCost; }),
                 band);
    return *band;
}

void OpenNodeQueue::Retire(Band& band) {
    live_.erase(std::find(live_.begin(), live_.end(), &band));
    spare_.push_back(&band);
}

}  // namespace cabbie
