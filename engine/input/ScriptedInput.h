#pragma once
// Input written by code: tests press keys and touch the screen through it, and the
// autopilot drives with it. It feeds the same Input API the devices do, so a component
// cannot tell it from a player.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/InputSource.h"
#include "engine/input/KeyTracker.h"
#include "engine/input/TouchTracker.h"

namespace cabbie {

class ScriptedInput : public InputSource {
public:
    // Runs before each frame is latched with the index of that frame (0 for the first).
    using Script = std::function<void(ScriptedInput&, long frame)>;

    void Hold(KeyCode key) { keys_.Down(key); }
    void Release(KeyCode key) { keys_.Up(key); }
    // Down in the next frame, up in the one after.
    void Tap(KeyCode key);
    void ReleaseAll();

    void SetMousePosition(Vector2 position);
    void Scroll(Vector2 notches) { scroll_ += notches; }
    // Text typed on the keyboard, seen in the next frame.
    void Type(std::string_view utf8) { typed_ += utf8; }

    // `finger` is any caller-chosen id; positions in px from the bottom-left corner.
    void TouchDown(std::int64_t finger, Vector2 position) { touches_.Down(finger, position); }
    void TouchMove(std::int64_t finger, Vector2 position) { touches_.Move(finger, position); }
    void TouchUp(std::int64_t finger) { touches_.Up(finger); }

    void SetGamepadAxis(GamepadAxis axis, float value);
    // Makes the device report an accelerometer reading `g` from now on.
    void SetAcceleration(Vector3 g);
    void SetScreenSize(Vector2 size) { screenSize_ = size; }

    void SetScript(Script script) { script_ = std::move(script); }

    void Latch(InputState& frame, const InputState& previous) override;

private:
    std::string typed_;
    KeyTracker keys_;
    KeySet tapped_;  // let go after the next latch
    TouchTracker touches_;
    Vector2 mousePosition_{0.0f};
    Vector2 mouseDelta_{0.0f};
    Vector2 scroll_{0.0f};
    std::array<float, kGamepadAxisCount> pad_{};
    bool hasAccelerometer_ = false;
    Vector3 acceleration_{0.0f, 0.0f, -1.0f};
    Vector2 screenSize_{1920.0f, 1080.0f};
    Script script_;
    long frame_ = 0;
};

}  // namespace cabbie
