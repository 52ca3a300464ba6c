/*
 * Samples the figure kit's pose functions into keyframe clips and wires them into a state machine
 * driven by three bools. The rig is first flattened into a list of parts, each with a path and a
 * way to read its angles from a pose. Clip tracks are created in the same order, so one index
 * serves both. The rig is read only while the clips are made, so its hips must be at their rest x
 * and z by then.
 */
#include "content/art/FigureAnimations.h"

#include <functional>
#include <vector>

#include "engine/core/Transform.h"

namespace cabbie::art {

namespace {

// Climbs from the part to `root`, putting names in front and leaving the root's own name out: a
// figure's lower left arm gives "Hips/Spine/UpperArm_L/LowerArm_L". The root itself gives an empty
// path.
std::string PathBelow(const GameObject& root, const GameObject* part) {
    std::string path;
    for (const Transform* t = &part->transform(); t && t != &root.transform(); t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path;
}

struct Part {
    std::string path;
    std::function<Vector3(const FigurePose&)> angles;
};

// The hips go in first because Sampled gives the position keys to track 0. Null parts get no
// entry, hence no track.
std::vector<Part> PartsOf(const FigureRig& rig, const GameObject& root) {
    std::vector<Part> parts;
    auto add = [&](const GameObject* g, std::function<Vector3(const FigurePose&)> f) {
        if (g) parts.push_back({PathBelow(root, g), std::move(f)});
    };
    add(rig.hips, [](const FigurePose& p) { return p.hips; });
    add(rig.spine, [](const FigurePose& p) { return p.spine; });
    add(rig.head, [](const FigurePose& p) { return p.head; });
    for (std::size_t s = 0; s < 2; ++s) {
        add(rig.upperArms[s], [s](const FigurePose& p) { return p.upperArms[s]; });
        add(rig.lowerArms[s], [s](const FigurePose& p) { return p.lowerArms[s]; });
        add(rig.upperLegs[s], [s](const FigurePose& p) { return p.upperLegs[s]; });
        add(rig.lowerLegs[s], [s](const FigurePose& p) { return p.lowerLegs[s]; });
    }
    return parts;
}

// A clip of `keys` + 1 poses sampled evenly over `length` seconds.
std::shared_ptr<AnimationClip> Sampled(const FigureRig& rig, const GameObject& root, std::string name, float length,
                                       bool loop, int keys, const std::function<FigurePose(float)>& poseAt) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    const std::vector<Part> parts = PartsOf(rig, root);
    for (const Part& part : parts) clip->tracks.push_back({part.path, {}, {}});
    const Vector3 hipsRest = rig.hips ? rig.hips->transform().localPosition() : Vector3(0.0f);
    for (int k = 0; k <= keys; ++k) {
        // Zero keys means one still pose at time 0 and avoids 0 / 0. Walk's 8 keys make nine poses
        // 0.125 s apart, the last repeating the first so the loop closes.
        const float u = keys == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(keys);
        const FigurePose pose = poseAt(u);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            clip->tracks[i].rotations.push_back({u * length, math::Euler(parts[i].angles(pose))});
            // Height comes from the pose, x and z from the rest position. The test on rig.hips
            // matters: without hips, track 0 belongs to another part.
            if (i == 0 && rig.hips) clip->tracks[i].positions.push_back({u * length, {hipsRest.x, pose.hipsHeight, hipsRest.z}});
        }
    }
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> MakeFigureAnimator(const FigureRig& rig, const GameObject& animated,
                                                             const std::string& startState, Side doorSide) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController::State idle{"Idle", Sampled(rig, animated, "Idle", 1.0f, true, 0, [](float) { return IdlePose(); }), 1.0f};
    AnimatorController::State walk{"Walk", Sampled(rig, animated, "Walk", 1.0f, true, 8, WalkPose), 1.0f};
    AnimatorController::State sit{"Sit", Sampled(rig, animated, "Sit", 1.0f, true, 0, [](float) { return SitPose(); }), 1.0f};
    AnimatorController::State stepOut{
        "StepOut", Sampled(rig, animated, "StepOut", 1.2f, false, 6, [doorSide](float t) { return StepOutPose(t, doorSide); }), 1.0f};
    // The start state goes to the front of the list and the others follow in their usual order. A
    // name that matches none leaves Idle in front.
    for (auto* state : {&idle, &walk, &sit, &stepOut})
        if (state->name == startState) controller->states.push_back(*state);
    for (auto* state : {&idle, &walk, &sit, &stepOut})
        if (state->name != startState) controller->states.push_back(*state);
    // The first transition whose bools hold wins: stepping out beats sitting beats walking.
    controller->transitions = {
        {"", "StepOut", {{"StepOut", true}}, 0.15f},
        {"", "Sit", {{"Sit", true}, {"StepOut", false}}, 0.4f},
        {"", "Walk", {{"Walk", true}, {"Sit", false}, {"StepOut", false}}, 0.25f},
        {"Walk", "Idle", {{"Walk", false}}, 0.25f},
    };
    controller->boolParameters = {"Walk", "Sit", "StepOut"};
    return controller;
}

}  // namespace cabbie::art
