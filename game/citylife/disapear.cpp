/*
 * Starts a coroutine at each enabling that waits, then destroys the object.
 */
#include "game/citylife/disapear.h"

#include "engine/core/Engine.h"

namespace cabbie {

void disapear::OnEnable() { StartCoroutine(RemoveLater()); }

Routine disapear::RemoveLater() {
    co_await WaitForSeconds{10.0f};
    Destroy(gameObject());
}

}  // namespace cabbie
