#pragma once
// The people's animator: the poses of the figure kit made into clips (idle, a walk cycle,
// seated, stepping out of a car) and switched by the game's bools "Walk", "Sit" and "StepOut".
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// On-foot animators for a crowd: the clips depend only on where the figure's joints sit below
// the animated object and on the hips' rest position, so figures alike in both share one
// animator instead of each sampling every clip again.
class OnFootAnimators {
public:
    std::shared_ptr<const AnimatorController> For(const FigureRig& rig, const GameObject& animated);

private:
    struct Layout {
        std::vector<std::pair<int, std::string>> joints;  // joint, path below the animated object
        std::optional<Vector3> hipsRest;
        bool operator==(const Layout&) const = default;
    };
    std::vector<std::pair<Layout, std::shared_ptr<const AnimatorController>>> made_;
};

}  // namespace cabbie::art
