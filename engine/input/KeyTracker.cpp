#include "engine/input/KeyTracker.h"

#include <algorithm>

namespace cabbie {

void KeyTracker::Down(KeyCode key, std::optional<std::uint32_t> ms) {
    if (key == KeyCode::None) return;
    const auto i = static_cast<std::size_t>(key);
    if (held_.test(i)) return;  // key repeat is not a new press
    pressedSince_.set(i);
    held_.set(i);
    if (ms) edges_.push_back({key, *ms, true});
}

void KeyTracker::Up(KeyCode key, std::optional<std::uint32_t> ms) {
    if (key == KeyCode::None) return;
    const auto i = static_cast<std::size_t>(key);
    if (!held_.test(i)) return;
    releasedSince_.set(i);
    held_.reset(i);
    if (ms) edges_.push_back({key, *ms, false});
}

void KeyTracker::ReleaseAll() {
    releasedSince_ |= held_;
    held_.reset();
    // Let go at no known moment: the keys read as up for the whole frame.
    edges_.clear();
}

void KeyTracker::Latch(InputState& frame, const KeySet& previouslyHeld, std::optional<std::uint32_t> fromMs,
                       std::optional<std::uint32_t> toMs) {
    frame.held = held_;
    frame.pressed = pressedSince_ | (held_ & ~previouslyHeld);
    frame.released = releasedSince_ | (~held_ & previouslyHeld);
    frame.keyEdges.clear();
    if (fromMs && toMs) {
        // Differences of the wrapping device clock; an event stamped before the previous latch
        // (queued, then read late) counts from the frame's start.
        const auto span = static_cast<std::int32_t>(*toMs - *fromMs);
        for (const TimedEdge& e : edges_) {
            const auto since = static_cast<std::int32_t>(e.ms - *fromMs);
            const float at = span <= 0 ? 1.0f : std::clamp(static_cast<float>(since) / static_cast<float>(span), 0.0f, 1.0f);
            frame.keyEdges.push_back({e.key, at, e.down});
        }
    }
    edges_.clear();
    pressedSince_.reset();
    releasedSince_.reset();
}

KeySet KeysHeldAt(const InputState& frame, float share) {
    KeySet keys = frame.held;
    for (auto e = frame.keyEdges.rbegin(); e != frame.keyEdges.rend() && e->at > share; ++e)
        keys.set(static_cast<std::size_t>(e->key), !e->down);
    return keys;
}

}  // namespace cabbie
