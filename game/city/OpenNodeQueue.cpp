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

void OpenNodeQueue::Decreased(std::uint32_t node, std::int32_t sequence, int newFCost, int hCost) {
    Band& to = BandFor(newFCost);
    // Opened before nodes already queued there, it may have to go in between them. Queues of
    // one FCost and hCost are short: step back from the end.
    Queue& queue = to.byH[static_cast<std::size_t>(hCost)];
    std::vector<Entry>& entries = queue.entries;
    entries.push_back({sequence, node});
    for (std::size_t i = entries.size() - 1; i > queue.head && entries[i - 1].sequence > sequence; --i)
        std::swap(entries[i - 1], entries[i]);
    Occupy(to, static_cast<std::size_t>(hCost));
    ++count_;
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
