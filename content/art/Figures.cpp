/*
 * Builds box figures as a tree of joints and supplies the basic poses that move them. BuildFigure
 * hangs the shared meshes from Parts on a chain from hips to spine to head and limbs, colours them
 * from the kit by a FigureLook, and returns a rig of pointers to the joints. Poses are plain
 * values of Euler angles in degrees plus a hips height; the pose functions compute them without
 * touching any object, BlendPoses mixes two, and ApplyPose writes one to a rig.
 */
#include "content/art/Figures.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie::art {

namespace {

constexpr float kShoulderY = 0.54f, kShoulderX = 0.26f, kHipX = 0.10f, kNeckY = 0.60f;
// The thigh length is shared with the leg calculations for gaits, so mesh, knee joint and planted
// feet change together.
constexpr float kUpperLeg = kThighLength, kUpperArm = 0.29f;
constexpr int kPlayerJacket = 4;  // palette::kClothes, the warm yellow

struct PartMeshes {
    std::shared_ptr<const Mesh> pelvis, torso, head, upperArm, lowerArm, upperLeg, lowerLeg;
    std::shared_ptr<const Mesh> narrowTorso, skirt, longHair, cap;
};

// Every part hangs from (or, for torso and head, stands on) its joint at the origin.
const PartMeshes& Parts() {
    // Built once, on the first call, and then shared by all figures. The one builder makes every
    // part in turn, which relies on Build starting it afresh each time.
    static const PartMeshes parts = [] {
        PartMeshes p;
        MeshBuilder b("figure");
        b.Box({0, 0.02f, 0}, {0.36f, 0.18f, 0.22f});
        p.pelvis = std::make_shared<const Mesh>(b.Build());
        b.TaperedBox({0, 0.08f, 0}, {0.36f, 0.22f}, {0.46f, 0.24f}, 0.50f);
        p.torso = std::make_shared<const Mesh>(b.Build());
        b.Box({0, 0.03f, 0}, {0.10f, 0.08f, 0.10f});  // neck
        b.Box({0, 0.17f, 0.01f}, {0.21f, 0.23f, 0.22f});
        // Submesh 1 takes the second material given to the joint, here the hair; the neck and face
        // before it take the skin. The lower leg splits trousers and shoe in the same way.
        b.SelectSubMesh(1);
        b.Box({0, 0.29f, -0.01f}, {0.23f, 0.06f, 0.24f});
        b.Box({0, 0.19f, -0.10f}, {0.23f, 0.16f, 0.05f});
        p.head = std::make_shared<const Mesh>(b.Build());
        b.Box({0, -kUpperArm * 0.5f, 0}, {0.11f, kUpperArm, 0.12f});
        p.upperArm = std::make_shared<const Mesh>(b.Build());
        b.Box({0, -0.13f, 0}, {0.095f, 0.26f, 0.10f});
        // Reaches from -0.255 to -0.345, so it overlaps the end of the forearm at -0.26 and leaves
        // no gap.
        b.Box({0, -0.30f, 0.0f}, {0.09f, 0.09f, 0.11f});  // hand
        p.lowerArm = std::make_shared<const Mesh>(b.Build());
        b.Box({0, -kUpperLeg * 0.5f, 0}, {0.16f, kUpperLeg, 0.18f});
        p.upperLeg = std::make_shared<const Mesh>(b.Build());
        b.Box({0, -0.21f, 0}, {0.14f, 0.42f, 0.16f});
        b.SelectSubMesh(1);
        b.Box({0, -0.455f, 0.05f}, {0.14f, 0.07f, 0.27f});  // shoe
        p.lowerLeg = std::make_shared<const Mesh>(b.Build());
        b.TaperedBox({0, 0.08f, 0}, {0.34f, 0.21f}, {0.38f, 0.22f}, 0.50f);
        p.narrowTorso = std::make_shared<const Mesh>(b.Build());
        // Hangs from the hips, flaring out to just above the knee; open below so legs show.
        b.TaperedBox({0, -0.26f, 0}, {0.46f, 0.30f}, {0.37f, 0.23f}, 0.30f);
        p.skirt = std::make_shared<const Mesh>(b.Build());
        b.Box({0, 0.10f, -0.11f}, {0.22f, 0.26f, 0.06f});  // down the back of the head
        p.longHair = std::make_shared<const Mesh>(b.Build());
        b.Box({0, 0.32f, -0.01f}, {0.25f, 0.06f, 0.26f});
        b.Box({0, 0.30f, 0.15f}, {0.23f, 0.02f, 0.12f});  // peak
        p.cap = std::make_shared<const Mesh>(b.Build());
        return p;
    }();
    return parts;
}

template <class T>
const std::shared_ptr<Material>& Pick(const std::vector<std::shared_ptr<Material>>& list, int i) {
    // Negative indices count as 0 and large ones wrap round: 6 in a list of 5 gives entry 1. The
    // list must not be empty, as the size is the divisor. The result refers into the list itself,
    // so it is good only while the list stays unchanged.
    return list[static_cast<std::size_t>(i < 0 ? 0 : i) % list.size()];
}

// `at` is relative to the parent joint, and `mats` holds one material for each submesh of the
// mesh, in order.
GameObject& Joint(GameObject& parent, const char* name, Vector3 at,
                  std::shared_ptr<const Mesh> mesh, std::vector<std::shared_ptr<Material>> mats) {
    GameObject& g = GameObject::Create(name, &parent.transform());
    g.transform().setLocalPosition(at);
    g.AddComponent<MeshRenderer>(std::move(mesh), std::move(mats));
    return g;
}

Vector3 Lerp3(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

// Parents are made before their children, since each joint needs its parent to attach to. The
// joint names become the track paths of the animation clips, so figures can share clips only while
// these names and their nesting stay the same. The rig holds bare pointers and must not be used
// after its objects are gone.
FigureRig BuildFigure(GameObject& root, const ArtKit& kit, const FigureLook& look) {
    const PartMeshes& p = Parts();
    const auto& skin = Pick<Material>(kit.skins, look.skin);
    const auto& top = Pick<Material>(kit.clothes, look.top);
    const auto& bottom = Pick<Material>(kit.clothes, look.bottom);
    const auto& hair = Pick<Material>(kit.hair, look.hair);
    FigureRig rig;
    rig.root = &root;
    rig.hips = &Joint(root, "Hips", {0, 0.95f, 0}, p.pelvis, {bottom});
    const bool woman = look.body == Body::kWoman;
    rig.spine = &Joint(*rig.hips, "Spine", {0, 0.06f, 0}, woman ? p.narrowTorso : p.torso, {top});
    rig.head = &Joint(*rig.spine, "Head", {0, kNeckY, 0}, p.head, {skin, hair});
    if (woman) {
        // Skirt, hair and cap are not entered in the rig: no pose or clip turns them, they just
        // follow the joint they hang from.
        Joint(*rig.hips, "Skirt", {0, 0, 0}, p.skirt, {bottom});
        Joint(*rig.head, "Hair", {0, 0, 0}, p.longHair, {hair});
    }
    if (look.cap) Joint(*rig.head, "Cap", {0, 0, 0}, p.cap, {top});
    // Brings the arms in to 0.225 to meet the narrower torso.
    const float shoulderX = woman ? kShoulderX - 0.035f : kShoulderX;
    // The first index is the side. Row 0 carries the left names, so the table relies on kLeft
    // being 0.
    static constexpr const char* kArm[2][2] = {{"UpperArm_L", "LowerArm_L"}, {"UpperArm_R", "LowerArm_R"}};
    static constexpr const char* kLeg[2][2] = {{"UpperLeg_L", "LowerLeg_L"}, {"UpperLeg_R", "LowerLeg_R"}};
    for (std::size_t s = 0; s < 2; ++s) {
        const float x = s == kLeft ? -1.0f : 1.0f;
        rig.upperArms[s] = &Joint(*rig.spine, kArm[s][0], {x * shoulderX, kShoulderY, 0}, p.upperArm, {top});
        rig.lowerArms[s] = &Joint(*rig.upperArms[s], kArm[s][1], {0, -kUpperArm, 0}, p.lowerArm, {skin});
        rig.upperLegs[s] = &Joint(*rig.hips, kLeg[s][0], {x * kHipX, 0, 0}, p.upperLeg, {bottom});
        rig.lowerLegs[s] = &Joint(*rig.upperLegs[s], kLeg[s][1], {0, -kUpperLeg, 0}, p.lowerLeg,
                                  {bottom, kit.trim});
    }
    // Leaves the figure standing with the hips at the idle pose's height, whatever height the
    // joint was created with.
    ApplyPose(rig, IdlePose());
    return rig;
}

// Different multipliers and divisors keep the parts from changing in step. Variant 7 gives skin 2,
// top 22 % 8 = 6, bottom 5 + 1 = 6, hair 3 and a cap, which every fourth man wears. The sign is
// dropped, so -7 looks the same.
FigureLook ManLook(int variant) {
    const int v = variant < 0 ? -variant : variant;
    return {v % 5, (v * 3 + 1) % 8, 5 + v % 3, v % 4, Body::kMan, v % 4 == 3};
}

// Shifted against ManLook so that equal variants differ: 7 gives skin 4 here, where a man gets 2.
// The numbers repeat after 40 variants.
FigureLook WomanLook(int variant) {
    const int v = variant < 0 ? -variant : variant;
    return {(v + 2) % 5, (v * 5 + 3) % 8, (v * 3 + 1) % 8, (v + 1) % 5, Body::kWoman, false};
}

FigureLook PlayerLook() { return {1, kPlayerJacket, 5, 3, Body::kMan, true}; }

// The base that most other poses start from. It sets only the arms; the hips' height and the legs
// keep FigurePose's defaults.
FigurePose IdlePose() {
    FigurePose p;
    p.upperArms = {Vector3{0, 0, -4}, Vector3{0, 0, 4}};
    p.lowerArms = {Vector3{-8, 0, 0}, Vector3{-8, 0, 0}};
    return p;
}

FigurePose WalkPose(float phase) {
    const float a = 2.0f * std::numbers::pi_v<float> * phase;
    const float swing = std::sin(a);
    FigurePose p = IdlePose();
    p.hipsHeight = 0.95f - 0.03f * std::abs(std::cos(a));
    p.hips = {0, 6.0f * swing, 0};
    p.spine = {-4, -8.0f * swing, 0};
    p.upperLegs[kLeft] = {-28.0f * swing, 0, 0};
    p.upperLegs[kRight] = {28.0f * swing, 0, 0};
    // The knee folds while its leg swings through, and stays nearly straight on the ground.
    p.lowerLegs[kLeft] = {6.0f + 40.0f * std::max(0.0f, std::cos(a)), 0, 0};
    // The cosine is positive while the left leg comes forward and negative while the right one
    // does, so only one knee folds at a time, up to 46 degrees.
    p.lowerLegs[kRight] = {6.0f + 40.0f * std::max(0.0f, -std::cos(a)), 0, 0};
    p.upperArms[kLeft].x = 24.0f * swing;
    p.upperArms[kRight].x = -24.0f * swing;
    p.lowerArms = {Vector3{-20, 0, 0}, Vector3{-20, 0, 0}};
    return p;
}

FigurePose SitPose() {
    FigurePose p;
    p.hipsHeight = 0.48f;
    p.spine = {-6, 0, 0};
    p.upperLegs = {Vector3{-88, 0, -3}, Vector3{-88, 0, 3}};
    // Knees folded by 85 against thighs raised by 88 leave the shins almost upright.
    p.lowerLegs = {Vector3{85, 0, 0}, Vector3{85, 0, 0}};
    p.upperArms = {Vector3{-45, 0, -6}, Vector3{-45, 0, 6}};
    p.lowerArms = {Vector3{-35, 0, 0}, Vector3{-35, 0, 0}};
    return p;
}

FigurePose StepOutPose(float t, Side doorSide) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // Eases the rise at both ends, while the turn below runs on plain `t` and so gets ahead: at
    // 0.25 the body has risen by only 0.16 but has made half its turn.
    const float smooth = t * t * (3.0f - 2.0f * t);
    FigurePose p = BlendPoses(SitPose(), IdlePose(), smooth);
    // Turn towards the door first, then rise: the turn peaks halfway.
    const float turn = (doorSide == kLeft ? -1.0f : 1.0f) * 80.0f * std::min(1.0f, t * 2.0f);
    // The turn stays at 80 degrees from halfway to the end, so the figure finishes standing but
    // still facing the door side.
    p.hips.y = turn;
    // The leading leg reaches out through the door while seated.
    const std::size_t lead = doorSide;
    // A positive angle lowers the raised thigh, by 25 degrees at the middle and by nothing at
    // either end, so the seated and standing poses are met as they are.
    p.upperLegs[lead].x += 25.0f * std::sin(std::numbers::pi_v<float> * t);
    return p;
}

// Mixes the Euler angles number by number: elbows at -35 seated and -8 idle give -21.5 at 0.5. `t`
// is not clamped, so a value outside 0 to 1 overshoots the two poses.
FigurePose BlendPoses(const FigurePose& a, const FigurePose& b, float t) {
    FigurePose p;
    p.hipsHeight = a.hipsHeight + (b.hipsHeight - a.hipsHeight) * t;
    p.hips = Lerp3(a.hips, b.hips, t);
    p.spine = Lerp3(a.spine, b.spine, t);
    p.head = Lerp3(a.head, b.head, t);
    for (std::size_t s = 0; s < 2; ++s) {
        p.upperArms[s] = Lerp3(a.upperArms[s], b.upperArms[s], t);
        p.lowerArms[s] = Lerp3(a.lowerArms[s], b.lowerArms[s], t);
        p.upperLegs[s] = Lerp3(a.upperLegs[s], b.upperLegs[s], t);
        p.lowerLegs[s] = Lerp3(a.lowerLegs[s], b.lowerLegs[s], t);
    }
    return p;
}

// Joints missing from the rig are skipped. Rotations are local and replace the old ones, so
// applying a pose twice changes nothing.
void ApplyPose(const FigureRig& rig, const FigurePose& pose) {
    auto set = [](GameObject* g, Vector3 euler) {
        if (g) g->transform().setLocalRotation(math::Euler(euler));
    };
    if (rig.hips) {
        // Only the height comes from the pose; x and z stay as they are, as in the sampled clips.
        Vector3 at = rig.hips->transform().localPosition();
        at.y = pose.hipsHeight;
        rig.hips->transform().setLocalPosition(at);
    }
    set(rig.hips, pose.hips);
    set(rig.spine, pose.spine);
    set(rig.head, pose.head);
    for (std::size_t s = 0; s < 2; ++s) {
        set(rig.upperArms[s], pose.upperArms[s]);
        set(rig.lowerArms[s], pose.lowerArms[s]);
        set(rig.upperLegs[s], pose.upperLegs[s]);
        set(rig.lowerLegs[s], pose.lowerLegs[s]);
    }
}

}  // namespace cabbie::art
