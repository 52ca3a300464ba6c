#pragma once
// The taxi's passenger door: swings open and shut while a passenger boards at a pick point and
// again when the passenger gets out at a drop point.
#include "game/openworld/TaxiDoor.h"

namespace cabbie {

class CarDoorManager final : public TaxiDoor {
public:
    CarDoorManager() : TaxiDoor(true) {}
};

}  // namespace cabbie
