/*
 * Makes this object's transform the traffic's viewer on enable and hands that role to the driving
 * camera on disable, or clears it if that camera is gone.
 */
#include "content/levels/CutSceneViewer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "packages/traffic/TrafficManager.h"

namespace cabbie::levels {

void CutSceneViewer::OnEnable() {
    if (auto* traffic = FindObjectOfType<traffic::TrafficManager>()) traffic->SetViewer(&transform());
}

void CutSceneViewer::OnDisable() {
    auto* traffic = FindObjectOfType<traffic::TrafficManager>();
    if (!traffic) return;
    GameObject* camera = drivingCamera.get();
    traffic->SetViewer(camera ? &camera->transform() : nullptr);
}

}  // namespace cabbie::levels
