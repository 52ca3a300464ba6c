#pragma once
// Everything the devices said during one frame, latched at the start of the frame. This is
// what a recording stores and a replay gives back, so a replayed frame reads exactly as the
// recorded one did.
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace cabbie {

using KeySet = std::bitset<kKeyCodeCount>;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;             // small and reused: 0 for the first finger down
    Vector2 position{0.0f};       // px from the bottom-left corner of the screen
    Vector2 deltaPosition{0.0f};  // px moved since the previous frame
    TouchPhase phase = TouchPhase::Began;

    bool operator==(const Touch&) const = default;
};

// Analogue controls of a gamepad. Sticks read -1..1 with +y down, as the device reports it;
// triggers 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
inline constexpr std::size_t kGamepadAxisCount = static_cast<std::size_t>(GamepadAxis::Count);

// A key going down or up inside a frame, `at` a share of the frame's real time (0: as the
// previous frame was latched, 1: as this one was). Only devices that time their events
// (SDL's timestamps) report them.
struct KeyEdge {
    KeyCode key = KeyCode::None;
    float at = 0.0f;
    bool down = false;

    bool operator==(const KeyEdge&) const = default;
};

struct InputState {
    KeySet held;                     // down at the start of this frame
    KeySet pressed;                  // went down since the previous frame
    KeySet released;                 // went up since the previous frame
    std::vector<KeyEdge> keyEdges;   // the timed changes of `held` within the frame, in order
    Vector2 mousePosition{0.0f};     // px from the bottom-left corner
    Vector2 mouseDelta{0.0f};        // px moved since the previous frame, +y up
    Vector2 mouseScrollDelta{0.0f};  // wheel notches since the previous frame
    std::vector<Touch> touches;
    std::array<float, kGamepadAxisCount> gamepadAxes{};
    bool hasAccelerometer = false;
    Vector3 acceleration{0.0f, 0.0f, -1.0f};  // g; a device lying face up reads (0, 0, -1)
    Vector2 screenSize{1920.0f, 1080.0f};     // px
    std::string typedText;                    // UTF-8 the keyboard typed since the previous frame

    bool operator==(const InputState&) const = default;
};

}  // namespace cabbie
