// Every scene of the game hears through exactly one listener on every frame: the menu, each
// mode of the gameplay scene through its opening cut-scene (its camera takes over from the
// driving camera and hands back), the open world, the splash and the two test drives; and never
// two at once, even for a moment within a frame.
#include <gtest/gtest.h>

#include <string>

#include "content/demo/DemoScene.h"
#include "content/levels/MainScene.h"
#include "content/openworld/OpenWorldScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie::scenarios {
namespace {

struct SceneCase {
    const char* name;
    std::string scene;
    int mode = 0, level = 0;
    double seconds = 4.0;  // s of game time watched
};

class AudioListeners : public ::testing::TestWithParam<SceneCase> {};

TEST_P(AudioListeners, ExactlyOneListenerHearsOnEveryFrame) {
    const SceneCase c = GetParam();
    testkit::TestWorld world;
    RegisterGameScenes(world.engine().Scenes());
    RegisterDemoScene(world.engine().Scenes());
    levels::RegisterLevelScenes(world.engine().Scenes());
    PlayerPrefManager::SetMode(c.mode);
    PlayerPrefManager::SetLevel(c.level);
    PlayerPrefManager::SetLevelStunt(c.level);
    const AudioModule& audio = world.engine().EnsureModule<AudioModule>();
    SceneManager::LoadScene(c.scene);
    constexpr double kFrame = 1.0 / 20.0;
    world.Frame(kFrame);  // the load completes at the end of the first frame
    int wrongFrames = 0;
    std::size_t seen = 1;
    double firstWrong = -1.0;
    for (double t = 0.0; t < c.seconds; t += kFrame) {
        world.Frame(kFrame);
        if (audio.liveListeners() != 1) {
            if (wrongFrames++ == 0) firstWrong = t;
            seen = audio.liveListeners();
        }
    }
    EXPECT_EQ(wrongFrames, 0) << c.name << ": " << seen << " listeners on " << wrongFrames << " frames from "
                              << firstWrong << " s";
    // Nor for a moment inside a frame: a camera built mid-level must not hear before it is meant to.
    EXPECT_EQ(world.engine().Log().CountContaining("2 audio listeners"), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, AudioListeners,
    ::testing::Values(SceneCase{"Splash", "Splash", 0, 0, 9.0},  // on into the menu
                      SceneCase{"Menu", "MainMenu"},
                      // Through the cut-scene and back to the driving camera.
                      SceneCase{"Career", levels::kMainScene, 0, 0, 16.0}, SceneCase{"Job", levels::kMainScene, 1, 20},
                      SceneCase{"Free", levels::kMainScene, 3, 0}, SceneCase{"Stunt", levels::kMainScene, 4, 0},
                      SceneCase{"OpenWorld", openworld::kOpenWorldScene}, SceneCase{"Demo", kDemoScene},
                      SceneCase{"CityDrive", kCityDriveScene}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cabbie::scenarios
