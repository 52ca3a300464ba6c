#include "game/citylife/run.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace cabbie {

void run::OnEnable() { anim = GetComponent<Animator>(); }

void run::Update() {
    Animator* a = anim.get();
    if (!a) return;
    // Damped toward the target with a 0.1 s time constant, frame-rate independent.
    constexpr float kDampTime = 0.1f;
    const float current = a->GetFloat("Forward");
    const float k = 1.0f - std::exp(-Time::deltaTime() / kDampTime);
    a->SetFloat("Forward", current + (1.0f - current) * k);
}

}  // namespace cabbie
