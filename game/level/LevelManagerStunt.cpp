/*
 * Runs the end of a stunt course from a single trigger hit. The hit parks the taxi, takes the
 * camera from its PlayerManager, stores the progress and raises levelDone. Update then turns the
 * camera frame by frame while that flag is up, and a coroutine puts the fireworks out on its own
 * clock.
 */
#include "game/level/LevelManagerStunt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TaggedOwner.h"
#include "engine/store/Prefs.h"
#include "game/common/SceneRefs.h"
#include "game/level/PlayerManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/vehicle/VehicleCamera.h"

namespace cabbie {

void LevelManagerStunt::Start() { levelDone = false; }

void LevelManagerStunt::OnTriggerEnter(Collider& other) {
    GameObject* found = TaggedOwner(other, "Player");
    BoxCollider* finish = GetComponent<BoxCollider>();
    if (!found || !finish || !finish->enabled()) return;
    GameObject& taxi = *found;
    Rigidbody* body = other.attachedRigidbody();
    finish->setEnabled(false);  // the finish fires once

    if (const Transform* mark = playerPosition.get()) {
        taxi.transform().SetPositionAndRotation(mark->position(), mark->rotation());
        // The body is moved along with the transform and its speeds are zeroed; otherwise the taxi
        // would carry its momentum off the mark.
        if (body) {
            body->MovePosition(mark->position());
            body->MoveRotation(mark->rotation());
            body->setVelocity(Vector3(0.0f));
            body->setAngularVelocity(Vector3(0.0f));
        }
    }
    if (auto* player = taxi.GetComponent<PlayerManager>()) {
        cam = player->cam;
        player->PassengerOutStunt();
    }
    Show(fireWorks, true);
    levelDone = true;

    // Finishing the newest open course opens the next; the last one opens nothing more.
    const int level = Prefs::GetInt(PrefKeys::LevelStunt);
    // With course 3 played and progress at 3 the next one opens; replaying course 2 leaves
    // progress alone.
    if (level < kLastStuntLevel && level == PlayerPrefManager::GetLevelDoneStunt()) PlayerPrefManager::SetLevelDoneStunt(1);
    StartCoroutine(HideFireworks());
}

Routine LevelManagerStunt::HideFireworks() {
    co_await WaitForSeconds{kFireworksSeconds};
    Show(fireWorks, false);
}

void LevelManagerStunt::Update() {
    VehicleCamera* camera = cam.get();
    if (!levelDone || !camera) return;
    camera->TPSDistance = kSwingDistance;
    camera->TPSHeight = kSwingHeight;
    // The turn starts from the camera's present orbitX. An orbitSpeed of 10 gives 90 degrees per
    // second, so 0 to 180 takes two seconds.
    if (camera->orbitX < kSwingEnd) {
        camera->SetView(VehicleCamera::View::Chase);
        camera->orbitX += camera->orbitSpeed * kSwingRate * Time::deltaTime();
    } else {
        levelDone = false;
    }
}

}  // namespace cabbie
