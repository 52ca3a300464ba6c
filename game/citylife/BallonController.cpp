/*
 * Moves the balloon by a two-state switch: `moveUp` flips at a height limit and sets the sign of
 * both the climb and the spin.
 */
#include "game/citylife/BallonController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

void BallonController::Start() {
    speed = 10.0f;
    rotationSpeed = 60.0f;
    RandomGenerator random(seed);
    // The ranges lie on either side of zero, so the limits can't cross. The upper one is drawn
    // first; swapping the draws would change the heights a seed gives.
    upperLimit = static_cast<float>(random.RangeInclusive(15, 29));
    lowerLimit = static_cast<float>(random.RangeInclusive(-29, -15));
    moveUp = false;
}

void BallonController::Update() {
    Transform* b = baloon.get();
    if (!b) return;
    const float height = b->localPosition().y;
    // Between the limits `moveUp` keeps its value, which carries the balloon all the way across.
    if (height >= upperLimit)
        moveUp = false;
    else if (height <= lowerLimit)
        moveUp = true;
    const float dt = Time::deltaTime();
    const float sense = moveUp ? 1.0f : -1.0f;
    b->Translate(math::kUp * (sense * dt * speed), false);
    b->setRotation(math::AngleAxis(sense * dt * rotationSpeed, math::kUp) * b->rotation());
}

}  // namespace cabbie
