#pragma once
// Where a frame's input comes from: the real devices through SDL, a script (tests and the
// autopilot) or a recording being replayed.
#include "engine/input/InputState.h"

namespace cabbie {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Fills `frame` with the state of the frame that starts now. `previous` is the state the
    // last frame read (for edges and deltas).
    virtual void Latch(InputState& frame, const InputState& previous) = 0;
};

}  // namespace cabbie
