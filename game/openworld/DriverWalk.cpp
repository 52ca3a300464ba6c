/*
 * Takes one waypoint step per frame, scaled by frame time, and wraps at the route's end.
 */
#include "game/openworld/DriverWalk.h"

#include "engine/core/Time.h"

namespace cabbie {

void DriverWalk::LateUpdate() { WaypointStep(transform(), route, AtListEnd::Wrap, rotationSpeed, Time::deltaTime()); }

}  // namespace cabbie
