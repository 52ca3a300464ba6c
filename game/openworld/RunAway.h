#pragma once
// The computer driver at the wheel of a car taken from traffic: one of the pedestrian kinds,
// picked at random when it is made. Thrown out, it is knocked down beside the door and, 3 s
// later, a pedestrian of its kind takes its place and runs off.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class RunAway : public Component {
public:
    std::vector<Template> Ai;  // the pedestrians it may turn into
    Ref<Animator> anim;
    int index_ = 0;
    // The pedestrian that took its place, once Go has run.
    Ref<GameObject> spawned;

    static constexpr const char* kKnockDownState = "Enemy1_Hit2";

    void KnockDown();
    void Go();

    void Awake() override;
};

}  // namespace cabbie::openworld
