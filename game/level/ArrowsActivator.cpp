/*
 * Switches its arrow group on when something owned by a "Player" object enters; nothing here
 * switches it off.
 */
#include "game/level/ArrowsActivator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TaggedOwner.h"

namespace cabbie {

void ArrowsActivator::OnTriggerEnter(Collider& other) {
    if (!TaggedOwner(other, "Player")) return;
    if (GameObject* a = arrows.get()) a->SetActive(true);
}

}  // namespace cabbie
