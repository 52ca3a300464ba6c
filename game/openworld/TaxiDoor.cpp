/*
 * Swings a door through many small delayed steps instead of one animation. LateUpdate queues a
 * call each frame, and each queued call sets isOpened and, on closing, counter; those two fields
 * decide what later frames queue. Boarding moves counter from 0 to 1, and the drop-point close
 * brings it back to 0.
 */
#include "game/openworld/TaxiDoor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/PassengerController.h"
#include "game/openworld/DoorSwing.h"

namespace cabbie {

namespace {
constexpr Vector3 kOpen{0.0f, -90.0f, 0.0f};
constexpr Vector3 kClosed{0.0f, 0.0f, 0.0f};
float StepFactor() { return 2.0f * Time::deltaTime(); }
}  // namespace

void TaxiDoor::Awake() {
    RegisterInvoke("OpenDoorAtPickPoint", &TaxiDoor::OpenDoorAtPickPoint);
    RegisterInvoke("CloseDoorAtPickPoint", &TaxiDoor::CloseDoorAtPickPoint);
    RegisterInvoke("OpenDoorAtDropPoint", &TaxiDoor::OpenDoorAtDropPoint);
    RegisterInvoke("CloseDoorAtDropPoint", &TaxiDoor::CloseDoorAtDropPoint);
}

void TaxiDoor::Start() {
    isOpened = false;
    counter = 0;
}

void TaxiDoor::LateUpdate() {
    if (PassengerController::activateCarDoor) {
        if (counter != 0) return;
        // The delay counts from the frame that queues the call: the first opening step comes 0.9 s
        // after boarding begins, and the first close 2.75 s after a frame that saw the door open.
        Invoke(isOpened ? "CloseDoorAtPickPoint" : "OpenDoorAtPickPoint", isOpened ? 2.75f : 0.9f);
        return;
    }
    if (!swingsAtDropPoints_ || counter != 1) return;
    if (isOpened) {
        Invoke("CloseDoorAtDropPoint", 1.25f);
    } else {
        // Here the door moves in the frame itself; the queued call only marks it open a second
        // later.
        DoorStep(transform(), kOpen, 4.0f * Time::deltaTime());
        Invoke("OpenDoorAtDropPoint", 1.0f);
    }
}

void TaxiDoor::OpenDoorAtPickPoint() {
    DoorStep(transform(), kOpen, StepFactor());
    isOpened = true;
}

void TaxiDoor::CloseDoorAtPickPoint() {
    DoorStep(transform(), kClosed, StepFactor());
    isOpened = false;
    counter = 1;
}

void TaxiDoor::OpenDoorAtDropPoint() { isOpened = true; }

void TaxiDoor::CloseDoorAtDropPoint() {
    DoorStep(transform(), kClosed, StepFactor());
    isOpened = false;
    counter = 0;
}

}  // namespace cabbie
