#pragma once
// A named axis of the input settings ("Horizontal", "Vertical", "Jump"...). Several entries
// may share a name (keys and a gamepad stick); the axis reads whichever is furthest from 0.
#include <string>
#include <vector>

#include "engine/input/InputState.h"

namespace cabbie {

enum class AxisType {
    KeyOrMouseButton,  // negative / positive buttons, smoothed by gravity and sensitivity
    MouseMovement,     // mouse motion (px) or wheel (notches) times sensitivity
    GamepadAxis,       // a stick or trigger with a dead zone
};

enum class MouseAxis { X, Y, Wheel };

struct InputAxis {
    std::string name;
    AxisType type = AxisType::KeyOrMouseButton;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    float gravity = 3.0f;      // units/s the value falls back to 0 with no button held
    float dead = 0.001f;       // |raw| below this reads 0 (sticks)
    float sensitivity = 3.0f;  // units/s toward the held direction; a scale for mouse / sticks
    bool snap = true;          // pressing the opposite direction jumps to 0 first
    bool invert = false;
    MouseAxis mouseAxis = MouseAxis::X;
    GamepadAxis gamepadAxis = GamepadAxis::LeftX;
};

// A single button pressed by `key` or `alt`: it jumps straight to 1 and back (no smoothing
// worth feeling).
InputAxis ButtonAxis(std::string name, KeyCode key, KeyCode alt = KeyCode::None);

// The axis settings every game starts with: arrows and WASD with the left stick for
// "Horizontal" / "Vertical", space and gamepad A for "Jump", and the usual fire, submit,
// cancel and mouse axes.
std::vector<InputAxis> DefaultInputAxes();

// -1, 0 or +1 from the axis's buttons (button axes only).
float ButtonTarget(const InputAxis& axis, const KeySet& held);

// One frame of a button axis: the value moves toward `target` by sensitivity x dt, or back
// toward 0 by gravity x dt when no button is held; with snap, reversing starts from 0.
float StepButtonAxis(const InputAxis& axis, float value, float target, float dt);

// A stick or trigger reading through the axis's dead zone, rescaled so the live range still
// spans 0..1, times sensitivity, inverted if asked.
float ShapeGamepadAxis(const InputAxis& axis, float raw);

}  // namespace cabbie
