/*
 * Moves the minimap camera over the taxi late in the frame and switches its Camera off while the
 * map is hidden. MiniMapOverlay asks the same Taxi() which car to mark.
 */
#include "game/level/MiniMapFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/level/GameManager.h"

namespace cabbie {

GameObject* MiniMapFollow::Taxi() const {
    GameManager* gm = level.get();
    if (!gm) gm = GameManager::Instance.get();
    return gm ? gm->PlayerCar.get() : nullptr;
}

void MiniMapFollow::LateUpdate() {
    if (Camera* camera = gameObject().GetComponent<Camera>()) {
        // With no shownIn assigned the map counts as visible.
        const bool seen = !shownIn || shownIn->activeInHierarchy();
        if (camera->enabled() != seen) camera->setEnabled(seen);
    }
    GameObject* taxi = Taxi();
    if (!taxi) return;
    const Vector3 at = taxi->transform().position();
    // A view straight down cannot take world up as its up direction, so world forward is used and
    // becomes the top of the picture.
    transform().SetPositionAndRotation(at + Vector3(0.0f, height, 0.0f),
                                       math::LookRotation(-math::kUp, math::kForward));
}

}  // namespace cabbie
