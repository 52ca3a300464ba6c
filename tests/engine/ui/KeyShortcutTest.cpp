// A key that presses an on-screen button: once per press, and only while the button is
// shown and pressable.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyShortcut.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Holds and taps a scripted key bound to an action and counts the button's clicks while the button
// is usable, disabled and hidden. The world comes first, since the input module is fetched once it
// exists. Frames follow each key change, because the shortcut sees the key there.
TEST(KeyShortcut, PressesItsButtonOncePerPressWhileTheButtonIsShownAndPressable) {
    testkit::TestWorld world;
    InputModule& input = Input::module();
    ScriptedInput& keys = input.UseScriptedInput();
    const KeyCode key[] = {KeyCode::P};
    input.BindButton("Pause", key);
    GameObject& g = GameObject::Create("PauseButton");
    auto& button = g.AddComponent<Button>();
    int presses = 0;
    button.onClick.AddListener([&] { ++presses; });
    g.AddComponent<KeyShortcut>().action = "Pause";
    world.Frame();

    keys.Hold(KeyCode::P);
    world.Frames(10);
    EXPECT_EQ(presses, 1) << "held down, it presses once";
    keys.Release(KeyCode::P);
    world.Frame();

    button.setInteractable(false);
    // Two frames let the tap run out before the button is made pressable again.
    keys.Tap(KeyCode::P);
    world.Frames(2);
    EXPECT_EQ(presses, 1) << "a button that cannot be pressed stays unpressed";

    button.setInteractable(true);
    g.SetActive(false);
    keys.Tap(KeyCode::P);
    world.Frames(2);
    EXPECT_EQ(presses, 1) << "a hidden button stays unpressed";

    g.SetActive(true);
    keys.Tap(KeyCode::P);
    world.Frames(2);
    // Ignored taps are not saved up: one click from the hold and one from this tap.
    EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace cabbie
