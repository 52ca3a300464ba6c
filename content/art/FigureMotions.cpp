#include "content/art/FigureMotions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cabbie::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLegReach = kThighLength + kShinLength - 0.005f;  // m, never quite straight

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
// 0 at the ends, 1 in the middle: out and back.
float OutAndBack(float t, float peak) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t < peak ? Smooth(t / peak) : 1.0f - Smooth((t - peak) / (1.0f - peak));
}

// Thigh and knee angles (degrees, the figure's convention: a negative thigh swings forward,
// a positive knee folds back) that put the sole at `foot` (z forward, y up) from the hip joint.
std::pair<float, float> LegAngles(float z, float y) {
    const float d = std::clamp(std::hypot(z, y), 0.2f, kLegReach);
    const float along = std::atan2(z, -y);  // from straight down toward forward
    const float knee = kPi - std::acos(std::clamp((kThighLength * kThighLength + kShinLength * kShinLength - d * d) /
                                                      (2.0f * kThighLength * kShinLength), -1.0f, 1.0f));
    const float hip = std::acos(std::clamp((kThighLength * kThighLength + d * d - kShinLength * kShinLength) /
                                               (2.0f * kThighLength * d), -1.0f, 1.0f));
    return {-glm::degrees(along + hip), glm::degrees(knee)};
}

void PlaceFoot(FigurePose& p, Side leg, Vector3 sole) {
    const auto [thigh, knee] = LegAngles(sole.z, sole.y - p.hipsHeight);
    p.upperLegs[leg].x = thigh;
    p.lowerLegs[leg].x = knee;
}

}  // namespace

// Strides short enough that the hips stay high: the planted foot sweeps about 0.8 m.
Gait WalkGait() { return {1.3f, 1.3f / 1.4f, 0.62f, 0.10f, 0.02f, 3.0f, 22.0f, 18.0f}; }
Gait JogGait() { return {2.0f, 2.0f / 3.0f, 0.38f, 0.18f, 0.035f, 8.0f, 30.0f, 70.0f}; }
Gait RunGait() { return {2.9f, 2.9f / 5.0f, 0.30f, 0.26f, 0.045f, 12.0f, 42.0f, 85.0f}; }

FigurePose GaitPose(const Gait& g, float phase) {
    FigurePose p = IdlePose();
    const float sweep = g.stride * g.duty;  // m the planted foot moves back under the hips
    // Low enough that the foot reaches both ends of its sweep; lowest as the feet pass.
    const float top = std::sqrt(kLegReach * kLegReach - 0.25f * sweep * sweep);
    const float twice = std::cos(4.0f * kPi * phase);
    p.hipsHeight = top - g.bob * (1.0f - twice) * 0.5f;
    p.spine.x = g.lean;
    p.head.x = -g.lean * 0.6f;  // the eyes stay level
    for (const Side leg : {kLeft, kRight}) {
        float u = phase + (leg == kRight ? 0.5f : 0.0f);
        u -= std::floor(u);
        Vector3 sole(0.0f);
        if (u < g.duty) {  // planted: straight back at the gait's speed
            sole.z = sweep * (0.5f - u / g.duty);
        } else {  // swinging through, eased, and lifted clear
            const float s = (u - g.duty) / (1.0f - g.duty);
            sole.z = -0.5f * sweep + sweep * (0.5f - 0.5f * std::cos(kPi * s));
            sole.y = g.lift * std::sin(kPi * s);
        }
        PlaceFoot(p, leg, sole);
    }
    // Arms swing against the legs; the spine twists a little with them.
    const float swing = std::cos(2.0f * kPi * phase);
    p.upperArms[kLeft].x = g.armSwing * swing;
    p.upperArms[kRight].x = -g.armSwing * swing;
    p.lowerArms = {Vector3{-g.elbow, 0, 0}, Vector3{-g.elbow, 0, 0}};
    p.spine.y = -5.0f * swing;
    return p;
}

Vector3 SolePosition(const FigurePose& p, Side leg) {
    const float thigh = glm::radians(-p.upperLegs[leg].x);  // forward from straight down
    const float shin = thigh - glm::radians(p.lowerLegs[leg].x);
    const float z = kThighLength * std::sin(thigh) + kShinLength * std::sin(shin);
    const float y = p.hipsHeight - kThighLength * std::cos(thigh) - kShinLength * std::cos(shin);
    return {leg == kLeft ? -kHipHalfWidth : kHipHalfWidth, y, z};
}

FigurePose AirbornePose(float rising) {
    rising = std::clamp(rising, 0.0f, 1.0f);
    FigurePose p = IdlePose();
    p.hipsHeight = 0.95f;
    // Tucked knees going up; legs reaching for the ground coming down.
    p.upperLegs = {Vector3{-20.0f - 35.0f * rising, 0, -4}, Vector3{-5.0f - 20.0f * rising, 0, 4}};
    p.lowerLegs = {Vector3{25.0f + 60.0f * rising, 0, 0}, Vector3{15.0f + 50.0f * rising, 0, 0}};
    p.upperArms = {Vector3{-40.0f * rising, 0, -35.0f + 15.0f * rising}, Vector3{-40.0f * rising, 0, 35.0f - 15.0f * rising}};
    p.lowerArms = {Vector3{-30, 0, 0}, Vector3{-30, 0, 0}};
    p.spine.x = 6.0f;
    return p;
}

FigurePose GuardPose() {
    FigurePose p = IdlePose();
    p.hipsHeight = 0.90f;
    p.hips.y = -20.0f;  // side-on, left foot forward
    p.spine.y = 12.0f;
    p.spine.x = 6.0f;
    p.upperArms = {Vector3{-55, 0, -12}, Vector3{-40, 0, 12}};
    p.lowerArms = {Vector3{-110, 0, 0}, Vector3{-120, 0, 0}};
    PlaceFoot(p, kLeft, {0.0f, 0.0f, 0.22f});
    PlaceFoot(p, kRight, {0.0f, 0.0f, -0.18f});
    return p;
}

FigurePose PunchPose(int move, float t) {
    FigurePose p = GuardPose();
    const float out = OutAndBack(t, 0.4f);
    if (move == 2) {  // hook: the body turns through, the right arm sweeps round bent
        p.spine.y = 12.0f - 50.0f * out;
        p.upperArms[kRight] = Vector3{-40.0f - 45.0f * out, 0.0f, 12.0f + 55.0f * out};
        p.lowerArms[kRight].x = -120.0f + 40.0f * out;
        return p;
    }
    const Side arm = move == 1 ? kLeft : kRight;
    p.spine.y += (arm == kRight ? -25.0f : 15.0f) * out;
    p.upperArms[arm].x = p.upperArms[arm].x + (-90.0f - p.upperArms[arm].x) * out;
    p.lowerArms[arm].x = p.lowerArms[arm].x * (1.0f - out);  // straightens out
    return p;
}

FigurePose KickPose(int move, float t) {
    FigurePose p = GuardPose();
    const float out = OutAndBack(t, 0.45f);
    const Side leg = move == 1 ? kLeft : kRight;
    const Side stand = leg == kLeft ? kRight : kLeft;
    PlaceFoot(p, stand, {0.0f, 0.0f, 0.0f});
    p.spine.x = 6.0f - 20.0f * out;  // leaning back from the kick
    p.upperLegs[leg].x = -85.0f * out;
    p.upperLegs[leg].z = move == 1 ? -35.0f * out : 0.0f;
    p.lowerLegs[leg].x = 90.0f * OutAndBack(t, 0.2f) * (1.0f - out) + 10.0f * out;
    return p;
}

FigurePose HitPose(int kind, float t) {
    FigurePose p = IdlePose();
    const float snap = OutAndBack(t, 0.2f);
    if (kind == 0) {
        p.head.x = -30.0f * snap;
        p.spine.x = -14.0f * snap;
        p.spine.y = 10.0f * snap;
    } else {
        p.spine.x = 32.0f * snap;  // doubled over
        p.head.x = 10.0f * snap;
        p.hipsHeight = 0.95f - 0.08f * snap;
    }
    p.upperArms = {Vector3{-30.0f * snap, 0, -25.0f * snap - 4}, Vector3{-30.0f * snap, 0, 25.0f * snap + 4}};
    p.lowerArms = {Vector3{-60.0f * snap, 0, 0}, Vector3{-60.0f * snap, 0, 0}};
    for (const Side leg : {kLeft, kRight}) PlaceFoot(p, leg, {0.0f, 0.0f, leg == kLeft ? -0.12f * snap : 0.0f});
    return p;
}

FigurePose DeathPose(float t) {
    const float fall = Smooth(t);
    FigurePose p = IdlePose();
    // Knees buckle first, then the body tips back onto the ground.
    p.hipsHeight = 0.95f - 0.80f * fall;
    p.hips.x = -80.0f * Smooth((t - 0.3f) / 0.7f);
    p.upperLegs = {Vector3{-60.0f * OutAndBack(t, 0.4f), 0, -6}, Vector3{-45.0f * OutAndBack(t, 0.4f), 0, 8}};
    p.lowerLegs = {Vector3{80.0f * OutAndBack(t, 0.4f), 0, 0}, Vector3{60.0f * OutAndBack(t, 0.4f), 0, 0}};
    p.upperArms = {Vector3{-20.0f * fall, 0, -60.0f * fall}, Vector3{-10.0f * fall, 0, 70.0f * fall}};
    p.head.x = 15.0f * fall;
    return p;
}

FigurePose RidePose() {
    FigurePose p = SitPose();
    p.hipsHeight = 0.80f;
    p.spine.x = 22.0f;
    p.upperLegs = {Vector3{-60, 0, -10}, Vector3{-60, 0, 10}};
    p.lowerLegs = {Vector3{70, 0, 0}, Vector3{70, 0, 0}};
    p.upperArms = {Vector3{-70, 0, -10}, Vector3{-70, 0, 10}};
    p.lowerArms = {Vector3{-20, 0, 0}, Vector3{-20, 0, 0}};
    return p;
}

}  // namespace cabbie::art
