#pragma once
// A pedestrian's errands: it walks its agent to a random point of the pavement within reach,
// waits a moment and sets off again, its gait matched to the speed the crowd lets it make.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace cabbie::openworld {

class PedestrianWalker : public Component {
public:
    float errandRadius = 40.0f;   // m, how far the next destination may lie
    float arrivedWithin = 0.6f;   // m
    float pauseMin = 1.0f, pauseMax = 4.0f;  // s standing between errands
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;

    void Start() override;
    void Update() override;

private:
    void NextErrand();
    float pause_ = 0.0f;
};

}  // namespace cabbie::openworld
