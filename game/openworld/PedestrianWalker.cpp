/*
 * Alternates between walking an agent to a random reachable spot and standing still for a random
 * time. Update counts the pause down only while the agent is not under way, calls NextErrand when
 * it runs out, and feeds the agent's speed to the animator.
 */
#include "game/openworld/PedestrianWalker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "game/openworld/ThirdPersonCharacter.h"

namespace cabbie::openworld {

void PedestrianWalker::Start() {
    if (!agent) agent = GetComponent<NavMeshAgent>();
    if (!animator) animator = GetComponent<Animator>();
    // A random first wait, so pedestrians started together don't all set off at once.
    pause_ = Random::Range(0.0f, pauseMin);
}

void PedestrianWalker::NextErrand() {
    NavMeshAgent* a = agent.get();
    const NavMesh* mesh = NavWorld::Current().navMesh();
    if (!a || !mesh || !a->isOnNavMesh()) return;
    if (const auto to = mesh->RandomPointInRadius(transform().position(), errandRadius,
                                                  Engine::Current().GetRandom(), a->areaMask))
        a->SetDestination(*to);
}

void PedestrianWalker::Update() {
    NavMeshAgent* a = agent.get();
    if (!a || !a->isActiveAndEnabled()) return;  // staring, fighting or down: the fight has the figure
    // A path still being computed counts as walking, whatever distance is left.
    const bool walking = a->hasPath() && (a->pathPending() || a->remainingDistance() > arrivedWithin);
    if (!walking) {
        pause_ -= Time::deltaTime();
        if (pause_ <= 0.0f) {
            NextErrand();
            // Drawn at departure but spent after arrival; if no destination was found, it is the
            // delay before the next try.
            pause_ = Random::Range(pauseMin, pauseMax);
        }
    }
    if (Animator* anim = animator.get()) {
        const Vector3 v = a->velocity();
        anim->SetFloat("Forward", ThirdPersonCharacter::ForwardFor(glm::length(Vector3(v.x, 0.0f, v.z))));
    }
}

}  // namespace cabbie::openworld
