/*
 * Reacts when something tagged "Player" enters a trigger volume. OnEnable takes the banner and its
 * label from the GameManager, and OnTriggerEnter picks the reaction from the stored level.
 */
#include "game/level/MessageManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TaggedOwner.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/store/PrefKeys.h"
#include "packages/minimap/MiniMapRoute.h"

namespace cabbie {

namespace {

// Runs on the level controller: the volume hides itself at once, which would cancel anything
// scheduled on the volume, and the banner must still go after 4 s.
Routine HideBannerLater(Ref<GameObject> banner, Ref<GameObject> volume) {
    co_await WaitForSeconds{4.0f};
    // Both handles are looked up again after the wait, since either object may have gone in those
    // four seconds.
    if (GameObject* b = banner.get()) b->SetActive(false);
    if (GameObject* v = volume.get()) Destroy(*v);
}

}  // namespace

void MessageManager::OnEnable() {
    // Without a GameManager the two fields keep what they were assigned before.
    if (GameManager* level = GameManager::Instance.get()) {
        warningMessageObject = level->warningMessageObject;
        warningMessage = level->warningMessage;
    }
}

void MessageManager::OnTriggerEnter(Collider& other) {
    if (!TaggedOwner(other, "Player")) return;
    const int level = Prefs::GetInt(PrefKeys::Level);
    if (level != 2 && level != 5) return;
    if (level == 2) {
        // Only level 2 hides the volume; on level 5 it stays active, so entering it again repeats
        // the waypoint call below.
        gameObject().SetActive(false);
        if (Text* label = warningMessage.get()) label->text = warningMessageString;
        if (GameObject* banner = warningMessageObject.get()) banner->SetActive(true);
        if (GameManager* manager = GameManager::Instance.get())
            manager->StartCoroutine(HideBannerLater(warningMessageObject, Ref<GameObject>(gameObject())));
    }
    // The default id of -1 means that no waypoint is to be closed, so the sign is tested before
    // the cast.
    if (auto* route = minimap::MiniMapRoute::instance(); route && wayPointIdToDisable >= 0)
        route->DisableWaypoint(static_cast<roads::WaypointId>(wayPointIdToDisable));
}

}  // namespace cabbie
