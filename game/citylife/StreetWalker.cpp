/*
 * Steps the pedestrian along its route each frame, going back to the first point after the last.
 */
#include "game/citylife/StreetWalker.h"

#include "engine/core/Time.h"

namespace cabbie {

void StreetWalker::LateUpdate() { WaypointStep(transform(), route, AtListEnd::Wrap, route.speed, Time::deltaTime()); }

}  // namespace cabbie
