#include "game/openworld/OpeningCutScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/level/GameManager.h"

namespace cabbie {

std::optional<float> OpeningCutScene::GroundUnder(Vector3 p) {
    RaycastHit hit;
    if (!Physics::Raycast(p + Vector3(0.0f, 3.0f, 0.0f), -math::kUp, hit, 8.0f)) return std::nullopt;
    if (hit.rigidbody || (hit.collider && hit.collider->isTrigger())) return std::nullopt;
    return hit.point.y;
}

void OpeningCutScene::Update() {
    GameManager* level = GameManager::Instance.get();
    if (!level || !level->PlayerCar || !build) return;
    GameObject& taxi = *level->PlayerCar;
    const bool walk = level->mode() != GameMode::Stunt;
    // The city comes in a frame or so after the taxi: the walk is laid on its pavements.
    waited_ += Time::deltaTime();
    if (walk && waited_ < kGroundWait && !GroundUnder(taxi.transform().position() + Vector3(0.0f, 1.0f, 0.0f) +
                                                      taxi.transform().rotation() * Vector3(-3.0f, 0.0f, 0.0f)))
        return;
    build(gameObject(), taxi, level->carCounter, walk);
    // The driving layer waits for the end of the walk: the cut-scene has the whole screen.
    if (walk) level->OnOffUiAndControlsCanvas(true, false);
    setEnabled(false);
}

}  // namespace cabbie
