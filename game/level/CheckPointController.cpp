/*
 * Handles the taxi's arrival at a checkpoint, handing over to the next one before switching itself
 * off.
 */
#include "game/level/CheckPointController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TaggedOwner.h"
#include "game/level/GameManager.h"

namespace cabbie {

void CheckPointController::OnTriggerEnter(Collider& other) {
    if (!TaggedOwner(other, "Player")) return;
    if (GameObject* e = effect.get()) {
        // Detached first, because a child of this checkpoint would be hidden when it is switched
        // off below.
        e->transform().SetParent(nullptr);
        e->SetActive(true);
    }
    if (GameObject* next = nextPoint.get()) next->SetActive(true);
    if (GameManager* level = GameManager::Instance.get()) {
        if (Transform* reset = level->playerCarReset.get())
            reset->SetPositionAndRotation(transform().position(), transform().rotation());
        // Played from the level manager's source, which does not depend on this object staying
        // active.
        if (auto* source = level->GetComponent<AudioSource>(); source && hitSound) source->PlayOneShot(hitSound);
    }
    gameObject().SetActive(false);
}

}  // namespace cabbie
