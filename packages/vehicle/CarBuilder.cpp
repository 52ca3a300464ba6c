/*
 * Assembles a car as a tree of objects: the root carries the rigid body and the controller, one
 * child holds the body box, and two parallel branches hold the wheel colliders and the visible
 * wheels. BuildCar makes and places a new root, then leaves the rest to BuildCarOn, which works on
 * any root it is given.
 */
#include "packages/vehicle/CarBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {

VehicleController& BuildCar(const CarMeasures& measures, Vector3 position, Quaternion rotation) {
    Engine::BuildScope scope(Engine::Current());
    GameObject& car = GameObject::Create(measures.name);
    car.transform().SetPositionAndRotation(position, rotation);
    return BuildCarOn(car, measures);
}

// Parts are placed in the root's local space, so its pose is left alone. Each call adds a full new
// set of parts, so call it once per object.
VehicleController& BuildCarOn(GameObject& car, const CarMeasures& measures) {
    Engine::BuildScope scope(Engine::Current());
    car.setLayer(measures.layer);

    GameObject& body = GameObject::Create("Body", &car.transform());
    body.setLayer(measures.layer);
    // Raised by half its height so that the underside, not the centre, sits at the clearance: 0.3
    // + 1.1 / 2 = 0.85 m with the default measures.
    body.transform().setLocalPosition({0.0f, measures.bodyClearance + measures.bodySize.y * 0.5f, 0.0f});
    body.AddComponent<BoxCollider>(measures.bodySize);

    auto& rb = car.AddComponent<Rigidbody>();
    rb.setMass(measures.mass);
    rb.setInterpolate(true);
    auto& controller = car.AddComponent<VehicleController>();

    GameObject& colliders = GameObject::Create("WheelColliders", &car.transform());
    GameObject& visuals = GameObject::Create("Wheels", &car.transform());
    // The top of the suspension sits so that at rest (half the travel used) the wheel
    // touches the ground.
    const float anchorHeight = measures.wheelRadius + measures.suspensionDistance * 0.5f;
    struct Corner {
        const char* name;
        bool front, left;
    };
    for (const Corner c : {Corner{"FL", true, true}, Corner{"FR", true, false},
                           Corner{"RL", false, true}, Corner{"RR", false, false}}) {
        // Left is negative x and front is positive z; by default the front left anchor is at
        // (-0.78, 0.39, 1.3).
        const Vector3 local{(c.left ? -0.5f : 0.5f) * measures.track, anchorHeight,
                            (c.front ? 0.5f : -0.5f) * measures.wheelBase};
        GameObject& wc = GameObject::Create(std::string(c.name) + "WheelCollider",
                                            &colliders.transform());
        wc.setLayer(measures.layer);
        wc.transform().setLocalPosition(local);
        auto& wheel = wc.AddComponent<WheelCollider>();
        wheel.radius = measures.wheelRadius;
        wheel.mass = measures.wheelMass;
        wheel.suspensionDistance = measures.suspensionDistance;
        wheel.suspensionSpring = {measures.spring, measures.damper, 0.5f};
        GameObject& visual = GameObject::Create(c.name, &visuals.transform());
        // Half the travel below the anchor is the wheel's resting centre: 0.39 - 0.05 = 0.34 m,
        // exactly the default radius.
        visual.transform().setLocalPosition(local - Vector3(0.0f, measures.suspensionDistance * 0.5f, 0.0f));
        // The two branches share no parent below the root, so this call is what pairs a collider
        // with its visible wheel.
        controller.AddWheel(wheel, &visual, c.front, c.left);
    }
    return controller;
}

}  // namespace cabbie
