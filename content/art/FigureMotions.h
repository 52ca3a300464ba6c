#pragma once
// Poses of the figures on foot, made from the body's measurements rather than drawn: gaits
// whose planted foot stays put on the ground while the figure moves on at the gait's speed, and
// the poses of jumping, fighting, being hit, falling dead and sitting at a wheel or on a bike.
#include "content/art/Figures.h"

namespace cabbie::art {

// A gait: one cycle is two steps, left then right.
struct Gait {
    float stride;       // m travelled per cycle (two steps)
    float cycle;        // s per cycle; speed = stride / cycle
    float duty;         // share of the cycle each foot is on the ground (< 0.5: both feet off at times)
    float lift;         // m, how high the swinging foot rises
    float bob;          // m, hips' rise and fall per step
    float lean;         // degrees the body leans into the movement
    float armSwing;     // degrees each arm swings either side
    float elbow;        // degrees the elbows stay bent
    float speed() const { return stride / cycle; }
};

// Walk 1.4 m/s (a 1.3 m stride every 0.93 s, 129 steps a minute), jog 3.0 m/s (2.0 m every
// 0.67 s, 180 steps a minute), run 5.0 m/s (2.9 m every 0.58 s, 207 steps a minute): stride
// length x cadence = speed. The animator's "Forward" 0.2, 0.5 and 1.
Gait WalkGait();
Gait JogGait();
Gait RunGait();

// The gait's pose at `phase` 0..1. At phase 0 the left foot touches down ahead; the right
// touches down at 0.5. Each foot on the ground moves back under the hips at exactly the gait's
// speed, so a figure carried forward at that speed keeps its planted foot still.
FigurePose GaitPose(const Gait& gait, float phase);
// Where the sole of a leg is, relative to the figure's root, in a pose (y up, z forward): what
// the no-slide check measures.
Vector3 SolePosition(const FigurePose& pose, Side leg);

FigurePose AirbornePose(float rising);  // 1 going up, legs tucked; 0 falling, legs reaching down
FigurePose GuardPose();  // fists up, feet apart
// A punch at `t` 0..1 (out and back): 0 right jab, 1 left jab, 2 hook.
FigurePose PunchPose(int move, float t);
// A kick at `t` 0..1: 0 front kick with the right leg, 1 side kick with the left.
FigurePose KickPose(int move, float t);
// Taking a blow at `t` 0..1: 0 to the head, 1 to the body.
FigurePose HitPose(int kind, float t);
// Collapsing at `t` 0..1: on the back at 1 (the hips pitch the body down).
FigurePose DeathPose(float t);
// Astride a bike, hands on the bars.
FigurePose RidePose();

}  // namespace cabbie::art
