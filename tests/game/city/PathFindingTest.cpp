/*
 * Runs PathFinding over small maps drawn as text and checks the route it leaves in the grid's
 * finalPath. Picture turns the text into a layout, MakeFinder builds a grid with a finder on the
 * same object, and CellsOf turns the resulting nodes into coordinates that can be compared.
 * StepsBetween finds the shortest length by a separate method, so the finder is not measured
 * against itself. The path leaves out the start node and ends with the target, and a failed search
 * leaves the previous path in place. Several tests search more than once, because nodes keep their
 * costs and parents between searches.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/city/PathFinding.h"
#include "tests/game/city/CityGrids.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::CellCentre;
using testkit::GridLayout;
using testkit::TestWorld;
using Cells = std::vector<std::pair<int, int>>;

// Rows from the far side down, '#' blocked, so the picture reads like the map: row 0 of the
// text is the highest y.
GridLayout Picture(const std::vector<std::string>& rows) {
    GridLayout layout;
    layout.sizeY = static_cast<int>(rows.size());
    // The first row sets the width, so there must be at least one row, and the others must be no
    // shorter or the loop below reads past their end.
    layout.sizeX = static_cast<int>(rows.front().size());
    layout.blocked.assign(static_cast<std::size_t>(layout.sizeX * layout.sizeY), false);
    // Text runs from the top down while y runs up. With three rows, y = 0 reads rows[2] and y = 2
    // reads rows[0].
    for (int y = 0; y < layout.sizeY; ++y)
        for (int x = 0; x < layout.sizeX; ++x)
            layout.SetBlocked(x, y, rows[static_cast<std::size_t>(layout.sizeY - 1 - y)][static_cast<std::size_t>(x)] == '#');
    return layout;
}

// Nodes of two grids are different objects even at the same cell, so paths are compared by
// coordinates. The copy also keeps a path's cells after a later search replaces finalPath.
Cells CellsOf(const std::vector<Node*>& path) {
    Cells out;
    for (const Node* n : path) out.emplace_back(n->gridX, n->gridY);
    return out;
}

// Fewest steps between two cells by breadth-first search, -1 when there is no way through.
int StepsBetween(const GridLayout& layout, std::pair<int, int> from, std::pair<int, int> to) {
    // Holds the distance from the start and also marks visits: -1 means the cell has not been
    // reached yet.
    std::vector<int> steps(layout.blocked.size(), -1);
    // Cells are numbered column by column: in a layout 5 wide and 3 high, (4, 1) is 4 * 3 + 1 =
    // 13.
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(x * layout.sizeY + y); };
    std::deque<std::pair<int, int>> queue{from};
    steps[index(from.first, from.second)] = 0;
    while (!queue.empty()) {
        // Copies the pair, so x and y stay valid after pop_front removes the entry.
        const auto [x, y] = queue.front();
        queue.pop_front();
        // Cells leave the queue in order of distance, so the count is already the smallest when
        // the target comes out.
        if (std::pair(x, y) == to) return steps[index(x, y)];
        const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : around) {
            const int nx = x + d[0], ny = y + d[1];
            // This test has to come first, since the next line indexes the layout and the step
            // counts with nx and ny.
            if (nx < 0 || ny < 0 || nx >= layout.sizeX || ny >= layout.sizeY) continue;
            if (layout.Blocked(nx, ny) || steps[index(nx, ny)] >= 0) continue;
            // Marked when queued rather than when taken out, so a cell reached from two sides
            // enters the queue once.
            steps[index(nx, ny)] = steps[index(x, y)] + 1;
            queue.emplace_back(nx, ny);
        }
    }
    return -1;
}

struct Finder {
    Grid& grid;
    PathFinding& finder;
};

// The finder goes on the grid's own object because that is where it looks for its grid; no test
// using this helper sets finder.grid itself.
Finder MakeFinder(const GridLayout& layout) {
    Grid& grid = testkit::BuildGrid(layout);
    PathFinding& finder = grid.gameObject().AddComponent<PathFinding>();
    return {grid, finder};
}

TEST(PathFinding, StartAndTargetOnTheSameNodeGiveAnEmptyPath) {
    TestWorld w;
    const GridLayout layout = Picture({"....", "....", "...."});
    auto [grid, finder] = MakeFinder(layout);
    // Fills finalPath first, so the check for an empty path at the end proves that the second
    // search cleared it.
    ASSERT_TRUE(finder.FindPath(CellCentre(layout, 0, 0), CellCentre(layout, 3, 2)));
    ASSERT_FALSE(grid.finalPath.empty());
    // Two points inside one cell.
    const Vector3 a = CellCentre(layout, 2, 1) + Vector3(-0.3f, 5.0f, 0.2f);
    const Vector3 b = CellCentre(layout, 2, 1) + Vector3(0.3f, 0.0f, -0.2f);
    // A search that needs no steps still succeeds. The return value, not the length of the path,
    // tells it apart from a failure.
    EXPECT_TRUE(finder.FindPath(a, b));
    EXPECT_TRUE(grid.finalPath.empty());
}

TEST(PathFinding, TiesGoToSmallerHCostThenToTheNodeOpenedFirst) {
    TestWorld w;
    const GridLayout layout = Picture({"...", "...", "..."});
    auto [grid, finder] = MakeFinder(layout);
    // Six routes of four steps exist, so the exact cells show the tie rules at work. Once (2, 0)
    // is expanded, (2, 1) has hCost 1 and goes ahead of (1, 1), which is still waiting with hCost
    // 2 at the same FCost of 4.
    ASSERT_TRUE(finder.FindPath(CellCentre(layout, 0, 0), CellCentre(layout, 2, 2)));
    // From (0, 0): (1, 0) and (0, 1) tie on FCost 4 and hCost 3; (1, 0) was opened first.
    // Then (2, 0) and (1, 1) tie on FCost 4 and hCost 2; (2, 0) was opened first.
    EXPECT_EQ(CellsOf(grid.finalPath), (Cells{{1, 0}, {2, 0}, {2, 1}, {2, 2}}));

    // The way back is not the first path reversed, since ties are settled afresh from the new
    // start. It also runs over nodes that still hold the first search's costs.
    ASSERT_TRUE(finder.FindPath(CellCentre(layout, 2, 2), CellCentre(layout, 0, 0)));
    // Going back, (1, 2) is opened before (2, 1), and (0, 2) before (1, 1).
    EXPECT_EQ(CellsOf(grid.finalPath), (Cells{{1, 2}, {0, 2}, {0, 1}, {0, 0}}));
}

TEST(PathFinding, NeverCutsACornerBetweenNodesTouchingDiagonally) {
    TestWorld w;
    // (0, 0) and (1, 1) touch only at a corner; both side cells are blocked.
    const GridLayout closedCorner = Picture({"...", "#..", ".#."});
    {
        auto [grid, finder] = MakeFinder(closedCorner);
        EXPECT_FALSE(finder.FindPath(CellCentre(closedCorner, 0, 0), CellCentre(closedCorner, 1, 1)));
        // Empty because this grid has never had a path found on it; a failed search does not clear
        // an earlier one.
        EXPECT_TRUE(grid.finalPath.empty());
    }
    // With one side cell open the path steps round through it.
    const GridLayout openSide = Picture({"...", "...", ".#."});
    auto [grid, finder] = MakeFinder(openSide);
    ASSERT_TRUE(finder.FindPath(CellCentre(openSide, 0, 0), CellCentre(openSide, 1, 1)));
    EXPECT_EQ(CellsOf(grid.finalPath), (Cells{{0, 1}, {1, 1}}));
}

TEST(PathFinding, PositionsOutsideTheGridSearchFromTheNearestEdgeNode) {
    TestWorld w;
    const GridLayout layout = Picture({".....", ".###.", "....."});
    auto [grid, finder] = MakeFinder(layout);
    // Far off the left and far beyond the right edge of the middle row.
    ASSERT_TRUE(finder.FindPath({-40.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f}));
    // Going above or below the wall takes 1 + 4 + 1 = 6 steps either way, so the test checks the
    // end cell and the length and leaves the side open.
    const Cells path = CellsOf(grid.finalPath);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), std::pair(4, 1));
    EXPECT_EQ(static_cast<int>(path.size()), StepsBetween(layout, {0, 1}, {4, 1}));
}

TEST(PathFinding, PathIsShortestFreeAndStepwiseFromStartToTarget) {
    TestWorld w;
    const GridLayout layout = Picture({
        "..........",
        ".########.",
        ".#......#.",
        ".#.####.#.",
        ".#.#..#.#.",
        "...#.##.#.",
        "####.....#",
    });
    auto [grid, finder] = MakeFinder(layout);
    // The only way from the pocket at (4, 2) to (9, 1) runs out and right round the top.
    ASSERT_TRUE(finder.FindPath(CellCentre(layout, 4, 2), CellCentre(layout, 9, 1)));
    const Cells path = CellsOf(grid.finalPath);
    EXPECT_EQ(static_cast<int>(path.size()), StepsBetween(layout, {4, 2}, {9, 1}));
    // The path does not contain the start, so seeding it here makes the loop check the first step
    // as well.
    std::pair<int, int> previous{4, 2};
    for (const auto& cell : path) {
        EXPECT_FALSE(layout.Blocked(cell.first, cell.second));
        EXPECT_EQ(std::abs(cell.first - previous.first) + std::abs(cell.second - previous.second), 1);
        previous = cell;
    }
    // After the loop this is the last cell of the path. An empty path would leave it at the start
    // and fail here.
    EXPECT_EQ(previous, std::pair(9, 1));
}

TEST(PathFinding, NodesOfThePathCarryTheirCostsAndLinkBackToTheStart) {
    TestWorld w;
    const GridLayout layout = Picture({"......", ".####.", "......"});
    auto [grid, finder] = MakeFinder(layout);
    // A first search elsewhere leaves its own costs behind.
    ASSERT_TRUE(finder.FindPath(CellCentre(layout, 5, 2), CellCentre(layout, 0, 0)));
    ASSERT_TRUE(finder.FindPath(CellCentre(layout, 0, 1), CellCentre(layout, 5, 1)));
    const Node& start = grid.At(0, 1);
    EXPECT_EQ(start.gCost, 0);
    EXPECT_EQ(start.parent, nullptr);
    // Walks the path forwards while checking the parent links, which run backwards. The first node
    // is beside the start, with gCost 1 and hCost 5 + 1 = 6; the target ends with gCost 7 and
    // hCost 0.
    const Node* previous = &start;
    for (std::size_t i = 0; i < grid.finalPath.size(); ++i) {
        const Node& node = *grid.finalPath[i];
        EXPECT_EQ(node.parent, previous);
        EXPECT_EQ(node.gCost, static_cast<int>(i) + 1);
        EXPECT_EQ(node.hCost, std::abs(node.gridX - 5) + std::abs(node.gridY - 1));
        previous = &node;
    }
    EXPECT_EQ(grid.finalPath.size(), 7u);  // round either end of the wall
}

TEST(PathFinding, WithNoWayThroughTheLastPathFoundStays) {
    TestWorld w;
    const GridLayout layout = Picture({"..#..", "..#..", "..#.."});
    auto [grid, finder] = MakeFinder(layout);
    // Both ends lie left of the wall, so this search succeeds and leaves a path for the failed
    // ones to preserve.
    ASSERT_TRUE(finder.FindPath(CellCentre(layout, 0, 0), CellCentre(layout, 1, 2)));
    const Cells found = CellsOf(grid.finalPath);
    EXPECT_FALSE(finder.FindPath(CellCentre(layout, 0, 0), CellCentre(layout, 4, 0)));
    EXPECT_FALSE(finder.FindPath(CellCentre(layout, 0, 0), CellCentre(layout, 2, 1)));  // blocked
    // Callers must go by FindPath's result: after a failure finalPath still holds a route to some
    // earlier target.
    EXPECT_EQ(CellsOf(grid.finalPath), found);
}

// The first search leaves costs and parents on the nodes; the second must not build on them.
TEST(PathFinding, ASecondSearchReturnsWhatAFreshSearchReturns) {
    const GridLayout layout = Picture({
        "........",
        ".######.",
        "........",
        "###.####",
        "........",
    });
    struct Trip {
        std::pair<int, int> from, to;
    };
    // Each pair is a first trip that leaves costs behind and a second that is checked. The second
    // trips include a reversal, a new start and a shared start. In the first pair the way back
    // from (7, 4) passes the gap at (3, 1) and takes 2 + 4 + 2 + 3 = 11 steps.
    const std::pair<Trip, Trip> pairs[] = {
        {{{0, 0}, {7, 4}}, {{7, 4}, {0, 0}}},
        {{{0, 4}, {7, 0}}, {{0, 0}, {7, 2}}},
        {{{3, 2}, {0, 4}}, {{3, 2}, {7, 0}}},
        {{{0, 2}, {7, 2}}, {{7, 2}, {0, 2}}},
    };
    for (const auto& [first, second] : pairs) {
        TestWorld w;
        auto again = MakeFinder(layout);
        again.finder.FindPath(CellCentre(layout, first.from.first, first.from.second),
                              CellCentre(layout, first.to.first, first.to.second));
        const bool foundAgain = again.finder.FindPath(CellCentre(layout, second.from.first, second.from.second),
                                                      CellCentre(layout, second.to.first, second.to.second));
        // Built from the same layout but with nodes of its own, so nothing from the first trip can
        // reach this search.
        auto fresh = MakeFinder(layout);
        const bool foundFresh = fresh.finder.FindPath(CellCentre(layout, second.from.first, second.from.second),
                                                      CellCentre(layout, second.to.first, second.to.second));
        // Without this, two searches that both failed would agree and the comparison would pass
        // for nothing.
        ASSERT_TRUE(foundFresh);
        EXPECT_EQ(foundAgain, foundFresh);
        EXPECT_EQ(CellsOf(again.grid.finalPath), CellsOf(fresh.grid.finalPath));
        // Equal paths could still share a mistake, so the length is also held against the
        // breadth-first count.
        EXPECT_EQ(static_cast<int>(again.grid.finalPath.size()), StepsBetween(layout, second.from, second.to));
    }
}

TEST(PathFinding, OneFinderMovedBetweenGridsOfOtherSizesAnswersAsFreshOnes) {
    TestWorld w;
    const GridLayout small = Picture({"....", ".##.", "...."});
    const GridLayout large = Picture({
        "..........",
        ".########.",
        "..........",
        "####.#####",
        "..........",
    });
    Grid& smallGrid = testkit::BuildGrid(small);
    Grid& largeGrid = testkit::BuildGrid(large);
    // This finder sits on an object without a grid, so its grid has to be assigned before each
    // search.
    PathFinding& finder = GameObject::Create("Finder").AddComponent<PathFinding>();
    struct Leg {
        Grid* grid;
        const GridLayout* layout;
        std::pair<int, int> from, to;
    };
    // The legs switch between 50 and 12 nodes, so whatever the finder keeps from one search meets
    // both a larger and a smaller grid. The third and fourth legs also return to grids that still
    // hold costs from their first visit.
    const Leg legs[] = {
        {&largeGrid, &large, {0, 0}, {9, 4}}, {&smallGrid, &small, {0, 1}, {3, 1}},
        {&largeGrid, &large, {9, 0}, {0, 4}}, {&smallGrid, &small, {3, 2}, {0, 0}},
    };
    for (const Leg& leg : legs) {
        finder.grid = leg.grid;
        ASSERT_TRUE(finder.FindPath(CellCentre(*leg.layout, leg.from.first, leg.from.second),
                                    CellCentre(*leg.layout, leg.to.first, leg.to.second)));
        auto fresh = MakeFinder(*leg.layout);
        ASSERT_TRUE(fresh.finder.FindPath(CellCentre(*leg.layout, leg.from.first, leg.from.second),
                                          CellCentre(*leg.layout, leg.to.first, leg.to.second)));
        EXPECT_EQ(CellsOf(leg.grid->finalPath), CellsOf(fresh.grid.finalPath));
    }
}

// Moves its object one cell along x in every Update.
class Stepper : public Component {
public:
    void Update() override { transform().Translate({1.0f, 0.0f, 0.0f}); }
};

TEST(PathFinding, SearchesEveryFrameAfterTheFramesMovesAreDone) {
    TestWorld w;
    const GridLayout layout = Picture({"........"});
    auto [grid, finder] = MakeFinder(layout);
    auto& start = GameObject::Create("Start");
    start.transform().setPosition(CellCentre(layout, 0, 0));
    auto& target = GameObject::Create("Target");
    target.transform().setPosition(CellCentre(layout, 2, 0));
    target.AddComponent<Stepper>();
    finder.startPosition = start.transform();
    finder.targetPosition = target.transform();

    // The target starts at x = 2 and has moved to 2 + frame when the search runs, so frame 1 must
    // end at 3; a search ahead of the move would end at 2. Three frames bring it to x = 5, still
    // inside the eight cells, so clamping plays no part.
    for (int frame = 1; frame <= 3; ++frame) {
        w.Frame();
        // The target moved in this frame's Update; the late search already saw it.
        ASSERT_FALSE(grid.finalPath.empty());
        EXPECT_EQ(grid.finalPath.back()->gridX, 2 + frame) << "frame " << frame;
        // The start stands at x = 0 and is not part of the path, so the length equals the target's
        // x.
        EXPECT_EQ(static_cast<int>(grid.finalPath.size()), 2 + frame);
    }
}

TEST(PathFinding, FindsTheGridOnItsObjectAndIdlesWithoutEnds) {
    TestWorld w;
    const GridLayout layout = Picture({"...."});
    auto [grid, finder] = MakeFinder(layout);
    // No frame has run since the finder was added, so it must have picked up its grid by the time
    // it was attached.
    EXPECT_EQ(finder.grid.get(), &grid);
    w.Frames(2);  // no start or target objects: nothing searched, nothing breaks
    EXPECT_TRUE(grid.finalPath.empty());
}

}  // namespace
}  // namespace cabbie
