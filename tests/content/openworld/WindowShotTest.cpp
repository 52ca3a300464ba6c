// The open world drawn by the real window and GL renderer under Xvfb: openworld_shot loads the
// scene, jogs the figure down its street and saves a screenshot, checked here. Skipped where
// there is no xvfb-run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/WindowShot.h"

namespace {

namespace fs = std::filesystem;

using cabbie::testkit::DistinctColours;
using cabbie::testkit::Picture;
using cabbie::testkit::Share;

// Blue under half of red rules out greys, and the limit on red minus green rules out orange: 220,
// 170, 60 passes, while 230, 130, 20 fails with a difference of 100. No pixel is both Yellow and
// Red, as they need green on opposite sides of 120.
bool Yellow(int r, int g, int b) { return r > 170 && g > 120 && b < r / 2 && r - g < 90; }
bool Red(int r, int g, int b) { return r > 150 && g < 120 && b < 120; }

class OpenWorldWindowShot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cabbie::testkit::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
        // Process id and test name together keep tests running at the same time out of each
        // other's pictures.
        dir = fs::temp_directory_path() / ("cabbie-openworld-shot-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        // TearDown runs after a skip too, with dir still empty, and the error code keeps a failed
        // removal from throwing.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // The arguments are joined straight onto the output path, so they must begin with a space. On
    // failure the empty Picture has no pixels, which the tests assert on first.
    Picture Shoot(const std::string& arguments, int spread) {
        const fs::path shot = dir / "shot.png";
        if (!cabbie::testkit::ShootUnderXvfb(CABBIE_OPENWORLD_SHOT, shot.string() + arguments, shot, dir / "shot.log", spread))
            return {};
        return cabbie::testkit::LoadPicture(shot);
    }
    fs::path dir;
};

TEST_F(OpenWorldWindowShot, OnFootInAStreetWithTheHud) {
    const Picture p = Shoot("", 2300);
    ASSERT_TRUE(p.pixels) << "openworld_shot failed, see its log in " << dir;
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 300) << "blank or nearly uniform";
    EXPECT_GT(Share(p, {45, 80, 380, 105}, Red), 0.6) << "the full health bar, top left";
    // Boxes are left, top, right, bottom in pixels. This one is 160 by 160 around the middle
    // column 640, so 0.05 asks for about 1280 yellow pixels.
    EXPECT_GT(Share(p, {560, 300, 720, 460}, Yellow), 0.05) << "the player's yellow jacket in the middle";
}

TEST_F(OpenWorldWindowShot, TheTouchLayoutHasItsStickAndJump) {
    const Picture p = Shoot(" --touch", 2400);
    ASSERT_TRUE(p.pixels) << "openworld_shot failed, see its log in " << dir;
    EXPECT_GT(Share(p, {1090, 530, 1230, 670}, Yellow), 0.6) << "the jump button, bottom right";
    EXPECT_GT(Share(p, {140, 500, 220, 580}, Yellow), 0.5) << "the stick's knob, bottom left";
}

}  // namespace
