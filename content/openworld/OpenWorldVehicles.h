#pragma once
// What stands in the open world's streets for the player to take: parked cars, a bus and
// bikes, each tagged "Vehicle", on its own wheels, cut out of the walkers' mesh; the drivable
// copies that replace a car taken from traffic; and the traffic's cars dressed with a door to
// take them by.
#include <memory>
#include <vector>

#include "content/art/ArtKit.h"
#include "content/city/CityPlan.h"
#include "content/sound/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "packages/traffic/TrafficCarFactory.h"

namespace cabbie::openworld {

struct ParkedVehicles {
    int cars = 0, buses = 0, bikes = 0;
};

// Cars in the bays of the car park nearest `near`, a bus at its edge, bikes on the pavement
// beside `near` (facing `heading`, degrees).
ParkedVehicles PlaceParkedVehicles(std::shared_ptr<const art::ArtKit> kit, std::shared_ptr<SoundLibrary> sounds,
                                   const city::CityPlan& plan, Vector3 near, float heading);

// Builders of the three kinds, standing on `root`'s origin facing +z.
void BuildParkedCar(GameObject& root, const art::ArtKit& kit, SoundLibrary& sounds, int kind);
void BuildBus(GameObject& root, const art::ArtKit& kit, SoundLibrary& sounds);
void BuildBike(GameObject& root, const art::ArtKit& kit, SoundLibrary& sounds);

// The drivable copy of each traffic pool slot (slot i is of kind i % kinds, as the traffic
// builds them).
std::vector<Template> DrivableTrafficCopies(std::shared_ptr<const art::ArtKit> kit, std::shared_ptr<SoundLibrary> sounds,
                                            int slots, int kinds);
// The traffic's cars as the streets show them, each with the "HandleTrigger1" volume by its
// driver's door and, as its last child, the spot where its drivable copy appears.
traffic::TrafficCarFactory EnterableTraffic(traffic::TrafficCarFactory dressed);

}  // namespace cabbie::openworld
