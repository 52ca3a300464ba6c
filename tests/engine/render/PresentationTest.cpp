// Headless set-up: the null renderer answers for the screen and screenshots.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Sets up presentation inside a TestWorld and checks what the engine holds afterwards, with no
// display needed. AddPresentation returns the renderer in use; the tests compare it with the
// registered modules, run frames and read the log to see how missing pictures are handled. Further
// tests cover the quality settings, which live in the RenderWorld module and are reached through
// QualitySettings::Current. PanelInView then builds a camera and a world-space panel, and measures
// the UI draw list to see where the panel lands on screen.
TEST(PresentationTest, HeadlessGetsTheNullRendererAtTheWindowSize) {
    testkit::TestWorld world;
    PresentationOptions o;
    o.headless = true;
    o.window.width = 1920;
    o.window.height = 1080;
    Renderer& r = AddPresentation(world.engine(), o);
    EXPECT_NE(dynamic_cast<NullRenderer*>(&r), nullptr);
    // The UI's draw target and the returned renderer must be one object, or the UI would draw to
    // something other than what the caller holds.
    EXPECT_EQ(world.engine().Module<UiDrawTarget>(), &r);
    EXPECT_EQ(r.ScreenSize(), Vector2(1920, 1080));
}

TEST(PresentationTest, AWindowThatCannotOpenFallsBackToNoPicture) {
    testkit::TestWorld world;
    // An unknown video driver makes SDL refuse, with or without a display.
    ::setenv("SDL_VIDEODRIVER", "cabbie-no-such-driver", 1);
    // The variable belongs to the whole process, so it is set for this call alone and removed
    // before the checks, leaving later tests their usual driver.
    Renderer& r = AddPresentation(world.engine(), {});
    ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_NE(dynamic_cast<NullRenderer*>(&r), nullptr);
    // A failed window must not stay registered, since code that looks the module up would take it
    // for a usable one.
    EXPECT_EQ(world.engine().Module<Window>(), nullptr);
    EXPECT_EQ(world.engine().Log().CountContaining("No window"), 1);
    world.Frame();  // and the game goes on
}

TEST(PresentationTest, ScreenshotWithoutAPictureIsLoggedAndWritesNothing) {
    testkit::TestWorld world;
    AddPresentation(world.engine(), {.headless = true, .window = {}});
    const auto path = std::filesystem::temp_directory_path() / "cabbie-null-screenshot.png";
    // A picture left by an earlier run would make the existence check below fail, so it goes
    // first.
    std::filesystem::remove(path);
    ScreenCapture::CaptureScreenshot(path);
    // The checks come after a whole frame, so a request that waits for the frame to be drawn has
    // been dealt with by then.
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
        int samples;
    };
    // Levels outside 0 to 2 are clamped: 7 gives the values of level 2, and -1 those of level 0.
    // As -1 comes right after 7, it passes only if the settings really change, not if the bad
    // level is ignored.
    for (const Case c : {Case{0, ShadowQuality::Disable, 512, 0}, Case{1, ShadowQuality::HardOnly, 1024, 2},
                         Case{2, ShadowQuality::All, 2048, 4}, Case{7, ShadowQuality::All, 2048, 4},
                         Case{-1, ShadowQuality::Disable, 512, 0}}) {
        q.SetQualityLevel(c.level);
        EXPECT_EQ(q.shadows, c.shadows) << c.level;
        EXPECT_EQ(q.shadowResolution, c.resolution) << c.level;
        EXPECT_EQ(q.msaaSamples, c.samples) << c.level;
        // Both sides are booleans, so this demands that the distance is 0 exactly when shadows are
        // off, in either direction.
        EXPECT_EQ(q.shadows == ShadowQuality::Disable, q.shadowDistance == 0.0f) << c.level;
    }
    // Current must be the very object the world's renderer reads, not a copy, or changes made
    // through it would have no effect there.
    EXPECT_EQ(&QualitySettings::Current(), &world.engine().Module<RenderWorld>()->quality);
}

// GL_RENDERER strings as drivers report them: those drawing on the CPU get the software
// profile, every GPU keeps the full picture.
TEST(PresentationTest, SoftwareRasterisersAreToldFromTheirRendererName) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // Letter case must not matter, as LLVMPIPE shows. The AMD name contains "LLVM" although it is
    // a GPU, so a match on that word alone would be too wide.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"LLVMPIPE", true},
        {"softpipe", true},
        {"Software Rasterizer", true},  // classic swrast
        {"Mesa X11 swrast", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Intel(R) UHD Graphics 620)", false},
        {"Apple M1", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QualitySettings::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;

    // The software profile drops what a CPU pays most for, and the lowest drops more.
    const QualitySettings full, software = QualitySettings::SoftwareRasteriser(), lowest = QualitySettings::Lowest();
    EXPECT_LT(software.msaaSamples, 2);
    EXPECT_NE(software.shadows, ShadowQuality::All) << "no soft shadow taps";
    EXPECT_LT(software.shadowResolution, full.shadowResolution);
    EXPECT_LT(software.renderScale, 1.0f);
    EXPECT_EQ(lowest.shadows, ShadowQuality::Disable);
    EXPECT_LT(lowest.renderScale, software.renderScale);
    // A distance of 0 would satisfy the less-than check below by itself, so it is ruled out first.
    EXPECT_GT(lowest.drawDistance, 0.0f);
    EXPECT_LT(lowest.drawDistance, software.drawDistance);
}

}  // namespace
}  // namespace cabbie

namespace cabbie {
namespace {

// A 2 m by 1 m panel 10 m in front of the main camera, seen on a 1280 x 720 screen.
struct PanelInView {
    testkit::TestWorld world;
    Camera* eye = nullptr;
    GameObject* panel = nullptr;
    PanelInView() {
        AddPresentation(world.engine(), {.headless = true, .window = {}});
        // Set after AddPresentation, so this size is the one the pixel figures of the test are
        // worked out from.
        world.engine().EnsureModule<UiModule>().SetScreenSize({1280.0f, 720.0f});
        GameObject& lens = GameObject::Create("MainCamera");
        lens.setTag("MainCamera");
        eye = &lens.AddComponent<Camera>();
        eye->fieldOfView = 90.0f;
        panel = &GameObject::Create("Panel");
        panel->AddComponent<RectTransform>().sizeDelta = {200.0f, 100.0f};
        panel->AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
        panel->transform().setPosition({0.0f, 0.0f, 10.0f});
        // Turns canvas units into metres: 200 * 0.01 = 2 m wide and 100 * 0.01 = 1 m high.
        panel->transform().setLocalScale(Vector3(0.01f));
        GameObject& face = GameObject::Create("Face", &panel->transform());
        // The face fills its parent, so the extent of its image is the extent of the panel.
        face.AddComponent<RectTransform>().Stretch();
        face.AddComponent<Image>();
    }
    // Runs a frame, lays the UI out again and returns the box round every vertex in the draw list.
    // With nothing drawn, the box stays inside out.
    UiRect Drawn() {
        world.Frame();
        UiModule& ui = *world.engine().Module<UiModule>();
        ui.Layout();
        // Starts with min far above max, so the first vertex replaces both. An untouched box keeps
        // min.x above max.x, which the test reads as an empty screen.
        UiRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const UiVertex& v : ui.drawList().vertices) r.min = glm::min(r.min, v.position), r.max = glm::max(r.max, v.position);
        return r;
    }
};

TEST(PresentationTest, WorldPanelsAreDrawnWhereTheMainCameraSeesThem) {
    PanelInView view;
    const UiRect r = view.Drawn();
    // 90 degrees of height over 720 pixels: 36 pixels a metre at 10 m, round the centre.
    EXPECT_NEAR(r.min.x, 640.0f - 36.0f, 0.5f);
    EXPECT_NEAR(r.max.x, 640.0f + 36.0f, 0.5f);
    EXPECT_NEAR(r.min.y, 360.0f - 18.0f, 0.5f);
    EXPECT_NEAR(r.max.y, 360.0f + 18.0f, 0.5f);
    // Half a turn about the vertical axis; the panel stays at z = 10 while the camera now looks
    // along -z.
    view.eye->transform().setRotation(math::Euler(0.0f, 180.0f, 0.0f));  // behind the camera now
    const UiRect behind = view.Drawn();
    EXPECT_GT(behind.min.x, behind.max.x);  // nothing drawn
}

}  // namespace
}  // namespace cabbie
