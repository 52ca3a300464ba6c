#include "game/level/StuntRecovery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"

namespace cabbie {

void StuntRecovery::Update() {
    GameManager* level = GameManager::Instance.get();
    GameObject* taxi = level ? level->PlayerCar.get() : nullptr;
    Rigidbody* body = taxi ? taxi->GetComponent<Rigidbody>() : nullptr;
    // Boarding, the finish and the result screens hold the taxi on purpose.
    if (!body || body->isKinematic() || GameManager::isControls || !GameManager::gameStarted || level->levelEnded()) {
        upset_ = stuck_ = 0.0f;
        return;
    }
    const float dt = Time::deltaTime();
    const bool upset = glm::dot(taxi->transform().rotation() * math::kUp, math::kUp) < kUprightCosine;
    upset_ = upset ? upset_ + dt : 0.0f;
    // Waiting on the checkpoint itself is not being stuck: a reset would change nothing.
    const Transform* checkpoint = level->playerCarReset.get();
    const bool away = checkpoint && math::Distance(checkpoint->position(), taxi->transform().position()) > kLeftCheckpoint;
    stuck_ = away && glm::length(body->velocity()) < kStuckSpeed ? stuck_ + dt : 0.0f;
    const bool fell = taxi->transform().position().y < kFallenBelow;  // off the course's edge
    if (fell || upset_ >= kUpsetSeconds || stuck_ >= kStuckSeconds) {
        upset_ = stuck_ = 0.0f;
        level->ResetPlayerCar();
    }
}

}  // namespace cabbie
