/*
 * Stays registered with the navigation world while enabled; disabling gives up its cut or crowd
 * slot.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/NavWorld.h"

namespace cabbie {

void NavMeshObstacle::OnEnable() { NavWorld::Current().AddObstacle(*this); }
void NavMeshObstacle::OnDisable() { NavWorld::Current().RemoveObstacle(*this); }

}  // namespace cabbie
