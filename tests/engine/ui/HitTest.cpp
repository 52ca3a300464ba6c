/*
 * Checks which widget is found under a screen point and that the draw list follows the same order.
 * Tests build overlapping widgets, run a frame to bring order and rectangles up to date, then
 * raycast at a pixel. Canvas sorting order decides first and sibling order after it, while
 * raycastTarget, CanvasGroup and RectMask2D can take a widget out of the search.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace cabbie::uitest {
namespace {

class HitTest : public UiFixture {};

TEST_F(HitTest, TopmostGraphicIsHitAndHiddenOnesAreNot) {
    GameObject& back = Widget("Back", {0, 0}, {600, 600});
    GameObject& front = Widget("Front", {0, 0}, {200, 200});
    world.Frame();
    const Vector2 centre{640, 360};
    EXPECT_EQ(ui.Raycast(centre), &front);
    // At 2/3 pixel a unit Back spans x 440 to 840 and Front 573.3 to 706.7, so x = 790 is over
    // Back alone.
    EXPECT_EQ(ui.Raycast(centre + Vector2{150, 0}), &back);
    EXPECT_EQ(ui.Raycast({5, 5}), nullptr);

    front.GetComponent<Image>()->raycastTarget = false;
    world.Frame();
    EXPECT_EQ(ui.Raycast(centre), &back);

    // Switched on again so that the next miss can come from SetActive alone.
    front.GetComponent<Image>()->raycastTarget = true;
    front.SetActive(false);
    world.Frame();
    EXPECT_EQ(ui.Raycast(centre), &back);

    back.AddComponent<CanvasGroup>().blocksRaycasts = false;
    world.Frame();
    EXPECT_EQ(ui.Raycast(centre), nullptr);
}

TEST_F(HitTest, HigherSortOrderCanvasIsOnTopWhateverItsCreationOrder) {
    canvas->GetComponent<Canvas>()->sortingOrder = 5;
    GameObject& popup = Widget("Popup", {0, 0}, {300, 300});
    GameObject& hud = GameObject::Create("Hud");
    // Created after the fixture's canvas but sorted below it, 1 against 5, so going by creation
    // order would find the wrong widget.
    hud.AddComponent<Canvas>().sortingOrder = 1;
    GameObject& under = Widget("Under", hud, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    world.Frame();
    EXPECT_EQ(ui.Raycast({640, 360}), &popup);
    hud.GetComponent<Canvas>()->sortingOrder = 9;
    world.Frame();
    EXPECT_EQ(ui.Raycast({640, 360}), &under);
}

TEST_F(HitTest, LaterSiblingsDrawOverEarlierOnesAndTheListFollows) {
    Widget("A", {0, 0}, {100, 100}).GetComponent<Image>()->color = {1, 0, 0, 1};
    Widget("B", {0, 0}, {100, 100}).GetComponent<Image>()->color = {0, 1, 0, 1};
    world.Frame();
    const UiDrawList& list = ui.drawList();
    // A plain Image is one quad of four vertices, so A owns vertices 0 to 3 and B owns 4 to 7.
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].color, Vector4(1, 0, 0, 1));
    EXPECT_EQ(list.vertices[4].color, Vector4(0, 1, 0, 1));
    EXPECT_EQ(ui.Raycast({640, 360})->name(), "B");
}

TEST_F(HitTest, MovingAButtonToTheFrontOfItsSiblingsPutsItOnTop) {
    GameObject& modes = Widget("ModePanel", {0, 0}, {800, 400});
    GameObject& job = Widget("JobMode", modes, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    // JobMode spans x 573.3 to 706.7 and FreeMode 606.7 to 740, so x = 660 is inside both and
    // sibling order decides. StuntMode starts at 840, out of the way.
    GameObject& free = Widget("FreeMode", modes, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {200, 200});
    Widget("StuntMode", modes, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 0}, {200, 200});
    world.Frame();
    EXPECT_EQ(ui.Raycast({660, 360}), &free);
    job.transform().SetAsLastSibling();
    world.Frame();
    EXPECT_EQ(ui.Raycast({660, 360}), &job);
    EXPECT_EQ(job.transform().GetSiblingIndex(), 2);
    job.transform().SetAsFirstSibling();
    // Sibling indices change at once, so no frame is needed before reading them.
    EXPECT_EQ(job.transform().GetSiblingIndex(), 0);
    free.transform().SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(free.transform().GetSiblingIndex(), 2);
}

TEST_F(HitTest, AMaskClipsDrawingAndHitsOfWhatIsBelowIt) {
    // One unit is one pixel at this size. MinimapFrame spans x 760 to 1160, Map 460 to 1460, Inner
    // 910 to 1010 and Icon 1035 to 1085.
    ui.SetScreenSize({1920, 1080});
    GameObject& frame = Widget("MinimapFrame", {0, 0}, {400, 400});
    frame.AddComponent<RectMask2D>();
    GameObject& map = Widget("Map", frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000});
    GameObject& inner = Widget("Inner", map, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    inner.AddComponent<RectMask2D>();
    GameObject& icon = Widget("Icon", inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {50, 50});
    world.Frame();
    EXPECT_EQ(ui.Raycast({960, 540}), &inner);
    EXPECT_EQ(ui.Raycast({1100, 540}), &map);  // inside the frame
    EXPECT_EQ(ui.Raycast({1400, 540}), nullptr);  // the map runs on, clipped by the frame
    EXPECT_EQ(ui.Raycast({1060, 540}), &map);  // the icon lies outside its own mask
    const UiDrawList& list = ui.drawList();
    // A mask clips what is below it but not its own widget's graphic, so Inner shares Map's
    // command.
    ASSERT_EQ(list.commands.size(), 3u);  // frame unclipped, map clipped, icon clipped twice
    // The clip holds x, y, width and height; a negative width marks a command without one.
    EXPECT_LT(list.commands[0].clip.z, 0.0f);
    EXPECT_EQ(list.commands[1].clip, Vector4(760, 340, 400, 400));
    EXPECT_EQ(list.commands[2].clip, Vector4(910, 490, 100, 100));
    (void)icon;
}

TEST_F(HitTest, CanvasGroupAlphaMultipliesColours) {
    GameObject& panel = Widget("Panel", {0, 0}, {100, 100});
    panel.GetComponent<Image>()->color = {1, 1, 1, 0.8f};
    // Multiplied with the Image's own alpha: 0.8 * 0.5 = 0.4.
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    world.Frame();
    ASSERT_FALSE(ui.drawList().vertices.empty());
    EXPECT_FLOAT_EQ(ui.drawList().vertices[0].color.a, 0.4f);
}

}  // namespace
}  // namespace cabbie::uitest
