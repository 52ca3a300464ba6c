/*
 * Slides the arrow on a repeating timer; counter holds the end it heads for, 1 for Target1 and 2
 * for Target2.
 */
#include "game/level/ArrowAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

void ArrowAnim::Awake() { RegisterInvoke("Move", &ArrowAnim::Move); }
void ArrowAnim::Start() { InvokeRepeating("Move", 1.0f, 0.05f); }

void ArrowAnim::Move() {
    Transform* a = Target1.get();
    Transform* b = Target2.get();
    if (!a || !b) return;
    const float step = speed * Time::deltaTime();
    if (counter == 1) transform().setPosition(math::MoveTowards(transform().position(), a->position(), step));
    // The exact comparison relies on MoveTowards ending on the target itself. The tick that
    // arrives here already takes a step toward the other end.
    if (transform().position() == a->position()) counter = 2;
    if (counter == 2) transform().setPosition(math::MoveTowards(transform().position(), b->position(), step));
    if (transform().position() == b->position()) counter = 1;
}

}  // namespace cabbie
