/*
 * Checks that trigger and collision hooks arrive once per meeting and once per parting, and that
 * layer rules decide which bodies meet at all. The tests place colliders through the fixture's
 * helpers, run fixed steps, then compare what HookRecorder logged or where the bodies ended up.
 * Changes to a scene are followed by steps before their effect is checked. The two parameterized
 * suites replay one scene with different ways of passing through a volume or vanishing from it.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace cabbie::testkit {
namespace {

using ContactEventsTest = PhysicsTest;

// A body snapped kinematically into a volume and out again, or driven through it.
struct PassCase {
    const char* name;
    bool kinematicSnap;
};

class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPassTest, VolumeHearsOneEntryAndOneExit) {
    GameObject& volume = Volume("PickPoint", {0.0f, 1.0f, 10.0f}, Vector3(4.0f, 2.0f, 4.0f));
    auto& volumeLog = volume.AddComponent<HookRecorder>();
    Rigidbody& taxi = Crate("Taxi", {0.0f, 1.0f, 0.0f});
    auto& taxiLog = taxi.gameObject().AddComponent<HookRecorder>();
    // There is no ground here. The driven taxi needs about 0.75 s to reach the volume, and in that
    // time it would fall some 2.8 m and pass below it.
    taxi.setUseGravity(false);
    if (GetParam().kinematicSnap) {
        taxi.setIsKinematic(true);
        Steps(2);
        taxi.transform().setPosition({0.0f, 1.0f, 10.0f});
        Steps(100);  // held there, as the pick point holds the taxi for seconds
        taxi.transform().setPosition({0.0f, 1.0f, 30.0f});
        Steps(5);
    } else {
        Steps(1);
        // The volume spans z 8 to 12, so the 1 m taxi overlaps it from z 7.5 to 12.5, about 25
        // steps; 300 steps carry it well past.
        taxi.setVelocity({0.0f, 0.0f, 10.0f});
        Steps(300);
    }
    // The whole log is compared, so a hook repeated on each step of overlap would fail. The extra
    // parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(volumeLog.log, (std::vector<std::string>{"enter:Taxi", "exit:Taxi"}));
    EXPECT_EQ(taxiLog.log, (std::vector<std::string>{"enter:PickPoint", "exit:PickPoint"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerPassTest,
                         ::testing::Values(PassCase{"snapped", true}, PassCase{"driven", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, LandingIsOneCollisionForBothSidesAndTheBodyOfAChildCollider) {
    GameObject& ground = Ground();
    auto& groundLog = ground.AddComponent<HookRecorder>();
    GameObject& car = GameObject::Create("Car");
    car.transform().setPosition({0.0f, 2.0f, 0.0f});
    auto& carLog = car.AddComponent<HookRecorder>();
    GameObject& body = GameObject::Create("Body", &car.transform());
    auto& bodyLog = body.AddComponent<HookRecorder>();
    body.AddComponent<BoxCollider>(Vector3(2.0f, 1.0f, 4.0f));
    // The body goes on the parent while the only collider sits on the child, so a landing has to
    // be reported to both objects.
    car.AddComponent<Rigidbody>().setMass(1000.0f);
    Steps(120);
    // The ground is told of the collider's own object, Body, and not of Car, which holds the
    // Rigidbody.
    EXPECT_EQ(groundLog.log, std::vector<std::string>{"hit:Body"});
    EXPECT_EQ(carLog.log, std::vector<std::string>{"hit:Ground"});
    EXPECT_EQ(bodyLog.log, std::vector<std::string>{"hit:Ground"});

    const Collision& c = carLog.collisions.front();
    EXPECT_EQ(c.gameObject().name(), "Ground");
    // The ground has a collider but no Rigidbody, so there is no other body to report.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_FALSE(c.contacts.empty());
    // Falling 1.5 m: about 5.4 m/s of closing speed, the ground rising toward the car.
    EXPECT_NEAR(c.relativeVelocity.y, 5.4f, 0.6f);
    for (const ContactPoint& p : c.contacts) {
        EXPECT_GT(p.normal.y, 0.9f);  // from the ground toward the car
        EXPECT_NEAR(p.point.y, 0.0f, 0.15f);  // one step of fall may sink in before contact
    }
    ASSERT_FALSE(groundLog.collisions.empty());
    // Each side gets the normal pointing toward itself, so the ground sees the opposite sign of
    // what the car sees.
    EXPECT_LT(groundLog.collisions.front().contacts.front().normal.y, -0.9f);
}

TEST_F(ContactEventsTest, LiftingOffEndsTheCollision) {
    GameObject& ground = Ground();
    auto& groundLog = ground.AddComponent<HookRecorder>();
    Rigidbody& crate = Crate("Crate", {0.0f, 0.55f, 0.0f});
    Steps(20);
    // At 8 m/s upward the crate is still rising after 20 steps (0.4 s), about 2.4 m up, so it
    // cannot land again and add a second hit.
    crate.setVelocity({0.0f, 8.0f, 0.0f});
    Steps(20);
    EXPECT_EQ(groundLog.log, (std::vector<std::string>{"hit:Crate", "left:Crate"}));
}

// Ways a collider can vanish from inside a volume.
struct LeaveCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture and act only on the
    // taxi passed in.
    void (*leave)(GameObject& taxi);
};

class VanishInVolumeTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(VanishInVolumeTest, VolumeHearsTheExit) {
    GameObject& volume = Volume("DropPoint", {0.0f, 1.0f, 0.0f}, Vector3(4.0f));
    auto& log = volume.AddComponent<HookRecorder>();
    Rigidbody& taxi = Crate("Taxi", {0.0f, 1.0f, 0.0f});
    taxi.setIsKinematic(true);
    Steps(3);
    ASSERT_EQ(log.log, std::vector<std::string>{"enter:Taxi"});
    // One case destroys the taxi, so it must not be used after this call. The exit hook still has
    // to be able to read its name.
    GetParam().leave(taxi.gameObject());
    Steps(3);
    EXPECT_EQ(log.log, (std::vector<std::string>{"enter:Taxi", "exit:Taxi"}));
}

// The last case only moves the taxi to x 40, far from the volume's x range of -2 to 2; the others
// leave it in place and take away its collider or object.
INSTANTIATE_TEST_SUITE_P(
    Ways, VanishInVolumeTest,
    ::testing::Values(
        LeaveCase{"collider_disabled",
                  [](GameObject& g) { g.GetComponent<BoxCollider>()->setEnabled(false); }},
        LeaveCase{"object_hidden", [](GameObject& g) { g.SetActive(false); }},
        LeaveCase{"object_destroyed", [](GameObject& g) { Destroy(g); }},
        LeaveCase{"became_trigger_elsewhere",
                  [](GameObject& g) { g.transform().setPosition({40.0f, 1.0f, 0.0f}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, ReEnabledColliderEntersAgain) {
    GameObject& volume = Volume("Zone", {0.0f, 1.0f, 0.0f}, Vector3(4.0f));
    auto& log = volume.AddComponent<HookRecorder>();
    Rigidbody& taxi = Crate("Taxi", {0.0f, 1.0f, 0.0f});
    taxi.setIsKinematic(true);
    Steps(2);
    auto* collider = taxi.GetComponent<BoxCollider>();
    // The taxi never moves in this test, so the exit and the second entry can come only from
    // switching its collider off and on.
    collider->setEnabled(false);
    Steps(2);
    collider->setEnabled(true);
    Steps(2);
    EXPECT_EQ(log.log, (std::vector<std::string>{"enter:Taxi", "exit:Taxi", "enter:Taxi"}));
}

// The game gives a hit cone a body of its own in the collision hook.
class GiveBodyOnHit final : public Component {
public:
    void OnCollisionEnter(const Collision& c) override {
        GameObject& other = c.gameObject();
        // Both conditions stop holding after the first hit, so a later hit on the same cone adds
        // no second body.
        if (other.CompareTag("Cone") && !other.GetComponent<Rigidbody>()) {
            other.AddComponent<Rigidbody>().setMass(3.0f);
            other.setTag("Awin");
        }
    }
};

TEST_F(ContactEventsTest, StaticColliderGivenABodyInAHookIsKnockedAway) {
    Ground();
    GameObject& cone = GameObject::Create("Cone");
    cone.setTag("Cone");
    cone.transform().setPosition({0.0f, 0.0f, 5.0f});
    // The centre is raised by half the height, which puts the bottom of the box at the object's
    // origin, level with the ground's top.
    cone.AddComponent<BoxCollider>(Vector3(0.4f, 0.7f, 0.4f), Vector3(0.0f, 0.35f, 0.0f));
    auto& coneLog = cone.AddComponent<HookRecorder>();
    Rigidbody& ram = Crate("Ram", {0.0f, 0.5f, 0.0f}, 1000.0f);
    ram.gameObject().AddComponent<GiveBodyOnHit>();
    Steps(5);
    ram.setVelocity({0.0f, 0.0f, 8.0f});
    for (int i = 0; i < 100; ++i) {  // driven on, as a car would be
        // 15000 N on 1000 kg is 15 m/s² before friction, applied anew before each step.
        ram.AddForce({0.0f, 0.0f, 15000.0f});
        Steps(1);
    }
    ASSERT_NE(cone.GetComponent<Rigidbody>(), nullptr);
    // Turning the static collider into a body in the middle of a contact must not make the same
    // contact count as a new one.
    EXPECT_EQ(coneLog.Count("hit:Ram"), 1);
    EXPECT_GT(cone.transform().position().z, 6.0f);
}

TEST_F(ContactEventsTest, IgnoredLayersPassThroughEachOther) {
    Ground(9);
    physics().IgnoreLayerCollision(8, 9);
    Rigidbody& ghost = Crate("Ghost", {0.0f, 1.0f, 0.0f}, 1.0f, 8);
    Rigidbody& solid = Crate("Solid", {3.0f, 1.0f, 0.0f}, 1.0f, 7);
    Steps(60);
    // 60 steps are 1.2 s, a free fall of about 7 m, so a ghost that nothing stops is far below -2.
    EXPECT_LT(ghost.transform().position().y, -2.0f);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.03f);
    // The pair was set as 8, 9 and is read as 9, 8: the order of the layers does not matter.
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(9, 8));

    physics().IgnoreLayerCollision(8, 9, false);
    ghost.transform().setPosition({0.0f, 1.0f, 0.0f});
    // Otherwise the ghost would keep the roughly 12 m/s of downward speed from its fall.
    ghost.setVelocity(Vector3(0.0f));
    Steps(60);
    EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace cabbie::testkit

namespace cabbie::testkit {
namespace {

TEST_F(ContactEventsTest, TriggerOnABodyRidesWithItAndTellsTheBody) {
    // A sensor on a child of the car: it moves with the body and its entries reach the car.
    GameObject& post = GameObject::Create("Post");
    post.transform().setPosition({0.0f, 0.5f, 20.0f});
    post.AddComponent<BoxCollider>(Vector3(1.0f));
    GameObject& car = GameObject::Create("Car");
    car.transform().setPosition({0.0f, 0.5f, 0.0f});
    car.AddComponent<BoxCollider>(Vector3(1.0f));
    auto& carLog = car.AddComponent<HookRecorder>();
    GameObject& sensor = GameObject::Create("Sensor", &car.transform());
    sensor.transform().setLocalPosition({0.0f, 0.0f, 3.0f});
    sensor.AddComponent<BoxCollider>(Vector3(1.0f)).setIsTrigger(true);
    // Added after both colliders exist, so the body has to take in the car's own box as well as
    // the child's trigger.
    auto& rb = car.AddComponent<Rigidbody>();
    rb.setUseGravity(false);
    Steps(1);
    rb.setVelocity({0.0f, 0.0f, 5.0f});
    Steps(170);  // the sensor reaches the post after 3.2 s, the car's nose at 3.8 s
    EXPECT_EQ(carLog.Count("enter:Post"), 1);
    // After 3.4 s at 5 m/s the car's nose is near z 17.5, short of the post's face at 19.5; only
    // the sensor has reached it.
    EXPECT_EQ(carLog.Count("hit:Post"), 0);
    EXPECT_GT(sensor.transform().position().z, 19.0f);
}

TEST_F(ContactEventsTest, ChangingLayerAtRunTimeIsHonoured) {
    Ground(9);
    physics().IgnoreLayerCollision(8, 9);
    Rigidbody& crate = Crate("Crate", {0.0f, 1.0f, 0.0f});
    Steps(60);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    // The crate is already resting on the ground, so the new layer has to end a contact that
    // exists, not just prevent new ones.
    crate.gameObject().setLayer(8);
    Steps(60);
    EXPECT_LT(crate.transform().position().y, -2.0f);
}

}  // namespace
}  // namespace cabbie::testkit
