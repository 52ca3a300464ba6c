/*
 * Waits for the taxi to exist, then links the camera and the minimap route to it once. Start hooks
 * the saving of view changes, and Update retries each frame until the link is made.
 */
#include "game/level/TaxiFollower.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "game/level/GameManager.h"
#include "game/store/PrefKeys.h"
#include "packages/minimap/MiniMapRoute.h"
#include "packages/vehicle/VehicleCamera.h"

namespace cabbie {

void TaxiFollower::Start() {
    if (auto* camera = GetComponent<VehicleCamera>())
        camera->onViewChanged = [](int view) { Prefs::SetInt(PrefKeys::SetCamera, view); };
}

void TaxiFollower::Update() {
    if (linked_) return;
    GameManager* level = GameManager::Instance.get();
    GameObject* taxi = level ? level->PlayerCar.get() : nullptr;
    if (!taxi) return;
    if (auto* camera = GetComponent<VehicleCamera>()) {
        camera->target = *taxi;
        const int chosen = Prefs::GetInt(PrefKeys::SetCamera);
        // A stored 2 or 3 picks first person or wheel; any other value falls back to the chase
        // view.
        camera->SetView(chosen == 2 ? VehicleCamera::View::FirstPerson
                        : chosen == 3 ? VehicleCamera::View::Wheel
                                      : VehicleCamera::View::Chase);
    }
    if (auto* route = minimap::MiniMapRoute::instance()) route->SetTaxi(taxi->transform());
    // From here on Update returns at once, so a later change of PlayerCar is not picked up.
    linked_ = true;
}

}  // namespace cabbie
