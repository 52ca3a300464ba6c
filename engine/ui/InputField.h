#pragma once
// A one-line text entry (the player's name, the number plate). A click focuses it and starts
// the platform's text input; typed text is appended up to the character limit (code points,
// so every language counts letters, not bytes); Return or a press elsewhere ends the edit.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace cabbie {

class InputField : public Selectable, public PointerClickHandler {
public:
    Ref<Text> textComponent;  // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string_view utf8);  // cut to the limit; calls onValueChanged on a change
    void SetTextWithoutNotify(std::string_view utf8);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit: onEndEdit

    // Typing while focused (SDL text input, or a test).
    void AppendText(std::string_view utf8);
    void Backspace();
    void Submit();

    static constexpr float kCaretBlink = 0.53f;  // s the caret stays on, then off (real time)

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void Set(std::string utf8, bool notify);
    std::string Limited(std::string_view utf8) const;
    void Show();
    void ShowCaret(bool on);
    std::string text_;
    bool focused_ = false;
    float focusedAt_ = 0.0f;  // real time of the last focus or keystroke, s
};

}  // namespace cabbie
