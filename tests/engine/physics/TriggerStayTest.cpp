/*
 * Holds an overlapping trigger pair for a known number of physics steps and checks which callbacks
 * the two sides hear. A recorder component stores the world's step count at enter, stay and exit,
 * so the tests can compare step numbers as well as call counts. Bodies are kinematic, which leaves
 * position changes to the tests, and the recorders are attached before the first step so that no
 * callback is missed.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace cabbie::testkit {
namespace {

using TriggerStayTest = PhysicsTest;

// Notes the physics step of every enter, stay and exit it hears.
class StayRecorder final : public Component {
public:
    std::vector<long> stays;
    // Minus one means not heard yet, which the range checks below rely on to catch a missing enter
    // or exit.
    long entered = -1, exited = -1;
    int enters = 0, exits = 0;
    std::string lastOther;
    bool switchOffOnStay = false;  // the volume closes itself on its first stay

    void OnTriggerEnter(Collider&) override {
        ++enters;
        entered = PhysicsWorld::Current().stepCount();
    }
    void OnTriggerExit(Collider&) override {
        ++exits;
        exited = PhysicsWorld::Current().stepCount();
    }
    void OnTriggerStay(Collider& other) override {
        // Recorded before the box is switched off, so the stay that closes the volume is counted
        // too.
        stays.push_back(PhysicsWorld::Current().stepCount());
        lastOther = other.gameObject().name();
        if (switchOffOnStay)
            if (auto* box = GetComponent<BoxCollider>()) box->setEnabled(false);
    }
};

// Stays run on every step from the entry's step up to the step before the exit, with no gap.
void ExpectEveryStepBetween(const StayRecorder& r) {
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_GE(r.entered, 0);
    ASSERT_GT(r.exited, r.entered);
    // The exit's own step has no stay: entering on step 4 and leaving on step 41 needs 37 stays,
    // numbered 4 to 40.
    ASSERT_EQ(r.stays.size(), static_cast<std::size_t>(r.exited - r.entered));
    for (std::size_t i = 0; i < r.stays.size(); ++i) EXPECT_EQ(r.stays[i], r.entered + static_cast<long>(i));
}

TEST_F(TriggerStayTest, BothSidesHearEveryStepOfTheOverlapAndEnterAndExitStayOnce) {
    GameObject& volume = Volume("HandleTrigger", {0.0f, 1.0f, 10.0f}, Vector3(4.0f, 2.0f, 4.0f));
    auto& volumeStays = volume.AddComponent<StayRecorder>();
    auto& volumeHooks = volume.AddComponent<HookRecorder>();
    Rigidbody& figure = Crate("Player", {0.0f, 1.0f, 0.0f});
    figure.setIsKinematic(true);
    auto& figureStays = figure.gameObject().AddComponent<StayRecorder>();
    Steps(3);
    figure.transform().setPosition({0.0f, 1.0f, 10.0f});
    Steps(37);
    figure.transform().setPosition({0.0f, 1.0f, 30.0f});
    Steps(5);

    ExpectEveryStepBetween(volumeStays);
    ExpectEveryStepBetween(figureStays);
    EXPECT_EQ(volumeStays.stays.size(), 37u);  // one per step held inside
    EXPECT_EQ(volumeStays.lastOther, "Player");
    EXPECT_EQ(figureStays.lastOther, "HandleTrigger");
    EXPECT_EQ(volumeStays.enters, 1);
    EXPECT_EQ(figureStays.exits, 1);
    EXPECT_EQ(volumeHooks.log, (std::vector<std::string>{"enter:Player", "exit:Player"}));
}

TEST_F(TriggerStayTest, OnlyClassesWithTheirOwnStayAreCalledAgain) {
    GameObject& volume = Volume("Volume", {0.0f, 1.0f, 0.0f}, Vector3(4.0f));
    auto& plain = volume.AddComponent<HookRecorder>();
    auto& listener = volume.AddComponent<StayRecorder>();
    Rigidbody& crate = Crate("Crate", {0.0f, 1.0f, 0.0f});
    crate.setIsKinematic(true);
    Steps(10);
    // Both components share one object and one overlap, so the difference in calls comes from
    // their classes alone.
    EXPECT_FALSE(plain.hearsTriggerStay());
    EXPECT_TRUE(listener.hearsTriggerStay());
    EXPECT_EQ(listener.stays.size(), 10u);
}

TEST_F(TriggerStayTest, AColliderOnAChildReportsToItsBodysObject) {
    Volume("Door", {0.0f, 1.0f, 0.0f}, Vector3(2.0f));
    GameObject& car = GameObject::Create("Car");
    car.transform().setPosition({0.0f, 1.0f, 0.0f});
    // The recorder sits on the car, which has no collider of its own; the box is on the child.
    auto& carStays = car.AddComponent<StayRecorder>();
    GameObject& body = GameObject::Create("Body", &car.transform());
    body.AddComponent<BoxCollider>(Vector3(1.0f));
    car.AddComponent<Rigidbody>().setIsKinematic(true);
    Steps(6);
    EXPECT_EQ(carStays.stays.size(), 6u);
    EXPECT_EQ(carStays.lastOther, "Door");
}

TEST_F(TriggerStayTest, AVolumeSwitchedOffInItsStayEndsTheOverlapWithOneExit) {
    GameObject& volume = Volume("Stop", {0.0f, 1.0f, 0.0f}, Vector3(4.0f));
    auto& stop = volume.AddComponent<StayRecorder>();
    stop.switchOffOnStay = true;
    Rigidbody& crate = Crate("Crate", {0.0f, 1.0f, 0.0f});
    crate.setIsKinematic(true);
    auto& crateStays = crate.gameObject().AddComponent<StayRecorder>();
    Steps(8);
    // The box is off after the first of the eight steps, so seven more steps bring no second stay.
    EXPECT_EQ(stop.stays.size(), 1u);
    // The crate's stay of that step came after the volume had closed: it hears none.
    EXPECT_TRUE(crateStays.stays.empty());
    EXPECT_EQ(crateStays.exits, 1);
}

}  // namespace
}  // namespace cabbie::testkit
