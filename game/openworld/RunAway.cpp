#include "game/openworld/RunAway.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace cabbie::openworld {

void RunAway::Awake() {
    RegisterInvoke("Go", &RunAway::Go);
    if (!anim) anim = GetComponent<Animator>();
    index_ = Ai.empty() ? 0 : Random::Range(0, static_cast<int>(Ai.size()) - 1);
}

void RunAway::KnockDown() {
    if (Animator* a = anim.get()) {
        a->SetBool("DriveCar", false);
        a->Play(kKnockDownState);
    }
    Invoke("Go", 3.0f);
}

void RunAway::Go() {
    if (!Ai.empty()) {
        const Template& kind = Ai[static_cast<std::size_t>(index_) % Ai.size()];
        // Made here, not by the spawner: a thrown-out driver is never one of its crowd.
        spawned = Instantiate(kind, transform().position(), transform().rotation());
    }
    Destroy(gameObject());
}

}  // namespace cabbie::openworld
