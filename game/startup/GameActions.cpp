/*
 * Holds the table that ties each action's settings key to its input name and default keys, and the
 * list of axes moved by on-screen controls. DefineGameActions walks both and adds to the input
 * module whichever names it lacks. Bindings from the settings file therefore have to be made first
 * if they are to take the place of the defaults.
 */
#include "game/startup/GameActions.h"

#include <array>

#include "engine/input/InputModule.h"
#include "packages/joystick/Joystick.h"
#include "packages/vehicle/InputVehicleSource.h"

namespace cabbie {

std::span<const GameAction> GameActions() {
    using K = KeyCode;
    using V = InputVehicleSource;
    // Static, because callers receive a span into it that must outlive the call. A new action
    // needs a row here to get its default keys.
    static const std::vector<GameAction> kActions = {
        {"steer_left", V::kLeft, {K::LeftArrow, K::A}, "Steer left."},
        {"steer_right", V::kRight, {K::RightArrow, K::D}, "Steer right."},
        {"accelerate", V::kAccelerate, {K::UpArrow, K::W}, "Accelerate."},
        {"brake", V::kBrake, {K::DownArrow, K::S}, "Brake; held at a standstill, reverse."},
        {"handbrake", V::kHandbrake, {K::Space}, "Handbrake."},
        {"camera_view", actions::kCameraView, {K::C}, "Change the camera view."},
        {"pause", actions::kPause, {K::Escape}, "Pause the level."},
        {"screenshot", actions::kScreenshot, {K::F9}, "Save a screenshot in the data folder."},
        {"full_screen", actions::kFullScreen, {K::F11}, "Switch between the window and full screen."},
        {"help", actions::kHelp, {K::H}, "Hide or show the help panel."},
        {"navigation_overlay", actions::kNavigationOverlay, {K::F3},
         "Show the city's path-finding grid (developer builds)."},
    };
    return kActions;
}

std::span<const std::string_view> OnScreenAxes() {
    // Static for the same reason: the returned span points into this array.
    static constexpr std::array<std::string_view, 3> kAxes = {InputVehicleSource::kWheelAxis, joystick::kHorizontalAxis,
                                                             joystick::kVerticalAxis};
    return kAxes;
}

// Running it again on the same input changes nothing, as each name is defined by then and is
// passed over.
void DefineGameActions(InputModule& input) {
    for (const GameAction& action : GameActions())
        if (!input.Defines(action.input)) input.BindButton(action.input, action.keys);
    for (std::string_view axis : OnScreenAxes())
        if (!input.Defines(axis)) input.BindButton(axis, {});
}

}  // namespace cabbie
