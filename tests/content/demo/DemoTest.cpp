/*
 * Tests the demo scene in two ways: by driving it in an engine inside the test process, and by
 * running the game program in a virtual window. The first drive records scripted key presses and a
 * second one replays the file; both go through one helper, so seed and step length match. The
 * window test reads back the saved screenshot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include <unistd.h>

#include <stb_image.h>

#include "content/demo/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowShot.h"

namespace cabbie {
namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Drives the demo's taxi for `frames` frames from `input` and returns where it ends up.
Pose DriveDemo(std::unique_ptr<InputSource> input, const std::filesystem::path& record, const std::filesystem::path& replay,
               int frames) {
    EngineOptions o;
    o.seed = 5;
    o.logToStderr = false;
    Engine engine(o);
    // Input, recording and replay are set up before the first step, so the file covers the drive
    // from its first frame. A null source leaves the module as it is, which the replay run relies
    // on.
    auto& module = engine.EnsureModule<InputModule>();
    if (input) module.UseSource(std::move(input));
    if (!record.empty()) {
        EXPECT_TRUE(module.StartRecording(record));
    }
    if (!replay.empty()) {
        std::string why;
        EXPECT_TRUE(module.StartReplay(replay, &why)) << why;
    }
    RegisterDemoScene(engine.Scenes());
    SceneManager::LoadScene(kDemoScene);
    for (int f = 0; f < frames; ++f) engine.Step(1.0 / 60.0);
    auto cars = engine.FindObjectsOfType<VehicleController>();
    EXPECT_EQ(cars.size(), 1u);
    // EXPECT_EQ reports a wrong count but carries on, so an empty list has to be caught before
    // front().
    if (cars.empty()) return {};
    const Transform& t = cars.front()->transform();
    return {t.position(), t.rotation()};
}

TEST(Demo, ARecordedDriveReplaysToExactlyTheSamePose) {
    testkit::TempDir dir;
    const auto file = dir / "drive.rec";
    auto script = std::make_unique<ScriptedInput>();
    script->SetScript([](ScriptedInput& in, long frame) {
        // A held key stays down until released: Up stays held from frame 30 to the end, also while
        // Space is down, and Right is held for 80 frames.
        if (frame == 30) in.Hold(KeyCode::UpArrow);
        if (frame == 150) in.Hold(KeyCode::RightArrow);
        if (frame == 230) in.Release(KeyCode::RightArrow);
        if (frame == 300) in.Hold(KeyCode::Space);
    });
    const Pose driven = DriveDemo(std::move(script), file, {}, 360);
    EXPECT_GT(glm::length(driven.position - Vector3(0.0f, 0.05f, 5.0f)), 8.0f) << "the taxi drove off";
    const Pose replayed = DriveDemo(nullptr, {}, file, 360);
    EXPECT_EQ(replayed.position, driven.position);
    EXPECT_EQ(replayed.rotation, driven.rotation);
}

// The real game binary in a window under Xvfb: it runs, draws and saves its screen.
TEST(Demo, TheGameWindowShowsAPicture) {
    if (!testkit::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testkit::TempDir dir;
    const auto shot = dir / "window.png";
    const std::string arguments =
        "--demo --seconds 2 --data-dir " + (dir / "data").string() + " --screenshot " + shot.string();
    ASSERT_TRUE(testkit::ShootUnderXvfb(CABBIE_BINARY, arguments, shot, dir / "out.txt", 2700))
        << std::ifstream(dir / "out.txt").rdbuf();
    int w = 0, h = 0, n = 0;
    // Asking stb for 3 channels fixes the layout at three bytes a pixel, whatever the file holds,
    // which the i * 3 step below depends on.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(shot.c_str(), &w, &h, &n, 3), stbi_image_free);
    ASSERT_TRUE(pixels) << "no screenshot";
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // Neither blank nor one colour: count distinct coarse colours.
    std::set<int> colours;
    for (int i = 0; i < w * h; i += 97) {
        const unsigned char* p = pixels.get() + i * 3;
        // Keeps the top 4 bits of each channel, so near shades count as one: (255, 128, 0) becomes
        // 0xF80.
        colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
    EXPECT_GT(colours.size(), 40u);
}

}  // namespace
}  // namespace cabbie
