/*
 * Gathers key edges between latches; a latch hands them over and clears them, while held_ carries
 * on.
 */
#include "engine/input/KeyTracker.h"

namespace cabbie {

void KeyTracker::Down(KeyCode key) {
    if (key == KeyCode::None) return;
    const auto i = static_cast<std::size_t>(key);
    if (!held_.test(i)) pressedSince_.set(i);  // key repeat is not a new press
    held_.set(i);
}

void KeyTracker::Up(KeyCode key) {
    if (key == KeyCode::None) return;
    const auto i = static_cast<std::size_t>(key);
    if (held_.test(i)) releasedSince_.set(i);
    held_.reset(i);
}

void KeyTracker::ReleaseAll() {
    releasedSince_ |= held_;
    held_.reset();
}

void KeyTracker::Latch(InputState& frame, const KeySet& previouslyHeld) {
    frame.held = held_;
    // The second term adds keys held now but not last frame. A quick tap leaves held clear with
    // both edges set.
    frame.pressed = pressedSince_ | (held_ & ~previouslyHeld);
    frame.released = releasedSince_ | (~held_ & previouslyHeld);
    pressedSince_.reset();
    releasedSince_.reset();
}

}  // namespace cabbie
