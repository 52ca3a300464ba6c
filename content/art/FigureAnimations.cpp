/*
 * Turns pose functions into keyed animation clips and wires the clips into animator controllers.
 * PartsOf lists the joints a rig has, each with its path and the angles it reads from a pose;
 * Sampled evaluates a pose function at even steps and writes those angles as one rotation track
 * per joint. GaitClip and Move wrap Sampled for looping gaits with root motion and for moves that
 * play once. The two Make functions build a new controller on each call, while OnFootAnimators
 * keeps the on-foot ones and hands the same one to figures with an equal layout.
 */
#include "content/art/FigureAnimations.h"

#include <functional>
#include <vector>

#include "content/art/FigureMotions.h"

#include "engine/core/Transform.h"

namespace cabbie::art {

namespace {

// Climbs from the part to the root, putting each parent's name in front, so the head of a built
// figure gives "Hips/Spine/Head" below the figure's root. The root's own name is left out, and the
// root itself gives an empty path. `part` must not be null, and `root` must be above it, or the
// path runs on up to the topmost object.
std::string PathBelow(const GameObject& root, const GameObject* part) {
    std::string path;
    for (const Transform* t = &part->transform(); t && t != &root.transform(); t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path;
}

// Ties one joint to the track it will drive: `path` addresses the track and `angles` picks that
// joint's Euler angles, in degrees, out of any pose.
struct Part {
    int joint = 0;  // which of the rig's joints, in the order below
    std::string path;
    std::function<Vector3(const FigurePose&)> angles;
};

// A joint the rig lacks gets no entry but still uses up its number, so the numbers mean the same
// for every rig: 0 hips, 1 spine, 2 head, 3 to 6 the arm and leg joints of side 0, 7 to 10 those
// of side 1. Without a head, the first upper arm is still 3.
std::vector<Part> PartsOf(const FigureRig& rig, const GameObject& root) {
    std::vector<Part> parts;
    int joint = 0;
    auto add = [&](const GameObject* g, std::function<Vector3(const FigurePose&)> f) {
        if (g) parts.push_back({joint, PathBelow(root, g), std::move(f)});
        ++joint;
    };
    add(rig.hips, [](const FigurePose& p) { return p.hips; });
    add(rig.spine, [](const FigurePose& p) { return p.spine; });
    add(rig.head, [](const FigurePose& p) { return p.head; });
    for (std::size_t s = 0; s < 2; ++s) {
        // `s` is captured by value because these functions are kept in the list and called after
        // the loop has ended.
        add(rig.upperArms[s], [s](const FigurePose& p) { return p.upperArms[s]; });
        add(rig.lowerArms[s], [s](const FigurePose& p) { return p.lowerArms[s]; });
        add(rig.upperLegs[s], [s](const FigurePose& p) { return p.upperLegs[s]; });
        add(rig.lowerLegs[s], [s](const FigurePose& p) { return p.lowerLegs[s]; });
    }
    return parts;
}

// A clip of `keys` + 1 poses sampled evenly over `length` seconds; `rootAt` (metres along the
// figure's forward at each share of the clip) is its root motion.
std::shared_ptr<AnimationClip> Sampled(const FigureRig& rig, const GameObject& root, std::string name, float length,
                                       bool loop, int keys, const std::function<FigurePose(float)>& poseAt,
                                       const std::function<float(float)>& rootAt = nullptr) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    const std::vector<Part> parts = PartsOf(rig, root);
    // One track per part, in the same order, so index i below means the same joint in `parts` and
    // in `tracks`.
    for (const Part& part : parts) clip->tracks.push_back({part.path, {}, {}});
    const Vector3 hipsRest = rig.hips ? rig.hips->transform().localPosition() : Vector3(0.0f);
    for (int k = 0; k <= keys; ++k) {
        // `keys` counts the steps, so the last key falls exactly on `length`: 8 steps over 1 s
        // give keys at 0, 0.125 and so on to 1. With 0 keys a single pose at time 0 is held, and
        // the division by zero is avoided.
        const float u = keys == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(keys);
        const FigurePose pose = poseAt(u);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            clip->tracks[i].rotations.push_back({u * length, math::Euler(parts[i].angles(pose))});
            // Only the hips move as well as turn. They are parts[0] only when the rig has them;
            // without that test the spine would come first and take the hips' positions. The pose
            // sets the height, while x and z stay at the rig's own rest position.
            if (i == 0 && rig.hips) clip->tracks[i].positions.push_back({u * length, {hipsRest.x, pose.hipsHeight, hipsRest.z}});
        }
    }
    if (rootAt) {
        // The empty path addresses the animated object itself, the same path PathBelow gives for
        // the root. This track is added last so that the joint tracks keep their indices.
        AnimationTrack motion{"", {}, {}};
        for (int k = 0; k <= keys; ++k) {
            const float u = keys == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(keys);
            motion.positions.push_back({u * length, {0.0f, 0.0f, rootAt(u)}});
        }
        clip->tracks.push_back(std::move(motion));
    }
    return clip;
}

// A gait cycle carried forward at its own speed, a footfall event as each foot lands.
std::shared_ptr<AnimationClip> GaitClip(const FigureRig& rig, const GameObject& root, std::string name, const Gait& g) {
    constexpr int kKeys = 32;  // a key every 1/32 of a cycle keeps the planted foot within 2 mm
    // The pose and the root motion must come from the same gait: the planted foot moves back under
    // the hips at stride / cycle, and the root moves forward by one stride per cycle, so the two
    // cancel out on the ground.
    auto clip = Sampled(rig, root, std::move(name), g.cycle, true, kKeys, [g](float u) { return GaitPose(g, u); },
                        [g](float u) { return g.stride * u; });
    // GaitPose plants the left foot from phase 0 and runs the right half a cycle behind. For the
    // walk, 1.3 m at 1.4 m/s, the cycle is about 0.93 s and the right foot lands at about 0.46 s.
    clip->events = {{0.0f, "FootL"}, {0.5f * g.cycle, "FootR"}};
    return clip;
}

// A move from `from` to `to` poses over `length`, held at the end; `hit` names the moment of impact.
std::shared_ptr<AnimationClip> Move(const FigureRig& rig, const GameObject& root, std::string name, float length,
                                    const std::function<FigurePose(float)>& poseAt, float hitAt = -1.0f) {
    auto clip = Sampled(rig, root, std::move(name), length, false, 12, poseAt);
    // `hitAt` is a share of the clip, not seconds: 0.4 of a 0.45 s punch is 0.18 s. The negative
    // default leaves the clip without an event.
    if (hitAt >= 0.0f) clip->events = {{hitAt * length, "HitBox"}};
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> MakeFigureAnimator(const FigureRig& rig, const GameObject& animated,
                                                             const std::string& startState, Side doorSide) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController::State idle{"Idle", Sampled(rig, animated, "Idle", 1.0f, true, 0, [](float) { return IdlePose(); }), 1.0f};
    // Eight steps put keys on phases 0.25 and 0.75, where the legs are furthest apart, so the full
    // stride is kept.
    AnimatorController::State walk{"Walk", Sampled(rig, animated, "Walk", 1.0f, true, 8, WalkPose), 1.0f};
    AnimatorController::State sit{"Sit", Sampled(rig, animated, "Sit", 1.0f, true, 0, [](float) { return SitPose(); }), 1.0f};
    AnimatorController::State stepOut{
        "StepOut", Sampled(rig, animated, "StepOut", 1.2f, false, 6, [doorSide](float t) { return StepOutPose(t, doorSide); }), 1.0f};
    // Two passes put the state named `startState` at the front and keep the others in their order.
    // A name that matches none of the four leaves "Idle" first.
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

namespace cabbie::art {

std::shared_ptr<const AnimatorController> MakeOnFootAnimator(const FigureRig& rig, const GameObject& animated) {
    auto c = std::make_shared<AnimatorController>();
    // For poses that don't change: one key is enough whatever the length.
    auto hold = [&](const char* name, float length, FigurePose pose) {
        return Sampled(rig, animated, name, length, true, 0, [pose](float) { return pose; });
    };
    auto state = [](std::string name, std::shared_ptr<AnimationClip> clip) {
        return AnimatorController::State{std::move(name), std::move(clip)};
    };

    AnimatorController::State locomotion{"Grounded", nullptr};
    locomotion.blendParameter = "Forward";
    // A slow breath for standing: the hips sink a centimetre and the arms settle.
    auto idle = Sampled(rig, animated, "Idle", 3.0f, true, 6, [](float u) {
        FigurePose p = IdlePose();
        // The cosine term runs from 0 to 1 and back within the clip, so the hips are 1 cm down at
        // 1.5 s and back up at 3 s. Both this and the spine's sine end where they began, which
        // lets the loop close without a jump.
        p.hipsHeight -= 0.01f * (0.5f - 0.5f * std::cos(6.2831853f * u));
        p.spine.x = 1.5f * std::sin(6.2831853f * u);
        return p;
    });
    locomotion.motions = {{idle, 0.0f},
                          {GaitClip(rig, animated, "Walk", WalkGait()), kWalkForward},
                          {GaitClip(rig, animated, "Jog", JogGait()), kJogForward},
                          {GaitClip(rig, animated, "Run", RunGait()), kRunForward}};

    AnimatorController::State airborne{"Airborne", nullptr};
    airborne.blendParameter = "Jump";  // vertical speed, m/s
    // The number beside each clip is the value of "Jump" at which it plays alone. A speed of -0.5
    // m/s lies midway between the falling and the rising pose.
    airborne.motions = {{hold("Fall", 1.0f, AirbornePose(0.0f)), -4.0f}, {hold("Rise", 1.0f, AirbornePose(1.0f)), 3.0f}};

    AnimatorController::State driveCar{"Drive Car", nullptr};
    driveCar.blendParameter = "CarStatus";
    const auto reach = [](float t) {  // reaching for the door handle, pulling it open
        FigurePose p = IdlePose();
        // The sine lifts the arm to 60 degrees forward at the middle of the clip and lets it down
        // again by the end.
        p.upperArms[kLeft] = Vector3{-60.0f * std::sin(3.1415926f * t), 0, -20};
        p.lowerArms[kLeft].x = -30.0f;
        return p;
    };
    const auto climbIn = [](float t) { return BlendPoses(IdlePose(), SitPose(), t); };
    const auto climbOut = [](float t) { return BlendPoses(SitPose(), IdlePose(), t); };
    // "CarStatus" picks the step by whole numbers, from opening the door at 1 to pushing it shut
    // at 6; a value in between lies between two neighbouring clips. Changing a number here means
    // changing what the game sets.
    driveCar.motions = {{Move(rig, animated, "OpenDoor", 1.0f, reach), 1.0f},
                        {Move(rig, animated, "GetIn", 1.2f, climbIn), 2.0f},
                        {Move(rig, animated, "PullDoor", 0.8f, [](float t) {
                             FigurePose p = SitPose();
                             p.upperArms[kLeft] = Vector3{-50.0f * std::sin(3.1415926f * t), 0, -30};
                             return p;
                         }), 3.0f},
                        {Move(rig, animated, "Seated", 1.0f, [](float) { return SitPose(); }), 4.0f},
                        {Move(rig, animated, "GetOut", 1.2f, climbOut), 5.0f},
                        {Move(rig, animated, "PushDoor", 0.8f, reach), 6.0f}};

    AnimatorController::State driveBike{"Drive Bike", nullptr};
    driveBike.blendParameter = "BikeStatus";
    driveBike.motions = {{Move(rig, animated, "GetOnBike", 1.0f, [](float t) { return BlendPoses(IdlePose(), RidePose(), t); }), 1.0f},
                         {Move(rig, animated, "Riding", 1.0f, [](float) { return RidePose(); }), 2.0f},
                         {Move(rig, animated, "GetOffBike", 1.0f, [](float t) { return BlendPoses(RidePose(), IdlePose(), t); }), 3.0f}};

    // The hit shares must match the peaks inside PunchPose (0.4) and KickPose (0.45), so that
    // "HitBox" comes when the limb is fully out. The enemy's attacks reuse the player's poses at
    // other lengths: the same punch lands at 0.18 s in "Punch1" and at 0.2 s in "Enemy1_Attack1".
    c->states = {locomotion, airborne, driveCar, driveBike,
                 state("Fight Idle", hold("Guard", 1.0f, GuardPose())),
                 state("Punch1", Move(rig, animated, "Punch1", 0.45f, [](float t) { return PunchPose(0, t); }, 0.4f)),
                 state("Punch2", Move(rig, animated, "Punch2", 0.45f, [](float t) { return PunchPose(1, t); }, 0.4f)),
                 state("Punch3", Move(rig, animated, "Punch3", 0.6f, [](float t) { return PunchPose(2, t); }, 0.4f)),
                 state("Kick1", Move(rig, animated, "Kick1", 0.6f, [](float t) { return KickPose(0, t); }, 0.45f)),
                 state("Kick2", Move(rig, animated, "Kick2", 0.7f, [](float t) { return KickPose(1, t); }, 0.45f)),
                 state("Enemy1_Attack1", Move(rig, animated, "Attack1", 0.5f, [](float t) { return PunchPose(0, t); }, 0.4f)),
                 state("Enemy1_Attack2", Move(rig, animated, "Attack2", 0.6f, [](float t) { return PunchPose(2, t); }, 0.4f)),
                 state("Enemy1_Attack3", Move(rig, animated, "Attack3", 0.7f, [](float t) { return KickPose(0, t); }, 0.45f)),
                 state("Enemy1_Hit1", Move(rig, animated, "Hit1", 0.45f, [](float t) { return HitPose(0, t); })),
                 state("Enemy1_Hit2", Move(rig, animated, "Hit2", 0.5f, [](float t) { return HitPose(1, t); })),
                 state("player_hit1", Move(rig, animated, "PlayerHit1", 0.45f, [](float t) { return HitPose(0, t); })),
                 state("player_hit2", Move(rig, animated, "PlayerHit2", 0.5f, [](float t) { return HitPose(1, t); })),
                 state("Enemy1_Death", Move(rig, animated, "Death", 1.2f, DeathPose))};

    c->floatParameters = {"Forward", "Turn", "Jump", "CarStatus", "BikeStatus"};
    c->boolParameters = {"OnGround", "fight", "DriveCar", "DriveBike"};
    // Moves are played by name and come back to standing when done; a jump or a fall takes
    // over from anything on the ground, and landing brings the figure back.
    c->transitions = {
        {"Grounded", "Airborne", {{"OnGround", false}}, 0.1f},
        {"Fight Idle", "Airborne", {{"OnGround", false}}, 0.1f},
        {"Airborne", "Grounded", {{"OnGround", true}}, 0.1f},
        {"Grounded", "Fight Idle", {{"fight", true}}, 0.2f},
        {"Fight Idle", "Grounded", {{"fight", false}}, 0.2f},
        {"Drive Car", "Grounded", {{"DriveCar", false}}, 0.3f},
        {"Drive Bike", "Grounded", {{"DriveBike", false}}, 0.3f},
    };
    // These transitions ask for no bools. A figure with "fight" still set passes through
    // "Grounded" and goes on to "Fight Idle" from there. "Enemy1_Death" is left out on purpose of
    // the list's effect: no transition leaves it, so the figure stays down.
    for (const char* move : {"Punch1", "Punch2", "Punch3", "Kick1", "Kick2", "Enemy1_Attack1", "Enemy1_Attack2",
                             "Enemy1_Attack3", "Enemy1_Hit1", "Enemy1_Hit2", "player_hit1", "player_hit2"})
        c->transitions.push_back({move, "Grounded", {}, 0.15f, 1.0f});
    return c;
}

std::shared_ptr<const AnimatorController> OnFootAnimators::For(const FigureRig& rig, const GameObject& animated) {
    // The layout is the cache key. Positions are compared exactly and include the hips' height, so
    // ask for the animator before a pose or clip has moved the hips; otherwise figures built alike
    // no longer match.
    Layout layout;
    for (const Part& part : PartsOf(rig, animated)) layout.joints.emplace_back(part.joint, part.path);
    if (rig.hips) layout.hipsRest = rig.hips->transform().localPosition();
    // A plain search through the layouts made so far, which suits a crowd with few distinct ones.
    // Entries are never dropped, so a controller lives at least as long as this object.
    for (const auto& [made, controller] : made_)
        if (made == layout) return controller;
    made_.emplace_back(std::move(layout), MakeOnFootAnimator(rig, animated));
    return made_.back().second;
}

}  // namespace cabbie::art
