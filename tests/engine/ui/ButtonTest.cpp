/*
 * Drives one button with simulated pointers, clicks by path and SDL events, and checks its click
 * count, state and Image. The constructor builds a panel, the button and a label stretched over
 * it, then runs a frame so that screen rectangles exist before a test reads them. The button's
 * listener adds to a counter in the fixture. Pointer calls change the button's state and count at
 * once, but a look reaches the Image in a frame, and SDL events also wait for one, so those tests
 * run frames before checking.
 */
#include <SDL.h>

#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace cabbie::uitest {
namespace {

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        panel = &Widget("Panel", {0, 0}, {1000, 800});
        // With no screen size set the window is 1280 by 720, so a canvas unit is 720 / 1080 = 2/3
        // pixel. The button's centre lies 200 units below the panel's, at y = 360 + 200 * 2/3 =
        // 493.3 pixels from the top.
        play = &Widget("PlayButton", *panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {400, 120});
        button = &play->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        GameObject& label = Widget("Label", *play, {0, 0}, {0, 0}, {0, 0}, {0, 0}, false);
        label.GetComponent<RectTransform>()->Stretch();
        label.AddComponent<Text>().text = "PLAY";
        world.Frame();
    }
    // In pixels with y down, as the pointer calls take them. It reads play, so it must not be
    // called once play is destroyed.
    Vector2 Centre() { return ScreenRect(*play).center(); }

    GameObject* panel = nullptr;
    GameObject* play = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickByPathCallsTheHandlers) {
    EXPECT_TRUE(ui.Click("Canvas/Panel/PlayButton"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.Click("Canvas/Panel/PlayButton/Label"));  // a press on the label is the button's
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(ui.Click("Canvas/Panel/NoSuchButton"));
}

TEST_F(ButtonTest, NoClickWhenNotInteractableHiddenOrCovered) {
    button->setInteractable(false);
    // Click tells whether the pointer reached the target, not whether a handler ran: it is true
    // here while the count stays at 0.
    EXPECT_TRUE(ui.Click("Canvas/Panel/PlayButton"));
    EXPECT_EQ(clicks, 0);
    button->setInteractable(true);

    // The group is on the parent, so the button's own flag is not enough: groups above it count
    // too.
    panel->AddComponent<CanvasGroup>().interactable = false;
    ui.Click("Canvas/Panel/PlayButton");
    EXPECT_EQ(clicks, 0);
    panel->GetComponent<CanvasGroup>()->interactable = true;

    // At 1200 by 900 units it hides the whole 1000 by 800 panel. No frame is run before the click,
    // so Click has to notice the new widget itself.
    GameObject& dialog = Widget("Dialog", {0, 0}, {1200, 900});  // drawn over the panel
    EXPECT_FALSE(ui.Click("Canvas/Panel/PlayButton"));
    EXPECT_EQ(clicks, 0);
    dialog.SetActive(false);

    play->SetActive(false);
    EXPECT_FALSE(ui.Click("Canvas/Panel/PlayButton"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ReleasingElsewhereIsNoClick) {
    ui.PointerDown(3, Centre());
    // The panel's left edge is at x = 306.7, so this point is outside the panel as well as the
    // button.
    ui.PointerUp(3, {5, 5});
    EXPECT_EQ(clicks, 0);
    // Moving out and back in before releasing is still a click (within the drag threshold).
    ui.PointerDown(3, Centre());
    ui.PointerUp(3, Centre() + Vector2{4, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, LooksFollowHoverPressAndDisable) {
    button->normalLook.color = {1, 1, 1, 1};
    button->highlightedLook.color = {0.9f, 0.9f, 0.9f, 1};
    button->pressedLook.color = {0.5f, 0.5f, 0.5f, 1};
    button->disabledLook.color = {0.3f, 0.3f, 0.3f, 0.5f};
    auto tint = [&] {
        world.Frame();
        return play->GetComponent<Image>()->tint;
    };
    EXPECT_EQ(tint(), Vector4(1, 1, 1, 1));
    ui.PointerMove(kMousePointer, Centre());
    EXPECT_EQ(button->state(), Selectable::State::Highlighted);
    EXPECT_EQ(tint(), Vector4(0.9f, 0.9f, 0.9f, 1));
    ui.PointerDown(kMousePointer, Centre());
    EXPECT_EQ(tint(), Vector4(0.5f, 0.5f, 0.5f, 1));
    ui.PointerUp(kMousePointer, Centre());
    EXPECT_EQ(clicks, 1);  // the mouse acts as a touch
    // The mouse still rests on the button after the release, so the look returns to highlighted,
    // not normal.
    EXPECT_EQ(tint(), Vector4(0.9f, 0.9f, 0.9f, 1));
    ui.PointerMove(kMousePointer, {5, 5});
    EXPECT_EQ(tint(), Vector4(1, 1, 1, 1));
    button->setInteractable(false);
    EXPECT_EQ(tint(), Vector4(0.3f, 0.3f, 0.3f, 0.5f));
}

TEST_F(ButtonTest, SpriteLookSwapsAndRestoresTheImage) {
    auto own = std::make_shared<Sprite>(Sprite{"button", nullptr, {}});
    auto grey = std::make_shared<Sprite>(Sprite{"button_grey", nullptr, {}});
    // Set after the fixture's frame and on the Image alone, so a sprite remembered at that frame
    // would be the wrong one to restore.
    play->GetComponent<Image>()->sprite = own;
    button->disabledLook.sprite = grey;
    button->setInteractable(false);
    world.Frame();
    EXPECT_EQ(play->GetComponent<Image>()->sprite, grey);
    button->setInteractable(true);
    world.Frame();
    EXPECT_EQ(play->GetComponent<Image>()->sprite, own);
}

TEST_F(ButtonTest, TwoFingersPressTwoButtonsAtOnce) {
    // Spans x 240 to 373.3 in pixels, clear of the play button, which starts at 506.7.
    GameObject& brake = Widget("Brake", {-500, -300}, {200, 200});
    int brakes = 0;
    brake.AddComponent<Button>().onClick.AddListener([&] { ++brakes; });
    world.Frame();
    ui.PointerDown(0, Centre());
    ui.PointerDown(1, ScreenRect(brake).center());
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    ui.PointerUp(1, ScreenRect(brake).center());
    EXPECT_EQ(brakes, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->state(), Selectable::State::Pressed);  // finger 0 still holds it
    ui.PointerUp(0, Centre());
    EXPECT_EQ(clicks, 1);
}

// Window events reach the UI through the frame's latched input, as a replay's do.
TEST_F(ButtonTest, SdlFingerAndMouseEventsClick) {
    InputModule& input = world.engine().EnsureModule<InputModule>();
    // SDL gives finger positions as fractions of the window, so this size must match the layout's
    // 1280 by 720 or the touch lands elsewhere.
    input.devices().SetScreenSize({1280.0f, 720.0f});
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = Centre().x / 1280.0f;
    e.tfinger.y = Centre().y / 720.0f;
    input.OnSdlEvent(e);
    world.Frame();
    // The same event is reused, so the finger id and position match those of the press.
    e.type = SDL_FINGERUP;
    input.OnSdlEvent(e);
    world.Frame();
    EXPECT_EQ(clicks, 1);

    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = static_cast<int>(Centre().x);
    m.button.y = static_cast<int>(Centre().y);
    input.OnSdlEvent(m);
    m.type = SDL_MOUSEBUTTONUP;
    input.OnSdlEvent(m);
    world.Frame();  // pressed and released within one frame
    EXPECT_EQ(clicks, 2);
    // SDL's mouse copy of a touch must not click a second time.
    m.button.which = SDL_TOUCH_MOUSEID;
    // The event still holds the button's centre, so nothing but its source id can keep this pair
    // from counting.
    m.type = SDL_MOUSEBUTTONDOWN;
    input.OnSdlEvent(m);
    world.Frame();
    m.type = SDL_MOUSEBUTTONUP;
    input.OnSdlEvent(m);
    world.Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, DraggingAcrossTheButtonMovesTheAreaBehindItInsteadOfClicking) {
    auto& area = panel->AddComponent<DragArea>();
    ui.PointerDown(4, Centre());
    ui.PointerMove(4, Centre() + Vector2{6, 0});  // within the threshold: still a press
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    // 40 pixels is past the threshold. The press leaves the button for the panel's DragArea, and
    // the release cannot click although it is over the button.
    ui.PointerMove(4, Centre() + Vector2{40, 0});
    EXPECT_NE(button->state(), Selectable::State::Pressed);
    ui.PointerUp(4, Centre() + Vector2{40, 0});  // still over the button
    EXPECT_EQ(clicks, 0);
    // Counted from the move that made it a drag: the first 6 pixels were still a press.
    EXPECT_EQ(area.ConsumeDelta(), Vector2(34, 0));
    EXPECT_FALSE(area.pressed());
    // A plain tap still clicks.
    ui.Click("Canvas/Panel/PlayButton");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AButtonMadeOfALabelAloneIsPressable) {
    // Anchor and pivot are both the bottom-right corner, with the widget 20 units in from each
    // edge. It has no Image, so its Text is what catches the pointer.
    GameObject& skip = Widget("Skip", *canvas, {1, 0}, {1, 0}, {-20, 20}, {200, 80}, false);
    skip.AddComponent<Text>().text = "SKIP";
    int skips = 0;
    skip.AddComponent<Button>().onClick.AddListener([&] { ++skips; });
    EXPECT_TRUE(ui.Click("Canvas/Skip"));
    EXPECT_EQ(skips, 1);
}

TEST_F(ButtonTest, DestroyedButtonGetsNoEvents) {
    // Saved first because Centre() reads play, which is destroyed while the pointer is still down.
    const Vector2 at = Centre();
    ui.PointerDown(2, at);
    Destroy(*play);
    world.Frame();
    ui.PointerUp(2, at);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.Click("Canvas/Panel/PlayButton"));
}

}  // namespace
}  // namespace cabbie::uitest
