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
#include <cstddef>
#include <cstdint>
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
    void Push(Node& node);
    // Takes out the node to expand next.
    Node& PopMin();
    // Moves an open node whose gCost was lowered from FCost `oldFCost` to its new place.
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
        std::size_t count = 0;
        std::vector<Queue> byH;               // [hCost]
        std::vector<std::uint64_t> occupied;  // bit h: byH[h] holds entries
        std::size_t lowestWord = 0;           // no bit is set below this word
    };

    Band& BandFor(int fCost);  // the live band of this FCost, opened if need be
    Band* FindBand(int fCost);
    void Retire(Band& band);
    void Insert(Band& band, Entry entry);  // in opening order
    static int LowestH(Band& band);
    static void ClearH(Band& band, int h);

    int maxHCost_ = -1;
    std::vector<Band> bands_;  // every band made; live ones are listed in live_
    std::vector<int> live_;    // indices into bands_, by rising FCost
    std::vector<int> spare_;
    std::size_t count_ = 0;
    std::int32_t opened_ = 0;
};

}  // namespace cabbie
