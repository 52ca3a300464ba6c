#pragma once
// A label that lists the keys bound to a game action as the caps printed on them ("↑ / W"),
// or to a pair of actions key by key ("← → / A D" for steering). It reads the bindings the
// input runs with each time it is shown, so a key rebound in the settings file shows, and
// follows the language while shown (the space bar's cap is a word).
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace cabbie {

class Text;

class BoundKeysText : public Component {
public:
    std::string input;   // the action whose keys are listed
    std::string paired;  // a second action listed beside the first, key by key; may be empty

    // Adds one to the label's object and writes the keys at once.
    static BoundKeysText& Bind(Text& label, std::string input, std::string paired = {});
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = 0;
};

// The cap of one key in the game language.
std::string KeyCap(KeyCode key);
// The caps of `keys` joined by " / "; with `paired`, key i of both side by side. "-" when
// nothing is bound.
std::string KeyCaps(std::span<const KeyCode> keys, std::span<const KeyCode> paired = {});

}  // namespace cabbie
