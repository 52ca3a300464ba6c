/*
 * Eases the figure from its seat to its parent's origin once the passenger is detached.
 */
#include "game/level/SeatedPassenger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

void SeatedPassenger::Update() {
    Transform* body = figure.get();
    if (!body || transform().parent()) return;  // still in the taxi
    if (!seat_) seat_ = body->localPosition();
    out_ += Time::deltaTime();
    const float t = std::min(1.0f, out_ / stepOutTime);
    // Smoothstep: at 0.6 s of 1.2, t is 0.5 and half the seat offset remains.
    body->setLocalPosition(*seat_ * (1.0f - t * t * (3.0f - 2.0f * t)));
}

}  // namespace cabbie
