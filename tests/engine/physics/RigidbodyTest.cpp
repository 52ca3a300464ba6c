/*
 * Exercises rigid bodies through the physics fixture: falling, resting, pushes, drag, sleep,
 * interpolation, kinematic sweeps, and the tie between a body, its Transform and its colliders. A
 * typical test builds a small scene, runs a counted number of 20 ms steps and then compares
 * position or velocity with a value worked out by hand. Moves made through a Transform, and
 * destroyed objects, take effect as the world runs on, so a step stands between such a change and
 * the check of it. Force modes and ways of rejoining the world are tables of cases, each run
 * through one shared test body.
 */
#include <cmath>
#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace cabbie::testkit {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, CrateFallsAndRestsOnTheGround) {
    Ground();
    Rigidbody& crate = Crate("Crate", {0.0f, 3.0f, 0.0f});
    // 150 steps are 3 s. The 2.5 m drop takes about 0.7 s at 9.81 m/s², which leaves the rest of
    // the time for the crate to settle. Its centre then stands half an edge, 0.5 m, above the
    // ground's top.
    Steps(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(crate.velocity()), 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodyIsHeldAndFallsWhenReleased) {
    Ground();
    Rigidbody& crate = Crate("Crate", {0.0f, 5.0f, 0.0f});
    // Over the next 50 steps, 1 s, a free crate would drop more than 4 m. The exact comparisons
    // that follow therefore show that gravity neither moves a held body nor builds up speed in it.
    crate.setIsKinematic(true);
    Steps(50);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 5.0f);
    EXPECT_EQ(crate.velocity(), Vector3(0.0f));

    // Held bodies follow their Transform.
    crate.transform().setPosition({2.0f, 4.0f, 0.0f});
    Steps(5);
    EXPECT_FLOAT_EQ(crate.transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 4.0f);

    crate.setIsKinematic(false);
    // 0.2 s of fall at 9.81 m/s² gives about 2 m/s and 0.2 m, so the crate should be near 3.8 m.
    // The limits of 3.9 m and 1 m/s fail if the release leaves it hanging or asleep.
    Steps(10);
    EXPECT_LT(crate.transform().position().y, 3.9f);
    EXPECT_LT(crate.velocity().y, -1.0f);
    Steps(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
}

// One row of the force table. The same push of 10 is read in a different unit by each mode, so
// only the resulting speed differs.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // m/s after one step of a 2 kg body pushed with 10 along x
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepOfPushGivesTheRightSpeed) {
    Rigidbody& crate = Crate("Crate", {0.0f, 10.0f, 0.0f}, 2.0f);
    // Without gravity the push is the only thing that changes the velocity.
    crate.setUseGravity(false);
    Steps(1);
    crate.AddForce({10.0f, 0.0f, 0.0f}, GetParam().mode);
    Steps(1);
    EXPECT_NEAR(crate.velocity().x, GetParam().expectedSpeed, 1e-3f) << GetParam().name;
}

// Force and Impulse are divided by the 2 kg mass; Force and Acceleration are multiplied by the
// 0.02 s step. That gives 0.1, 0.2, 5 and 10 m/s, so a mode that mixes up mass or time lands on a
// visibly wrong speed.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"force", ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                           ForceCase{"acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{"impulse", ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{"velocity", ForceMode::VelocityChange, 10.0f}));

TEST_F(RigidbodyTest, ForceIsSpentInOneStep) {
    Rigidbody& crate = Crate("Crate", {0.0f, 10.0f, 0.0f}, 1.0f);
    crate.setUseGravity(false);
    Steps(1);
    // With no mode given the push counts as a force: 50 N on 1 kg for 0.02 s adds 1 m/s. If it
    // were still applied in the two later steps, the speed would reach 3 m/s.
    crate.AddForce({50.0f, 0.0f, 0.0f});
    Steps(3);
    EXPECT_NEAR(crate.velocity().x, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, DragTakesItsShareOfSpeedEachStep) {
    Rigidbody& crate = Crate("Crate", {0.0f, 10.0f, 0.0f});
    crate.setUseGravity(false);
    crate.setAngularDrag(0.0f);
    crate.setDrag(2.0f);
    Steps(1);
    crate.setVelocity({10.0f, 0.0f, 0.0f});
    Steps(10);
    // Each step keeps 1 - 0.02 * 2 = 0.96 of the speed, so ten steps leave about 6.65 m/s. The
    // tolerance is tight enough to tell this from smooth exponential decay, which would leave
    // about 6.70.
    EXPECT_NEAR(crate.velocity().x, 10.0f * std::pow(1.0f - 0.02f * 2.0f, 10.0f), 0.01f);
}

TEST_F(RigidbodyTest, TorqueSpinsAboutItsAxis) {
    Rigidbody& crate = Crate("Crate", {0.0f, 10.0f, 0.0f});
    crate.setUseGravity(false);
    crate.setAngularDrag(0.0f);
    Steps(1);
    // VelocityChange sets the spin without regard to inertia, so 3 about y means 3 rad/s. With
    // angular drag at zero it must still be there ten steps later.
    crate.AddTorque({0.0f, 3.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(crate.angularVelocity().y, 3.0f, 1e-3f);
    EXPECT_NEAR(crate.angularVelocity().x, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheCollidersUntilSet) {
    GameObject& root = GameObject::Create("Dumbbell");
    GameObject& heavy = GameObject::Create("Heavy", &root.transform());
    heavy.transform().setLocalPosition({2.0f, 0.0f, 0.0f});
    heavy.AddComponent<BoxCollider>(Vector3(2.0f));  // 8 m³
    GameObject& light = GameObject::Create("Light", &root.transform());
    light.transform().setLocalPosition({-2.0f, 0.0f, 0.0f});
    light.AddComponent<BoxCollider>(Vector3(1.0f));  // 1 m³
    // The root has no collider of its own; the body gathers those of its children, which already
    // exist when it is added.
    auto& rb = root.AddComponent<Rigidbody>();
    // The centre is weighted by volume: (2 * 8 - 2 * 1) / 9 is about 1.56 m, towards the heavy
    // box. It is expected right away, without a step.
    EXPECT_NEAR(rb.centerOfMass().x, (2.0f * 8.0f - 2.0f * 1.0f) / 9.0f, 1e-4f);
    EXPECT_EQ(rb.colliders().size(), 2u);

    // A centre set by hand replaces the computed one. The root sits unmoved at the origin, so the
    // local and world values agree.
    rb.setCenterOfMass({0.0f, -1.0f, 0.0f});
    EXPECT_NEAR(rb.worldCenterOfMass().y, -1.0f, 1e-4f);
    // Pushing the body at its centre of mass does not spin it.
    rb.setUseGravity(false);
    // A force through the centre of mass has no lever arm, so it may add speed along z but no
    // spin. Using the collider-derived centre here instead would turn the body.
    rb.AddForceAtPosition({0.0f, 0.0f, 100.0f}, rb.worldCenterOfMass());
    Steps(1);
    EXPECT_LT(glm::length(rb.angularVelocity()), 1e-4f);
    EXPECT_GT(rb.velocity().z, 0.0f);
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndWakesWhenPushed) {
    Ground();
    Rigidbody& crate = Crate("Crate", {0.0f, 0.6f, 0.0f});
    Steps(200);
    EXPECT_TRUE(crate.IsSleeping());
    // The push itself must wake the body, which is why IsSleeping is checked before another step
    // runs. At 3 m/s two steps cover up to 0.12 m, well past the 0.01 m asked for even with
    // friction.
    crate.AddForce({0.0f, 0.0f, 3.0f}, ForceMode::VelocityChange);
    EXPECT_FALSE(crate.IsSleeping());
    Steps(2);
    EXPECT_GT(crate.transform().position().z, 0.01f);
}

TEST_F(RigidbodyTest, InterpolatedTransformLiesBetweenSteps) {
    Rigidbody& ball = Crate("Ball", {0.0f, 10.0f, 0.0f});
    ball.setUseGravity(false);
    ball.setInterpolate(true);
    world.Frame(kStep);
    ball.setVelocity({1.0f, 0.0f, 0.0f});
    world.Frame(kStep);  // one step: the body is 0.02 m on
    const float before = ball.transform().position().x;
    world.Frame(kStep / 2.0);  // no step: the Transform moves half way to the next one
    const float half = ball.transform().position().x;
    // The two half frames add up to one step, so the body steps once more here and the Transform
    // has moved one full step's travel, 0.02 m, since `before`.
    world.Frame(kStep / 2.0);
    const float after = ball.transform().position().x;
    EXPECT_GT(half, before);
    EXPECT_GT(after, half);
    EXPECT_NEAR(after - before, 0.02f, 1e-4f);
    // The drawn pose may trail the body by one step's travel, 0.02 m at 1 m/s; the extra
    // millimetre allows for rounding.
    EXPECT_NEAR(ball.position().x - ball.transform().position().x, 0.0f, 0.021f);
}

TEST_F(RigidbodyTest, MovingATransformTeleportsItsBody) {
    Rigidbody& crate = Crate("Crate", {0.0f, 10.0f, 0.0f});
    crate.setUseGravity(false);
    Steps(1);
    crate.setVelocity({0.0f, 0.0f, 1.0f});
    // The jump must reach the body at the next step without costing it the velocity it had, so the
    // speed along z is checked as well as the new x.
    crate.transform().setPosition({50.0f, 10.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(crate.position().x, 50.0f, 1e-4f);
    EXPECT_NEAR(crate.velocity().z, 1.0f, 1e-4f);
}

// An interpolated body moved by its Transform between steps: a frame without a step must not
// draw it back to where it was, and the next step takes it there.
TEST_F(RigidbodyTest, MovingAnInterpolatedTransformSticksUntilTheNextStep) {
    Rigidbody& crate = Crate("Crate", {0.0f, 10.0f, 0.0f});
    crate.setUseGravity(false);
    crate.setInterpolate(true);
    crate.setVelocity({0.0f, 0.0f, 1.0f});
    Steps(2);
    crate.transform().setPosition({50.0f, 10.0f, 0.0f});
    world.Frame(kStep / 4.0);  // no step
    EXPECT_NEAR(crate.transform().position().x, 50.0f, 1e-4f);
    // With the quarter step left over, this frame runs one step and ends a quarter of the way into
    // the next. Both ends of the blend must already be at x = 50; blending from the old x of 0
    // would draw the crate at 12.5.
    world.Frame(kStep);
    EXPECT_NEAR(crate.position().x, 50.0f, 1e-4f);
    EXPECT_NEAR(crate.transform().position().x, 50.0f, 1e-4f);
    EXPECT_NEAR(crate.velocity().z, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, CapsuleAndSphereRestAtTheirSize) {
    Ground();
    GameObject& pill = GameObject::Create("Pill");
    pill.transform().setPosition({3.0f, 2.0f, 0.0f});
    pill.AddComponent<CapsuleCollider>(0.3f, 2.0f, CapsuleCollider::Axis::Y);
    auto& pillBody = pill.AddComponent<Rigidbody>();
    pillBody.setMaxAngularVelocity(0.0f);  // keep it upright
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().setPosition({-3.0f, 2.0f, 0.0f});
    ball.AddComponent<SphereCollider>(0.5f);
    ball.AddComponent<Rigidbody>();
    Steps(150);
    // The capsule's height of 2 m includes its round caps, so its centre rests at 1 m. If the caps
    // came on top of it, the centre would be at 1.3 m.
    EXPECT_NEAR(pill.transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

// A kinematic body's push comes from the pose Bullet saved before the step; the world keeps
// its own list of the bodies whose poses it saves, so a body that left the world and came
// back (or became kinematic only after it joined) must still be in it.
struct RejoinCase {
    const char* name;
    // The stepping function is passed in because the lambdas in the table lie outside the fixture
    // and cannot call its Steps themselves.
    void (*rejoin)(Rigidbody& plough, std::function<void(int)> steps);
};

class KinematicRejoinTest : public RigidbodyTest, public ::testing::WithParamInterface<RejoinCase> {};

TEST_P(KinematicRejoinTest, SweepStillPushesAfterTheBodyRejoinedTheWorld) {
    Ground();
    Rigidbody& crate = Crate("Crate", {0.0f, 0.5f, 2.0f});
    Rigidbody& plough = Crate("Plough", {0.0f, 0.5f, 0.0f}, 100.0f);
    Steps(5);
    GetParam().rejoin(plough, [this](int n) { Steps(n); });
    Steps(2);
    ASSERT_TRUE(plough.isKinematic());
    // The crate's near face is at z = 1.5 and the plough's front ends at 1.8, so the sweep has to
    // meet the crate. Without a proper saved start pose the plough would seem to stand still and
    // only press the crate out of the overlap.
    plough.MovePosition({0.0f, 0.5f, 1.3f});
    Steps(1);
    EXPECT_GT(glm::length(crate.velocity()), 10.0f);  // 1.3 m in one 20 ms step
}

INSTANTIATE_TEST_SUITE_P(
    Ways, KinematicRejoinTest,
    ::testing::Values(
        RejoinCase{"made_kinematic_after_joining",
                   [](Rigidbody& p, std::function<void(int)>) { p.setIsKinematic(true); }},
        RejoinCase{"layer_changed",
                   [](Rigidbody& p, std::function<void(int)> steps) {
                       p.setIsKinematic(true);
                       steps(1);
                       p.gameObject().setLayer(3);
                   }},
        RejoinCase{"disabled_and_enabled",
                   [](Rigidbody& p, std::function<void(int)> steps) {
                       p.setIsKinematic(true);
                       steps(1);
                       p.gameObject().SetActive(false);
                       // One step passes while the plough is out of the world, so that enabling it
                       // is a real return.
                       steps(1);
                       p.gameObject().SetActive(true);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cabbie::testkit

namespace cabbie::testkit {
namespace {

TEST_F(RigidbodyTest, MovedChildColliderMovesWithinTheBody) {
    Ground();
    GameObject& cart = GameObject::Create("Cart");
    cart.transform().setPosition({0.0f, 0.5f, 0.0f});
    cart.AddComponent<BoxCollider>(Vector3(4.0f, 1.0f, 4.0f));
    GameObject& flap = GameObject::Create("Flap", &cart.transform());
    flap.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    flap.AddComponent<BoxCollider>(Vector3(1.0f));
    auto& rb = cart.AddComponent<Rigidbody>();
    rb.setMass(100.0f);
    Steps(30);
    RaycastHit hit;
    // The flap's top is at y = 2 and the cart's at y = 1, so a ray down the middle meets the flap
    // first.
    ASSERT_TRUE(physics().Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Flap");
    // The flap now spans x from 2.5 to 3.5, clear of the cart's edge at x = 2. The ray at x = 0
    // must find the cart and the one at x = 3 the flap, which fails if the compound keeps the
    // child's old place.
    flap.transform().setLocalPosition({3.0f, 0.0f, 0.0f});  // swung out to the side
    Steps(1);
    ASSERT_TRUE(physics().Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Cart");
    ASSERT_TRUE(physics().Raycast({3.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Flap");
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
    Ground();
    Rigidbody& crate = Crate("Crate", {0.0f, 5.0f, 0.0f});
    Steps(10);
    // Only the Rigidbody is destroyed, so the object is fetched first: it outlives the component
    // that `crate` refers to.
    GameObject& g = crate.gameObject();
    Destroy(crate);  // at the end of the next frame
    Steps(1);
    const float heightThen = g.transform().position().y;
    Steps(30);
    EXPECT_FLOAT_EQ(g.transform().position().y, heightThen);
    Rigidbody& ball = Crate("Ball", {0.0f, 8.0f, 0.0f});
    Steps(100);
    // Half an edge of the hanging crate plus half an edge of the one landing on it makes 1 m
    // between their centres.
    EXPECT_NEAR(ball.transform().position().y, heightThen + 1.0f, 0.05f);  // lands on top
}

TEST_F(RigidbodyTest, PausedGameTimeStopsTheWorld) {
    Rigidbody& crate = Crate("Crate", {0.0f, 5.0f, 0.0f});
    Steps(5);
    const long steps = physics().stepCount();
    const float height = crate.transform().position().y;
    Time::setTimeScale(0.0f);
    // Frames still run at time scale 0, but they must add no physics steps, hence the exact
    // comparison of the count and the height.
    Steps(50);
    EXPECT_EQ(physics().stepCount(), steps);
    EXPECT_FLOAT_EQ(crate.transform().position().y, height);
    Time::setTimeScale(1.0f);
    Steps(5);
    EXPECT_LT(crate.transform().position().y, height);
}

}  // namespace
}  // namespace cabbie::testkit

namespace cabbie::testkit {
namespace {

// A held body moved into a crate: swept with MovePosition it shoves the crate along; snapped
// by its Transform it only nudges it out of the way.
TEST_F(RigidbodyTest, KinematicSweepPushesButAJumpDoesNot) {
    // Runs the same scene with either kind of move and returns the crate's speed one step later.
    // Both runs share one world, so it destroys its three objects and steps once to have them gone
    // before the next run builds its own. The speed is read before that, while the crate still
    // exists.
    const auto push = [this](bool sweep) {
        Ground();
        Rigidbody& crate = Crate("Crate", {0.0f, 0.5f, 2.0f});
        Rigidbody& plough = Crate("Plough", {0.0f, 0.5f, 0.0f}, 100.0f);
        plough.setIsKinematic(true);
        Steps(5);
        const Vector3 to{0.0f, 0.5f, 1.3f};
        if (sweep) plough.MovePosition(to);
        else plough.transform().setPosition(to);
        Steps(1);
        const float speed = glm::length(crate.velocity());
        Destroy(crate.gameObject());
        Destroy(plough.gameObject());
        Destroy(*GameObject::Find("Ground"));
        Steps(1);
        return speed;
    };
    const float swept = push(true);
    const float jumped = push(false);
    EXPECT_GT(swept, 10.0f);  // 1.3 m in one 20 ms step: 65 m/s of plough
    // The jump also ends 0.3 m inside the crate, and resolving that overlap can give some speed,
    // so the limit is relative to the sweep and not zero.
    EXPECT_LT(jumped, swept * 0.5f);
}

}  // namespace
}  // namespace cabbie::testkit
