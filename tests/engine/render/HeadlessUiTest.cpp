// Headless, the null renderer draws nothing, so the UI lays out every frame (buttons can be
// pressed, labels break their lines) but paints its triangles only once its draw list is read.
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

class HeadlessUiTest : public ::testing::Test {
protected:
    HeadlessUiTest()
        : renderer(world.engine().AddModule<NullRenderer>()),
          ui(world.engine().EnsureModule<UiModule>()) {
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Panels hang under the canvas, which gives them paths such as Canvas/Pause for Click.
    GameObject& Panel(const char* name, Vector2 position, Vector2 size) {
        GameObject& g = GameObject::Create(name, &canvas->transform());
        auto& rt = g.AddComponent<RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        g.AddComponent<Image>();
        return g;
    }

    // The two references below are bound from world in the constructor's initialiser list, which
    // runs in declaration order, so world has to stay declared above them.
    testkit::TestWorld world;
    NullRenderer& renderer;
    UiModule& ui;
    GameObject* canvas = nullptr;
};

TEST_F(HeadlessUiTest, ButtonsWorkBeforeAnyPictureIsAskedFor) {
    GameObject& pause = Panel("Pause", {0, 0}, {200, 100});
    int presses = 0;
    pause.AddComponent<Button>().onClick.AddListener([&] { ++presses; });
    // Frames run before the click so that the button has been laid out; the draw list has not been
    // read at this point.
    world.Frames(2);
    EXPECT_TRUE(ui.Click("Canvas/Pause"));
    world.Frame();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(ui.Click("Canvas/Nowhere"));
}

TEST_F(HeadlessUiTest, LabelsAreLaidOutWithoutPainting) {
    GameObject& g = Panel("Sign", {0, 0}, {300, 400});
    GameObject& labelObject = GameObject::Create("Label", &g.transform());
    auto& rt = labelObject.AddComponent<RectTransform>();
    rt.sizeDelta = {300, 400};
    auto& label = labelObject.AddComponent<Text>();
    label.text = "one two three four five six seven eight nine ten";
    label.fontSize = 60;
    world.Frames(2);
    // 300 units are far too narrow for the sentence at 60 units a letter-height.
    EXPECT_GT(label.layout().lines.size(), 1u);
}

TEST_F(HeadlessUiTest, ReadingTheDrawListPaintsThisFrameAndEveryFrameAfter) {
    GameObject& a = Panel("A", {-200, 0}, {100, 100});
    Panel("B", {200, 0}, {100, 100});
    world.Frames(2);
    // This first read makes the UI paint the current frame, and later frames are then painted
    // without being asked. The indices come three to a triangle, which the renderer's count must
    // match.
    const std::size_t twoPanels = ui.drawList().indices.size();
    EXPECT_GT(twoPanels, 0u);
    EXPECT_EQ(renderer.uiTriangles() * 3, twoPanels);
    // Hiding one panel and running a frame tells a fresh list from a kept one: the index count
    // must drop, but not to zero.
    a.SetActive(false);
    world.Frame();
    const std::size_t onePanel = ui.drawList().indices.size();
    EXPECT_GT(onePanel, 0u);
    EXPECT_LT(onePanel, twoPanels);
}

TEST_F(HeadlessUiTest, FirstReadOfTheFiguresCountsWhatIsOnScreen) {
    Panel("A", {0, 0}, {100, 100});
    world.Frames(3);
    // The draw list is not read in this test, so asking for the triangle count must itself cause
    // the painting; otherwise it would be 0.
    EXPECT_GT(renderer.uiTriangles(), 0u);
}

}  // namespace
}  // namespace cabbie
