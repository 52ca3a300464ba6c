#include "game/startup/KeyBindings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/InputModule.h"
#include "engine/settings/SettingValues.h"
#include "engine/settings/SettingsSchema.h"
#include "game/startup/GameActions.h"
#include "packages/vehicle/InputVehicleSource.h"

namespace cabbie {

namespace {

std::optional<KeyCode> BindableKey(std::string_view name) {
    const std::optional<KeyCode> key = KeyCodeFromName(name);
    if (key == KeyCode::None) return std::nullopt;  // an empty list unbinds; "None" is no key
    return key;
}

std::vector<std::string> KeyNames(const std::vector<KeyCode>& keys) {
    std::vector<std::string> names;
    for (KeyCode key : keys) names.emplace_back(KeyCodeName(key));
    return names;
}

std::string CheckKeyNames(const SettingValue& value) {
    for (const std::string& name : std::get<std::vector<std::string>>(value))
        if (!BindableKey(name)) return fmt::format("names \"{}\", which is not a key", name);
    return {};
}

}  // namespace

KeyBindings::KeyBindings() {
    for (const GameAction& action : GameActions()) keys_.emplace(std::string(action.input), action.keys);
}

void KeyBindings::AddTo(SettingsSchema& schema) {
    SettingsTable& table = schema.Table(
        kTable,
        "Key bindings: each action is a list of keys, any of which presses it; [] leaves it without a key.\n"
        "Keys: A to Z, Alpha0 to Alpha9, F1 to F12, UpArrow, DownArrow, LeftArrow, RightArrow, Space,\n"
        "Return, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl, LeftAlt,\n"
        "RightAlt, Minus, Equals, Comma, Period, Slash, Backslash, Semicolon, Quote, LeftBracket,\n"
        "RightBracket, BackQuote, Insert, Delete, Home, End, PageUp, PageDown, Mouse0 to Mouse4,\n"
        "JoystickButton0 to JoystickButton14.");
    for (const GameAction& action : GameActions()) {
        SettingKey key = DefaultedKey(std::string(action.setting), KeyNames(action.keys), std::string(action.comment));
        key.check = CheckKeyNames;
        table.Add(std::move(key));
    }
}

KeyBindings KeyBindings::From(const SettingValues& values) {
    KeyBindings bindings;
    for (const GameAction& action : GameActions()) {
        const auto names = values.Get<std::vector<std::string>>(kTable, action.setting);
        if (!names) continue;
        std::vector<KeyCode> keys;
        for (const std::string& name : *names)
            if (auto key = BindableKey(name)) keys.push_back(*key);
        bindings.Bind(action.input, std::move(keys));
    }
    return bindings;
}

const std::vector<KeyCode>& KeyBindings::KeysOf(std::string_view input) const {
    static const std::vector<KeyCode> kNone;
    auto it = keys_.find(input);
    return it == keys_.end() ? kNone : it->second;
}

void KeyBindings::Bind(std::string_view input, std::vector<KeyCode> keys) {
    keys_.insert_or_assign(std::string(input), std::move(keys));
}

std::vector<std::string> KeyBindings::Conflicts() const {
    std::vector<std::string> lines;
    const auto actions = GameActions();
    for (std::size_t a = 0; a < actions.size(); ++a)
        for (std::size_t b = a + 1; b < actions.size(); ++b)
            for (KeyCode key : KeysOf(actions[a].input))
                if (std::ranges::find(KeysOf(actions[b].input), key) != KeysOf(actions[b].input).end())
                    lines.push_back(fmt::format("'{}.{}' and '{}.{}' are both bound to {}", kTable, actions[a].setting,
                                                kTable, actions[b].setting, KeyCodeName(key)));
    return lines;
}

void KeyBindings::ApplyTo(InputModule& input) const {
    for (const GameAction& action : GameActions()) input.BindButton(action.input, KeysOf(action.input));
    using V = InputVehicleSource;
    input.BindAxisKeys("Horizontal", KeysOf(V::kLeft), KeysOf(V::kRight));
    input.BindAxisKeys("Vertical", KeysOf(V::kBrake), KeysOf(V::kAccelerate));
    DefineGameActions(input);
}

std::vector<KeyCode> KeyBindings::BoundKeys(const InputModule& module, std::string_view input) {
    std::vector<KeyCode> keys;
    for (const InputAxis& axis : module.axes()) {
        if (axis.name != input || axis.type != AxisType::KeyOrMouseButton) continue;
        for (KeyCode key : {axis.positiveButton, axis.altPositiveButton})
            if (key != KeyCode::None && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

}  // namespace cabbie
