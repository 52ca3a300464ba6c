/*
 * Builds the default set of input axes and holds the arithmetic that turns held keys or a raw
 * stick reading into an axis value. For buttons, ButtonTarget picks where the value should head
 * and StepButtonAxis moves it there over time; sticks go through ShapeGamepadAxis in one go.
 * Nothing is remembered here: the caller keeps the value between steps.
 */
#include "engine/input/InputAxis.h"

#include <algorithm>
#include <cmath>

namespace cabbie {

namespace {

bool Held(const KeySet& held, KeyCode key) {
    // An unassigned button is None and counts as not held, whatever the set contains.
    return key != KeyCode::None && held.test(static_cast<std::size_t>(key));
}

InputAxis Buttons(std::string name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos) {
    InputAxis a;
    a.name = std::move(name);
    a.negativeButton = neg;
    a.positiveButton = pos;
    a.altNegativeButton = altNeg;
    a.altPositiveButton = altPos;
    return a;
}

InputAxis Stick(std::string name, GamepadAxis axis, bool invert) {
    InputAxis a;
    a.name = std::move(name);
    a.type = AxisType::GamepadAxis;
    a.gamepadAxis = axis;
    a.gravity = 0.0f;
    a.dead = 0.19f;
    a.sensitivity = 1.0f;
    a.snap = false;
    a.invert = invert;
    return a;
}

InputAxis Mouse(std::string name, MouseAxis axis, float sensitivity) {
    InputAxis a;
    a.name = std::move(name);
    a.type = AxisType::MouseMovement;
    a.mouseAxis = axis;
    a.gravity = 0.0f;
    a.dead = 0.0f;
    a.sensitivity = sensitivity;
    a.snap = false;
    return a;
}

}  // namespace

InputAxis ButtonAxis(std::string name, KeyCode key, KeyCode alt) {
    InputAxis a = Buttons(std::move(name), KeyCode::None, key, KeyCode::None, alt);
    // Fast enough to act as a switch: at a dt of 0.02 s one step may cover 20, so the value
    // reaches 0 or 1 at once.
    a.gravity = 1000.0f;
    a.sensitivity = 1000.0f;
    a.snap = false;
    return a;
}

std::vector<InputAxis> DefaultInputAxes() {
    using K = KeyCode;
    // Names repeat on purpose: Horizontal and Vertical each have a key entry and a stick entry, so
    // a lookup that stops at the first match would miss the stick.
    return {
        Buttons("Horizontal", K::LeftArrow, K::RightArrow, K::A, K::D),
        Buttons("Vertical", K::DownArrow, K::UpArrow, K::S, K::W),
        Stick("Horizontal", GamepadAxis::LeftX, false),
        Stick("Vertical", GamepadAxis::LeftY, true),  // the device reads +y down
        ButtonAxis("Jump", K::Space, JoystickButton(0)),
        ButtonAxis("Fire1", K::LeftControl, K::Mouse0),
        ButtonAxis("Fire2", K::LeftAlt, K::Mouse1),
        ButtonAxis("Fire3", K::LeftShift, K::Mouse2),
        ButtonAxis("Submit", K::Return, JoystickButton(0)),
        ButtonAxis("Cancel", K::Escape, JoystickButton(1)),
        Mouse("Mouse X", MouseAxis::X, 0.1f),
        Mouse("Mouse Y", MouseAxis::Y, 0.1f),
        Mouse("Mouse ScrollWheel", MouseAxis::Wheel, 0.1f),
    };
}

// Opposite buttons held together cancel to 0, which StepButtonAxis treats as released.
float ButtonTarget(const InputAxis& axis, const KeySet& held) {
    float target = 0.0f;
    if (Held(held, axis.positiveButton) || Held(held, axis.altPositiveButton)) target += 1.0f;
    if (Held(held, axis.negativeButton) || Held(held, axis.altNegativeButton)) target -= 1.0f;
    return axis.invert ? -target : target;
}

float StepButtonAxis(const InputAxis& axis, float value, float target, float dt) {
    if (target == 0.0f) {
        // With gravity 3 and dt 0.1, 0.5 falls to 0.2; a value within one step lands exactly on 0
        // instead of swinging past it.
        const float step = axis.gravity * dt;
        return std::abs(value) <= step ? 0.0f : value - std::copysign(step, value);
    }
    // Snap makes a reversal start from the centre: at -0.6 with target 1, sensitivity 3 and dt
    // 0.1, the result is 0.3 rather than -0.3.
    if (axis.snap && value * target < 0.0f) value = 0.0f;
    const float step = axis.sensitivity * dt;
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

float ShapeGamepadAxis(const InputAxis& axis, float raw) {
    const float magnitude = std::abs(raw);
    if (magnitude < axis.dead || magnitude == 0.0f) return 0.0f;
    // Rescales what lies beyond the dead zone to start from 0, so there is no jump at its edge:
    // with dead 0.19, a raw 0.595 gives 0.405 / 0.81 = 0.5. A dead zone of 1 or more would make
    // the divisor zero or negative, hence the other branch.
    const float live = axis.dead < 1.0f ? (magnitude - axis.dead) / (1.0f - axis.dead) : 1.0f;
    // Sensitivity comes after the limit to 1, so a value above 1 can push the result beyond that
    // range.
    const float shaped = std::copysign(std::min(live, 1.0f), raw) * axis.sensitivity;
    return axis.invert ? -shaped : shaped;
}

}  // namespace cabbie
