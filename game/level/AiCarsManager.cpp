#include "game/level/AiCarsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "packages/minimap/MiniMapRoute.h"

namespace cabbie {

bool AiCarsManager::AnimPlayForAiTaxi = false;
bool AiCarsManager::isPassengerPicked = false;

void AiCarsManager::ResetLevelFlags() {
    AnimPlayForAiTaxi = false;
    isPassengerPicked = false;
}

void AiCarsManager::Awake() { RegisterInvoke("CheckPicked", &AiCarsManager::CheckPicked); }

void AiCarsManager::Start() {
    ResetLevelFlags();
    InvokeRepeating("CheckPicked", 0.0f, 0.02f);
}

void AiCarsManager::OnDisable() { CancelInvoke("CheckPicked"); }

// A taken passenger puts out the rival's hire light.
void AiCarsManager::CheckPicked() {
    if (!isPassengerPicked) return;
    if (Transform* light = transform().GetChild(0)) light->gameObject().SetActive(false);
    isPassengerPicked = false;
}

void AiCarsManager::OnTriggerEnter(Collider& other) {
    GameObject& point = other.gameObject();
    if (!point.CompareTag("PickPoint") || PlayerManager::playerReached) return;
    // Switched off at once, as the player's taxi does: the physics then tells no one else of
    // this step's entries, neither the player's taxi arriving in the same step nor the rival's
    // own boarding volume.
    other.setEnabled(false);
    PlayerManager::AiPickPointCounter += 1;
    if (GameManager* level = GameManager::Instance.get()) level->NextPassengerMessageJob(PlayerManager::AiPickPointCounter);
    if (auto* body = GetComponent<Rigidbody>()) body->setIsKinematic(true);
    AnimPlayForAiTaxi = true;
    StartCoroutine(Boarding());
    Destroy(point);
    GameManager::isCallPicked = false;
    isPassengerPicked = true;
    if (auto* route = minimap::MiniMapRoute::instance()) {
        route->StopRouteCalculation(true);
        route->HideRouteLine();
    }
}

Routine AiCarsManager::Boarding() {
    co_await WaitForSeconds{kBoardingSeconds};
    AnimPlayForAiTaxi = false;
    // Released whether or not its passenger made it: one held on the road for good would
    // block the lane and never contest another job.
    if (auto* body = GetComponent<Rigidbody>()) body->setIsKinematic(false);
}

}  // namespace cabbie
