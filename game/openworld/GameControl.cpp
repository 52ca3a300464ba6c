#include "game/openworld/GameControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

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

void GameControl::Update() { drivingTimer = std::max(0.0f, drivingTimer - Time::deltaTime()); }

void GameControl::OnDestroy() {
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
    if (Switch > cameraSwitchViews) Switch = 0;
}

void GameControl::ResetCar() {
    Transform* car = playerVehicle.get();
    if (!car) return;
    // The angle is the rotation quaternion's y component read as degrees, as the car's reset
    // has always done: upright, with a heading that depends on it only loosely.
    car->setRotation(math::Euler(0.0f, car->rotation().y, 0.0f));
    car->setPosition(car->position() + Vector3(2.0f, 2.0f, 2.0f));
}

}  // namespace cabbie::openworld
