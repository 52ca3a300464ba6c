/*
 * Makes this object the traffic's viewer while it is enabled, and passes that role to a camera
 * when it is disabled.
 */
#include "game/openworld/CutSceneViewer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/level/GameManager.h"
#include "packages/traffic/TrafficManager.h"

namespace cabbie {

void CutSceneViewer::OnEnable() {
    if (auto* traffic = FindObjectOfType<traffic::TrafficManager>()) traffic->SetViewer(&transform());
}

void CutSceneViewer::OnDisable() {
    auto* traffic = FindObjectOfType<traffic::TrafficManager>();
    if (!traffic) return;
    // The assigned camera comes first, then the level's; with neither, the viewer becomes null.
    GameObject* camera = drivingCamera.get();
    if (!camera)
        if (GameManager* level = GameManager::Instance.get()) camera = level->cameraObject.get();
    traffic->SetViewer(camera ? &camera->transform() : nullptr);
}

}  // namespace cabbie
