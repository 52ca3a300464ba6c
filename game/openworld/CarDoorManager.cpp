/*
 * Drives the passenger door by lending its two state fields to the shared door rules. Awake
 * registers the four steps under the names DoorFrame passes to Invoke, so the strings must match.
 * LateUpdate schedules steps, and the steps change `isOpened` and `counter`, which decide what
 * later frames schedule.
 */
#include "game/openworld/CarDoorManager.h"

#include "game/openworld/DoorRules.h"

namespace cabbie {

void CarDoorManager::Awake() {
    RegisterInvoke("OpenDoorAtPickPoint", &CarDoorManager::OpenDoorAtPickPoint);
    RegisterInvoke("CloseDoorAtPickPoint", &CarDoorManager::CloseDoorAtPickPoint);
    RegisterInvoke("OpenDoorAtDropPoint", &CarDoorManager::OpenDoorAtDropPoint);
    RegisterInvoke("CloseDoorAtDropPoint", &CarDoorManager::CloseDoorAtDropPoint);
}

// Set once, when the door first runs: hiding and showing the door keeps the passenger-aboard
// phase.
void CarDoorManager::Start() {
    isOpened = false;
    counter = 0;
}

// With true, a `counter` of 1 leads on to the drop-point steps, which return it to 0.
void CarDoorManager::LateUpdate() { DoorFrame(*this, {isOpened, counter}, true); }

void CarDoorManager::OpenDoorAtPickPoint() { RunDoorStep(*this, {isOpened, counter}, DoorStepKind::OpenAtPick); }
void CarDoorManager::CloseDoorAtPickPoint() { RunDoorStep(*this, {isOpened, counter}, DoorStepKind::CloseAtPick); }
void CarDoorManager::OpenDoorAtDropPoint() { RunDoorStep(*this, {isOpened, counter}, DoorStepKind::OpenAtDrop); }
void CarDoorManager::CloseDoorAtDropPoint() { RunDoorStep(*this, {isOpened, counter}, DoorStepKind::CloseAtDrop); }

}  // namespace cabbie
