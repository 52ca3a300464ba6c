// SDL's events handed over as the window module would, with no SDL subsystem started.
#include <SDL.h>

#include "tests/engine/input/InputFixture.h"

namespace cabbie {
namespace {

// Each helper fills a zeroed SDL_Event with just the fields its event type needs and passes it
// straight to OnSdlEvent. The tests then run world.Frame() before asking the module anything, so
// what they check is the state as a frame sees it.
class SdlEvents : public ::testing::Test {
protected:
    // Set before each test because flipping y and scaling fingers both depend on the screen size;
    // the expected positions below assume 800 by 600.
    void SetUp() override { devices().SetScreenSize({800.0f, 600.0f}); }
    SdlInputDevice& devices() { return input.devices(); }

    void Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        input.OnSdlEvent(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as
    // pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.OnSdlEvent(e);
    }
    void MouseMove(int x, int y, int xrel, int yrel, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = xrel;
        e.motion.yrel = yrel;
        input.OnSdlEvent(e);
    }

    // Must stay declared above input, whose initialiser calls into world; members are built in
    // declaration order.
    testkit::TestWorld world;
    InputModule& input = world.engine().EnsureModule<InputModule>();
};

TEST(SdlKeys, TheGameNamesTheKeysItUses) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    // Two cases are less obvious: the Android back key arrives as Escape, and a key with no
    // KeyCode of its own gives None.
    for (auto [sym, key] :
         {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_0, KeyCode::Alpha0},
          Case{SDLK_9, KeyCode::Alpha9}, Case{SDLK_F9, KeyCode::F9}, Case{SDLK_F12, KeyCode::F12},
          Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_LEFT, KeyCode::LeftArrow},
          Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_CAPSLOCK, KeyCode::None}})
        EXPECT_EQ(KeyFromSdl(sym), key) << SDL_GetKeyName(sym);
}

TEST(SdlKeys, NamesRoundTripForEveryKey) {
    // The cast from index to key relies on the KeyCode values running from 0 to kKeyCodeCount - 1
    // without gaps.
    for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << i;
    }
    EXPECT_EQ(KeyCodeFromName("NoSuchKey"), std::nullopt);
}

TEST_F(SdlEvents, KeyPressedAndReleasedBetweenFramesIsNotLost) {
    Key(SDL_KEYDOWN, SDLK_h);
    Key(SDL_KEYUP, SDLK_h);
    // Both events fall into one frame, so down and up are reported together while the key already
    // counts as not held.
    world.Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::H));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::H));
    EXPECT_FALSE(input.GetKey(KeyCode::H));
}

TEST_F(SdlEvents, KeyRepeatIsNoNewPress) {
    Key(SDL_KEYDOWN, SDLK_UP);
    world.Frame();
    Key(SDL_KEYDOWN, SDLK_UP, true);
    world.Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(input.GetKey(KeyCode::UpArrow));
}

TEST_F(SdlEvents, LosingFocusLetsGoOfEveryKey) {
    Key(SDL_KEYDOWN, SDLK_w);
    world.Frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.OnSdlEvent(e);
    world.Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
    EXPECT_FALSE(input.anyKey());
}

TEST_F(SdlEvents, MouseIsMeasuredFromTheBottomLeft) {
    MouseMove(200, 100, 5, 3);
    world.Frame();
    // Height 600 less SDL's y of 100 gives 500; the y movement changes sign for the same reason.
    EXPECT_EQ(input.mousePosition(), Vector2(200.0f, 500.0f));
    EXPECT_EQ(input.state().mouseDelta, Vector2(5.0f, -3.0f));
    // SDL's mouse made up from a touch is ignored: the touch itself is read.
    MouseMove(10, 10, 1, 1, SDL_TOUCH_MOUSEID);
    world.Frame();
    EXPECT_EQ(input.mousePosition(), Vector2(200.0f, 500.0f));
}

TEST_F(SdlEvents, FingersAreScaledToTheScreen) {
    Finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f);
    world.Frame();
    ASSERT_EQ(input.touchCount(), 1);
    // x is 0.25 * 800 = 200; y is 600 - 0.25 * 600 = 450.
    EXPECT_EQ(input.GetTouch(0).position, Vector2(200.0f, 450.0f));
    Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f);
    world.Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The finger is now at (400, 300), which is (200, -150) from its last place.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(200.0f, -150.0f));
    Finger(SDL_FINGERUP, 42, 0.5f, 0.5f);
    world.Frame();
    // The lifted finger can still be read in the frame that reports its end.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlEvents, WindowResizeChangesTheScreenSize) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 1280;
    e.window.data2 = 720;
    input.OnSdlEvent(e);
    world.Frame();
    EXPECT_EQ(input.screenSize(), Vector2(1280.0f, 720.0f));
}

TEST_F(SdlEvents, GamepadEventsReachAxesAndButtons) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The lowest 16-bit value, one further from zero than the highest, 32767; it must still read
    // as exactly -1.
    axis.caxis.value = -32768;
    input.OnSdlEvent(axis);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input.OnSdlEvent(button);
    world.Frame();
    EXPECT_EQ(input.GetGamepadAxis(GamepadAxis::LeftX), -1.0f);
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
    EXPECT_TRUE(input.GetButtonDown("Jump"));
}

}  // namespace
}  // namespace cabbie
