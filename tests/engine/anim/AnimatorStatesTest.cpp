// Named states, float conditions, exit times, blends, crossfade weights, events and root
// motion handed to a listener.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// A clip that holds the leg at `angle` degrees and carries the root `metres` forward a pass.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, float angle, float metres = 0.0f) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->tracks.push_back({"Leg", {{0.0f, math::Euler(angle, 0, 0)}}, {}});
    if (metres != 0.0f) clip->tracks.push_back({"", {}, {{0.0f, Vector3(0.0f)}, {length, {0, 0, metres}}}});
    return clip;
}

struct Figure {
    GameObject& root = GameObject::Create("Figure");
    GameObject& leg = GameObject::Create("Leg", &root.transform());
    Animator& animator = root.AddComponent<Animator>();
    float LegAngle() const { return math::EulerAngles(leg.transform().localRotation()).x; }
};

// Hears events and takes the root motion, as a character motor would.
class Motor final : public Component, public AnimationEventListener, public AnimatorMoveListener {
public:
    std::vector<std::string> heard;
    Vector3 moved{0.0f};
    int moves = 0;
    void OnAnimationEvent(Animator&, const AnimationEvent& e) override { heard.push_back(e.name); }
    void OnAnimatorMove(Animator& a) override {
        moved += a.deltaPosition();
        ++moves;
    }
};

TEST(AnimatorStates, PlayStartsANamedStateFromItsStartAndNormalisedTimeCountsPasses) {
    testkit::TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", Clip("Idle", 1.0f, true, 0)}, {"Drive Car", Clip("Drive", 2.0f, false, 30)}};
    Figure f;
    f.animator.SetController(c);
    f.animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(f.animator.normalizedTime(), 0.5f);
    f.animator.Advance(1.0f);
    EXPECT_FLOAT_EQ(f.animator.normalizedTime(), 1.5f);  // a looping state keeps counting

    f.animator.Play("Drive Car");
    EXPECT_EQ(f.animator.currentState(), "Drive Car");
    EXPECT_FLOAT_EQ(f.animator.normalizedTime(), 0.0f);
    EXPECT_FALSE(f.animator.IsInTransition());
    f.animator.Advance(1.5f);
    EXPECT_FLOAT_EQ(f.animator.normalizedTime(), 0.75f);  // 1.5 s of a 2 s clip
    EXPECT_NEAR(f.LegAngle(), 30.0f, 0.01f);
    f.animator.Advance(1.0f);
    EXPECT_GE(f.animator.normalizedTime(), 1.0f);  // what "the state has played once" reads

    f.animator.Play("Drive Car");  // again: from its start
    EXPECT_FLOAT_EQ(f.animator.normalizedTime(), 0.0f);
    f.animator.Play("Drive Car", 0.5f);
    EXPECT_FLOAT_EQ(f.animator.normalizedTime(), 0.5f);

    f.animator.Play("Fly");
    EXPECT_EQ(f.animator.currentState(), "Drive Car");
    EXPECT_EQ(w.engine().Log().CountContaining("no state \"Fly\""), 1);
}

TEST(AnimatorStates, FloatConditionsAndExitTimesChooseTheNextState) {
    testkit::TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", Clip("Idle", 1.0f, true, 0)},
                 {"Run", Clip("Run", 1.0f, true, 20)},
                 {"Punch1", Clip("Punch", 0.4f, false, 60)}};
    c->floatParameters = {"Forward"};
    c->transitions = {
        {"Idle", "Run", {AnimatorController::Condition::Greater("Forward", 0.1f)}, 0.0f},
        {"Run", "Idle", {AnimatorController::Condition::Less("Forward", 0.1f)}, 0.0f},
        {"Punch1", "Idle", {}, 0.0f, 1.0f},  // back to standing once the punch is over
    };
    Figure f;
    f.animator.SetController(c);
    f.animator.SetFloat("Forward", 0.1f);  // not greater: stays
    f.animator.Advance(0.1f);
    EXPECT_EQ(f.animator.currentState(), "Idle");
    f.animator.SetFloat("Forward", 0.5f);
    f.animator.Advance(0.1f);
    EXPECT_EQ(f.animator.currentState(), "Run");
    f.animator.SetFloat("Forward", 0.0f);
    f.animator.Advance(0.1f);
    EXPECT_EQ(f.animator.currentState(), "Idle");

    f.animator.Play("Punch1");
    f.animator.Advance(0.3f);  // 0.75 of the punch
    f.animator.Advance(0.05f);
    EXPECT_EQ(f.animator.currentState(), "Punch1");
    f.animator.Advance(0.1f);  // now past its end
    f.animator.Advance(0.0f);
    EXPECT_EQ(f.animator.currentState(), "Idle");
}

TEST(AnimatorStates, CrossfadeWeightsClimbLinearlyAndThePoseFollowsThem) {
    testkit::TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"A", Clip("A", 1.0f, true, 0)}, {"B", Clip("B", 1.0f, true, 60)}};
    Figure f;
    f.animator.SetController(c);
    f.animator.Advance(0.1f);
    f.animator.CrossFade("B", 0.4f);
    const struct {
        float dt, weight;
    } steps[] = {{0.1f, 0.25f}, {0.1f, 0.5f}, {0.1f, 0.75f}, {0.1f, 1.0f}};
    for (const auto& s : steps) {
        f.animator.Advance(s.dt);
        EXPECT_NEAR(f.animator.currentWeight(), s.weight, 1e-4f);
        // Slerp between 0 and 60 degrees about one axis is linear in the angle.
        EXPECT_NEAR(f.LegAngle(), 60.0f * s.weight, 0.05f) << "weight " << s.weight;
    }
    EXPECT_FALSE(f.animator.IsInTransition());
}

TEST(AnimatorStates, ABlendWeighsItsTwoNearestClipsAndKeepsThemInStep) {
    testkit::TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    AnimatorController::State move{"Locomotion", nullptr};
    move.blendParameter = "Forward";
    // Walk: 1 s a pass, 1.4 m; run: 0.6 s a pass, 3 m.
    move.motions = {{Clip("Idle", 1.0f, true, 0), 0.0f},
                    {Clip("Walk", 1.0f, true, 20, 1.4f), 0.5f},
                    {Clip("Run", 0.6f, true, 40, 3.0f), 1.0f}};
    c->states = {move};
    c->floatParameters = {"Forward"};
    Figure f;
    f.animator.SetController(c);
    f.animator.applyRootMotion = true;

    f.animator.SetFloat("Forward", 0.75f);  // halfway between walk and run
    f.animator.Advance(0.1f);
    EXPECT_NEAR(f.LegAngle(), 30.0f, 0.05f);
    // One pass lasts the weighted length, 0.8 s; both clips move 1/8 of a pass.
    EXPECT_NEAR(f.animator.normalizedTime(), 0.125f, 1e-5f);
    EXPECT_NEAR(f.root.transform().position().z, 0.125f * (0.5f * 1.4f + 0.5f * 3.0f), 1e-4f);

    const struct {
        float forward, angle;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 10.0f}, {0.5f, 20.0f}, {1.0f, 40.0f}, {3.0f, 40.0f}};
    for (const auto& k : cases) {
        f.animator.SetFloat("Forward", k.forward);
        f.animator.Advance(0.01f);
        EXPECT_NEAR(f.LegAngle(), k.angle, 0.05f) << "Forward " << k.forward;
    }
}

TEST(AnimatorStates, EventsFireOncePerPassEvenWhenOneFrameSkipsTheirMoment) {
    testkit::TestWorld w;
    auto walk = Clip("Walk", 1.0f, true, 0);
    walk->events = {{0.5f, "FootR"}, {0.0f, "FootL"}};
    auto punch = Clip("Punch", 0.5f, false, 0);
    punch->events = {{0.25f, "HitBox"}};
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Walk", walk}, {"Punch1", punch}};
    Figure f;
    auto& motor = f.root.AddComponent<Motor>();
    f.animator.SetController(c);

    f.animator.Advance(0.1f);  // the start of the first pass
    EXPECT_EQ(motor.heard, std::vector<std::string>{"FootL"});
    for (int i = 0; i < 8; ++i) f.animator.Advance(0.1f);  // up to 0.9
    EXPECT_EQ(motor.heard, (std::vector<std::string>{"FootL", "FootR"}));
    motor.heard.clear();
    f.animator.Advance(2.3f);  // 0.9 -> 3.2: the moments at 1, 1.5, 2, 2.5 and 3, in order
    EXPECT_EQ(motor.heard, (std::vector<std::string>{"FootL", "FootR", "FootL", "FootR", "FootL"}));
    EXPECT_EQ(f.animator.firedEvents().size(), 5u);

    motor.heard.clear();
    f.animator.Play("Punch1");
    f.animator.Advance(1.0f);  // one frame right over the moment of impact and the end
    f.animator.Advance(1.0f);
    f.animator.Advance(1.0f);  // held at its end: no second blow
    EXPECT_EQ(motor.heard, std::vector<std::string>{"HitBox"});
    EXPECT_TRUE(f.animator.firedEvents().empty());
}

TEST(AnimatorStates, RootMotionGoesToAListenerInsteadOfTheTransform) {
    testkit::TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Walk", Clip("Walk", 1.0f, true, 0, 1.5f)}};
    Figure f;
    auto& motor = f.root.AddComponent<Motor>();
    f.root.transform().setRotation(math::Euler(0, 90, 0));  // facing +x
    f.animator.SetController(c);
    f.animator.applyRootMotion = true;
    for (int i = 0; i < 25; ++i) f.animator.Advance(0.1f);
    EXPECT_EQ(motor.moves, 25);
    EXPECT_NEAR(motor.moved.x, 3.75f, 1e-3f);  // 2.5 passes of 1.5 m, in world space
    EXPECT_NEAR(motor.moved.z, 0.0f, 1e-3f);
    EXPECT_NEAR(f.root.transform().position().x, 0.0f, 1e-6f);  // the motor moved nothing
    EXPECT_NEAR(f.animator.deltaPosition().x, 0.15f, 1e-4f);
}

TEST(AnimatorStates, ARootTurnTurnsTheObject) {
    testkit::TestWorld w;
    auto turn = std::make_shared<AnimationClip>();
    turn->length = 1.0f;
    turn->loop = false;
    turn->tracks.push_back({"", {{0.0f, math::Euler(0, 0, 0)}, {1.0f, math::Euler(0, 90, 0)}}, {}});
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"TurnRight", turn}};
    Figure f;
    f.animator.SetController(c);
    f.animator.applyRootMotion = true;
    for (int i = 0; i < 4; ++i) f.animator.Advance(0.25f);
    f.animator.Advance(0.25f);  // past the end: no more turn
    EXPECT_NEAR(math::EulerAngles(f.root.transform().rotation()).y, 90.0f, 0.05f);
}

}  // namespace
}  // namespace cabbie
