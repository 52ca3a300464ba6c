#pragma once
// Spins a coin about its forward axis on a 0.03 s beat, as far as game time says.
#include "game/level/BeatSpinner.h"

namespace cabbie {

class RotateCoins final : public BeatSpinner {
public:
    RotateCoins() : BeatSpinner(math::kForward, 0.03f) {}
};

}  // namespace cabbie
