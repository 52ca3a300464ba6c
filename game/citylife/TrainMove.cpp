/*
 * Steps the train without turning it, and disables the component once the route reports Stopped.
 */
#include "game/citylife/TrainMove.h"

#include "engine/core/Time.h"

namespace cabbie {

void TrainMove::LateUpdate() {
    if (WaypointStep(transform(), route, AtListEnd::Stop, std::nullopt, Time::deltaTime()) == StepOutcome::Stopped)
        setEnabled(false);
}

}  // namespace cabbie
