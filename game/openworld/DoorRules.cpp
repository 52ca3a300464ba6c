/*
 * Moves a door through its phases with delayed steps, `counter` being 0 before boarding and 1
 * after it. DoorFrame queues one step a frame, and RunDoorStep later turns the door a little and
 * updates the state.
 */
#include "game/openworld/DoorRules.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/PassengerController.h"
#include "game/openworld/DoorSwing.h"

namespace cabbie {

namespace {
constexpr Vector3 kOpen{0.0f, -90.0f, 0.0f};
constexpr Vector3 kClosed{0.0f, 0.0f, 0.0f};
}  // namespace

void DoorFrame(Component& door, DoorState s, bool dropPhase) {
    if (PassengerController::activateCarDoor) {
        if (s.counter != 0) return;
        // The first opening step runs after 0.9 s and those already queued go on until about 1.8
        // s; closing starts near 3.65 s. The closing delay must stay the longer one, or leftover
        // opening steps would set `isOpened` again.
        if (!s.isOpened)
            door.Invoke("OpenDoorAtPickPoint", 0.9f);
        else
            door.Invoke("CloseDoorAtPickPoint", 2.75f);
        return;
    }
    if (!dropPhase || s.counter != 1) return;
    if (s.isOpened) {
        door.Invoke("CloseDoorAtDropPoint", 1.25f);
    } else {
        DoorStep(door.transform(), kOpen, 4.0f * Time::deltaTime());
        door.Invoke("OpenDoorAtDropPoint", 1.0f);
    }
}

// `s` is a copy, but its members are references, so these writes reach the door's own fields.
void RunDoorStep(Component& door, DoorState s, DoorStepKind kind) {
    const float factor = 2.0f * Time::deltaTime();
    switch (kind) {
        case DoorStepKind::OpenAtPick:
            DoorStep(door.transform(), kOpen, factor);
            s.isOpened = true;
            break;
        case DoorStepKind::CloseAtPick:
            DoorStep(door.transform(), kClosed, factor);
            s.isOpened = false;
            s.counter = 1;
            break;
        // No turn here, since DoorFrame itself swings the door during the wait.
        case DoorStepKind::OpenAtDrop: s.isOpened = true; break;
        case DoorStepKind::CloseAtDrop:
            DoorStep(door.transform(), kClosed, factor);
            s.isOpened = false;
            s.counter = 0;
            break;
    }
}

}  // namespace cabbie
