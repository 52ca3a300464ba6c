/*
 * Builds the stage that the driving and fighting tests share: floor, game control, vehicles and
 * player. DrivingWorld must exist first, since the cars, bikes and figures are created in its
 * running world. TestCar and TestBike place wheels or a bare root and leave the rest to the
 * rigging functions, while StepAnimator gives figures one set of named states that tests can read
 * back.
 */
#pragma once
// A flat floor with a car and a bike rigged as the open world rigs them, and the player figure
// with an animator whose car and bike steps each play one second.
#include <memory>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/openworld/AIVehicle.h"
#include "game/openworld/BikeControl.h"
#include "game/openworld/CarComponents.h"
#include "game/openworld/DriveVehicle.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/OpenWorldLayers.h"
#include "game/openworld/ThirdPersonCharacter.h"
#include "game/openworld/ThirdPersonUserControl.h"
#include "game/openworld/VehicleControl.h"
#include "game/openworld/VehicleRig.h"
#include "engine/input/Input.h"
#include "packages/joystick/Joystick.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld::testing {

// Every clip lasts one second, so a state's timing in a test follows from simple sums. A new
// controller is made on each call.
inline std::shared_ptr<const AnimatorController> StepAnimator() {
    auto c = std::make_shared<AnimatorController>();
    const auto clip = [](const char* name, bool loop) {
        auto k = std::make_shared<AnimationClip>();
        k->name = name;
        k->length = 1.0f;
        k->loop = loop;
        // Attack clips of the pedestrian call HitBox 0.4 s in, so a playing attack deals its blow
        // unaided. Punch and kick clips carry no event, so a test of the player's blows must call
        // HitBox itself.
        if (std::string_view(name).starts_with("Enemy1_Attack")) k->events = {{0.4f, "HitBox"}};
        return k;
    };
    c->states = {{"Grounded", clip("Idle", true)}, {"Drive Car", clip("Car", false)}, {"Drive Bike", clip("Bike", false)}};
    // These states play once and do not loop. Tests compare the names as text, so a renamed state
    // here has to be renamed in the tests too.
    for (const char* s : {"Punch1", "Punch2", "Punch3", "Kick1", "Kick2", "Enemy1_Attack1", "Enemy1_Attack2",
                          "Enemy1_Attack3", "Enemy1_Hit1", "Enemy1_Hit2", "player_hit1", "player_hit2", "Enemy1_Death"})
        c->states.push_back({s, clip(s, false)});
    c->floatParameters = {"Forward", "Turn", "CarStatus", "BikeStatus"};
    c->boolParameters = {"DriveCar", "DriveBike", "fight", "OnGround"};
    return c;
}

// The position is relative to the root, so the wheel follows wherever the vehicle is placed or
// turned.
inline GameObject& Wheel(GameObject& root, const char* name, Vector3 at) {
    GameObject& g = GameObject::Create(name, &root.transform());
    g.transform().setLocalPosition(at);
    return g;
}

inline VehicleControl& TestCar(Vector3 at, float heading = 0.0f) {
    GameObject& root = GameObject::Create("Car");
    root.setTag(kVehicleTag);
    root.transform().SetPositionAndRotation(at, math::Euler(0.0f, heading, 0.0f));
    GameObject& door = GameObject::Create("Door", &root.transform());
    door.transform().setLocalPosition({-0.9f, 0.5f, 0.9f});
    CarRigSpec spec;
    // The two powers differ so that a test can tell ordinary torque from boosted torque: once the
    // nitro is spent, the torque must read 30 again and not 45.
    spec.setting.carPower = 30.0f;
    spec.setting.shiftPower = 45.0f;
    spec.setting.shiftCentre = Vector3(0.0f, 0.25f, 0.0f);
    spec.door = &door.transform();
    // Wheel centres sit one radius above the root, so the tyres touch y = 0 there and a car placed
    // at height 0 starts on the floor.
    const float r = spec.wheel.Radius;
    // Wheels are handed over as front right, front left, rear right, rear left, with positive x to
    // the right and positive z forward.
    return RigCar(root,
                  {&Wheel(root, "FR", {0.8f, r, 1.3f}).transform(), &Wheel(root, "FL", {-0.8f, r, 1.3f}).transform(),
                   &Wheel(root, "RR", {0.8f, r, -1.3f}).transform(), &Wheel(root, "RL", {-0.8f, r, -1.3f}).transform()},
                  spec);
}

// Two null arguments and a default spec leave RigBike with just the tagged root to work from. The
// bike has no heading argument and faces +z.
inline BikeControl& TestBike(Vector3 at) {
    GameObject& root = GameObject::Create("Bike");
    root.setTag(kVehicleTag);
    root.transform().setPosition(at);
    return RigBike(root, nullptr, nullptr, {});
}

struct DrivingWorld {
    testkit::TestWorld world;
    GameObject& floor = GameObject::Create("Floor");
    GameControl* control = nullptr;

    explicit DrivingWorld(ControlMode mode = ControlMode::touch) {
        // Tiles of 60 m: a ray against one huge box loses centimetres, and the tyres feel it.
        for (int i = -3; i <= 3; ++i)  // 420 m across, 1.6 km ahead (+z)
            for (int k = -3; k <= 24; ++k)
                floor.AddComponent<BoxCollider>(Vector3(60.0f, 1.0f, 60.0f), Vector3(60.0f * i, -0.5f, 60.0f * k));
        // The touch layout's stick, at rest.
        Input::SetVirtualAxis(joystick::kHorizontalAxis, 0.0f);
        Input::SetVirtualAxis(joystick::kVerticalAxis, 0.0f);
        control = &GameObject::Create("GameControl").AddComponent<GameControl>();
        // The mode is set before the first frame, so the control never runs an update in another
        // mode.
        control->controlMode = mode;
        world.Frame();
    }

    // The player figure standing at `at`, as the open world builds it (without the art).
    GameObject& Player(Vector3 at) {
        Engine::BuildScope scope(Engine::Current());
        GameObject& figure = GameObject::Create("Player");
        figure.setTag(kPlayerTag);
        figure.setLayer(kPlayerLayer);
        figure.transform().setPosition(at);
        auto& animator = figure.AddComponent<Animator>();
        animator.SetController(StepAnimator());
        figure.AddComponent<Rigidbody>().setIsKinematic(true);
        // The player's capsule is solid, unlike the pedestrians' trigger capsules.
        figure.AddComponent<CapsuleCollider>(0.3f, 1.8f, CapsuleCollider::Axis::Y, Vector3(0.0f, 0.9f, 0.0f));
        // The character is handed the animator here, so the animator has to be added before it.
        // Health and fighting moves are not part of the figure; a test that needs them adds them.
        figure.AddComponent<ThirdPersonCharacter>().animator = animator;
        figure.AddComponent<ThirdPersonUserControl>();
        figure.AddComponent<DriveVehicle>();
        return figure;
    }
};

}  // namespace cabbie::openworld::testing
