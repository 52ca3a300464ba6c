/*
 * Deactivates its own object from inside the enable callback itself.
 */
#include "game/level/DisAblePickPoint.h"

#include "engine/core/GameObject.h"

namespace cabbie {

void DisAblePickPoint::OnEnable() { gameObject().SetActive(false); }

}  // namespace cabbie
