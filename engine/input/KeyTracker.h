#pragma once
// Key and button events between two frames, turned into the frame's held / pressed /
// released sets. A key tapped faster than one frame still reads as pressed and released.
// Events with a time (ms on the device's clock) are also kept as the frame's key edges, so the
// fixed steps of a long frame see each key down for as long as it really was.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputState.h"

namespace cabbie {

class KeyTracker {
public:
    void Down(KeyCode key, std::optional<std::uint32_t> ms = std::nullopt);
    void Up(KeyCode key, std::optional<std::uint32_t> ms = std::nullopt);
    // Lets go of every key (the window lost focus, the device went away).
    void ReleaseAll();
    bool IsHeld(KeyCode key) const { return held_.test(static_cast<std::size_t>(key)); }

    // `fromMs` and `toMs`: the device's clock at the previous latch and at this one, for the
    // timed edges; without them the frame has no edges.
    void Latch(InputState& frame, const KeySet& previouslyHeld, std::optional<std::uint32_t> fromMs = std::nullopt,
               std::optional<std::uint32_t> toMs = std::nullopt);

private:
    struct TimedEdge {
        KeyCode key;
        std::uint32_t ms;
        bool down;
    };
    KeySet held_;
    KeySet pressedSince_;
    KeySet releasedSince_;
    std::vector<TimedEdge> edges_;  // since the last latch
};

// The keys down at `share` (0..1) of the frame: `held` with the frame's later edges undone.
KeySet KeysHeldAt(const InputState& frame, float share);

}  // namespace cabbie
