#pragma once
// The open list of a search. Its order is the game's choice of the next node: smallest FCost,
// then smaller hCost, then the node opened earliest (a lowered node keeps its place in opening
// order, as it keeps its place in the plain list). Opening order is unique, so the next node is
// always one definite node, the one a scan of the plain list from the front would pick.
//
// Nodes are named by their index in the grid and kept in bands of equal FCost, each band a
// first-in first-out queue per hCost with a bit per non-empty queue. On a grid with unit steps
// and the Manhattan estimate a step changes FCost by 0 or 2, so a search holds two bands at a
// time and every push and pop is a few instructions; any other FCost still gets its own band,
// so the order holds whatever the costs.
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace cabbie {

class OpenNodeQueue {
public:
    // Makes the queue ready for a search where hCost never exceeds `maxHCost`, and empty.
    // Storage is kept from search to search, so once warmed no search allocates.
    void Prepare(int maxHCost);
    // No entries left. Entries left behind by a lowering count until they are taken out.
    bool Empty() const { return count_ == 0; }
    std::size_t Size() const { return count_; }

    // Opens a node: it becomes the latest opened, so it goes last in its queue. Inlined into
    // the search, where it runs once for every node opened.
    // Returns the node's place in opening order.
    [[gnu::always_inline]] std::int32_t Push(std::uint32_t node, int fCost, int hCost) {
        assert(hCost >= 0 && hCost <= maxHCost_);
        Band& band = BandFor(fCost);
        const auto h = static_cast<std::size_t>(hCost);
        const std::int32_t sequence = opened_++;
        band.byH[h].entries.push_back({sequence, node});
        Occupy(band, h);
        ++count_;
        return sequence;
    }
    // Takes out the node of the first entry in order. Lowering a node leaves its old entry
    // behind; as FCost only falls, the newest entry always comes out first, so the caller
    // passes over an entry whose node it has closed already.
    [[gnu::always_inline]] std::uint32_t PopMin() {
        assert(count_ > 0);
        Band& band = *live_.front();
        const int h = LowestH(band);
        Queue& queue = band.byH[static_cast<std::size_t>(h)];
        const std::uint32_t node = queue.entries[queue.head++].node;
        if (queue.head == queue.entries.size()) ClearH(band, h);
        if (--band.count == 0) Retire(band);
        --count_;
        return node;
    }
    // Queues again, at `newFCost` but in its old place `sequence` in opening order (as Push
    // returned it), an open node whose gCost was lowered.
    void Decreased(std::uint32_t node, std::int32_t sequence, int newFCost, int hCost);

private:
    struct Entry {
        std::int32_t sequence;  // opening order
        std::uint32_t node;
    };
    // Nodes of one FCost and hCost, in opening order from `head` on.
    struct Queue {
        std::vector<Entry> entries;
        std::size_t head = 0;
    };
    struct Band {
        int fCost = 0;
        std::size_t count = 0;
        std::vector<Queue> byH;               // [hCost]
        std::vector<std::uint64_t> occupied;  // bit h: byH[h] holds entries
        std::size_t lowestWord = 0;           // no bit is set below this word
    };

    // The live band of this FCost, opened if need be.
    Band& BandFor(int fCost) {
        for (Band* band : live_)
            if (band->fCost == fCost) return *band;
        return OpenBand(fCost);
    }
    Band& OpenBand(int fCost);
    void Retire(Band& band);

    static void Occupy(Band& band, std::size_t h) {
        band.occupied[h / 64] |= std::uint64_t{1} << (h % 64);
        if (h / 64 < band.lowestWord) band.lowestWord = h / 64;
        ++band.count;
    }
    static int LowestH(Band& band) {
        const std::uint64_t* words = band.occupied.data();
        const std::size_t wordCount = band.occupied.size();
        for (std::size_t w = band.lowestWord; w < wordCount; ++w) {
            if (words[w] != 0) {
                band.lowestWord = w;
                return static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(words[w])));
            }
        }
        band.lowestWord = wordCount;
        return -1;
    }
    static void ClearH(Band& band, int h) {
        const auto at = static_cast<std::size_t>(h);
        band.byH[at].entries.clear();
        band.byH[at].head = 0;
        band.occupied[at / 64] &= ~(std::uint64_t{1} << (at % 64));
    }

    int maxHCost_ = -1;
    std::deque<Band> bands_;    // every band made; a deque, so live_ and spare_ stay valid
    std::vector<Band*> live_;   // by rising FCost
    std::vector<Band*> spare_;
    std::size_t count_ = 0;     // entries in all bands
    std::int32_t opened_ = 0;
};

}  // namespace cabbie
