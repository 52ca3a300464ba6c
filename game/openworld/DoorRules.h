#pragma once
// The per-frame rule and the scheduled steps shared by the taxi's passenger door and front
// door; they differ only in whether the drop-point phase runs.
#include "engine/core/Component.h"

namespace cabbie {

struct DoorState {
    bool& isOpened;
    int& counter;
};

// Schedules or runs this frame's door step. `dropPhase`: the door also opens and closes at
// drop points.
void DoorFrame(Component& door, DoorState state, bool dropPhase);

enum class DoorStepKind { OpenAtPick, CloseAtPick, OpenAtDrop, CloseAtDrop };
void RunDoorStep(Component& door, DoorState state, DoorStepKind kind);

}  // namespace cabbie
