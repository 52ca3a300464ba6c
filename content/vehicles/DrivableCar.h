#pragma once
// The garage's cars as the player drives them: the car package's physics (body, wheels,
// controller) dressed in the generated model of that car, its wheels turning with the
// physics wheels. Later cars are faster and heavier.
#include "content/art/ArtKit.h"
#include "content/art/CarModels.h"
#include "packages/vehicle/CarBuilder.h"

namespace cabbie {

class VehicleController;

struct DrivableCar {
    VehicleController* controller = nullptr;
    art::CarRig rig;
    GameObject& root() const;
};

// Measures and handling of garage car `car` (0-9; out-of-range values are clamped).
CarMeasures GarageCarMeasures(int car);

DrivableCar SpawnGarageCar(const art::ArtKit& kit, int car, Vector3 position, Quaternion rotation = math::Identity());
// The same built on `root` (a template's root object), in the taxi paint unless `paint` is given.
DrivableCar DressGarageCar(GameObject& root, const art::ArtKit& kit, int car, std::shared_ptr<Material> paint = nullptr);

}  // namespace cabbie
