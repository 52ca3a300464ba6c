/*
 * Turns key bindings into label text: Refresh fetches the keys of one or two actions, KeyCaps
 * joins them and KeyCap names each. The text is written by Bind, at each enable, and on a language
 * change while the component is enabled. subscription_ holds the id of the language subscription,
 * with 0 for none, and OnEnable and OnDisable keep it in step.
 */
#include "game/startup/BoundKeysText.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/startup/KeyBindings.h"
#include "game/startup/TextCatalogue.h"

namespace cabbie {

std::string KeyCap(KeyCode key) {
    using K = KeyCode;
    switch (key) {
        case K::UpArrow: return "↑";
        case K::DownArrow: return "↓";
        case K::LeftArrow: return "←";
        case K::RightArrow: return "→";
        case K::Space: return std::string(startup::TextCatalogue::Current().Text("keys.space"));
        case K::Escape: return "Esc";
        case K::Return: return "Enter";
        case K::Backspace: return "⌫";
        case K::Delete: return "Del";
        case K::Insert: return "Ins";
        case K::PageUp: return "PgUp";
        case K::PageDown: return "PgDn";
        case K::LeftShift: case K::RightShift: return "Shift";
        case K::LeftControl: case K::RightControl: return "Ctrl";
        case K::LeftAlt: case K::RightAlt: return "Alt";
        case K::Minus: return "-";
        case K::Equals: return "=";
        case K::Comma: return ",";
        case K::Period: return ".";
        case K::Slash: return "/";
        case K::Backslash: return "\\";
        case K::Semicolon: return ";";
        case K::Quote: return "'";
        case K::LeftBracket: return "[";
        case K::RightBracket: return "]";
        case K::BackQuote: return "`";
        default: break;
    }
    const std::string_view name = KeyCodeName(key);
    // The range test relies on Alpha0 to Alpha9 standing together and in order in KeyCode.
    if (key >= K::Alpha0 && key <= K::Alpha9) return std::string(name.substr(5));  // "Alpha7" is the 7 key
    return std::string(name);
}

// Runs to the longer of the two lists, so no key is lost when they differ in length. Left and A
// paired with Right and D give "← → / A D"; with Right alone as the pair they give "← → / A".
std::string KeyCaps(std::span<const KeyCode> keys, std::span<const KeyCode> paired) {
    std::string out;
    const std::size_t count = std::max(keys.size(), paired.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!out.empty()) out += " / ";
        std::string both = i < keys.size() ? KeyCap(keys[i]) : std::string();
        // The space goes in only when the first list had a key at this index, so a lone paired cap
        // has no leading blank.
        if (i < paired.size()) both += (both.empty() ? "" : " ") + KeyCap(paired[i]);
        out += both;
    }
    return out.empty() ? "-" : out;
}

// A label that already has the component keeps it and gets the new actions. The Refresh at the end
// is needed because an OnEnable that runs before the names are set finds `input` empty and writes
// nothing.
BoundKeysText& BoundKeysText::Bind(Text& label, std::string input, std::string paired) {
    auto* bound = label.GetComponent<BoundKeysText>();
    if (!bound) bound = &label.gameObject().AddComponent<BoundKeysText>();
    bound->input = std::move(input);
    bound->paired = std::move(paired);
    bound->Refresh();
    return *bound;
}

void BoundKeysText::Refresh() {
    Text* label = GetComponent<Text>();
    if (!label || input.empty()) return;
    const InputModule& module = Input::module();
    const std::vector<KeyCode> keys = KeyBindings::BoundKeys(module, input);
    const std::vector<KeyCode> others = paired.empty() ? std::vector<KeyCode>{} : KeyBindings::BoundKeys(module, paired);
    label->text = KeyCaps(keys, others);
    label->displayOrder = false;
}

void BoundKeysText::OnEnable() {
    Refresh();
    // The id is tested so that one component never holds two subscriptions.
    if (subscription_ == 0)
        subscription_ = startup::TextCatalogue::Current().Subscribe([this](startup::Language) { Refresh(); });
}

void BoundKeysText::OnDisable() {
    if (subscription_ == 0) return;
    // The callback captures a bare `this`, so it has to be withdrawn here. The catalogue is looked
    // up without creating it: if it is already gone, only the id is cleared.
    if (auto* catalogue = Engine::Current().Module<startup::TextCatalogue>()) catalogue->Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace cabbie
