#pragma once
// Fingers on the screen between two frames, turned into the frame's touch list. Each finger
// gets the smallest free id while it is down; a finger lifted within the frame it touched
// down in reads Began in that frame and Ended in the next, so no touch is lost.
#include <cstdint>
#include <vector>

#include "engine/input/InputState.h"

namespace cabbie {

class TouchTracker {
public:
    // `device` is the device's own finger id (any 64-bit value).
    void Down(std::int64_t device, Vector2 position);
    void Move(std::int64_t device, Vector2 position);
    void Up(std::int64_t device);
    void CancelAll();
    bool empty() const { return fingers_.empty(); }

    void Latch(std::vector<Touch>& touches);

private:
    struct Finger {
        std::int64_t device = 0;
        int id = 0;
        Vector2 position{0.0f};
        Vector2 latchedPosition{0.0f};
        bool began = true;   // not yet reported
        bool ended = false;  // lifted, not yet reported as ended
        bool canceled = false;
        bool gone = false;  // its end was reported: dropped after this latch
    };
    Finger* Find(std::int64_t device);
    int FreeId() const;

    std::vector<Finger> fingers_;  // kept in id order
};

}  // namespace cabbie
