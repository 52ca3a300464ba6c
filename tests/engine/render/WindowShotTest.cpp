// The real window and GL renderer under Xvfb: the taxi showcase is drawn by a separate
// program (tests/render/shot) and its screenshot is checked here. Skipped where there is no
// xvfb-run.
#include <cmath>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "tests/support/TempDir.h"
#include "tests/support/WindowShot.h"

namespace {

namespace fs = std::filesystem;

using cabbie::testkit::DistinctColours;
using cabbie::testkit::Picture;
using cabbie::testkit::Region;
using cabbie::testkit::Share;

bool TaxiYellow(int r, int g, int b) { return r > 170 && g > 120 && b < r / 2 && r - g < 90; }
bool Magenta(int r, int g, int b) { return r > 150 && b > 80 && g < 90; }

class WindowShotTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!cabbie::testkit::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    }
    // A folder of this process's own: the OpenGL and GLES cases of a test run side by side,
    // with the same fixture address under the sanitizers' fixed heap layout.
    cabbie::testkit::TempDir folder;
    const fs::path& dir = folder.path();
};

// Runs render_shot under Xvfb; an empty picture when it failed or wrote nothing.
Picture Shoot(const fs::path& dir, const std::string& name, const std::string& arguments) {
    const fs::path shot = dir / (name + ".png");
    if (!cabbie::testkit::ShootUnderXvfb(CABBIE_RENDER_SHOT, shot.string() + " " + arguments, shot, dir / (name + ".log"), 0))
        return {};
    return cabbie::testkit::LoadPicture(shot);
}

double MeanLuminance(const Picture& p, Region r) {
    double sum = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const unsigned char* c = p.At(x, y);
            sum += 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
        }
    return sum / static_cast<double>((r.x1 - r.x0) * (r.y1 - r.y0));
}

TEST_P(WindowShotTest, ShowcaseScreenshotShowsTheTaxiSkyAndMinimap) {
    const Picture p = Shoot(dir, "screenshot1", GetParam());
    ASSERT_TRUE(p.pixels) << "render_shot failed, see its log in " << dir;
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);

    const Region whole{0, 0, 1280, 720};
    EXPECT_GT(DistinctColours(p, whole), 400) << "the frame is blank or nearly uniform";
    // The taxi stands left of centre, in front of the camera.
    EXPECT_GT(Share(p, {460, 330, 740, 460}, TaxiYellow), 0.2);
    EXPECT_LT(Share(p, whole, TaxiYellow), 0.2) << "yellow everywhere: not a scene";
    // Between the towers, top left, the sky shows: blue above red.
    EXPECT_GT(Share(p, {60, 0, 90, 60}, [](int r, int, int b) { return b > r + 30; }), 0.5);
    // The minimap's magenta frame and the map inside it, drawn into a texture by its camera.
    EXPECT_GT(Share(p, {1010, 30, 1016, 270}, Magenta), 0.9);
    EXPECT_GT(DistinctColours(p, {1020, 40, 1240, 260}), 30);
    EXPECT_LT(Share(p, {1020, 40, 1240, 260}, Magenta), 0.05);
    // UI: a coverage mask shows white where it covers and the panel where it does not, and
    // a clipped bar shows only inside its clip rectangle.
    auto bright = [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; };
    EXPECT_GT(Share(p, {75, 660, 85, 670}, bright), 0.95);
    EXPECT_EQ(Share(p, {61, 646, 64, 649}, bright), 0.0);
    EXPECT_GT(Share(p, {205, 655, 255, 675}, TaxiYellow), 0.95);
    EXPECT_EQ(Share(p, {160, 655, 195, 675}, TaxiYellow), 0.0);
    EXPECT_EQ(Share(p, {265, 655, 395, 675}, TaxiYellow), 0.0);
    // The cyan developer outline round the chest is drawn, and only there.
    auto cyan = [](int r, int g, int b) { return r < 60 && g > 200 && b > 200; };
    EXPECT_GT(Share(p, {800, 250, 1000, 450}, cyan), 0.003);
    EXPECT_EQ(Share(p, {0, 0, 700, 620}, cyan), 0.0);
}

// The sun's shadow map darkens what lies behind things from the sun; the low quality level
// switches it off (with the same multisampling, nothing else changes).
TEST_P(WindowShotTest, ShadowsDarkenPartsOfTheSceneAndSwitchOff) {
    const Picture shadowed = Shoot(dir, "high", std::string(GetParam()) + " --quality 2 --set msaa=4");
    const Picture plain = Shoot(dir, "low", std::string(GetParam()) + " --quality 0 --set msaa=4");
    ASSERT_TRUE(shadowed.pixels && plain.pixels) << "render_shot failed, see logs in " << dir;
    const Region scene{0, 0, 1000, 620};  // clear of the minimap and the HUD panel
    long darker = 0, lighter = 0;
    for (int y = scene.y0; y < scene.y1; ++y)
        for (int x = scene.x0; x < scene.x1; ++x) {
            const int a = shadowed.At(x, y)[1], b = plain.At(x, y)[1];
            if (a + 12 < b) ++darker;
            if (a > b + 12) ++lighter;
        }
    const double pixels = 1000.0 * 620.0;
    EXPECT_GT(darker / pixels, 0.03) << "too little shadow";
    EXPECT_LT(lighter / pixels, 0.002) << "shadows never brighten";
    EXPECT_LT(MeanLuminance(shadowed, scene), MeanLuminance(plain, scene) - 2.0);
}

// Sum of colour steps between horizontal neighbours: lower when the picture is softer.
double Sharpness(const Picture& p, Region r) {
    double sum = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0 + 1; x < r.x1; ++x)
            sum += std::abs(p.At(x, y)[1] - p.At(x - 1, y)[1]);
    return sum / static_cast<double>((r.x1 - r.x0) * (r.y1 - r.y0));
}

// At half the render scale the 3D scene is drawn at 640x360 and stretched: the window's
// picture keeps its size and content but goes soft, while the UI stays sharp.
TEST_P(WindowShotTest, ARenderScaleSoftensTheSceneButNotTheUi) {
    const Picture full = Shoot(dir, "full", GetParam());
    const Picture half = Shoot(dir, "half", std::string(GetParam()) + " --scale 0.5");
    ASSERT_TRUE(full.pixels && half.pixels) << "render_shot failed, see logs in " << dir;
    ASSERT_EQ(half.width, 1280);
    ASSERT_EQ(half.height, 720);
    const Region scene{0, 0, 1000, 620};
    EXPECT_LT(Sharpness(half, scene), Sharpness(full, scene) * 0.85);
    EXPECT_GT(Share(half, {460, 330, 740, 460}, TaxiYellow), 0.2);
    const Region bar{190, 640, 270, 690};  // the clipped yellow bar on the panel
    EXPECT_NEAR(Sharpness(half, bar), Sharpness(full, bar), 0.5);
}

// A figure render_shot printed at the end of its log ("shadow casters 123"); -1 when missing.
int Figure(const fs::path& dir, const std::string& name, const std::string& label) {
    std::ifstream log(dir / (name + ".log"));
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const std::size_t at = text.rfind(label + " ");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size() + 1);
}

// Share of pixels in `r` whose colour differs by more than `tolerance` in any channel.
double ChangedShare(const Picture& a, const Picture& b, Region r, int tolerance) {
    long changed = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const unsigned char *p = a.At(x, y), *q = b.At(x, y);
            for (int c = 0; c < 3; ++c)
                if (std::abs(p[c] - q[c]) > tolerance) {
                    ++changed;
                    break;
                }
        }
    return static_cast<double>(changed) / static_cast<double>((r.x1 - r.x0) * (r.y1 - r.y0));
}

// The post-processing pass grades the 3D picture (the lit scene changes, highlights roll off
// instead of clipping) and leaves the UI drawn over it exactly as it was.
TEST_P(WindowShotTest, PostProcessingGradesTheSceneButNotTheUi) {
    const Picture plain = Shoot(dir, "plain", std::string(GetParam()) + " --quality 2");
    const Picture graded = Shoot(dir, "graded", std::string(GetParam()) + " --quality 2 --set post=1,bloom=1");
    ASSERT_TRUE(plain.pixels && graded.pixels) << "render_shot failed, see logs in " << dir;
    const Region scene{0, 0, 1000, 620};
    EXPECT_GT(ChangedShare(graded, plain, scene, 3), 0.2) << "the grade changed little of the scene";
    // Still the same scene: the taxi where it was, not a wash of one colour.
    EXPECT_GT(Share(graded, {460, 330, 740, 460}, TaxiYellow), 0.2);
    EXPECT_GT(DistinctColours(graded, scene), 400);
    for (const Region ui : {Region{1010, 30, 1016, 270}, Region{205, 655, 255, 675}, Region{75, 660, 85, 670}})
        EXPECT_LT(ChangedShare(graded, plain, ui, 1), 0.001) << "the UI went through the grade";
    // The corners darken (the vignette) more than the middle changes.
    EXPECT_LT(MeanLuminance(graded, {0, 0, 60, 60}), MeanLuminance(plain, {0, 0, 60, 60}) - 3.0);
}

// Water marked as such ripples and mirrors the sky where the quality has it: flat paint
// without, many shades with, and it moves from one frame to the next.
TEST_P(WindowShotTest, WaterRipplesAndMirrorsTheSkyWhereTheQualityHasIt) {
    const std::string view = std::string(GetParam()) + " --gallery --camera 40,6,-8,40,0,20";
    const Picture flat = Shoot(dir, "flat", view + " --set water=0");
    const Picture live = Shoot(dir, "live", view + " --set water=1");
    const Picture later = Shoot(dir, "later", view + " --set water=1 --frames 40");
    ASSERT_TRUE(flat.pixels && live.pixels && later.pixels) << "render_shot failed, see logs in " << dir;
    const Region water{500, 420, 1000, 620};  // the pond in front of the camera
    // Spread of the green channel over the region: none on flat paint.
    auto spread = [&](const Picture& p) {
        double sum = 0, squares = 0, n = 0;
        for (int y = water.y0; y < water.y1; ++y)
            for (int x = water.x0; x < water.x1; ++x, ++n) {
                const double g = p.At(x, y)[1];
                sum += g;
                squares += g * g;
            }
        return std::sqrt(std::max(squares / n - (sum / n) * (sum / n), 0.0));
    };
    EXPECT_LT(spread(flat), 1.0) << "flat water should be one paint";
    EXPECT_GT(spread(live), 3.0) << "no ripples";
    EXPECT_GT(ChangedShare(later, live, water, 2), 0.2) << "the ripples stand still";
    // Farther off the surface is seen at a grazing angle and mirrors more of the bright sky.
    EXPECT_GT(MeanLuminance(live, {500, 345, 1000, 380}), MeanLuminance(live, water) + 5.0);
}

// Each quality setting changed in a running window shows in the very next frame, drawn the
// same as by a window opened with that setting, and differs from the picture before it.
TEST_P(WindowShotTest, EverySettingTakesEffectTheNextFrameInTheSameWindow) {
    struct Step {
        const char* then;   // the change, from the settings of the step before
        const char* fresh;  // the same settings for a new window
    };
    const Step steps[] = {
        {"msaa=0", "msaa=0"},
        {"msaa=4,scale=0.5", "scale=0.5"},
        {"scale=1,shadows=0", "shadows=0"},
        {"shadows=1,shadowres=512", "shadows=1,shadowres=512"},
        {"shadows=2,shadowres=2048,shadowdist=20", "shadowdist=20"},
        {"shadowdist=90,draw=12", "draw=12"},
        {"draw=0,msaa=2", "msaa=2"},
        {"post=1", "msaa=2,post=1"},
        {"bloom=1", "msaa=2,post=1,bloom=1"},
        {"msaa=0,post=0,bloom=0", "msaa=0"},
    };
    std::string sequence = std::string(GetParam()) + " --quality 2";
    for (const Step& s : steps) sequence += std::string(" --then ") + s.then;
    ASSERT_TRUE(cabbie::testkit::ShootUnderXvfb(CABBIE_RENDER_SHOT, (dir / "run.png").string() + " " + sequence,
                                                dir / "run.png", dir / "run.log", 0))
        << "render_shot failed, see " << dir;
    Picture before = cabbie::testkit::LoadPicture(dir / "run.png");
    const Region scene{0, 0, 1000, 620};  // clear of the minimap and the HUD panel
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        const Picture next = cabbie::testkit::LoadPicture(dir / ("run-" + std::to_string(n) + ".png"));
        // A new window drawing as many frames, so anything moving is where it was.
        const Picture fresh = Shoot(dir, "fresh" + std::to_string(n),
                                    std::string(GetParam()) + " --quality 2 --frames " + std::to_string(3 + n) +
                                        " --set " + s.fresh);
        ASSERT_TRUE(next.pixels && fresh.pixels && before.pixels) << s.then << ", see " << dir;
        EXPECT_LT(ChangedShare(next, fresh, scene, 8), 0.001) << s.then << ": not as a new window draws it";
        EXPECT_GT(ChangedShare(next, before, scene, 8), 0.002) << s.then << ": the frame did not change";
        before = cabbie::testkit::LoadPicture(dir / ("run-" + std::to_string(n) + ".png"));
    }
}

// The kept map reaches a margin past the fresh one: just beyond the fresh map's edge, where
// its border texels smear over the ground, the kept map has the shadows (or the light) a map
// of the whole scene has. Those pixels, about 0.4% of the picture, are all that differ; a
// stale or misplaced map shifts every shadow (a fifth of the picture and more).
constexpr double kKeptAgainstFresh = 0.006;

// The city block's shadows drawn once into a kept map while the camera flies within its margin
// (and a car, not part of the still city, drives through): the same picture, from several
// spots, as a map drawn afresh each frame.
TEST_P(WindowShotTest, KeptShadowsOfTheStillCityMatchAFreshMap) {
    const std::string city = std::string(GetParam()) + " --city 2000 --quality 2 --frames 6 --fly 1,0,0.5";
    const char* spots[] = {"", " --camera -20,30,-60,20,0,20 --car -10,-8,1", " --camera 10,6,-32,40,0,-10"};
    int n = 0;
    for (const char* spot : spots) {
        const std::string kept = "kept" + std::to_string(++n), fresh = "fresh" + std::to_string(n);
        const Picture a = Shoot(dir, kept, city + spot);
        const Picture b = Shoot(dir, fresh, city + spot + " --set shadowcache=0");
        ASSERT_TRUE(a.pixels && b.pixels) << "render_shot failed, see logs in " << dir;
        EXPECT_LT(ChangedShare(a, b, {0, 0, 1000, 620}, 8), kKeptAgainstFresh) << "from spot " << n;
        EXPECT_EQ(Figure(dir, kept, "shadow redraws"), 1) << "from spot " << n << ": the kept map was redrawn";
        EXPECT_EQ(Figure(dir, fresh, "shadow redraws"), 0);
    }
}

// The kept map is drawn anew when the camera flies past its margin or the sun turns, and the
// picture is then still the one a fresh map gives.
TEST_P(WindowShotTest, TheKeptShadowMapIsRedrawnPastItsMarginAndWhenTheSunTurns) {
    const std::string city = std::string(GetParam()) + " --city 2000 --quality 2 --frames 6";
    struct Case {
        const char* change;
        int fewest, most;  // redraws over the 6 frames
    };
    const Case cases[] = {
        {" --fly 1,0,1", 1, 1},        // 7 m in all: inside the margin
        {" --fly 12,0,12", 2, 5},      // 17 m a frame: past it every other frame or so
        {" --sun-turn 2", 6, 6},       // every frame
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string kept = "kept" + std::to_string(++n), fresh = "fresh" + std::to_string(n);
        const Picture a = Shoot(dir, kept, city + c.change);
        const Picture b = Shoot(dir, fresh, city + c.change + " --set shadowcache=0");
        ASSERT_TRUE(a.pixels && b.pixels) << "render_shot failed, see logs in " << dir;
        const int redraws = Figure(dir, kept, "shadow redraws");
        EXPECT_GE(redraws, c.fewest) << c.change;
        EXPECT_LE(redraws, c.most) << c.change;
        EXPECT_LT(ChangedShare(a, b, {0, 0, 1000, 620}, 8), kKeptAgainstFresh) << c.change;
    }
}

// A car driving over the kept map of the still city casts its shadow where it is now: the
// picture after it drove 10 m is the one of a car standing there from the start (no shadow
// left behind where it was), its shadow darkens the grass beside it, and it never redraws
// the kept map.
TEST_P(WindowShotTest, AMovingCarsShadowMovesOverTheKeptMap) {
    // Open grass at the block's edge, the city's roads and towers in the kept map.
    const std::string view = std::string(GetParam()) + " --city 2000 --quality 2 --frames 6 --camera -195,16,-16,-195,0,0";
    const Picture driven = Shoot(dir, "driven", view + " --car -201,0,2");
    const Picture standing = Shoot(dir, "standing", view + " --car -191,0,0");
    const Picture start = Shoot(dir, "start", view + " --car -201,0,0");
    const Picture empty = Shoot(dir, "empty", view);
    ASSERT_TRUE(driven.pixels && standing.pixels && start.pixels && empty.pixels)
        << "render_shot failed, see logs in " << dir;
    const Region scene{0, 0, 1000, 620};
    EXPECT_LT(ChangedShare(driven, standing, scene, 8), 0.0005);
    EXPECT_GT(ChangedShare(driven, start, scene, 8), 0.01) << "the car did not move";
    const Region beside{675, 330, 690, 360};  // the grass the sun puts in the car's shadow
    EXPECT_LT(MeanLuminance(driven, beside), MeanLuminance(empty, beside) - 20.0) << "no shadow beside the car";
    EXPECT_EQ(Figure(dir, "driven", "shadow redraws"), 1) << "the moving car redrew the kept map";
    EXPECT_GT(Figure(dir, "driven", "shadow casters"), 100) << "the kept map holds none of the city";
}

// The shadow map draws only casters whose shadow can fall in view: fewer of them, and the
// same picture as with every caster in the sun's box. The kept map of the still city culls
// its casters to its wider region, which loses no shadow either.
TEST_P(WindowShotTest, ShadowCasterCullingLosesNoShadow) {
    const std::string city = std::string(GetParam()) + " --city 2000 --quality 2 --frames 2";
    const std::string fresh = city + " --set shadowcache=0";
    const Picture culled = Shoot(dir, "culled", fresh);
    const Picture all = Shoot(dir, "all", fresh + " --no-caster-cull");
    const Picture keptCulled = Shoot(dir, "kept-culled", city);
    const Picture keptAll = Shoot(dir, "kept-all", city + " --no-caster-cull");
    ASSERT_TRUE(culled.pixels && all.pixels && keptCulled.pixels && keptAll.pixels)
        << "render_shot failed, see logs in " << dir;
    EXPECT_LT(ChangedShare(culled, all, {0, 0, 1000, 620}, 2), 0.0001);
    EXPECT_LT(ChangedShare(keptCulled, keptAll, {0, 0, 1000, 620}, 2), 0.0001);
    auto casters = [&](const char* name) { return Figure(dir, name, "shadow casters"); };
    EXPECT_GT(casters("culled"), 0);
    EXPECT_LT(casters("culled"), casters("all") * 9 / 10) << "the culling culled next to nothing";
    EXPECT_GT(casters("kept-culled"), 0);
    EXPECT_LT(casters("kept-culled"), casters("kept-all"));
}

// A menu-like page at rest is kept as one picture after its first frames: the window shows
// the same as when every command is drawn each frame, over the 3D and over an opaque
// backdrop (which also spares the screen's camera: only the minimap's draws). A few small
// widgets over the 3D are cheaper drawn as they are than a picture blended over the screen.
TEST_P(WindowShotTest, AKeptPageLooksAsWhenDrawnWhole) {
    const Region whole{0, 0, 1280, 720};
    for (const std::string backdrop : {"shaded", "backdrop"}) {
        const std::string page = std::string(GetParam()) + " --frames 4 --ui-page " + backdrop;
        const Picture kept = Shoot(dir, "kept-" + backdrop, page);
        const Picture drawn = Shoot(dir, "drawn-" + backdrop, page + " --keep-ui 0");
        ASSERT_TRUE(kept.pixels && drawn.pixels) << "render_shot failed, see logs in " << dir;
        EXPECT_LT(ChangedShare(kept, drawn, whole, 3), 0.0001) << backdrop;
        EXPECT_GT(Figure(dir, "kept-" + backdrop, "ui kept"), 2) << backdrop << ": nothing was kept";
        EXPECT_EQ(Figure(dir, "drawn-" + backdrop, "ui kept"), 0) << backdrop;
        EXPECT_EQ(Figure(dir, "kept-" + backdrop, "cameras"), backdrop == "backdrop" ? 1 : 2) << backdrop;
    }
    ASSERT_TRUE(Shoot(dir, "sparse", std::string(GetParam()) + " --frames 4 --ui-page sparse").pixels);
    EXPECT_EQ(Figure(dir, "sparse", "ui kept"), 0);
}

// A widget that changes on a kept page (here a bar growing from 200 to 420 px, as a count-up
// or a new language changes its commands) shows in the very next frame, drawn as a page
// drawn whole with the new width.
TEST_P(WindowShotTest, AChangeOnAKeptPageShowsTheNextFrame) {
    const Region whole{0, 0, 1280, 720};
    for (const std::string backdrop : {"shaded", "backdrop"}) {
        const std::string page = std::string(GetParam()) + " --frames 4 --ui-page " + backdrop;
        ASSERT_TRUE(cabbie::testkit::ShootUnderXvfb(CABBIE_RENDER_SHOT,
                                                    (dir / "run.png").string() + " " + page + " --then widget=420",
                                                    dir / "run.png", dir / "run.log", 0))
            << "render_shot failed, see " << dir;
        const Picture before = cabbie::testkit::LoadPicture(dir / "run.png");
        const Picture next = cabbie::testkit::LoadPicture(dir / "run-1.png");
        const Picture drawn = Shoot(dir, "drawn-" + backdrop, page + " --keep-ui 0 --set widget=420");
        ASSERT_TRUE(before.pixels && next.pixels && drawn.pixels) << backdrop << ", see " << dir;
        EXPECT_LT(ChangedShare(next, drawn, whole, 3), 0.0001) << backdrop;
        const Region grown{360, 335, 560, 355};  // where the bar reaches only at 420 px
        EXPECT_GT(Share(next, grown, TaxiYellow), 0.9) << backdrop;
        EXPECT_EQ(Share(before, grown, TaxiYellow), 0.0) << backdrop;
    }
}

// The city block baked into one mesh per 200 m square and material (every mesh merged, the
// shared ones too, so every object is moved into a merged mesh): each object keeps its place
// and its material, seen from above, from the street and close up, and its shadows (caster
// culling on the merged squares loses none, in the kept map or a fresh one).
TEST_P(WindowShotTest, AMergedCityLooksTheSameFromEverySpot) {
    const std::string city = std::string(GetParam()) + " --city 2000 --quality 2 --frames 2";
    const char* spots[] = {"", " --camera -20,30,-60,20,0,20", " --camera 10,6,-32,40,0,-10", " --camera -15,14,-14,-15,0,0"};
    int n = 0;
    for (const char* spot : spots) {
        const std::string merged = "merged" + std::to_string(++n);
        const Picture a = Shoot(dir, merged, city + spot + " --merge 100000");
        const Picture b = Shoot(dir, "apart" + std::to_string(n), city + spot);
        ASSERT_TRUE(a.pixels && b.pixels) << "render_shot failed, see logs in " << dir;
        EXPECT_LT(ChangedShare(a, b, {0, 0, 1000, 620}, 8), 0.0005) << "from spot " << n;
        EXPECT_GT(Figure(dir, merged, "merged"), 1900) << "from spot " << n;
    }
    for (const char* map : {"", " --set shadowcache=0"}) {
        const Picture culled = Shoot(dir, "culled", city + " --merge 100000" + map);
        const Picture all = Shoot(dir, "all", city + " --merge 100000 --no-caster-cull" + map);
        ASSERT_TRUE(culled.pixels && all.pixels) << "render_shot failed, see logs in " << dir;
        EXPECT_LT(ChangedShare(culled, all, {0, 0, 1000, 620}, 2), 0.0001) << map;
        EXPECT_GT(Figure(dir, "culled", "shadow casters"), 50) << map << ": the merged squares cast no shadows";
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, WindowShotTest, ::testing::Values("", "--es"),
                         [](const auto& info) {
                             return std::string(info.param).empty() ? "DesktopGl33" : "GlEs30";
                         });

}  // namespace
