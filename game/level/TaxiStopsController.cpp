#include "game/level/TaxiStopsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "packages/minimap/MiniMapRoute.h"

namespace cabbie {

void TaxiStopsController::OnEnable() {
    auto* route = minimap::MiniMapRoute::instance();
    GameObject* target = PointToDeActivate.get();
    if (!route || !target) {
        // A level with stops always has a minimap; a missing one is a content error.
        Debug::LogError("Stop {} has no minimap route to show", gameObject().name());
        return;
    }
    route->ShowRouteTo(target->transform());
}

void TaxiStopsController::OnDisable() {
    auto* route = minimap::MiniMapRoute::instance();
    GameObject* next = PointToActivate.get();
    if (route && next) route->destinationPoint = Ref<Transform>(next->transform());
}

}  // namespace cabbie
