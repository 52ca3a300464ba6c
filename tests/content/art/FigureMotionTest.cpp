// The on-foot clips: gaits move at their stated speed with the planted foot still on the
// ground, the moves tell their moment of impact, and every state the game names exists.
#include <gtest/gtest.h>

#include <utility>

#include "content/art/FigureAnimations.h"
#include "content/art/FigureMotions.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace cabbie::art {
namespace {

// Plays the on-foot clips on built figures and measures them from joint positions, animator states
// and fired events. BuildFigure gives a rig, MakeOnFootAnimator turns the rig and its root into a
// controller, and an Animator runs that controller. The tests call Advance themselves with fixed
// steps, so no world frame is needed. Others sample gait poses without an animator, look up joints
// by path, or compare the controllers that OnFootAnimators hands out for different figures.
class FigureMotionTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    ArtKit kit;
};

struct GaitCase {
    const char* name;
    // Value for the animator's "Forward" parameter, which picks the gait.
    float forward;
    float speed;  // m/s
};

// Played with root motion at 60 frames a second for two cycles: the figure covers stride x
// cadence, and while a sole is on the ground it does not move over it.
TEST_F(FigureMotionTest, GaitsMoveAtTheirSpeedWithoutFootSliding) {
    const GaitCase cases[] = {{"walk", kWalkForward, 1.4f}, {"jog", kJogForward, 3.0f}, {"run", kRunForward, 5.0f}};
    for (const GaitCase& c : cases) {
        GameObject& figure = GameObject::Create("Walker");
        const FigureRig rig = BuildFigure(figure, kit, ManLook(0));
        auto& animator = figure.AddComponent<Animator>();
        animator.SetController(MakeOnFootAnimator(rig, figure));
        // Without ground the animator goes to "Airborne" and no gait plays.
        animator.SetBool("OnGround", true);
        animator.SetFloat("Forward", c.forward);
        // Lets the clip move the figure itself; the speed below is measured from that travel.
        animator.applyRootMotion = true;
        constexpr float kDt = 1.0f / 60.0f;
        constexpr int kFrames = 150;  // 2.5 s
        float worst = 0.0f;
        // Where each sole came down, empty while that foot is lifted.
        std::array<std::optional<Vector3>, 2> planted;
        for (int f = 0; f < kFrames; ++f) {
            animator.Advance(kDt);
            for (const Side leg : {kLeft, kRight}) {
                // The sole in world space, one shin length below the knee, so it includes the
                // figure's own travel.
                const Vector3 sole = rig.lowerLegs[leg]->transform().TransformPoint({0.0f, -kShinLength, 0.0f});
                if (sole.y > 0.003f) {  // lifted: the next landing starts afresh
                    planted[leg].reset();
                    continue;
                }
                if (!planted[leg]) planted[leg] = sole;
                // Measured from the landing place and not from the last frame, so a slow drift
                // adds up over the whole step. Height is left out.
                worst = std::max(worst, glm::distance(Vector2(sole.x, sole.z), Vector2(planted[leg]->x, planted[leg]->z)));
            }
        }
        // Mean speed from the origin over 150 / 60 = 2.5 s. A walk at 1.4 m/s covers 3.5 m, and
        // the 2 % margin allows 0.028 m/s either way.
        const float speed = figure.transform().position().z / (kDt * kFrames);
        EXPECT_NEAR(speed, c.speed, 0.02f * c.speed) << c.name;
        EXPECT_LT(worst, 0.02f) << c.name << ": a planted sole slid";
        EXPECT_NEAR(figure.transform().position().x, 0.0f, 1e-3f) << c.name;
        figure.SetActive(false);
    }
}

TEST_F(FigureMotionTest, SolesTouchTheGroundAndTheGaitSpeedsAreStrideTimesCadence) {
    for (const Gait& g : {WalkGait(), JogGait(), RunGait()}) {
        float lowest = 1e9f;
        // Phases 0 to 63/64 of one cycle; phase 1 would be the start again. The lowest sole must
        // be at 0, neither sunk into the ground nor floating over it.
        for (int k = 0; k < 64; ++k) lowest = std::min(lowest, SolePosition(GaitPose(g, k / 64.0f), kLeft).y);
        EXPECT_NEAR(lowest, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(g.speed(), g.stride / g.cycle);
    }
    EXPECT_NEAR(WalkGait().speed(), 1.4f, 1e-4f);
    EXPECT_NEAR(RunGait().speed(), 5.0f, 1e-4f);
}

TEST_F(FigureMotionTest, LooksSetTheBodyAndEveryFigureHasTheJointsTheClipsMove) {
    const struct {
        const char* name;
        FigureLook look;
        bool skirt, cap;
    } cases[] = {{"man", ManLook(0), false, false},
                 {"man in a cap", ManLook(3), false, true},
                 {"woman", WomanLook(1), true, false},
                 {"player", PlayerLook(), false, true}};
    for (const auto& c : cases) {
        GameObject& figure = GameObject::Create(c.name);
        BuildFigure(figure, kit, c.look);
        for (const char* part : {"Hips", "Hips/Spine", "Hips/Spine/Head", "Hips/Spine/UpperArm_L/LowerArm_L",
                                 "Hips/Spine/UpperArm_R/LowerArm_R", "Hips/UpperLeg_L/LowerLeg_L", "Hips/UpperLeg_R/LowerLeg_R"})
            EXPECT_NE(figure.transform().Find(part), nullptr) << c.name << " " << part;
        // Compares presence with the flag, so a skirt on a figure that should have none fails too.
        EXPECT_EQ(figure.transform().Find("Hips/Skirt") != nullptr, c.skirt) << c.name;
        // Hair goes with the skirt flag: of these four looks only the woman's has either.
        EXPECT_EQ(figure.transform().Find("Hips/Spine/Head/Hair") != nullptr, c.skirt) << c.name;
        EXPECT_EQ(figure.transform().Find("Hips/Spine/Head/Cap") != nullptr, c.cap) << c.name;
    }
    // Shoulders: a woman's arms hang closer in.
    GameObject& man = GameObject::Create("Man");
    GameObject& woman = GameObject::Create("Woman");
    BuildFigure(man, kit, ManLook(0));
    BuildFigure(woman, kit, WomanLook(0));
    // Sizes only, since the side an arm hangs on decides the sign of x.
    EXPECT_LT(std::abs(woman.transform().Find("Hips/Spine/UpperArm_L")->localPosition().x),
              std::abs(man.transform().Find("Hips/Spine/UpperArm_L")->localPosition().x));
}

TEST_F(FigureMotionTest, TheGameNamesEveryStateAndAttacksHitOnceAndReturn) {
    GameObject& figure = GameObject::Create("Player");
    const FigureRig rig = BuildFigure(figure, kit, PlayerLook());
    auto& animator = figure.AddComponent<Animator>();
    const auto controller = MakeOnFootAnimator(rig, figure);
    animator.SetController(controller);
    animator.SetBool("OnGround", true);
    for (const char* s : {"Drive Car", "Drive Bike", "Punch1", "Punch2", "Punch3", "Kick1", "Kick2", "Enemy1_Attack1",
                          "Enemy1_Attack2", "Enemy1_Attack3", "Enemy1_Hit1", "Enemy1_Hit2", "player_hit1",
                          "player_hit2", "Enemy1_Death"})
        EXPECT_NE(controller->FindState(s), nullptr) << s;
    animator.Play("Punch1");
    int hits = 0;
    // One second of frames, long enough for the punch to end and the animator to leave its state.
    for (int f = 0; f < 60; ++f) {
        animator.Advance(1.0f / 60.0f);
        // Adds 1 for each matching event. An event reported again on a later frame would push the
        // total above 1.
        for (const auto& e : animator.firedEvents()) hits += e == "HitBox";
    }
    EXPECT_EQ(hits, 1);
    EXPECT_NE(animator.currentState(), "Punch1");  // back to standing after it
    animator.SetBool("OnGround", false);
    animator.Advance(0.05f);
    EXPECT_EQ(animator.currentState(), "Airborne");
}

// The first clip of the standing state: its tracks name the parts it moves.
const AnimationClip& StandingClip(const AnimatorController& c) { return *c.states.front().motions.front().clip; }

// A crowd shares one animator between figures built alike; a figure whose parts lie at other
// paths, or whose hips rest elsewhere, gets clips of its own that move its own parts.
TEST_F(FigureMotionTest, FiguresBuiltAlikeShareAnAnimatorAndOthersGetTheirOwn) {
    OnFootAnimators animators;
    auto figure = [&](const char* holder, const char* body, const FigureLook& look) {
        GameObject& root = GameObject::Create(holder);
        // The body hangs under a holder, and the holder is the root given to For. Clip paths start
        // below that root, as in "Body/Hips", so the holder's own name does not matter.
        return std::pair<GameObject*, FigureRig>(&root, BuildFigure(GameObject::Create(body, &root.transform()), kit, look));
    };
    const auto [man, manRig] = figure("Pedestrian0", "Body", ManLook(0));
    const auto [woman, womanRig] = figure("Pedestrian1", "Body", WomanLook(1));
    const auto first = animators.For(manRig, *man);
    // Shared although the two looks differ in shoulder width and clothes: the clips fit both.
    EXPECT_EQ(animators.For(womanRig, *woman), first) << "the same joints at the same paths";

    const auto [other, otherRig] = figure("Pedestrian2", "Figure", ManLook(0));
    const auto renamed = animators.For(otherRig, *other);
    ASSERT_NE(renamed, first);
    EXPECT_EQ(StandingClip(*renamed).tracks.front().path, "Figure/Hips");
    EXPECT_EQ(StandingClip(*first).tracks.front().path, "Body/Hips");

    const auto [moved, movedRig] = figure("Pedestrian3", "Body", ManLook(0));
    // Moved before For is called, since the clips are built from where the hips rest at that time.
    // Height stays at the standing 0.95, so only x differs.
    movedRig.hips->transform().setLocalPosition({0.25f, 0.95f, 0.0f});
    const auto shifted = animators.For(movedRig, *moved);
    ASSERT_NE(shifted, first);
    // The hips track starts from this figure's own rest, so playing it does not pull the hips back
    // to x = 0.
    EXPECT_FLOAT_EQ(StandingClip(*shifted).tracks.front().positions.front().value.x, 0.25f);
    EXPECT_FLOAT_EQ(StandingClip(*first).tracks.front().positions.front().value.x, 0.0f);
    // Making animators for other figures must neither replace nor drop the earlier one.
    EXPECT_EQ(animators.For(manRig, *man), first) << "asked again, the first is still there";
}

}  // namespace
}  // namespace cabbie::art
