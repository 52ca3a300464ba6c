/*
 * Puts the object named "WalkWayPoint" at this stop's `walkTo` when the stop is disabled, and does
 * nothing if no such object is found.
 */
#include "content/levels/WalkPointAtDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cabbie::levels {

void WalkPointAtDrop::OnDisable() {
    if (GameObject* point = GameObject::Find("WalkWayPoint")) point->transform().setPosition(walkTo);
}

}  // namespace cabbie::levels
