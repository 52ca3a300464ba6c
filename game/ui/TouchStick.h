#pragma once
// The on-screen stick of the touch layouts: a round base with a yellow knob that feeds the
// joystick axes, the same on foot in the open world and in a car in the levels.
#include <string>

#include "game/ui/Widgets.h"
#include "packages/joystick/Joystick.h"

namespace cabbie::ui {

// A stick at `place` in `parent` (the base's object carries the Joystick component).
joystick::Joystick& TouchStick(const std::string& name, GameObject& parent, const Place& place);

}  // namespace cabbie::ui
