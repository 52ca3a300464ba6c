#pragma once
// Keeps a label in the game language: it holds the key of the label's text (and the values of
// its slots) and writes the text into the Text beside it whenever it is shown, the values
// change or the language changes, at once, while the label is on screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/startup/TextArgs.h"

namespace cabbie::startup {

class LocalizedText : public Component {
public:
    std::string key;
    TextArgs args;

    // Adds one to the label's object and shows `key` at once.
    static LocalizedText& Bind(Text& label, std::string key, TextArgs args = {});

    // Another text or other values for the slots, shown at once.
    void Show(std::string newKey, TextArgs newArgs = {});
    void SetArgs(TextArgs newArgs);
    // Writes the text for the current language into the label.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = 0;
};

}  // namespace cabbie::startup
