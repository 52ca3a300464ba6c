#pragma once
// The people's animator: the poses of the figure kit made into clips (idle, a walk cycle,
// seated, stepping out of a car) and switched by the game's bools "Walk", "Sit" and "StepOut".
#include <memory>
#include <string>

#include "content/art/Figures.h"
#include "engine/anim/AnimatorController.h"

namespace cabbie::art {

// The clips address parts by their path below `animated`, the object that carries the
// Animator: the figure's root or an object above it.
std::shared_ptr<const AnimatorController> MakeFigureAnimator(const FigureRig& rig, const GameObject& animated,
                                                             const std::string& startState = "Idle",
                                                             Side doorSide = kRight);

}  // namespace cabbie::art
