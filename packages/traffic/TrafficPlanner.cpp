/*
 * Switches groups of objects once, when a collider belonging to the player enters, then removes
 * its own object.
 */
#include "packages/traffic/TrafficPlanner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TaggedOwner.h"

namespace cabbie::traffic {

void TrafficPlanner::OnTriggerEnter(Collider& other) {
    if (!TaggedOwner(other, "Player")) return;
    // Each reference is checked separately, so the chain's last zone can leave this one unset.
    if (GameObject* next = nextCollider.get()) next->SetActive(true);
    if (GameObject* off = AiSet1.get()) off->SetActive(false);
    if (GameObject* on = AiSet2.get()) on->SetActive(true);
    Destroy(gameObject());
}

}  // namespace cabbie::traffic
