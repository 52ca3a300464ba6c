// The fast search against the reference search on random grids: the same path, node for node,
// or no path from either. One PathFinding per grid answers every query in turn, so each of its
// searches but the first runs over the costs its previous search left behind.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/city/PathFinding.h"
#include "tests/game/city/CityGrids.h"
#include "tests/game/city/LiteralPathSearch.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::Below;
using testkit::GridLayout;
using testkit::TestWorld;
using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const std::vector<Node*>& path) {
    Cells out;
    for (const Node* n : path) out.emplace_back(n->gridX, n->gridY);
    return out;
}

// Anywhere on or near the grid: a tenth of the points fall outside it and clamp to an edge.
Vector3 SomewhereOn(const GridLayout& layout, std::mt19937& rng) {
    const float spanX = static_cast<float>(layout.sizeX) * 1.2f;
    const float spanZ = static_cast<float>(layout.sizeY) * 1.2f;
    return {(static_cast<float>(rng()) / 4294967296.0f - 0.5f) * spanX, 0.0f,
            (static_cast<float>(rng()) / 4294967296.0f - 0.5f) * spanZ};
}

TEST(PathFindingOracle, RandomGridsGiveTheReferencePathNodeForNode) {
    constexpr int kGrids = 200;
    constexpr int kQueriesPerGrid = 6;
    const int sizes[] = {1, 2, 5, 12, 23, 40};
    const double densities[] = {0.0, 0.1, 0.25, 0.4, 0.55};
    int found = 0;
    int none = 0;
    for (int g = 0; g < kGrids; ++g) {
        std::mt19937 rng(1000u + static_cast<std::uint32_t>(g));
        const int sizeX = sizes[Below(rng, 6)];
        const int sizeY = sizes[Below(rng, 6)];
        const double density = densities[Below(rng, 5)];
        const GridLayout layout = testkit::RandomLayout(sizeX, sizeY, density, rng());

        TestWorld w;
        Grid& fastGrid = testkit::BuildGrid(layout);
        Grid& referenceGrid = testkit::BuildGrid(layout);
        PathFinding& finder = fastGrid.gameObject().AddComponent<PathFinding>();
        for (int q = 0; q < kQueriesPerGrid; ++q) {
            const Vector3 from = SomewhereOn(layout, rng);
            const Vector3 to = SomewhereOn(layout, rng);
            const std::optional<std::vector<Node*>> expected =
                testkit::LiteralFindPath(referenceGrid, from, to);
            const bool gotPath = finder.FindPath(from, to);
            ASSERT_EQ(gotPath, expected.has_value())
                << "grid " << g << " (" << sizeX << "x" << sizeY << ", " << density << ") query " << q;
            if (!expected) {
                ++none;
                continue;
            }
            ++found;
            ASSERT_EQ(CellsOf(fastGrid.finalPath), CellsOf(*expected))
                << "grid " << g << " (" << sizeX << "x" << sizeY << ", " << density << ") query " << q;
        }
    }
    // Both outcomes must be exercised, or the comparison proves little.
    EXPECT_GT(found, kGrids);
    EXPECT_GT(none, kGrids / 10);
}

}  // namespace
}  // namespace cabbie
