#pragma once
// Spins a chest about its up axis on a 0.05 s beat, as far as game time says.
#include "game/level/BeatSpinner.h"

namespace cabbie {

class RotateChest final : public BeatSpinner {
public:
    RotateChest() : BeatSpinner(math::kUp, 0.05f) {}
};

}  // namespace cabbie
