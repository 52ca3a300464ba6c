/*
 * Switches a ride from its pick point to its drop point. Without a drop point the level object is
 * still hidden, but the route stays unchanged.
 */
#include "game/level/TaxiStopsControllerFreeMode.h"

#include "engine/core/GameObject.h"
#include "packages/minimap/MiniMapRoute.h"

namespace cabbie {

void TaxiStopsControllerFreeMode::DropPointActivation() {
    GameObject* drop = dropPoint.get();
    if (drop) drop->SetActive(true);
    if (GameObject* l = level.get()) l->SetActive(false);
    if (auto* route = minimap::MiniMapRoute::instance(); route && drop) route->ShowRouteTo(drop->transform());
}

}  // namespace cabbie
