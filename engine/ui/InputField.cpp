/*
 * Keeps the text of a one-line field, filters what enters it and tracks its focus. Typing and
 * Backspace build the whole new string and hand it to setText, so filtering, display and change
 * notices share one path through Set. Focus is recorded both here and in the UiModule, and
 * activating or deactivating the field updates the two together.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiModule.h"

namespace cabbie {

// The limit counts what is kept, after control characters are dropped: with a limit of 3, a, tab,
// b, c, d becomes abc.
std::string InputField::Limited(std::string_view utf8) const {
    std::u32string cps = text::DecodeUtf8(utf8);
    std::u32string kept;
    for (char32_t c : cps) {
        if (c < 0x20 || c == 0x7F) continue;  // a one-line field keeps no control characters
        if (characterLimit > 0 && kept.size() >= static_cast<std::size_t>(characterLimit)) break;
        kept.push_back(c);
    }
    return text::EncodeUtf8(kept);
}

void InputField::setText(std::string_view utf8) { Set(Limited(utf8), true); }
void InputField::SetTextWithoutNotify(std::string_view utf8) { Set(Limited(utf8), false); }

void InputField::Set(std::string utf8, bool notify) {
    // Typing into a full field ends here, with no notice and no restart of the caret's blink.
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
    // The caret stays lit while the player types and blinks when they stop.
    focusedAt_ = Time::unscaledTime();
    ShowCaret(focused_);
}

void InputField::ShowCaret(bool on) {
    if (Text* t = textComponent.get()) t->showCaret = on;
}

void InputField::Update() {
    if (!focused_) return;
    const float since = Time::unscaledTime() - focusedAt_;
    // A full cycle is 1.06 s: 0.6 s after the last change the caret is off, at 1.1 s it is on
    // again.
    ShowCaret(std::fmod(since, 2.0f * kCaretBlink) < kCaretBlink);
}

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    Engine::Current().EnsureModule<UiModule>().SetFocus(this);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before anything is called, so a nested call from an onEndEdit handler returns at the
    // check above and the edit ends once.
    focused_ = false;
    ShowCaret(false);
    if (auto* ui = Engine::Current().Module<UiModule>()) ui->ClearFocus(this);
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::AppendText(std::string_view utf8) {
    if (!focused_) return;
    setText(text_ + std::string(utf8));
}

void InputField::Backspace() {
    if (focused_ && !text_.empty()) setText(text::DropLastCodepoint(text_));
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

}  // namespace cabbie
