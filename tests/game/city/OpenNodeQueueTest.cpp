#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/city/OpenNodeQueue.h"

namespace cabbie {
namespace {

struct Item {
    int g = 0;
    int h = 0;
    bool closed = false;
    std::int32_t sequence = 0;
    int f() const { return g + h; }
};

// The plain open list the queue stands in for: scanned from the front, strictly smaller wins.
std::uint32_t PlainListMin(const std::vector<std::uint32_t>& open, const std::vector<Item>& items) {
    std::uint32_t best = open.front();
    for (std::uint32_t i : open) {
        const Item& a = items[i];
        const Item& b = items[best];
        if (a.f() < b.f() || (a.f() == b.f() && a.h < b.h)) best = i;
    }
    return best;
}

// Takes out the next open item the way the search does: entries of closed items are passed over.
std::uint32_t PopOpen(OpenNodeQueue& queue, std::vector<Item>& items) {
    for (;;) {
        const std::uint32_t i = queue.PopMin();
        if (items[i].closed) continue;
        items[i].closed = true;
        return i;
    }
}

struct Mix {
    int gSpread;  // g drawn from 0 .. gSpread - 1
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
            std::vector<Item> items(300);
            queue.Prepare(mix.maxH);
            std::vector<std::uint32_t> list;  // open items in the order they were opened
            std::uint32_t next = 0;
            int pops = 0;
            // Stop with some items still open in half the rounds: Prepare must drop them.
            const int popLimit = seed % 2 == 0 ? 250 : 1000;
            while ((next < items.size() || !list.empty()) && pops < popLimit) {
                const unsigned action = rng() % 4;
                if (action == 0 && next < items.size()) {
                    Item& item = items[next];
                    item.g = static_cast<int>(rng() % static_cast<unsigned>(mix.gSpread));
                    item.h = static_cast<int>(rng() % static_cast<unsigned>(mix.maxH + 1));
                    item.sequence = queue.Push(next, item.f(), item.h);
                    list.push_back(next++);
                } else if (action == 1 && !list.empty()) {
                    const std::uint32_t i = list[rng() % list.size()];
                    Item& item = items[i];
                    if (item.g > 0) {
                        item.g -= 1 + static_cast<int>(rng() % static_cast<unsigned>(item.g));
                        queue.Decreased(i, item.sequence, item.f(), item.h);
                    }
                } else if (!list.empty()) {
                    const std::uint32_t expected = PlainListMin(list, items);
                    list.erase(std::find(list.begin(), list.end(), expected));
                    ASSERT_EQ(PopOpen(queue, items), expected) << "seed " << seed << ", h up to " << mix.maxH;
                    ++pops;
                }
            }
        }
    }
}

TEST(OpenNodeQueue, ALoweredNodeKeepsItsPlaceInOpeningOrder) {
    OpenNodeQueue queue;
    queue.Prepare(4);
    std::vector<Item> items(4);
    // Opened in order 0..3; 0 and 1 start dearer than 2 and 3, all with hCost 1.
    const int g[] = {9, 7, 3, 3};
    for (std::uint32_t i = 0; i < 4; ++i) {
        items[i] = {g[i], 1, false, 0};
        items[i].sequence = queue.Push(i, items[i].f(), 1);
    }
    // Lowered to the cost of 2 and 3, item 1 was opened before them and now comes first.
    items[1].g = 3;
    queue.Decreased(1, items[1].sequence, 4, 1);
    EXPECT_EQ(PopOpen(queue, items), 1u);
    EXPECT_EQ(PopOpen(queue, items), 2u);
    EXPECT_EQ(PopOpen(queue, items), 3u);
    // Left: the entry item 1 left behind at FCost 8, then item 0 at FCost 10.
    EXPECT_EQ(queue.Size(), 2u);
    EXPECT_EQ(queue.PopMin(), 1u);
    EXPECT_EQ(queue.PopMin(), 0u);
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace cabbie
