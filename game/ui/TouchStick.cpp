/*
 * Builds a disc with a knob on it and sends the stick's two output values to the virtual input
 * axes.
 */
#include "game/ui/TouchStick.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::ui {

namespace {
constexpr float kDeadZone = 0.08f;  // of the stick's reach, so a resting thumb does not walk
}

joystick::Joystick& TouchStick(const std::string& name, GameObject& parent, const Place& place) {
    // Half the width as corner radius gives a disc only if place.size is square.
    Image& base = RoundPanel(name, parent, place, kStickBase, place.size.x * 0.5f);
    Image& knob = RoundPanel("Handle", base.gameObject(), {{0.5f, 0.5f}, {}, {150, 150}}, kYellowButton, 75.0f);
    auto& stick = base.gameObject().AddComponent<joystick::Joystick>();
    stick.handle = *knob.gameObject().GetComponent<RectTransform>();
    stick.deadZone = kDeadZone;
    // Captures nothing, so it stays valid however long the stick lives.
    stick.output = [](float h, float v) {
        Input::SetVirtualAxis(joystick::kHorizontalAxis, h);
        Input::SetVirtualAxis(joystick::kVerticalAxis, v);
    };
    return stick;
}

}  // namespace cabbie::ui
