/*
 * Polls input every update and hands a key press to Button::Press.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace cabbie {

void KeyShortcut::Update() {
    // An empty action returns before the input lookup.
    if (action.empty() || !Input::GetButtonDown(action)) return;
    if (Button* button = gameObject().GetComponent<Button>()) button->Press();
}

}  // namespace cabbie
