/*
 * Drives a front door through the same shared rules as the passenger door, but for boarding only.
 * The steps are registered by name in Awake because DoorFrame schedules them by string. LateUpdate
 * passes references to `isOpened` and `counter`, so a step that runs later changes what the
 * following frames schedule.
 */
#include "game/openworld/CarFrontDoorManager.h"

#include "game/openworld/DoorRules.h"

namespace cabbie {

void CarFrontDoorManager::Awake() {
    RegisterInvoke("OpenDoorAtPickPoint", &CarFrontDoorManager::OpenDoorAtPickPoint);
    RegisterInvoke("CloseDoorAtPickPoint", &CarFrontDoorManager::CloseDoorAtPickPoint);
    RegisterInvoke("OpenDoorAtDropPoint", &CarFrontDoorManager::OpenDoorAtDropPoint);
    RegisterInvoke("CloseDoorAtDropPoint", &CarFrontDoorManager::CloseDoorAtDropPoint);
}

// Set once, when the door first runs: hiding and showing the door keeps the passenger-aboard
// phase.
void CarFrontDoorManager::Start() {
    isOpened = false;
    counter = 0;
}

// False makes DoorFrame return before its drop-point part, so it schedules only pick-point steps.
void CarFrontDoorManager::LateUpdate() { DoorFrame(*this, {isOpened, counter}, false); }

void CarFrontDoorManager::OpenDoorAtPickPoint() { RunDoorStep(*this, {isOpened, counter}, DoorStepKind::OpenAtPick); }
void CarFrontDoorManager::CloseDoorAtPickPoint() { RunDoorStep(*this, {isOpened, counter}, DoorStepKind::CloseAtPick); }
void CarFrontDoorManager::OpenDoorAtDropPoint() { RunDoorStep(*this, {isOpened, counter}, DoorStepKind::OpenAtDrop); }
void CarFrontDoorManager::CloseDoorAtDropPoint() { RunDoorStep(*this, {isOpened, counter}, DoorStepKind::CloseAtDrop); }

}  // namespace cabbie
