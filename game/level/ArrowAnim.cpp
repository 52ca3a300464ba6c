#include "game/level/ArrowAnim.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

namespace {
constexpr float kFirstMove = 1.0f;  // s after start
constexpr float kBeat = 0.05f;      // s between placements
}  // namespace

void ArrowAnim::Awake() { RegisterInvoke("Move", &ArrowAnim::Move); }

void ArrowAnim::Start() {
    movedAt_ = Time::timerBase() + kFirstMove;
    InvokeRepeating("Move", kFirstMove, kBeat);
}

void ArrowAnim::Move() {
    const float now = Time::time();
    float left = speed * std::max(0.0f, now - movedAt_);  // m still to travel
    movedAt_ = now;
    Transform* a = Target1.get();
    Transform* b = Target2.get();
    if (!a || !b || a->position() == b->position()) return;
    // Turning at an end keeps what is left of the step for the way back.
    while (left > 0.0f) {
        const Vector3 to = counter == 1 ? a->position() : b->position();
        const float gap = math::Distance(transform().position(), to);
        if (gap > left) {
            transform().setPosition(math::MoveTowards(transform().position(), to, left));
            return;
        }
        transform().setPosition(to);
        left -= gap;
        counter = counter == 1 ? 2 : 1;
    }
}

}  // namespace cabbie
