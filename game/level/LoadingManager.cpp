/*
 * Waits three seconds in a coroutine begun by Start, then calls LoadingDone on the GameManager if
 * there is one.
 */
#include "game/level/LoadingManager.h"

#include "engine/core/GameObject.h"
#include "game/level/GameManager.h"

namespace cabbie {

void LoadingManager::Start() { StartCoroutine(HideLoading()); }

Routine LoadingManager::HideLoading() {
    co_await WaitForSeconds{3.0f};
    if (GameManager* level = GameManager::Instance.get()) level->LoadingDone();
}

}  // namespace cabbie
