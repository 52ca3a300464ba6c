/*
 * Moves the object found as "WalkWayPoint" to walkTo when this component is disabled.
 */
#include "game/level/WalkPointAtDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cabbie {

void WalkPointAtDrop::OnDisable() {
    if (GameObject* point = GameObject::Find("WalkWayPoint")) point->transform().setPosition(walkTo);
}

}  // namespace cabbie
