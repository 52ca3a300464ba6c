#pragma once
// The rival taxi of Job levels. The level code and the passengers read its two process-wide
// flags: the rival is boarding a passenger, and the player has picked one up.
#include "engine/core/Component.h"

namespace cabbie {

class AiCarsManager : public Component {
public:
    static bool AnimPlayForAiTaxi;   // true for 3 s after the rival stops at a pick point
    static bool isPassengerPicked;  // the player's taxi took the passenger
};

}  // namespace cabbie
