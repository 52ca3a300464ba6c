/*
 * Checks how clips are sampled and how an Animator turns controller states into limb poses and
 * root movement on a small figure. Clip tracks name their target by its path below the animated
 * object, such as "Hips/Leg", and an empty path means the object itself. Most tests call Advance
 * with chosen times so that angles can be worked out by hand; those about Update and culling step
 * whole world frames instead. Each Animator test makes its TestWorld before it creates any object.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

std::shared_ptr<AnimationClip> LegSwing(float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Swing";
    clip->length = length;
    clip->loop = loop;
    AnimationTrack leg{"Hips/Leg", {}, {}};
    leg.rotations = {{0.0f, math::Euler(0, 0, 0)}, {length / 2, math::Euler(40, 0, 0)}, {length, math::Euler(0, 0, 0)}};
    clip->tracks.push_back(leg);
    return clip;
}

// One key holds the leg at the same angle at any time, so an angle between two poses can only come
// from a crossfade.
std::shared_ptr<AnimationClip> Pose(const char* name, float angle) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    AnimationTrack leg{"Hips/Leg", {{0.0f, math::Euler(angle, 0, 0)}}, {}};
    clip->tracks.push_back(leg);
    return clip;
}

// The members are initialised in the order they are declared, and each child needs its parent's
// transform, so root, hips and leg must keep this order. The names must also match the "Hips/Leg"
// path in the clips. The struct holds references only and destroys no object when it goes out of
// scope.
struct Figure {
    GameObject& root = GameObject::Create("Figure");
    GameObject& hips = GameObject::Create("Hips", &root.transform());
    GameObject& leg = GameObject::Create("Leg", &hips.transform());
    Animator& animator = root.AddComponent<Animator>();
    // Read locally, so turning or moving the root does not change the result.
    float LegAngle() const { return math::EulerAngles(leg.transform().localRotation()).x; }
};

// Wrapping is the clip's work, not the track's: a track sampled outside its keys holds the nearest
// one, while LocalTime first maps the running time into the clip.
TEST(AnimationClip, SamplesBetweenKeysAndWrapsOrHolds) {
    const auto looping = LegSwing(2.0f, true);
    const auto& track = looping->tracks[0];
    EXPECT_NEAR(math::EulerAngles(*track.SampleRotation(0.5f)).x, 20.0f, 0.01f);
    EXPECT_NEAR(math::EulerAngles(*track.SampleRotation(1.0f)).x, 40.0f, 0.01f);
    EXPECT_NEAR(math::EulerAngles(*track.SampleRotation(-1.0f)).x, 0.0f, 0.01f);  // before the first key
    EXPECT_NEAR(math::EulerAngles(*track.SampleRotation(9.0f)).x, 0.0f, 0.01f);   // after the last
    // A track without position keys gives no value rather than zero, so a caller can tell "not
    // animated" from "at the origin".
    EXPECT_FALSE(track.SamplePosition(0.5f).has_value());
    // 5 s is two whole passes of 2 s plus 1 s; the clip that does not loop stops at its length, 2
    // s.
    EXPECT_FLOAT_EQ(looping->LocalTime(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(LegSwing(2.0f, false)->LocalTime(5.0f), 2.0f);
}

TEST(Animator, BoolParametersSwitchStatesWithACrossfade) {
    testkit::TestWorld w;
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Idle", Pose("Idle", 0), 1.0f}, {"Sit", Pose("Sit", 80), 1.0f}};
    // The last number of each transition is its fade in seconds: half a second to sit down, none
    // to stand up.
    controller->transitions = {{"Idle", "Sit", {{"Sit", true}}, 0.5f}, {"Sit", "Idle", {{"Sit", false}}, 0.0f}};
    controller->boolParameters = {"Sit"};
    Figure f;
    f.animator.SetController(controller);
    f.animator.Advance(0.1f);
    EXPECT_EQ(f.animator.currentState(), "Idle");
    EXPECT_NEAR(f.LegAngle(), 0.0f, 0.01f);

    f.animator.SetBool("Sit", true);
    // The Advance that takes the transition also counts towards its fade: 0.25 s of 0.5 s gives
    // half weight, so 40 of the 80 degrees. The state being entered is already the current one.
    f.animator.Advance(0.25f);  // halfway through the fade
    EXPECT_EQ(f.animator.currentState(), "Sit");
    EXPECT_TRUE(f.animator.IsInTransition());
    EXPECT_NEAR(f.LegAngle(), 40.0f, 0.5f);
    f.animator.Advance(0.25f);
    EXPECT_FALSE(f.animator.IsInTransition());
    EXPECT_NEAR(f.LegAngle(), 80.0f, 0.01f);

    f.animator.SetBool("Sit", false);
    f.animator.Advance(0.01f);  // no fade on the way back
    EXPECT_EQ(f.animator.currentState(), "Idle");
    EXPECT_NEAR(f.LegAngle(), 0.0f, 0.01f);

    f.animator.SetBool("Jump", true);  // unknown: warned, ignored
    EXPECT_FALSE(f.animator.GetBool("Jump"));
    EXPECT_EQ(w.engine().Log().CountContaining("no parameter \"Jump\""), 1);
}

TEST(Animator, RootMotionMovesTheObjectOnlyWhenOn) {
    testkit::TestWorld w;
    auto walk = std::make_shared<AnimationClip>();
    walk->length = 1.0f;
    walk->loop = true;
    walk->tracks.push_back({"", {}, {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 1.5f}}}});  // 1.5 m a cycle
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Walk", walk, 1.0f}};
    // Each pass makes a new figure at the origin, so the second does not start from where the
    // first ended; the controller is shared by both.
    for (bool on : {false, true}) {
        Figure f;
        f.root.transform().setRotation(math::Euler(0, 90, 0));  // facing +x
        f.animator.SetController(controller);
        f.animator.applyRootMotion = on;
        // The clip moves along its own z, which the object's turn carries to world x: 2.5 cycles
        // of 1.5 m make 3.75 m. A wrap has to add the rest of the old cycle to the start of the
        // new one, or the object would jump back.
        for (int i = 0; i < 25; ++i) f.animator.Advance(0.1f);  // 2.5 cycles, wrapping twice
        const Vector3 p = f.root.transform().position();
        EXPECT_NEAR(p.x, on ? 3.75f : 0.0f, 1e-3f) << "root motion " << on;
        EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    }
}

TEST(Animator, MissingBodyPartsAreSkipped) {
    testkit::TestWorld w;
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Swing", LegSwing(1.0f, true), 1.0f}};
    // It has no children, so the clip's "Hips/Leg" path finds nothing to pose.
    GameObject& lonely = GameObject::Create("NoLegs");
    auto* animator = &lonely.AddComponent<Animator>();
    animator->SetController(controller);
    // Ten frames of 1/60 s are about 0.17 s, enough to pass the 0.1 s asked for below.
    w.Frames(10);
    EXPECT_GT(animator->stateTime(), 0.1f);  // played through Update without a crash
}

// An extra out of every camera's view keeps its clock and root motion but its limbs stay
// where they were; in view again, it is posed at once where its clip has got to. It never
// asks for culling itself.
TEST(Animator, AnExtraOutOfViewKeepsTimeButIsNotPosed) {
    testkit::TestWorld w;
    w.engine().AddModule<NullRenderer>();
    GameObject& eye = GameObject::Create("Camera");
    eye.setTag("MainCamera");
    eye.transform().LookAt({0, 0, 1});
    eye.AddComponent<Camera>();
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Swing", LegSwing(2.0f, true), 1.0f}};
    Figure f;
    // The cube gives the figure something a camera can see; being on the leg, it moves along with
    // the root.
    auto& skin = f.leg.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Cube), std::vector{MakeMaterial("skin", Vector4(1.0f))});
    skin.isVisible();  // someone reads what is seen, so the headless world culls every frame
    f.animator.SetController(controller);
    f.animator.cullWhenUnseen = true;

    f.root.transform().setPosition({0, 0, -10});  // behind the camera
    w.Frames(30);                                 // half a second
    EXPECT_NEAR(f.LegAngle(), 0.0f, 1e-3f) << "posed out of view";
    EXPECT_NEAR(f.animator.stateTime(), 0.5f, 0.02f) << "its clock stopped";

    f.root.transform().setPosition({0, 0, 10});  // in front
    w.Frames(2);                                 // seen in one frame, posed in the next
    // In its first second the swing rises evenly, reaching 20 degrees at 0.5 s. After 32 frames
    // the clock is near 0.53 s and the angle near 21; the tolerance covers about two frames of
    // swing.
    EXPECT_NEAR(f.LegAngle(), 20.0f * (f.animator.stateTime() / 0.5f), 1.5f) << "not posed where the clip is";
    EXPECT_GT(f.LegAngle(), 15.0f);

    f.animator.cullWhenUnseen = false;  // the default: posed whatever is seen
    f.root.transform().setPosition({0, 0, -10});
    const float before = f.LegAngle();
    // Ten more frames add nearly 7 degrees, still before the peak at 1 s, so the change cannot
    // cancel out on the way down.
    w.Frames(10);
    EXPECT_GT(std::abs(f.LegAngle() - before), 1.0f);
}

}  // namespace
}  // namespace cabbie
