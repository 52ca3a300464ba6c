/*
 * Runs the arrow as a small timed state. EnableArrow starts the countdown, and Update checks the
 * distance each time it runs out, either rearming it or calling DisableArrow. Being in a vehicle
 * ends it at once.
 */
#include "game/openworld/ArrowOnOff.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/DriveVehicle.h"
#include "game/openworld/GameControl.h"

namespace cabbie::openworld {

bool ArrowOnOff::PlayerInVehicle() const {
    const Transform* p = player.get();
    const DriveVehicle* figure = p ? p->gameObject().GetComponent<DriveVehicle>() : nullptr;
    return figure && figure->inCar;
}

void ArrowOnOff::Start() {
    if (AiSpawner* spawner = AiSpawner::instance.get()) player = spawner->player;
}

void ArrowOnOff::EnableArrow() {
    // Repeated calls while the arrow is up do not restart the countdown.
    if (arrowOn) return;
    startTimer = true;
    arrowOn = true;
    if (GameObject* a = arrowChild.get()) a->SetActive(true);
}

void ArrowOnOff::DisableArrow() {
    startTimer = false;
    arrowOn = false;
    timer = kRecheck;
    if (GameObject* a = arrowChild.get()) a->SetActive(false);
}

void ArrowOnOff::Update() {
    if (PlayerInVehicle()) DisableArrow();
    if (!startTimer) return;
    timer = std::max(0.0f, timer - Time::deltaTime());
    if (timer > 0.0f) return;
    const Transform* p = player.get();
    // A missing player counts as immensely far away, so the arrow goes off at the next check.
    // Distances are compared squared: 10 m becomes 100.
    const Vector3 d = p ? p->position() - transform().position() : Vector3(1e9f);
    if (glm::dot(d, d) > kKeepWithin * kKeepWithin)
        DisableArrow();
    else
        timer = kRecheck;
}

}  // namespace cabbie::openworld
