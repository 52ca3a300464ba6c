/*
 * Checks that anchors, pivots, offsets, stretching and scale give the expected screen rectangles,
 * for overlay canvases and for one placed in the world. Widgets are described in canvas units with
 * y up; a frame lays them out, and the results are read in pixels with y down, so a move up lowers
 * the expected y. The overlay canvas is 1080 units tall at each tested size, which leaves a wider
 * window to add units sideways only.
 */
#include "tests/engine/ui/UiFixture.h"

namespace cabbie::uitest {
namespace {

struct Screen {
    float width, height;
};

// Carries a screen size for the TEST_P cases. The TEST_F cases share the fixture but have no
// parameter, so they must not call GetParam().
class LayoutTest : public UiFixture, public ::testing::WithParamInterface<Screen> {};

TEST_P(LayoutTest, AnchorsAndPivotsPlaceWidgetsScaledByHeight) {
    const Screen s = GetParam();
    ui.SetScreenSize({s.width, s.height});
    // k is 2/3 at 1280 by 720 and 2 at 3840 by 2160. At 1024 by 768 it is 0.711, which makes the
    // canvas 1440 units wide.
    const float k = s.height / 1080.0f;  // pixels per canvas unit

    // Top-right corner, 20 units in from both edges.
    GameObject& coins = Widget("Coins", *canvas, {1, 1}, {1, 1}, {-20, -20}, {300, 96});
    // Stretched across the bottom with 40-unit margins, 120 units tall.
    GameObject& bar = Widget("Bar", *canvas, {0, 0}, {0.5f, 0}, {0, 0}, {0, 120});
    auto& barRect = *bar.GetComponent<RectTransform>();
    barRect.anchorMax = {1, 0};
    // Where the anchors are apart, sizeDelta is added to the distance between them. On a canvas
    // 1920 units wide the bar gets 1920 - 80 = 1840, and the centred pivot leaves 40 on each side.
    barRect.sizeDelta = {-80, 120};
    barRect.pivot = {0.5f, 0};
    // Centred, moved 100 units up.
    GameObject& title = Widget("Title", {0, 100}, {800, 200});
    // A child at the left-middle of the title, its pivot at its own left edge.
    GameObject& icon = Widget("Icon", title, {0, 0.5f}, {0, 0.5f}, {10, 0}, {64, 64});
    world.Frame();

    const UiRect c = ScreenRect(coins);
    // The pivot is the top-right corner, so the offset places that corner: at k = 2/3 it is 13.3
    // pixels from both edges.
    EXPECT_NEAR(c.max.x, s.width - 20 * k, 0.01f);
    EXPECT_NEAR(c.min.y, 20 * k, 0.01f);
    EXPECT_NEAR(c.width(), 300 * k, 0.01f);
    EXPECT_NEAR(c.height(), 96 * k, 0.01f);

    const UiRect b = ScreenRect(bar);
    EXPECT_NEAR(b.min.x, 40 * k, 0.01f);
    EXPECT_NEAR(b.max.x, s.width - 40 * k, 0.01f);
    EXPECT_NEAR(b.max.y, s.height, 0.01f);
    EXPECT_NEAR(b.height(), 120 * k, 0.01f);

    const UiRect t = ScreenRect(title);
    EXPECT_NEAR(t.center().x, s.width / 2, 0.01f);
    EXPECT_NEAR(t.center().y, s.height / 2 - 100 * k, 0.01f);

    const UiRect i = ScreenRect(icon);
    EXPECT_NEAR(i.min.x, t.min.x + 10 * k, 0.01f);
    EXPECT_NEAR(i.center().y, t.center().y, 0.01f);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), k);
}

// 1920 by 1080 and 2400 by 1080 have the same k, so they differ in canvas width alone.
INSTANTIATE_TEST_SUITE_P(WindowSizes, LayoutTest,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080},
                                           Screen{2400, 1080}, Screen{1024, 768},
                                           Screen{3840, 2160}));

TEST_F(LayoutTest, HeadlessLayoutIs1280By720) {
    // Created without a size and then stretched, so it reports the size of the canvas itself. No
    // screen size is set in this test.
    GameObject& full = Widget("Full", {0, 0}, {0, 0});
    full.GetComponent<RectTransform>()->Stretch();
    world.Frame();
    EXPECT_FLOAT_EQ(ScreenRect(full).width(), 1280.0f);
    EXPECT_FLOAT_EQ(ScreenRect(full).height(), 720.0f);
}

TEST_F(LayoutTest, ScaleGrowsAWidgetAndItsChildrenAboutItsPivot) {
    ui.SetScreenSize({1920, 1080});
    GameObject& panel = Widget("Panel", *canvas, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100});
    GameObject& child = Widget("Child", panel, {1, 1}, {1, 1}, {0, 0}, {50, 50});
    // 200 by 100 units become 400 by 200 pixels, growing right and up from the pivot: x 960 to
    // 1360, y 340 to 540. The child doubles to 100 pixels and keeps to the top-right corner.
    panel.transform().setLocalScale({2, 2, 1});
    world.Frame();
    const UiRect p = ScreenRect(panel);
    // The pivot (bottom-left) stays at the screen centre.
    EXPECT_NEAR(p.min.x, 960, 0.01f);
    EXPECT_NEAR(p.max.y, 540, 0.01f);
    EXPECT_NEAR(p.width(), 400, 0.01f);
    EXPECT_NEAR(p.height(), 200, 0.01f);
    const UiRect c = ScreenRect(child);
    EXPECT_NEAR(c.width(), 100, 0.01f);
    EXPECT_NEAR(c.max.x, p.max.x, 0.01f);
    EXPECT_NEAR(c.min.y, p.min.y, 0.01f);
    // Its unscaled rectangle in the parent is unchanged.
    EXPECT_NEAR(child.GetComponent<RectTransform>()->rect().width(), 50, 0.01f);
}

TEST_F(LayoutTest, ObjectsWithoutARectPassTheirParentsRectangleOn) {
    // Has no RectTransform, so Inner's bottom-left anchor refers to the canvas: left edge at x =
    // 0, bottom edge at y = 720.
    GameObject& group = GameObject::Create("Group", &canvas->transform());
    GameObject& inner = Widget("Inner", group, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    world.Frame();
    EXPECT_NEAR(ScreenRect(inner).min.x, 0, 0.01f);
    EXPECT_NEAR(ScreenRect(inner).max.y, 720, 0.01f);
}

}  // namespace
}  // namespace cabbie::uitest

namespace cabbie::uitest {
namespace {

class WorldCanvasTest : public UiFixture {
protected:
    WorldCanvasTest() {
        bar = &GameObject::Create("healthSliderHolder");
        auto& c = bar->AddComponent<Canvas>();
        c.renderMode = Canvas::RenderMode::WorldSpace;
        // The RectTransform comes with the Canvas; it is not added here.
        bar->GetComponent<RectTransform>()->sizeDelta = {100, 20};
        bar->transform().setPosition({10, 2, 0});
        bar->transform().setLocalScale(Vector3(0.01f));  // 1 m by 0.2 m
        GameObject& fill = Widget("Fill", *bar, {0, 0}, {0, 0}, {0, 0}, {0, 0});
        fill.GetComponent<RectTransform>()->Stretch();
    }
    GameObject* bar = nullptr;
};

TEST_F(WorldCanvasTest, PanelsInTheWorldAreProjectedThroughTheCamera) {
    // A camera looking down -z: 100 pixels per metre around the screen centre.
    ui.SetWorldToScreen([](Vector3 w) -> std::optional<Vector2> {
        // World y points up and screen y down, hence the minus. The bar's centre (10, 2) lands on
        // (1640, 160), and 1 by 0.2 metres become 100 by 20 pixels.
        return Vector2{640.0f + w.x * 100.0f, 360.0f - w.y * 100.0f};
    });
    Widget("Hud", {0, 0}, {100, 100});  // an overlay, drawn after the world panel
    world.Frame();
    const UiDrawList& list = ui.drawList();
    // Four vertices for Fill, then four for Hud. The loop below reads the first four and depends
    // on that order.
    ASSERT_EQ(list.vertices.size(), 8u);
    UiRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (int i = 0; i < 4; ++i) {
        r.min = glm::min(r.min, list.vertices[static_cast<std::size_t>(i)].position);
        r.max = glm::max(r.max, list.vertices[static_cast<std::size_t>(i)].position);
    }
    EXPECT_NEAR(r.min.x, 1590.0f, 0.01f);
    EXPECT_NEAR(r.max.x, 1690.0f, 0.01f);
    EXPECT_NEAR(r.min.y, 150.0f, 0.01f);
    EXPECT_NEAR(r.max.y, 170.0f, 0.01f);
    EXPECT_EQ(ui.Raycast({1640, 160}), nullptr);  // world panels catch no pointers
}

TEST_F(WorldCanvasTest, NothingIsDrawnBehindTheCameraOrWithoutOne) {
    world.Frame();
    // No projection is set yet. The second case sets one that returns no point.
    EXPECT_TRUE(ui.drawList().vertices.empty());
    ui.SetWorldToScreen([](Vector3) -> std::optional<Vector2> { return std::nullopt; });
    world.Frame();
    EXPECT_TRUE(ui.drawList().vertices.empty());
    // Still laid out, so the bar's parts have their sizes.
    EXPECT_FLOAT_EQ(GameObject::Find("healthSliderHolder/Fill")->GetComponent<RectTransform>()->rect().width(), 100.0f);
}

}  // namespace
}  // namespace cabbie::uitest
