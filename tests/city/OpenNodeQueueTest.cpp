#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/city/OpenNodeQueue.h"

namespace cabbie {
namespace {

// The plain open list the queue stands in for: scanned from the front, strictly smaller wins.
Node* PlainListMin(const std::vector<Node*>& open) {
    Node* best = open.front();
    for (Node* n : open)
        if (n->FCost() < best->FCost() || (n->FCost() == best->FCost() && n->hCost < best->hCost))
            best = n;
    return best;
}

struct Mix {
    int gSpread;  // gCost drawn from 0 .. gSpread - 1
    int maxH;
};

// Random pushes, lowerings and pops, far from the two-band pattern of a grid search, against
// the plain list. Each round reuses the queue without emptying it first.
TEST(OpenNodeQueue, TakesNodesInThePlainOpenListsOrderUnderPushesAndLowerings) {
    const Mix mixes[] = {{6, 3}, {3, 70}, {200, 130}, {1, 0}};
    OpenNodeQueue queue;
    for (const Mix& mix : mixes) {
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            std::mt19937 rng(seed);
            std::vector<Node> nodes(300);
            queue.Prepare(mix.maxH);
            std::vector<Node*> list;  // in the order the nodes were opened
            std::size_t nextNode = 0;
            int pops = 0;
            // Stop with some nodes still open in half the rounds: Prepare must drop them.
            const int popLimit = seed % 2 == 0 ? 250 : 1000;
            while ((nextNode < nodes.size() || !list.empty()) && pops < popLimit) {
                const unsigned action = rng() % 4;
                if (action == 0 && nextNode < nodes.size()) {
                    Node& n = nodes[nextNode++];
                    n.gCost = static_cast<int>(rng() % static_cast<unsigned>(mix.gSpread));
                    n.hCost = static_cast<int>(rng() % static_cast<unsigned>(mix.maxH + 1));
                    queue.Push(n);
                    list.push_back(&n);
                } else if (action == 1 && !list.empty()) {
                    Node* n = list[rng() % list.size()];
                    if (n->gCost > 0) {
                        const int oldFCost = n->FCost();
                        n->gCost -= 1 + static_cast<int>(rng() % static_cast<unsigned>(n->gCost));
                        queue.Decreased(*n, oldFCost);
                    }
                } else if (!list.empty()) {
                    Node* expected = PlainListMin(list);
                    list.erase(std::find(list.begin(), list.end(), expected));
                    Node& got = queue.PopMin();
                    ++pops;
                    ASSERT_EQ(&got, expected) << "seed " << seed << ", h up to " << mix.maxH;
                }
                ASSERT_EQ(queue.Size(), list.size());
            }
        }
    }
}

TEST(OpenNodeQueue, ALoweredNodeKeepsItsPlaceInOpeningOrder) {
    OpenNodeQueue queue;
    queue.Prepare(4);
    std::vector<Node> nodes(4);
    // Opened in order 0..3; 0 and 1 start dearer than 2 and 3, all with hCost 1.
    const int g[] = {9, 7, 3, 3};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].gCost = g[i];
        nodes[i].hCost = 1;
        queue.Push(nodes[i]);
    }
    // Lowered to the cost of 2 and 3, node 1 was opened before them and now comes first.
    nodes[1].gCost = 3;
    queue.Decreased(nodes[1], 8);
    EXPECT_EQ(&queue.PopMin(), &nodes[1]);
    EXPECT_EQ(&queue.PopMin(), &nodes[2]);
    EXPECT_EQ(&queue.PopMin(), &nodes[3]);
    EXPECT_EQ(&queue.PopMin(), &nodes[0]);
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace cabbie
