/*
 * Activates the arrow group when a collider tagged Player enters; nothing here hides it again.
 */
#include "game/level/ArrowsActivator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace cabbie {

void ArrowsActivator::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (GameObject* a = arrows.get()) a->SetActive(true);
}

}  // namespace cabbie
