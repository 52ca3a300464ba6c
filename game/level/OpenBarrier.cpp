/*
 * Swings an arm toward its lifted pose in a coroutine, one blended step a frame, so that it slows
 * as it gets near.
 */
#include "game/level/OpenBarrier.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

Quaternion OpenBarrier::StepToward(Quaternion current, Vector3 target, float dt, float rate) {
    Quaternion to = math::Euler(target);
    if (glm::dot(current, to) < 0.0f) to = -to;  // the short way round
    // At 60 frames a second and rate 5 a step covers about 8% of what is left; the clamp keeps a
    // frame longer than 0.2 s from overshooting.
    const float t = math::Clamp01(dt * rate);
    return glm::normalize(current * (1.0f - t) + to * t);
}

void OpenBarrier::Start() {
    me = transform();
    speed = 5.0f;
}

void OpenBarrier::BarrierOpening(float timer) { StartCoroutine(Opening(timer)); }

Routine OpenBarrier::Opening(float timer) {
    co_await WaitForSeconds{kWaitSeconds};
    while (timer <= kEndTimer) {
        timer += Time::deltaTime();
        if (Transform* arm = me.get())
            arm->setLocalRotation(StepToward(arm->localRotation(), {0.0f, 0.0f, kOpenAngle}, Time::deltaTime(), speed));
        co_await NextFrame{};
    }
}

}  // namespace cabbie
