/*
 * Down, Move, Up and CancelAll edit the finger list as events arrive; Latch then reports each
 * finger once and moves it on from began to held to ended. A finger leaves the list only after a
 * Latch has reported its end.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace cabbie {

// Skips lifted fingers, so a device id reused before the next latch gets its own entry and the
// earlier end is still reported.
TouchTracker::Finger* TouchTracker::Find(std::int64_t device) {
    for (Finger& f : fingers_)
        if (f.device == device && !f.ended) return &f;
    return nullptr;
}

// With ids 0 and 2 held this gives 1; a lifted finger keeps its id until Latch drops it.
int TouchTracker::FreeId() const {
    for (int id = 0;; ++id) {
        const bool taken = std::any_of(fingers_.begin(), fingers_.end(),
                                       [id](const Finger& f) { return f.id == id; });
        if (!taken) return id;
    }
}

void TouchTracker::Down(std::int64_t device, Vector2 position) {
    if (Finger* f = Find(device)) {  // a missed lift: treat as a move
        f->position = position;
        return;
    }
    Finger f;
    f.device = device;
    f.id = FreeId();
    f.position = f.latchedPosition = position;
    fingers_.push_back(f);
    // A reused id can be lower than those already listed.
    std::sort(fingers_.begin(), fingers_.end(),
              [](const Finger& a, const Finger& b) { return a.id < b.id; });
}

void TouchTracker::Move(std::int64_t device, Vector2 position) {
    if (Finger* f = Find(device)) f->position = position;
}

void TouchTracker::Up(std::int64_t device) {
    if (Finger* f = Find(device)) f->ended = true;
}

void TouchTracker::CancelAll() {
    for (Finger& f : fingers_) {
        f.ended = true;
        f.canceled = true;
    }
}

void TouchTracker::Latch(std::vector<Touch>& touches) {
    touches.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // Net motion since the last latch: x going 10, 14, 12 gives 2.
        t.deltaPosition = f.position - f.latchedPosition;
        if (f.began) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = Vector2(0.0f);
            f.began = false;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.gone = true;
        } else {
            t.phase = t.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.latchedPosition = f.position;
        touches.push_back(t);
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.gone; });
}

}  // namespace cabbie
