/*
 * Checks a Grid from build to use: how many nodes CreateGrid makes and where, which of them are
 * blocked, which node a position falls on, which neighbours a node has, and what the debug drawing
 * shows. MakeGrid sets the size and node radius but builds nothing, so a test can still set the
 * wall mask, gap and obstacle check before it calls CreateGrid. Lookups, neighbours and drawing
 * then work on the nodes that call made.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/city/Grid.h"
#include "tests/game/city/CityGrids.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::ObstacleList;
using testkit::TestWorld;

// Returns the component before it has nodes, so the caller must run CreateGrid before asking for a
// cell. The object's position becomes the centre of the grid.
Grid& MakeGrid(Vector2 worldSize, float radius, Vector3 at = Vector3(0.0f)) {
    auto& object = GameObject::Create("Grid");
    object.transform().setPosition(at);
    Grid& grid = object.AddComponent<Grid>();
    grid.gridWorldSize = worldSize;
    grid.nodeRadius = radius;
    return grid;
}

struct SizeCase {
    Vector2 worldSize;
    float radius;
    int sizeX;
    int sizeY;
};

TEST(GridBuild, NodeCountsRoundTheAreaOverTheNodeDiameter) {
    // 10 / 4 = 2.5 and 14 / 4 = 3.5: halves go to the even neighbour.
    const SizeCase cases[] = {
        {{10.0f, 6.0f}, 0.5f, 10, 6},  {{10.0f, 14.0f}, 2.0f, 2, 4}, {{9.4f, 9.6f}, 0.5f, 9, 10},
        {{3.0f, 0.0f}, 0.5f, 3, 0},    {{5.0f, 5.0f}, 0.0f, 0, 0},
    };
    for (const SizeCase& c : cases) {
        TestWorld w;
        // A radius of 0 makes the diameter 0, and the expected result is a grid without nodes.
        // With a diameter of 1, 9.4 rounds down to 9 and 9.6 up to 10.
        Grid& grid = MakeGrid(c.worldSize, c.radius);
        grid.CreateGrid();
        EXPECT_EQ(grid.gridSizeX, c.sizeX) << c.worldSize.x << " / " << 2 * c.radius;
        EXPECT_EQ(grid.gridSizeY, c.sizeY) << c.worldSize.y << " / " << 2 * c.radius;
        // The 3 x 0 case keeps gridSizeX at 3 and still has no nodes, so a count on one axis alone
        // does not mean there is a node to read.
        EXPECT_EQ(grid.nodes().size(), static_cast<std::size_t>(c.sizeX * c.sizeY));
        EXPECT_FLOAT_EQ(grid.nodeDiameter, 2 * c.radius);
    }
}

TEST(GridBuild, NodesSitAtCellCentresFromTheBottomLeftOfTheGridObject) {
    TestWorld w;
    // The second world size runs along z, and nodes take their height from the object. On x the
    // corner is 100 - 8 / 2 = 96, so column 3 sits at 96 + 1 + 3 * 2 = 103.
    Grid& grid = MakeGrid({8.0f, 4.0f}, 1.0f, {100.0f, 3.0f, -50.0f});
    grid.CreateGrid();
    ASSERT_EQ(grid.gridSizeX, 4);
    ASSERT_EQ(grid.gridSizeY, 2);
    // Bottom-left corner is (96, 3, -52); centres are 1 m in from it, 2 m apart.
    const Node& first = grid.At(0, 0);
    EXPECT_EQ(first.position, Vector3(97.0f, 3.0f, -51.0f));
    const Node& last = grid.At(3, 1);
    EXPECT_EQ(last.position, Vector3(103.0f, 3.0f, -49.0f));
    EXPECT_EQ(last.gridX, 3);
    EXPECT_EQ(last.gridY, 1);
}

TEST(GridBuild, OnlyObstaclesOnTheWallLayersWithinTheRadiusBlockANode) {
    TestWorld w;
    ObstacleList obstacles;
    obstacles.Add({-1.5f, 0.0f, -1.5f}, 0.2f, 8);  // on a wall layer, in cell (0, 0)
    obstacles.Add({0.5f, 0.0f, -1.5f}, 0.2f, 3);   // not a wall layer, in cell (2, 0)
    obstacles.Add({-0.5f, 0.0f, 0.5f}, 0.5f, 9);   // other wall layer, in cell (1, 2)
    obstacles.Add({1.5f, 0.0f, 1.05f}, 0.5f, 8);   // straddles cells (3, 2) and (3, 3): within reach of both centres
    Grid& grid = MakeGrid({4.0f, 4.0f}, 0.5f);
    grid.wallMask = (1 << 8) | (1 << 9);
    grid.SetObstacleCheck(obstacles.AsCheck());
    grid.CreateGrid();

    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            // The obstacle at (-0.5, 0.5) lies exactly 1 m from the centres of the four cells
            // beside it, and those stay free. The one at z = 1.05 is 0.55 m from the centre at z =
            // 0.5 and 0.45 m from the one at z = 1.5, so it blocks two nodes.
            const bool blocked = (x == 0 && y == 0) || (x == 1 && y == 2) || (x == 3 && y == 2) ||
                                 (x == 3 && y == 3);
            // isWall reads the opposite of its name: true means the node is free, false that an
            // obstacle blocks it.
            EXPECT_EQ(grid.At(x, y).isWall, !blocked) << x << "," << y;
        }
    }
}

TEST(GridBuild, WithoutAnObstacleCheckThePhysicsWorldDecidesOnTheWallLayers) {
    TestWorld w;
    GameObject& wall = GameObject::Create("Wall");
    wall.setLayer(8);
    wall.transform().setPosition({0.5f, 0.5f, 0.5f});  // over node (2, 2) of a 4 x 4 grid of 1 m
    wall.AddComponent<BoxCollider>(Vector3(0.4f));
    GameObject& other = GameObject::Create("Bush");
    other.setLayer(3);
    other.transform().setPosition({-1.5f, 0.5f, -1.5f});  // node (0, 0), but not a wall layer
    other.AddComponent<BoxCollider>(Vector3(0.4f));
    w.Frame();
    Grid& grid = MakeGrid({4.0f, 4.0f}, 0.5f);
    grid.wallMask = 1 << 8;
    grid.CreateGrid();
    for (const Node& node : grid.nodes())
        EXPECT_EQ(node.isWall, !(node.gridX == 2 && node.gridY == 2)) << node.gridX << "," << node.gridY;
}

struct LookupCase {
    Vector3 position;
    int x;
    int y;
};

TEST(GridLookup, PositionsMapToNodesAndOutsidePositionsClampToTheEdge) {
    TestWorld w;
    // 10 x 6 nodes over 10 m x 6 m, centred on the origin.
    Grid& grid = MakeGrid({10.0f, 6.0f}, 0.5f);
    grid.CreateGrid();
    // The offset from the near left corner, as a share of the grid's size clamped to 0..1, is
    // multiplied by count - 1 and rounded. x = -4.5 gives 0.05 * 9 = 0.45, node 0; x = 4.5 gives
    // 0.95 * 9 = 8.55, node 9.
    const LookupCase cases[] = {
        {{-4.5f, 0.0f, -2.5f}, 0, 0},    // centre of the first cell
        {{4.5f, 0.0f, 2.5f}, 9, 5},      // centre of the last cell
        {{0.0f, 7.0f, 0.0f}, 4, 2},      // height ignored; 0.5 * 9 = 4.5 and 0.5 * 5 = 2.5 round to even
        {{-50.0f, 0.0f, 0.4f}, 0, 3},    // off the left side
        {{50.0f, 0.0f, -0.4f}, 9, 2},    // off the right side
        {{1.0f, 0.0f, -40.0f}, 5, 0},    // off the near side: 0.6 * 9 = 5.4
        {{-1.0f, 0.0f, 40.0f}, 4, 5},    // off the far side: 0.4 * 9 = 3.6
        {{-99.0f, 0.0f, -99.0f}, 0, 0},  // beyond a corner
        {{99.0f, 0.0f, 99.0f}, 9, 5},
    };
    for (const LookupCase& c : cases) {
        const Node* node = grid.NodeFromWorldPosition(c.position);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->gridX, c.x) << c.position.x << "," << c.position.z;
        EXPECT_EQ(node->gridY, c.y) << c.position.x << "," << c.position.z;
    }
}

TEST(GridLookup, AGridWithoutNodesHasNoNodeAnywhere) {
    TestWorld w;
    Grid& grid = MakeGrid({0.0f, 0.0f}, 0.5f);
    grid.CreateGrid();
    // With no edge node to clamp to, the lookup gives null, which callers have to test for before
    // using the result.
    EXPECT_EQ(grid.NodeFromWorldPosition({0.0f, 0.0f, 0.0f}), nullptr);
}

struct NeighbourCase {
    int x;
    int y;
    std::vector<std::pair<int, int>> expected;
};

TEST(GridNeighbours, RightLeftUpDownAndOnlyInsideTheGrid) {
    TestWorld w;
    Grid& grid = MakeGrid({3.0f, 3.0f}, 0.5f);
    grid.CreateGrid();
    const NeighbourCase cases[] = {
        {1, 1, {{2, 1}, {0, 1}, {1, 2}, {1, 0}}},
        {0, 0, {{1, 0}, {0, 1}}},
        {2, 2, {{1, 2}, {2, 1}}},
        {2, 0, {{1, 0}, {2, 1}}},
        {0, 1, {{1, 1}, {0, 2}, {0, 0}}},
    };
    for (const NeighbourCase& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (Node* n : grid.GetNeighboringNodes(grid.At(c.x, c.y))) got.emplace_back(n->gridX, n->gridY);
        // Comparing vectors checks the order too. The path search opens neighbours in this order,
        // so changing it would change which of several equally short paths wins.
        EXPECT_EQ(got, c.expected) << c.x << "," << c.y;
    }
}

TEST(GridOverlay, FreeCellsYellowBlockedWhitePathRedShrunkByTheGap) {
    TestWorld w;
    ObstacleList obstacles;
    obstacles.Add({0.0f, 0.0f, 0.0f}, 0.2f, 8);  // blocks the middle of three cells
    Grid& grid = MakeGrid({3.0f, 1.0f}, 0.5f);
    grid.wallMask = 1 << 8;
    grid.distance = 0.1f;
    grid.SetObstacleCheck(obstacles.AsCheck());
    grid.CreateGrid();
    // Set by hand, so no search is needed, and after CreateGrid, because At needs built nodes.
    // Cell (2, 0) is free, so this also shows that red replaces yellow.
    grid.finalPath = {&grid.At(2, 0)};

    DebugDrawList list;
    grid.DrawGizmos(list);
    ASSERT_EQ(list.cells.size(), 3u);
    EXPECT_EQ(list.cells[0].color, debugcolor::kYellow);
    EXPECT_EQ(list.cells[1].color, debugcolor::kWhite);
    EXPECT_EQ(list.cells[2].color, debugcolor::kRed);
    EXPECT_EQ(list.cells[2].centre, grid.At(2, 0).position);
    // The node diameter of 1 less the gap of 0.1 leaves 0.9.
    for (const DebugCell& cell : list.cells) EXPECT_FLOAT_EQ(cell.size, 0.9f);
}

}  // namespace
}  // namespace cabbie
