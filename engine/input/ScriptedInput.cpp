/*
 * Supplies input set by calls from code. Key, pointer and pad changes gather between frames; Latch
 * runs the script first, so what it sets lands in the same frame, then copies the state out and
 * clears the per-frame parts.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace cabbie {

void ScriptedInput::Tap(KeyCode key) {
    keys_.Down(key);
    tapped_.set(static_cast<std::size_t>(key));
}

void ScriptedInput::ReleaseAll() {
    keys_.ReleaseAll();
    tapped_.reset();
    touches_.CancelAll();
    pad_.fill(0.0f);
}

void ScriptedInput::SetMousePosition(Vector2 position) {
    // Adds up over several moves: from 0 to 10 and then to 4 leaves a delta of 4.
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
}

void ScriptedInput::SetGamepadAxis(GamepadAxis axis, float value) {
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    pad_[static_cast<std::size_t>(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void ScriptedInput::SetAcceleration(Vector3 g) {
    hasAccelerometer_ = true;
    acceleration_ = g;
}

void ScriptedInput::Latch(InputState& frame, const InputState& previous) {
    if (script_) script_(*this, frame_);
    ++frame_;
    keys_.Latch(frame, previous.held);
    // Released only after the keys were latched, so a tap reads as held in this frame and released
    // in the next.
    for (std::size_t i = 0; i < tapped_.size(); ++i)
        if (tapped_.test(i)) keys_.Up(static_cast<KeyCode>(i));
    tapped_.reset();
    touches_.Latch(frame.touches);
    frame.mousePosition = mousePosition_;
    frame.mouseDelta = mouseDelta_;
    frame.mouseScrollDelta = scroll_;
    mouseDelta_ = scroll_ = Vector2(0.0f);
    frame.typedText = std::move(typed_);
    typed_.clear();
    frame.gamepadAxes = pad_;
    frame.hasAccelerometer = hasAccelerometer_;
    frame.acceleration = acceleration_;
    frame.screenSize = screenSize_;
}

}  // namespace cabbie
