#include "game/openworld/VehicleRig.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/openworld/AIVehicle.h"
#include "game/openworld/BikeControl.h"
#include "game/openworld/CarComponents.h"

namespace cabbie::openworld {
namespace {

constexpr float kBikeCentreHeight = 0.45f;  // m above the ground

GameObject& Point(GameObject& root, const char* name, Vector3 at, float yaw = 0.0f) {
    GameObject& g = GameObject::Create(name, &root.transform());
    g.setLayer(root.layer());
    g.transform().setLocalPosition(at);
    g.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    return g;
}

// The standing point by the door, facing the car's side, with the volume that offers the way in.
Transform& Handle(GameObject& root, Vector3 at, float yaw) {
    GameObject& handle = Point(root, "HandleTrigger", at, yaw);
    handle.setTag("HandleTrigger");
    handle.AddComponent<BoxCollider>(Vector3(1.4f, 1.8f, 1.6f), Vector3(0.0f, 1.1f, 0.0f)).setIsTrigger(true);
    return handle.transform();
}

Rigidbody& Body(GameObject& root, Vector3 size, float clearance, float mass) {
    GameObject& box = Point(root, "Body", {0.0f, clearance + 0.5f * size.y, 0.0f});
    box.AddComponent<BoxCollider>(size);
    auto& body = root.AddComponent<Rigidbody>();
    body.setMass(mass);
    body.setInterpolate(true);
    body.setAngularDrag(0.5f);
    return body;
}

}  // namespace

VehicleControl& RigCar(GameObject& root, std::array<Transform*, 4> shownWheels, const CarRigSpec& spec) {
    Engine::BuildScope scope(Engine::Current());
    // The box stands clear of the wheels' suspension, which reaches down from inside it.
    const float boxBottom = std::max(spec.clearance, spec.wheel.Radius + spec.wheel.Distance);
    Body(root, spec.bodySize - Vector3(0.0f, boxBottom - spec.clearance, 0.0f), boxBottom, spec.mass);
    root.AddComponent<AIVehicle>();
    auto& control = root.AddComponent<VehicleControl>();
    control.carSetting = spec.setting;
    control.carWheels.setting = spec.wheel;
    ConnectWheel& c = control.carWheels.wheels;
    c.frontWheelDrive = spec.frontDrive;
    c.backWheelDrive = spec.rearDrive;
    c.frontRight = *shownWheels[0];
    c.frontLeft = *shownWheels[1];
    c.backRight = *shownWheels[2];
    c.backLeft = *shownWheels[3];

    // The driver sits on the left, a little ahead of the middle; the figure stands a step out
    // from the door, facing the car.
    const float halfWidth = 0.5f * spec.bodySize.x;
    const float seatZ = spec.isBus ? 0.4f * spec.bodySize.z : 0.15f;
    auto& parts = root.AddComponent<CarComponents>();
    parts.isBus = spec.isBus;
    parts.handleTrigger = Handle(root, {-halfWidth - 0.55f, 0.0f, seatZ - 0.2f}, 90.0f);
    // Low enough that the seated figure's head (1.42 m above its feet) stays under the roof.
    const float seatY = std::max(0.0f, spec.bodySize.y - 1.42f);
    GameObject& seat = Point(root, "SitPoint", {-0.38f * spec.bodySize.x, seatY, seatZ});
    Point(seat, "DriverSeat", {0.0f, 0.0f, 0.0f});
    parts.sitPoint = seat.transform();
    if (spec.door) parts.door = *spec.door;
    return control;
}

BikeControl& RigBike(GameObject& root, Transform* frontShown, Transform* rearShown, const BikeRigSpec& spec) {
    Engine::BuildScope scope(Engine::Current());
    const float travel = 0.15f;  // m
    const float boxBottom = spec.wheelRadius + travel;
    Body(root, spec.bodySize - Vector3(0.0f, boxBottom, 0.0f), boxBottom, spec.mass).setCenterOfMass({0.0f, kBikeCentreHeight, 0.0f});
    root.AddComponent<AIVehicle>();
    auto& bike = root.AddComponent<BikeControl>();
    const auto wheel = [&](const char* name, float z) -> WheelCollider& {
        GameObject& g = Point(root, name, {0.0f, spec.wheelRadius, z});
        auto& w = g.AddComponent<WheelCollider>();
        w.radius = spec.wheelRadius;
        w.suspensionDistance = travel;
        w.center = Vector3(0.0f, 0.5f * travel, 0.0f);
        w.mass = 15.0f;
        w.suspensionSpring = {spec.mass * 40.0f, spec.mass * 4.0f, 0.5f};
        // Level with the centre of mass: the tyres steer the bike without rolling it, so the
        // lean is the controller's alone.
        w.forceAppPointDistance = kBikeCentreHeight;
        // Sticky tyres: a locked wheel still slides at about 1 g.
        w.forwardFriction = {0.4f, 1.2f, 0.8f, 1.0f, 1.0f};
        return w;
    };
    bike.frontWheel = wheel("FrontWheelCollider", 0.5f * spec.wheelBase);
    bike.rearWheel = wheel("RearWheelCollider", -0.5f * spec.wheelBase);
    if (frontShown) bike.frontVisual = *frontShown;
    if (rearShown) bike.rearVisual = *rearShown;
    auto& parts = root.AddComponent<BikeComponents>();
    parts.handleTrigger = Handle(root, {-0.8f, 0.0f, -0.1f}, 90.0f);
    parts.sitPoint = Point(root, "SitPoint", {0.0f, 0.55f, -0.2f}).transform();
    return bike;
}

}  // namespace cabbie::openworld
