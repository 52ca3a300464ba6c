#pragma once
// The names the game reads from the input (Input::GetButton(actions::kPause)), each with the
// keys that press it unless the settings file binds others. The driving names are the
// vehicle package's; the rest are the game's own.
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace cabbie {

class InputModule;

namespace actions {
inline constexpr std::string_view kCameraView = "CameraView";
inline constexpr std::string_view kPause = "Pause";
inline constexpr std::string_view kScreenshot = "Screenshot";
inline constexpr std::string_view kFullScreen = "FullScreen";
inline constexpr std::string_view kHelp = "Help";
inline constexpr std::string_view kNavigationOverlay = "NavigationOverlay";
}  // namespace actions

struct GameAction {
    std::string_view setting;  // its key in the settings file's [keys] table
    std::string_view input;    // the name the game reads
    std::vector<KeyCode> keys;  // the default keys
    std::string_view comment;
};

// Every action in the order the settings file lists them.
std::span<const GameAction> GameActions();

// Axes only on-screen controls move (the steering wheel, the joystick): named, so reading
// them before a finger touches one is no fault, but no key moves them.
std::span<const std::string_view> OnScreenAxes();

// Defines each action and on-screen axis that `input` does not define yet, at its default
// keys: a scene that reads them calls this, so they exist however it was started. Bindings
// the settings file made earlier stay.
void DefineGameActions(InputModule& input);

}  // namespace cabbie
