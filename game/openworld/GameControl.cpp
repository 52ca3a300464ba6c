/*
 * Holds the shared driving and walking inputs and carries out requests about the player's vehicle.
 * Its setters write static values for other classes to read, so Awake clears them all before
 * registering this controller as manager; the other order would wipe the registration. GetVehicle
 * must have named a vehicle before ResetCar or the keyboard shortcuts do anything.
 */
#include "game/openworld/GameControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/VehicleCamera.h"

namespace cabbie::openworld {

Ref<GameControl> GameControl::manager;
float GameControl::accelFwd = 0.0f;
float GameControl::accelBack = 0.0f;
float GameControl::steerAmount = 0.0f;
bool GameControl::shift = false;
bool GameControl::brake = false;
bool GameControl::driving = false;
bool GameControl::jump = false;
Ref<Transform> GameControl::playerVehicle;

void GameControl::ClearShared() {
    manager = nullptr;
    accelFwd = accelBack = steerAmount = 0.0f;
    shift = brake = driving = jump = false;
    playerVehicle = nullptr;
}

void GameControl::Awake() {
    ClearShared();
    manager = *this;
}

void GameControl::Start() { driving = false; }

void GameControl::Update() {
    // Counted before the early return so that the lock-out also runs down in touch mode. The clamp
    // lands on exactly 0, which the tests in GetInVehicle and GetOutVehicle rely on.
    drivingTimer = std::max(0.0f, drivingTimer - Time::deltaTime());
    // On the keyboard the view and the car reset have keys of their own.
    if (controlMode != ControlMode::simple || !playerVehicle) return;
    if (Input::GetKeyDown(KeyCode::C)) CameraSwitch();
    if (Input::GetKeyDown(KeyCode::R)) ResetCar();
}

void GameControl::OnDestroy() {
    // Another controller may have registered itself since, and its entry must stay.
    if (manager.get() == this) manager = nullptr;
}

void GameControl::GetInVehicle() {
    if (drivingTimer != 0.0f) return;
    driving = true;
    drivingTimer = kDrivingLockout;
    if (GameObject* g = vehicleControle.get()) g->SetActive(true);
}

void GameControl::GetOutVehicle() {
    if (drivingTimer != 0.0f) return;
    driving = false;
    drivingTimer = kDrivingLockout;
    if (GameObject* g = vehicleControle.get()) g->SetActive(false);
}

void GameControl::GetVehicle(GameObject& vehicle) { playerVehicle = vehicle.transform(); }

void GameControl::CameraSwitch() {
    ++Switch;
    // With cameraSwitchViews at 3 the index goes 0, 1, 2, 3 and back to 0; the remainder below
    // keeps the view under kViewCount.
    if (Switch > cameraSwitchViews) Switch = 0;
    if (VehicleCamera* camera = vehicleCamera.get())
        camera->SetView(static_cast<VehicleCamera::View>(Switch % VehicleCamera::kViewCount));
}

void GameControl::ResetCar() {
    Transform* car = playerVehicle.get();
    if (!car) return;
    // Back on its wheels facing the way it faced: only the heading is kept, no tilt or roll.
    const Vector3 f = car->forward();
    // Facing +x gives atan2(1, 0), 90 degrees. With the nose straight up or down x and z vanish,
    // so the Euler yaw is used instead.
    const float heading = std::abs(f.x) + std::abs(f.z) > 1e-6f ? glm::degrees(std::atan2(f.x, f.z)) : car->eulerAngles().y;
    car->setRotation(math::Euler(0.0f, heading, 0.0f));
    car->setPosition(car->position() + Vector3(2.0f, 2.0f, 2.0f));
    if (Rigidbody* body = car->gameObject().GetComponent<Rigidbody>()) {
        body->setVelocity(Vector3(0.0f));
        body->setAngularVelocity(Vector3(0.0f));
    }
}

}  // namespace cabbie::openworld
