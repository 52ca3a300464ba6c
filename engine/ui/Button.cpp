/*
 * Sends pointer clicks and presses from code through one enabled-and-interactable check.
 */
#include "engine/ui/Button.h"

namespace cabbie {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace cabbie
