/*
 * Turns press, release and disable into one held flag and raises the event only when it changes.
 */
#include "game/ui/HoldButton.h"

namespace cabbie::ui {

void HoldButton::OnPointerDown(const PointerEventData&) { Hold(true); }
void HoldButton::OnPointerUp(const PointerEventData&) { Hold(false); }
void HoldButton::OnDisable() { Hold(false); }

void HoldButton::Hold(bool held) {
    if (held_ == held) return;
    // Set before the event so that a listener reading held() sees the new state.
    held_ = held;
    onHold.Invoke(held);
}

}  // namespace cabbie::ui
