#pragma once
// The garage's cars as the player drives them: the car package's physics (body, wheels,
// controller) dressed in the generated model of that car, its wheels turning with the
// physics wheels, in the paint, tint and rims the garage stored for it. Every car drives on
// the garage's tier table; a model shows in its look, mass and size.
#include "content/art/ArtKit.h"
#include "content/art/CarModels.h"
#include "game/garage/CarLook.h"
#include "packages/vehicle/CarBuilder.h"

namespace cabbie {

class VehicleController;

struct DrivableCar {
    VehicleController* controller = nullptr;
    art::CarRig rig;
    GameObject& root() const;
};

// The paints of garage car `car` and the tints and rim colours of every car, as the garage
// offers them.
garage::CarColours GarageCarColours(int car);
// The car's own materials as CarLook writes them.
garage::CarLookMaterials LookMaterials(const art::CarMaterials& materials);

// Measures and handling of garage car `car` (0-9; out-of-range values are clamped).
CarMeasures GarageCarMeasures(int car);

DrivableCar SpawnGarageCar(const art::ArtKit& kit, int car, Vector3 position, Quaternion rotation = math::Identity());
// The same built on `root` (a template's root object), in the taxi paint unless `paint` is given.
DrivableCar DressGarageCar(GameObject& root, const art::ArtKit& kit, int car, std::shared_ptr<Material> paint = nullptr);

}  // namespace cabbie
