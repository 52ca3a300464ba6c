/*
 * Passes finger down, finger up and disable through one held flag, so MobileButtons hears only
 * changes, and repeats send nothing.
 */
#include "game/level/HoldButton.h"

namespace cabbie {

void HoldButton::OnPointerDown(const PointerEventData&) { Hold(true); }
void HoldButton::OnPointerUp(const PointerEventData&) { Hold(false); }
void HoldButton::OnDisable() { Hold(false); }

void HoldButton::Hold(bool held) {
    if (held_ == held) return;
    held_ = held;
    if (MobileButtons* b = buttons.get()) b->SetPressed(which, held);
}

}  // namespace cabbie
