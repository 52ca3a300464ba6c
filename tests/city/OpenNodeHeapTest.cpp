#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/city/OpenNodeHeap.h"

namespace cabbie {
namespace {

// The plain open list the heap stands in for: scanned from the front, strictly smaller wins.
Node* PlainListMin(const std::vector<Node*>& open) {
    Node* best = open.front();
    for (Node* n : open)
        if (n->FCost() < best->FCost() || (n->FCost() == best->FCost() && n->hCost < best->hCost))
            best = n;
    return best;
}

TEST(OpenNodeHeap, PopsInTheSameOrderAsThePlainOpenListUnderPushesAndDecreases) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        std::vector<Node> nodes(300);
        OpenNodeHeap heap;
        heap.Reserve(nodes.size());
        std::vector<Node*> list;  // in the order the nodes were opened
        std::size_t nextNode = 0;
        // Narrow cost ranges so that ties on FCost and hCost are common.
        while (nextNode < nodes.size() || !list.empty()) {
            const unsigned action = rng() % 4;
            if (action == 0 && nextNode < nodes.size()) {
                Node& n = nodes[nextNode++];
                n.gCost = static_cast<int>(rng() % 6);
                n.hCost = static_cast<int>(rng() % 4);
                heap.Push(n);
                list.push_back(&n);
            } else if (action == 1 && !list.empty()) {
                Node* n = list[rng() % list.size()];
                if (n->gCost > 0) {
                    n->gCost -= 1 + static_cast<int>(rng() % static_cast<unsigned>(n->gCost));
                    heap.Decreased(*n);
                }
            } else if (!list.empty()) {
                Node* expected = PlainListMin(list);
                list.erase(std::find(list.begin(), list.end(), expected));
                Node& got = heap.PopMin();
                ASSERT_EQ(&got, expected) << "seed " << seed;
                EXPECT_EQ(got.heapIndex, -1);
            }
            ASSERT_EQ(heap.Size(), list.size());
        }
        EXPECT_TRUE(heap.Empty());
    }
}

TEST(OpenNodeHeap, EveryOpenNodeKnowsItsPlaceSoItCanBeDecreased) {
    std::vector<Node> nodes(50);
    OpenNodeHeap heap;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].gCost = static_cast<int>(100 - i);
        heap.Push(nodes[i]);
    }
    // The last opened has the smallest cost; lower the first opened below it.
    nodes[0].gCost = 0;
    heap.Decreased(nodes[0]);
    EXPECT_EQ(&heap.PopMin(), &nodes[0]);
    EXPECT_EQ(&heap.PopMin(), &nodes[49]);
}

}  // namespace
}  // namespace cabbie
