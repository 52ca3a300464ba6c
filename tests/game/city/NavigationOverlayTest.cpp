#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/DebugDraw.h"
#include "game/city/Grid.h"
#include "game/city/NavigationOverlay.h"
#include "game/startup/GameActions.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Counts the debug lines of the frame after every Update ran (they go when the frame ends).
struct LineCounter : Component {
    std::size_t lines = 0;
    void LateUpdate() override { lines = Engine::Current().EnsureModule<DebugDraw>().lines().size(); }
};

TEST(NavigationOverlay, F3ShowsTheGridAsDebugLinesAndHidesItAgain) {
#ifdef NDEBUG
    GTEST_SKIP() << "the overlay is left out of release builds";
#endif
    testkit::TestWorld w;
    auto input = std::make_unique<ScriptedInput>();
    ScriptedInput& keys = *input;
    Input::module().UseSource(std::move(input));
    DefineGameActions(Input::module());  // as every game scene does
    auto& grid = GameObject::Create("Grid").AddComponent<Grid>();
    grid.gridWorldSize = {4.0f, 4.0f};
    grid.nodeRadius = 0.5f;
    grid.SetObstacleCheck([](Vector3 c, float, int) { return c.x > 0.0f && c.z > 0.0f; });
    auto& overlay = GameObject::Create("Overlay").AddComponent<NavigationOverlay>();
    auto& counter = GameObject::Create("Counter").AddComponent<LineCounter>();
    w.Frame();
    EXPECT_EQ(counter.lines, 0u);

    keys.Tap(KeyCode::F3);
    w.Frames(2);
    EXPECT_EQ(overlay.drawn().cells.size(), 16u);  // every cell, free and blocked apart by colour
    EXPECT_GE(counter.lines, 16u * 12u);  // a box of twelve edges per cell

    keys.Tap(KeyCode::F3);
    w.Frames(3);
    EXPECT_TRUE(overlay.drawn().cells.empty());
    EXPECT_EQ(counter.lines, 0u);
}

}  // namespace
}  // namespace cabbie
