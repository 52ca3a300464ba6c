/*
 * Checks the small helper components of a level one at a time: screenshot numbering, an object
 * toggled by a key, road textures, reward boxes, spinning pickups and camera cull distances. Each
 * test brings up its own engine or world first, hangs the component on a fresh object, then calls
 * it directly or lets frames run and reads back public state. Key presses come from a scripted
 * source put into the input module, so frames must follow a press before its effect is checked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/level/RewardObjectsManager.h"
#include "game/level/RoadTest.h"
#include "game/level/RotateChest.h"
#include "game/level/RotateCoins.h"
#include "game/level/TakeScreenshot.h"
#include "game/level/Testing.h"
#include "game/level/ToggleObjectEnable.h"
#include "game/startup/GameActions.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// The reference is taken before the move, since `source` is null afterwards; the object keeps its
// heap address, so a test can go on pressing keys through it.
ScriptedInput& Scripted() {
    auto source = std::make_unique<ScriptedInput>();
    auto& ref = *source;
    Input::module().UseSource(std::move(source));
    return ref;
}

TEST(TakeScreenshot, NumbersSkipFilesThatAlreadyExist) {
    testkit::TempDir dir;
    EngineOptions o;
    o.logToStderr = false;
    o.dataDirectory = dir.path();
    // `dir` is declared before the engine and so destroyed after it: the folder outlives the
    // engine that uses it.
    Engine engine(o);
    std::ofstream(dir / "screenshot1.png") << "x";
    std::ofstream(dir / "screenshot2.png") << "x";
    auto& shooter = GameObject::Create("Shooter").AddComponent<TakeScreenshot>();
    EXPECT_EQ(shooter.NextFile(), dir / "screenshot3.png");
    EXPECT_EQ(shooter.NextFile(), dir / "screenshot4.png");  // nothing saved headless; the count still moves on
}

TEST(ToggleObjectEnable, EachPressOfHFlipsTheObjectFirstHidingIt) {
    testkit::TestWorld w;
    auto& keys = Scripted();
    DefineGameActions(Input::module());  // as every game scene does
    auto& hud = GameObject::Create("HUD");
    auto& toggle = GameObject::Create("Toggle").AddComponent<ToggleObjectEnable>();
    toggle._go = hud;
    w.Frame();
    EXPECT_TRUE(hud.activeSelf());
    keys.Tap(KeyCode::H);
    w.Frames(2);
    EXPECT_FALSE(hud.activeSelf());
    // The tap left the object hidden, so one flip shows it. Ten held frames are an even number: a
    // flip on each would end hidden again and fail the check below.
    keys.Hold(KeyCode::H);  // held: one flip only
    w.Frames(10);
    keys.Release(KeyCode::H);
    w.Frame();
    EXPECT_TRUE(hud.activeSelf());
}

TEST(RoadTest, CyclesAllButTheLastTextureAndSurvivesShortLists) {
    struct Case {
        int textures;
        std::vector<int> applied;  // index applied by each press, -1 for none
    } cases[] = {
        {3, {0, 1, 0, 1, 0}},
        {4, {0, 1, 2, 0, 1}},
        {2, {0, 0, 0}},
        {1, {0, -1, -1}},  // the counter runs past a one-entry list: further presses do nothing
        {0, {-1}},
    };
    for (const auto& c : cases) {
        testkit::TestWorld w;
        auto& road = GameObject::Create("Road").AddComponent<RoadTest>();
        road.mainRoad = std::make_shared<Material>();
        // Each bitmap is a separate allocation, so comparing pointers tells these identical 1x1
        // images apart.
        for (int i = 0; i < c.textures; ++i) road.roadText.push_back(std::make_shared<Bitmap>(1, 1, 4));
        for (int expected : c.applied) {
            // Clearing the texture first lets a press that applies nothing read as -1 instead of
            // repeating the last result.
            road.mainRoad->mainTexture = nullptr;
            road.ChangeMaterial();
            const auto it = std::find(road.roadText.begin(), road.roadText.end(), road.mainRoad->mainTexture);
            const int got = road.mainRoad->mainTexture ? static_cast<int>(it - road.roadText.begin()) : -1;
            EXPECT_EQ(got, expected) << c.textures << " textures";
        }
    }
}

TEST(RewardObjectsManager, ShowsAboutHalfTheBoxes) {
    testkit::TestWorld w(11);
    auto& manager = GameObject::Create("Rewards").AddComponent<RewardObjectsManager>();
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 400; ++i) {
        boxes.push_back(&GameObject::Create("Box"));
        manager.mysteryBox.emplace_back(*boxes.back());
    }
    w.Frame();
    const auto shown = std::count_if(boxes.begin(), boxes.end(), [](auto* b) { return b->activeSelf(); });
    // Independent even draws over 400 boxes average 200 with a standard deviation of 10, so both
    // limits lie four deviations out.
    EXPECT_GT(shown, 160);
    EXPECT_LT(shown, 240);
}

TEST(Spinners, StartTwoSecondsInAndTurnAboutTheirOwnAxes) {
    testkit::TestWorld w;
    auto& coin = GameObject::Create("Coin");
    coin.AddComponent<RotateCoins>().speed = 90.0f;
    auto& chest = GameObject::Create("Chest");
    chest.AddComponent<RotateChest>().speed = 90.0f;
    w.Run(1.9);
    EXPECT_NEAR(math::Angle(coin.transform().up(), math::kUp), 0.0f, 1e-3f);
    // 3.9 s have now passed, about 1.9 s of them after the two-second start.
    w.Run(2.0);
    // The coin turned about its forward axis (its up moved, its forward did not); the chest
    // about its up axis.
    EXPECT_GT(math::Angle(coin.transform().up(), math::kUp), 1.0f);
    EXPECT_NEAR(math::Angle(coin.transform().forward(), math::kForward), 0.0f, 1e-3f);
    EXPECT_GT(math::Angle(chest.transform().forward(), math::kForward), 1.0f);
    EXPECT_NEAR(math::Angle(chest.transform().up(), math::kUp), 0.0f, 1e-3f);
}

TEST(Testing, OnlyLayer27HasItsOwnCullDistance) {
    testkit::TestWorld w;
    auto& cam = GameObject::Create("Cam");
    auto& camera = cam.AddComponent<Camera>();
    // Filled with 55 so that the zeros below prove the component overwrites the other 31 layers,
    // not that they began at zero.
    camera.layerCullDistances.fill(55.0f);
    cam.AddComponent<Testing>();
    w.Frame();
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(camera.layerCullDistances[static_cast<std::size_t>(layer)], layer == 27 ? 2000.0f : 0.0f) << layer;
}

}  // namespace
}  // namespace cabbie
