#pragma once
// The open list of a search. Its order is the game's choice of the next node: smallest FCost,
// then smaller hCost, then the node opened earliest (a lowered node keeps its place in opening
// order, as it keeps its place in the plain list). Opening order is unique, so the next node is
// always one definite node, the one a scan of the plain list from the front would pick.
//
// Nodes are kept in bands of equal FCost, each band a first-in first-out queue per hCost with a
// bit per non-empty queue. On a grid with unit steps and the Manhattan estimate a step changes
// FCost by 0 or 2, so a search holds two bands at a time and every push and pop is a few
// instructions; any other FCost still gets its own band, so the order holds whatever the costs.
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "game/city/Node.h"

namespace cabbie {

class OpenNodeQueue {
public:
    // Makes the queue ready for a search where hCost never exceeds `maxHCost`, and empty.
    // Storage is kept from search to search, so once warmed no search allocates.
    void Prepare(int maxHCost);
    bool Empty() const { return count_ == 0; }
    std::size_t Size() const { return count_; }

    // Opens a node whose costs are set: it becomes the latest opened.
    void Push(Node& node) {
        assert(node.hCost >= 0 && node.hCost <= maxHCost_);
        Insert(BandFor(node.FCost()), {opened_++, &node});
        ++count_;
    }
    // Takes out the node to expand next.
    Node& PopMin() {
        assert(count_ > 0);
        for (;;) {
            Band& band = *live_.front();
            const int fCost = band.fCost;
            const int h = LowestH(band);
            Queue& queue = band.byH[static_cast<std::size_t>(h)];
            Node& node = *queue.entries[queue.head++].node;
            if (queue.head == queue.entries.size()) ClearH(band, h);
            if (--band.count == 0) Retire(band);
            // An entry left behind by a lowering names a node whose FCost has moved on.
            if (node.FCost() == fCost) {
                --count_;
                return node;
            }
        }
    }
    // Moves an open node whose gCost was lowered from FCost `oldFCost` to its new place. Its
    // old entry stays where it was and is passed over when reached: FCost only ever falls, so
    // only the newest entry of a node matches its FCost.
    void Decreased(Node& node, int oldFCost);

private:
    struct Entry {
        std::int32_t sequence;
        Node* node;
    };
    // Nodes of one FCost and hCost, in opening order from `head` on.
    struct Queue {
        std::vector<Entry> entries;
        std::size_t head = 0;
    };
    struct Band {
        int fCost = 0;
        std::size_t count = 0;                // entries, including ones left behind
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
    Band* FindBand(int fCost);
    void Retire(Band& band);
    static void InsertInOrder(Queue& queue, Entry entry);

    static void Insert(Band& band, Entry entry) {
        const auto h = static_cast<std::size_t>(entry.node->hCost);
        Queue& queue = band.byH[h];
        // A new node is the latest opened and goes last; only a lowered node may go in between.
        if (queue.entries.size() == queue.head || queue.entries.back().sequence < entry.sequence)
            queue.entries.push_back(entry);
        else
            InsertInOrder(queue, entry);
        band.occupied[h / 64] |= std::uint64_t{1} << (h % 64);
        if (h / 64 < band.lowestWord) band.lowestWord = h / 64;
        ++band.count;
    }
    static int LowestH(Band& band) {
        for (std::size_t w = band.lowestWord; w < band.occupied.size(); ++w) {
            if (band.occupied[w] != 0) {
                band.lowestWord = w;
                return static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(band.occupied[w])));
            }
        }
        band.lowestWord = band.occupied.size();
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
    std::size_t count_ = 0;  // open nodes
    std::int32_t opened_ = 0;
};

}  // namespace cabbie
