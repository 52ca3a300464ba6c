#pragma once
// What stands in the open world's streets for the player to take later: parked cars, a bus
// and bikes, each tagged "Vehicle", solid, cut out of the walkers' mesh; and the traffic's cars.
#include <memory>

#include "content/art/ArtKit.h"
#include "content/city/CityPlan.h"
#include "engine/core/GameObject.h"

namespace cabbie::openworld {

struct ParkedVehicles {
    int cars = 0, buses = 0, bikes = 0;
};

// Cars in the bays of the car park nearest `near`, a bus at its edge, bikes on the pavement
// beside `near` (facing `heading`, degrees).
ParkedVehicles PlaceParkedVehicles(const art::ArtKit& kit, const city::CityPlan& plan, Vector3 near, float heading);

// Builders of the three kinds, standing on `root`'s origin facing +z.
void BuildParkedCar(GameObject& root, const art::ArtKit& kit, int kind);
void BuildBus(GameObject& root, const art::ArtKit& kit);
void BuildBike(GameObject& root, const art::ArtKit& kit);

}  // namespace cabbie::openworld
