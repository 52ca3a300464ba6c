// The level screens drawn by the real window and GL renderer under Xvfb: levelui_shot saves a
// screenshot of the HUD over the taxi showcase, or of one panel, and the picture is checked
// here. Skipped where there is no xvfb-run.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "tests/support/WindowShot.h"

namespace {

namespace fs = std::filesystem;

using cabbie::testkit::DistinctColours;
using cabbie::testkit::Picture;
using cabbie::testkit::Region;
using cabbie::testkit::Share;

bool Yellow(int r, int g, int b) { return r > 170 && g > 120 && b < r / 2 && r - g < 90; }
// The accent as the UI draws it (its colour goes to the screen through sRGB, so lighter).
bool Magenta(int r, int g, int b) { return r > 180 && b > 120 && g < 140 && r - g > 80; }

class LevelUiWindowShot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cabbie::testkit::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
        dir = fs::temp_directory_path() / ("cabbie-levelui-shot-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    Picture Shoot(const std::string& name, const std::string& arguments) {
        const fs::path shot = dir / (name + ".png");
        if (!cabbie::testkit::ShootUnderXvfb(CABBIE_LEVELUI_SHOT, shot.string() + " " + arguments, shot,
                                             dir / (name + ".log"), 1500))
            return {};
        return cabbie::testkit::LoadPicture(shot);
    }
    fs::path dir;
};

TEST_F(LevelUiWindowShot, TheHudFramesTheRoadWithControlsMapAndCall) {
    const Picture p = Shoot("hud", "");
    ASSERT_TRUE(p.pixels) << "levelui_shot failed, see its log in " << dir;
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 400) << "blank or nearly uniform";
    // The middle stays open: the yellow taxi shows there, not a panel.
    EXPECT_GT(Share(p, {470, 340, 730, 450}, Yellow), 0.2);
    // The gas pedal bottom right, the coin top left.
    EXPECT_GT(Share(p, {1110, 500, 1230, 560}, Yellow), 0.8);
    EXPECT_GT(Share(p, {48, 48, 76, 76}, Yellow), 0.8);
    // The minimap: a magenta frame round a picture of the streets from above.
    EXPECT_GT(Share(p, {998, 100, 1002, 200}, Magenta), 0.9);
    EXPECT_GT(DistinctColours(p, {1015, 45, 1235, 265}), 30);
    EXPECT_LT(Share(p, {1015, 45, 1235, 265}, Magenta), 0.1);
    // The call panel: its Accept button is yellow, its card dark.
    EXPECT_GT(Share(p, {670, 620, 840, 670}, Yellow), 0.6);
    EXPECT_GT(Share(p, {390, 680, 890, 688}, [](int r, int g, int b) { return r < 110 && g < 110 && b < 120; }), 0.9);
}

TEST_F(LevelUiWindowShot, TheLevelCompletePanelShowsItsPayoutAndNextButton) {
    const Picture p = Shoot("complete", "--panel LevelCompletePanel");
    ASSERT_TRUE(p.pixels) << "levelui_shot failed, see its log in " << dir;
    EXPECT_GT(Share(p, {790, 485, 1000, 545}, Yellow), 0.8) << "the Next button";
    EXPECT_GT(Share(p, {440, 570, 840, 630}, Magenta), 0.6) << "the double-up button";
    // The payout lines: white and yellow lettering on the dark card.
    EXPECT_GT(Share(p, {380, 180, 900, 440}, [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; }), 0.02);
}

}  // namespace
