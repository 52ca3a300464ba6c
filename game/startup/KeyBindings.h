#pragma once
// The keys of each game action, as the settings file's [keys] table binds them: each action
// a list of key names ("LeftArrow", "A", "Space", "F9", "JoystickButton0"); an empty list
// leaves the action without a key. Read once at start, so a change shows at the next start.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace cabbie {

class InputModule;
class SettingValues;
class SettingsSchema;

class KeyBindings {
public:
    static constexpr std::string_view kTable = "keys";

    // Every action at its default keys.
    KeyBindings();
    // The bindings a settings file holds (its [keys] table, already checked).
    static KeyBindings From(const SettingValues& values);
    // Adds the [keys] table: one key per action, a list of key names that must be keys.
    static void AddTo(SettingsSchema& schema);

    // The keys of the action the game reads as `input` (nothing for a name that is none).
    const std::vector<KeyCode>& KeysOf(std::string_view input) const;
    void Bind(std::string_view input, std::vector<KeyCode> keys);

    // One line for each key that two actions share, naming both actions by their settings.
    std::vector<std::string> Conflicts() const;

    // Binds every action in `input`, replacing what it had, and makes the arrow-key axes
    // ("Horizontal", "Vertical") follow the steering, accelerator and brake keys; the
    // on-screen axes are defined too.
    void ApplyTo(InputModule& input) const;

    // The keys that press the button `input` in `module` now, in the order they were bound:
    // what the player reads on screen follows the bindings the game actually runs with.
    static std::vector<KeyCode> BoundKeys(const InputModule& module, std::string_view input);

    bool operator==(const KeyBindings&) const = default;

private:
    std::map<std::string, std::vector<KeyCode>, std::less<>> keys_;  // by input name
};

}  // namespace cabbie
