#pragma once
// A slow frame plays as equal sub-frames; its input arrives once, for the whole real frame.
// What each sub-frame reads is cut from it: a key that went down at 40 % of the frame is
// pressed in the sub-frame that 40 % falls in and held from then on; an edge without a time,
// the mouse's movement, typed text and touches that begin or end belong to the first.
#include "engine/input/InputState.h"

namespace cabbie {

// The input of sub-frame `part` (from 0) of `parts` equal ones that `whole` was latched for.
InputState FramePart(const InputState& whole, int part, int parts);

}  // namespace cabbie
