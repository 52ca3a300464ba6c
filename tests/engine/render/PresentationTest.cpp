// Headless set-up: the null renderer answers for the screen and screenshots.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/NullRenderer.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderWorld.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

TEST(PresentationTest, HeadlessGetsTheNullRendererAtTheWindowSize) {
    testkit::TestWorld world;
    PresentationOptions o;
    o.headless = true;
    o.window.width = 1920;
    o.window.height = 1080;
    Renderer& r = AddPresentation(world.engine(), o);
    EXPECT_NE(dynamic_cast<NullRenderer*>(&r), nullptr);
    EXPECT_EQ(world.engine().Module<UiDrawTarget>(), &r);
    EXPECT_EQ(r.ScreenSize(), Vector2(1920, 1080));
}

TEST(PresentationTest, AWindowThatCannotOpenFallsBackToNoPicture) {
    testkit::TestWorld world;
    // An unknown video driver makes SDL refuse, with or without a display.
    ::setenv("SDL_VIDEODRIVER", "cabbie-no-such-driver", 1);
    Renderer& r = AddPresentation(world.engine(), {});
    ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_NE(dynamic_cast<NullRenderer*>(&r), nullptr);
    EXPECT_EQ(world.engine().Module<Window>(), nullptr);
    EXPECT_EQ(world.engine().Log().CountContaining("No window"), 1);
    world.Frame();  // and the game goes on
}

TEST(PresentationTest, ScreenshotWithoutAPictureIsLoggedAndWritesNothing) {
    testkit::TestWorld world;
    AddPresentation(world.engine(), {.headless = true, .window = {}});
    const auto path = std::filesystem::temp_directory_path() / "cabbie-null-screenshot.png";
    std::filesystem::remove(path);
    ScreenCapture::CaptureScreenshot(path);
    world.Frame();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(world.engine().Log().CountContaining("cabbie-null-screenshot.png"), 1);
}

TEST(PresentationTest, QualityLevelsSwitchTheShadowMap) {
    testkit::TestWorld world;
    QualitySettings& q = QualitySettings::Current();
    struct Case {
        int level;
        ShadowQuality shadows;
        int resolution;
    };
    for (const Case c : {Case{0, ShadowQuality::Disable, 512}, Case{1, ShadowQuality::HardOnly, 1024},
                         Case{2, ShadowQuality::All, 2048}, Case{7, ShadowQuality::All, 2048},
                         Case{-1, ShadowQuality::Disable, 512}}) {
        q.SetQualityLevel(c.level);
        EXPECT_EQ(q.shadows, c.shadows) << c.level;
        EXPECT_EQ(q.shadowResolution, c.resolution) << c.level;
        EXPECT_EQ(q.shadows == ShadowQuality::Disable, q.shadowDistance == 0.0f) << c.level;
    }
    EXPECT_EQ(&QualitySettings::Current(), &world.engine().Module<RenderWorld>()->quality);
}

}  // namespace
}  // namespace cabbie
