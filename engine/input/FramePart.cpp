#include "engine/input/FramePart.h"

#include <algorithm>
#include <cmath>

#include "engine/input/KeyTracker.h"

namespace cabbie {

namespace {
// The sub-frame a share of the whole frame falls in; a share on a border belongs to the
// earlier one, as `at` 1 belongs to the frame it closes.
int PartOf(float at, int parts) {
    return std::clamp(static_cast<int>(std::ceil(static_cast<double>(at) * parts)) - 1, 0, parts - 1);
}
}  // namespace

InputState FramePart(const InputState& whole, int part, int parts) {
    if (parts <= 1) return whole;
    part = std::clamp(part, 0, parts - 1);
    InputState out = whole;
    const bool first = part == 0;
    out.held = KeysHeldAt(whole, static_cast<float>(part + 1) / static_cast<float>(parts));
    out.keyEdges.clear();
    // An edge without a time shows in the first sub-frame; a timed one in its own.
    KeySet timedDown, timedUp;
    for (const KeyEdge& e : whole.keyEdges) (e.down ? timedDown : timedUp).set(static_cast<std::size_t>(e.key));
    out.pressed = first ? whole.pressed & ~timedDown : KeySet{};
    out.released = first ? whole.released & ~timedUp : KeySet{};
    for (const KeyEdge& e : whole.keyEdges) {
        if (PartOf(e.at, parts) != part) continue;
        const float at = std::clamp(e.at * static_cast<float>(parts) - static_cast<float>(part), 0.0f, 1.0f);
        out.keyEdges.push_back({e.key, at, e.down});
        (e.down ? out.pressed : out.released).set(static_cast<std::size_t>(e.key));
    }
    if (first) return out;
    out.mouseDelta = out.mouseScrollDelta = Vector2(0.0f);
    out.typedText.clear();
    std::erase_if(out.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : out.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    return out;
}

}  // namespace cabbie
