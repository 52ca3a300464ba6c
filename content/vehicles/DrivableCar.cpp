/*
 * Turns a garage car number into a drivable object: the physics car is built on a root object
 * first, then the generated model is hung on its body and the model's wheels are moved under the
 * physics wheels. The physics measures come from the same shape data as the model, so the two
 * agree in size. A car given no paint of its own also gets the stored look and plate.
 */
#include "content/vehicles/DrivableCar.h"

#include <algorithm>

#include "content/art/PlateTexture.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiModule.h"
#include "game/garage/PlateText.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {

GameObject& DrivableCar::root() const { return controller->gameObject(); }

namespace {

std::vector<Vector4> Colours(std::span<const unsigned> hexes) {
    std::vector<Vector4> out;
    for (unsigned hex : hexes) out.push_back(ColorFromHex(hex));
    return out;
}

}  // namespace

// The order paint, tint, rim must match LookMaterials below, since both fill their structs by
// position.
garage::CarColours GarageCarColours(int car) {
    return {Colours(art::CarPaintColours(car)), Colours(art::WindowTintColours()), Colours(art::RimColours())};
}

garage::CarLookMaterials LookMaterials(const art::CarMaterials& m) { return {m.paint, m.glass, m.rim}; }

CarMeasures GarageCarMeasures(int car) {
    car = std::clamp(car, 0, art::kGarageCarCount - 1);
    const art::CarShape& shape = art::GarageCarShape(car);
    CarMeasures measures;
    measures.name = shape.name;
    // Each step up the list adds 60: car 0 gets 1250, car 9 gets 1790.
    measures.mass = 1250.0f + 60.0f * static_cast<float>(car);
    measures.bodySize = {shape.width, shape.bodyHeight + shape.cabinHeight * 0.6f, shape.length};
    measures.bodyClearance = shape.clearance;
    measures.wheelBase = shape.wheelBase;
    // Taking off one wheel width sets the tyres' outer faces flush with the body: 1.8 wide with
    // 0.2 wheels gives 1.6, so centres sit 0.8 and faces 0.9 from the middle.
    measures.track = shape.width - shape.wheelWidth;
    measures.wheelRadius = shape.wheelRadius;
    return measures;
}

DrivableCar SpawnGarageCar(const art::ArtKit& kit, int car, Vector3 position, Quaternion rotation) {
    // Clamped here as well, because the shape is looked up for its name before DressGarageCar does
    // its own clamping.
    GameObject& root = GameObject::Create(art::GarageCarShape(std::clamp(car, 0, art::kGarageCarCount - 1)).name);
    root.transform().SetPositionAndRotation(position, rotation);
    return DressGarageCar(root, kit, car);
}

DrivableCar DressGarageCar(GameObject& root, const art::ArtKit& kit, int car, std::shared_ptr<Material> paint) {
    car = std::clamp(car, 0, art::kGarageCarCount - 1);
    DrivableCar out;
    out.controller = &BuildCarOn(root, GarageCarMeasures(car));
    VehicleController& c = *out.controller;
    GameObject& body = c.gameObject();
    art::CarMaterials materials = art::OwnCarMaterials(kit, car);
    if (paint) {
        // A car in its own colours (the rival taxi): none of the player's choices.
        materials.paint = std::move(paint);
        out.rig = art::BuildCar(body, kit, art::GarageCarShape(car), materials);
    } else {
        out.rig = art::BuildCar(body, kit, art::GarageCarShape(car), materials);
        const garage::CarColours colours = GarageCarColours(car);
        garage::PutLook(LookMaterials(out.rig.materials), colours, garage::StoredLook(car, colours));
        // The plate's design and text, drawn when the run has a text system (a window or the UI).
        if (auto* ui = Engine::Current().Module<UiModule>())
            art::PutPlate(*out.rig.materials.plate, ui->textSystem(), garage::StoredPlateDesign(car),
                          garage::StoredPlateText(), garage::StoredPlateInk(car));
    }
    // The model's wheels ride on the physics wheels, which the controller turns and steers.
    const char* corners[] = {"FL", "FR", "RL", "RR"};
    for (std::size_t i = 0; i < out.rig.wheels.size(); ++i) {
        GameObject* wheel = out.rig.wheels[i];
        Transform* physicsWheel = body.transform().Find(std::string("Wheels/") + corners[i]);
        if (!wheel || !physicsWheel) continue;
        wheel->transform().SetParent(physicsWheel, false);
        // Clears the offset the wheel had in the model; left in, the wheel would circle the axle
        // instead of spinning on it.
        wheel->transform().setLocalPosition(Vector3(0.0f));
    }
    return out;
}

}  // namespace cabbie
