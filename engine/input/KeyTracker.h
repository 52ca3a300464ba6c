#pragma once
// Key and button events between two frames, turned into the frame's held / pressed /
// released sets. A key tapped faster than one frame still reads as pressed and released.
#include "engine/input/InputState.h"

namespace cabbie {

class KeyTracker {
public:
    void Down(KeyCode key);
    void Up(KeyCode key);
    // Lets go of every key (the window lost focus, the device went away).
    void ReleaseAll();
    bool IsHeld(KeyCode key) const { return held_.test(static_cast<std::size_t>(key)); }

    void Latch(InputState& frame, const KeySet& previouslyHeld);

private:
    KeySet held_;
    KeySet pressedSince_;
    KeySet releasedSince_;
};

}  // namespace cabbie
