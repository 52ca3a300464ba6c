// The menu drawn by the real window and GL renderer under Xvfb: menuscene_shot loads the menu
// scene, goes to a page with the menu's own buttons and saves a screenshot, checked here.
// Skipped where there is no xvfb-run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/WindowShot.h"

namespace {

namespace fs = std::filesystem;

using cabbie::testkit::DistinctColours;
using cabbie::testkit::Picture;
using cabbie::testkit::Share;

bool Yellow(int r, int g, int b) { return r > 170 && g > 120 && b < r / 2 && r - g < 90; }
bool LightGrey(int r, int g, int b) { return r > 160 && g > 160 && b > 170 && std::abs(r - b) < 45; }
// The chest's wood: a warm brown.
bool Wood(int r, int g, int b) { return r > 50 && r < 190 && g < r && b < g && r - b > 30; }
bool Green(int r, int g, int b) { return g > 120 && g > r + 50 && g > b + 10; }

class MenuWindowShot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cabbie::testkit::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
        dir = fs::temp_directory_path() / ("cabbie-menu-shot-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // `presses`: more buttons pressed once the page is up (" --press PATH" each), or other
    // options; `name`: the picture's, when one page is shot twice.
    Picture Shoot(const std::string& page, const std::string& presses = "", const std::string& name = "") {
        const std::string file = name.empty() ? page : name;
        const fs::path shot = dir / (file + ".png");
        if (!cabbie::testkit::ShootUnderXvfb(CABBIE_MENUSCENE_SHOT, shot.string() + " --page " + page + presses, shot,
                                             dir / (file + ".log"), 2100))
            return {};
        Picture p = cabbie::testkit::LoadPicture(shot);
        EXPECT_EQ(p.width, 1280);
        EXPECT_EQ(p.height, 720);
        return p;
    }
    fs::path dir;
};

// Share of pixels whose colour differs by more than 8 in any channel.
double ChangedShare(const Picture& a, const Picture& b) {
    long changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(a.At(x, y)[c] - b.At(x, y)[c]) > 8) {
                    ++changed;
                    break;
                }
    return static_cast<double>(changed) / (static_cast<double>(a.width) * a.height);
}

// A page at rest is shown from one kept picture; a language chosen then shows in the very
// next frame, as a menu opened in that language draws the page (Japanese, and Arabic from
// right to left on the levels page).
TEST_F(MenuWindowShot, ALanguageChosenOnAPageAtRestShowsTheNextFrame) {
    for (const auto& [page, language] : {std::pair<std::string, std::string>{"main", "8"}, {"levels", "1"}}) {
        const Picture before = Shoot(page, "", page + "-english");
        const Picture next = Shoot(page, " --then-language " + language, page + "-switched");
        const Picture opened = Shoot(page, " --language " + language, page + "-opened");
        ASSERT_TRUE(before.pixels && next.pixels && opened.pixels) << page << ", see the logs in " << dir;
        EXPECT_LT(ChangedShare(next, opened), 0.001) << page << ": not as the page opened in that language";
        EXPECT_GT(ChangedShare(next, before), 0.01) << page << ": the frame still shows English";
    }
}

TEST_F(MenuWindowShot, TheMainPageShowsCoinsProgressAndPlay) {
    const Picture p = Shoot("main");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 300) << "blank or nearly uniform";
    EXPECT_GT(Share(p, {930, 585, 1190, 645}, Yellow), 0.6) << "the Play button, bottom right";
    EXPECT_GT(Share(p, {55, 40, 95, 80}, Yellow), 0.6) << "the coin of the balance, top left";
    EXPECT_GT(Share(p, {480, 170, 800, 220}, Yellow), 0.25) << "the game's name in yellow lettering";
}

TEST_F(MenuWindowShot, TheGarageShowsTheChosenTaxiOnTheTurntable) {
    const Picture p = Shoot("garage");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 300) << "blank or nearly uniform";
    EXPECT_GT(Share(p, {440, 300, 840, 520}, Yellow), 0.08) << "the yellow taxi in the middle";
    EXPECT_GT(DistinctColours(p, {440, 300, 840, 520}), 25) << "a lit model, not a flat patch";
    EXPECT_GT(Share(p, {1010, 600, 1200, 660}, Yellow), 0.6) << "the select button, bottom right";
}

TEST_F(MenuWindowShot, ThePlateTabShowsTheTwelveDesignsAndTheCarsPlate) {
    const std::string garage = " --press MenuCanvas/GaragePage/";
    const Picture p = Shoot("garage", garage + "CustomizationPanel/CustomizeButton" + garage + "CustomizePanel/Tab3");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(Share(p, {730, 525, 895, 570}, Yellow), 0.5) << "the plate tab chosen";
    EXPECT_GT(Share(p, {180, 597, 280, 617}, Yellow), 0.4) << "the yellow design, second in the top row";
    EXPECT_GT(DistinctColours(p, {40, 585, 800, 670}), 40) << "twelve designs with their text";
    EXPECT_GT(Share(p, {380, 120, 900, 500}, Yellow), 0.1) << "the car from behind, close up";
}

TEST_F(MenuWindowShot, TheSuspensionTabShowsItsSliderOnTheStoredTravel) {
    const std::string garage = " --press MenuCanvas/GaragePage/";
    const Picture p = Shoot("garage", garage + "CustomizationPanel/TuneButton" + garage + "TuningPanel/Tab4");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(Share(p, {705, 525, 845, 570}, Yellow), 0.5) << "the suspension tab chosen";
    // 0.1 m of the slider's 0.4: its first quarter filled.
    EXPECT_GT(Share(p, {305, 592, 430, 610}, Yellow), 0.6) << "the filled part";
    EXPECT_LT(Share(p, {500, 592, 890, 610}, Yellow), 0.1) << "the rest of the track";
    EXPECT_GT(Share(p, {440, 150, 840, 350}, Yellow), 0.05) << "the taxi above the panel";
}

TEST_F(MenuWindowShot, TheCareerPageHighlightsTheNextLevel) {
    const Picture p = Shoot("levels");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 300) << "blank or nearly uniform";
    // Two levels done: level 3 is yellow, levels 1 and 2 light, the rest shaded under locks.
    EXPECT_GT(Share(p, {600, 160, 680, 215}, Yellow), 0.6) << "level 3 highlighted";
    EXPECT_GT(Share(p, {200, 160, 280, 215}, LightGrey), 0.5) << "level 1 open";
    EXPECT_LT(Share(p, {200, 420, 280, 470}, LightGrey), 0.1) << "level 16 under its lock";
}

TEST_F(MenuWindowShot, TheBoxScreenShowsTheChestAndThePrizes) {
    const Picture p = Shoot("boxes");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 150) << "blank or nearly uniform";
    EXPECT_GT(Share(p, {540, 380, 720, 500}, Wood), 0.3) << "the wooden chest in the middle";
    // Four boxes opened: four prize slots show a coin or a card, centred as a group (150 units
    // apart, 100 px at 720p), and nothing stands where a fifth or the row's left end would be.
    const auto lit = [](int r, int g, int) { return r > 150 && g > 120; };
    for (int slot = 0; slot < 4; ++slot) {
        const int x = 490 + slot * 100;
        EXPECT_GT(Share(p, {x - 25, 145, x + 25, 190}, lit), 0.4) << slot;
    }
    EXPECT_LT(Share(p, {865, 145, 915, 190}, lit), 0.1) << "a fifth prize";
    EXPECT_LT(Share(p, {165, 145, 215, 190}, lit), 0.1) << "the prizes are not centred";
}

TEST_F(MenuWindowShot, TheTheoryTestLightsTheRightAnswerGreen) {
    // Question 5 in English, its second answer (the right one) just tapped.
    const Picture p = Shoot("test:5:1");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 150) << "blank or nearly uniform";
    EXPECT_GT(Share(p, {200, 405, 1080, 465}, Green), 0.6) << "the tapped answer, green";
    EXPECT_LT(Share(p, {200, 320, 1080, 380}, Green), 0.05) << "the answer above it stays plain";
    EXPECT_GT(Share(p, {560, 40, 720, 80}, Yellow), 0.15) << "the page's title in yellow";
}

// One goal claimed, one waiting: the waiting one's yellow Claim button stands out; an open goal
// lies under its veil, darker than the lit cards.
TEST_F(MenuWindowShot, TheAchievementsPageShowsClaimAndVeiledGoals) {
    const Picture p = Shoot("achievements");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 200) << "blank or nearly uniform";
    EXPECT_GT(Share(p, {330, 235, 400, 280}, Yellow), 0.6) << "the Claim button of the Job goal";
    EXPECT_LT(Share(p, {750, 235, 820, 280}, Yellow), 0.05) << "no Claim on an open goal";
    const auto bright = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
    EXPECT_GT(Share(p, {115, 230, 300, 255}, bright), 0.05) << "the waiting goal's white caption";
    EXPECT_LT(Share(p, {535, 230, 720, 255}, bright), 0.01) << "an open goal's caption is veiled";
}

// The first card with avatar 4 and a name: the white card on the left, the chosen avatar
// ringed in yellow, OK in yellow.
TEST_F(MenuWindowShot, TheLicenceEditorShowsTheCardAndTheChosenAvatar) {
    const Picture p = Shoot("licence");
    ASSERT_TRUE(p.pixels) << "menuscene_shot failed, see its log in " << dir;
    EXPECT_GT(DistinctColours(p, {0, 0, 1280, 720}), 200) << "blank or nearly uniform";
    EXPECT_GT(Share(p, {360, 505, 680, 540}, LightGrey), 0.8) << "the white card";
    EXPECT_GT(Share(p, {160, 195, 680, 240}, Yellow), 0.5) << "the card's yellow heading";
    EXPECT_GT(Share(p, {1093, 372, 1162, 378}, Yellow), 0.6) << "the ring round avatar 4";
    EXPECT_LT(Share(p, {841, 372, 910, 378}, Yellow), 0.1) << "avatar 1 is not ringed";
    EXPECT_GT(Share(p, {850, 530, 1070, 590}, Yellow), 0.6) << "OK";
}

}  // namespace
