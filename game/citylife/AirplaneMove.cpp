/*
 * Steps the object along its route each frame and destroys it at the first arrival WaypointStep
 * reports.
 */
#include "game/citylife/AirplaneMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace cabbie {

void AirplaneMove::LateUpdate() {
    if (WaypointStep(transform(), route, AtListEnd::Wrap, route.speed, Time::deltaTime()) == StepOutcome::Arrived)
        Destroy(gameObject());
}

}  // namespace cabbie
