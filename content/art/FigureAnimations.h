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

// The on-foot figures' animator (the player and the pedestrians). Floats: "Forward" (0
// standing, kWalkForward walking at 1.4 m/s, kJogForward jogging at 3 m/s, kRunForward running
// at 5 m/s, blended between), "Turn", "Jump" (vertical speed, m/s), "CarStatus" 1..6 and
// "BikeStatus" 1..3 (the step of getting in and out). Bools: "OnGround", "fight", "DriveCar",
// "DriveBike". States played by name: "Drive Car", "Drive Bike", "Punch1".."Punch3", "Kick1",
// "Kick2", "Enemy1_Attack1".."3", "Enemy1_Hit1", "Enemy1_Hit2", "player_hit1", "player_hit2",
// "Enemy1_Death". Gaits carry root motion and tell "FootL" / "FootR"; attacks tell "HitBox"
// at their moment of impact. Start with "OnGround" true.
inline constexpr float kWalkForward = 0.2f, kJogForward = 0.5f, kRunForward = 1.0f;
std::shared_ptr<const AnimatorController> MakeOnFootAnimator(const FigureRig& rig, const GameObject& animated);

}  // namespace cabbie::art
