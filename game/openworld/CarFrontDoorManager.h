#pragma once
// A front door of the taxi: swings open and shut while a passenger boards at a pick point and
// stays closed at drop points.
#include "game/openworld/TaxiDoor.h"

namespace cabbie {

class CarFrontDoorManager final : public TaxiDoor {
public:
    CarFrontDoorManager() : TaxiDoor(false) {}
};

}  // namespace cabbie
