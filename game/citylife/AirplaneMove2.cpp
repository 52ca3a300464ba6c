/*
 * Steps the object round its route each frame, with a turn rate independent of its speed.
 */
#include "game/citylife/AirplaneMove2.h"

#include "engine/core/Time.h"

namespace cabbie {

void AirplaneMove2::LateUpdate() { WaypointStep(transform(), route, AtListEnd::Wrap, kTurnRate, Time::deltaTime()); }

}  // namespace cabbie
