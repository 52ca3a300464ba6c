#pragma once
// Sorted (key, value) lists rebuilt every step: cheaper than hash maps for a few hundred
// entries, and they allocate nothing once grown.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace cabbie::traffic {

using SortedIndex = std::vector<std::pair<std::uint64_t, int>>;

// Two 32-bit numbers (waypoints, grid cells) as one key.
inline std::uint64_t PairKey(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
}

// The values filed under `key` in a sorted index, for range-for.
class Matching {
public:
    Matching(const SortedIndex& index, std::uint64_t key) {
        const auto lo = std::lower_bound(index.begin(), index.end(), std::pair{key, INT_MIN});
        auto hi = lo;
        while (hi != index.end() && hi->first == key) ++hi;
        range_ = {lo, hi};
    }
    struct It {
        const std::pair<std::uint64_t, int>* p;
        int operator*() const { return p->second; }
        It& operator++() {
            ++p;
            return *this;
        }
        bool operator!=(const It& o) const { return p != o.p; }
    };
    It begin() const { return {range_.data()}; }
    It end() const { return {range_.data() + range_.size()}; }

private:
    std::span<const std::pair<std::uint64_t, int>> range_;
};

}  // namespace cabbie::traffic
