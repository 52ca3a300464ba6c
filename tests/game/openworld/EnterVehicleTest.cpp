/*
 * Plays the player's way into and out of cars, bikes and traffic cars, and checks the order of the
 * steps as well as the state they leave behind. In touch mode the request is the static
 * GameControl::driving; DriveVehicle answers it by moving its car or bike status from step to step
 * while the frames run. AtTheDoor offers a parked car with the player beside it. FromTraffic
 * offers a traffic car and the templates for the drivable copy that replaces it and for its
 * driver. The player is set at the door only after some simulated time has passed, and the request
 * is raised after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "game/openworld/RunAway.h"
#include "packages/traffic/TrafficCar.h"
#include "tests/game/openworld/VehicleRigFixture.h"

namespace cabbie::openworld {
namespace {

using testing::DrivingWorld;
using testing::TestBike;
using testing::TestCar;

// The player by a car's door, in touch mode (the get-in button is GameControl::driving).
struct AtTheDoor {
    // Members are built in the order they are written: the world has to come first, and the
    // references below look up components on the car and player made above them.
    DrivingWorld w;
    VehicleControl& car = TestCar({0.0f, 0.0f, 0.0f});
    CarComponents& parts = *car.GetComponent<CarComponents>();
    AIVehicle& brain = *car.GetComponent<AIVehicle>();
    GameObject& player = w.Player({-3.0f, 0.0f, 0.0f});
    DriveVehicle& dv = *player.GetComponent<DriveVehicle>();
    Animator& anim = *player.GetComponent<Animator>();

    AtTheDoor() {
        w.world.Run(0.5);
        player.transform().setPosition(parts.handleTrigger->position() + Vector3(-0.3f, 0.0f, 0.2f));
    }
    // Frames until the car step changes (or `limit` seconds), the steps seen in order.
    std::vector<PlayerCarStatus> RunCar(double limit, double frame = testkit::TestWorld::kFrame) {
        // The list opens with the status at the time of the call, so a run that starts seated
        // begins with Sit. The loop then goes on for the whole of `limit`, adding a status when it
        // differs from the last one; a step that came and went within one frame would not be seen.
        std::vector<PlayerCarStatus> seen{dv.playerCarStatus};
        for (double t = 0.0; t < limit; t += frame) {
            w.world.Frame(frame);
            if (dv.playerCarStatus != seen.back()) seen.push_back(dv.playerCarStatus);
        }
        return seen;
    }
};

TEST(EnterCar, WalksToTheDoorOpensItClimbsInSitsAndDrives) {
    AtTheDoor d;
    GameControl::driving = true;
    const auto in = d.RunCar(6.0);
    using S = PlayerCarStatus;
    EXPECT_EQ(in, (std::vector<S>{S::Idle, S::OpenDoor, S::inCar, S::RollDoor, S::Sit}));
    EXPECT_TRUE(d.dv.inCar);
    EXPECT_TRUE(d.dv.gettingOnCar);
    EXPECT_FALSE(d.dv.arrowDetectingSensor);
    EXPECT_EQ(d.brain.vehicleStatus, VehicleStatus::Player);
    EXPECT_TRUE(d.car.player);
    // As a child of the sit point the figure is carried along by the car, which the drive below
    // relies on.
    EXPECT_EQ(d.player.transform().parent(), d.parts.sitPoint.get());
    EXPECT_LT(math::Distance(d.player.transform().position(), d.parts.sitPoint->position()), 1e-3f);
    EXPECT_TRUE(d.anim.GetBool("DriveCar"));
    EXPECT_FLOAT_EQ(d.anim.GetFloat("CarStatus"), 4.0f);
    // The dot product of two rotations is 1 or -1 when they are the same, as a quaternion and its
    // negative turn alike; hence the absolute value. Here it means the door is back at no turn.
    EXPECT_NEAR(std::abs(glm::dot(d.parts.door->localRotation(), math::Identity())), 1.0f, 1e-5f);  // shut again
    // With its collider off, the seated figure cannot push against the car around it.
    EXPECT_FALSE(d.player.GetComponent<Collider>()->enabled());
    EXPECT_EQ(GameControl::playerVehicle.get(), &d.car.transform());
    // Seated, the car drives off with the figure in it.
    GameControl::accelFwd = 1.0f;
    d.w.world.Run(3.0);
    EXPECT_GT(d.car.speed, 10.0f);
    // The car is moving now, so the figure gets 5 cm of tolerance instead of the 1 mm allowed at
    // rest.
    EXPECT_LT(math::Distance(d.player.transform().position(), d.parts.sitPoint->position()), 0.05f);
}

TEST(EnterCar, TheDoorOpensWhileTheFigureReachesForIt) {
    AtTheDoor d;
    GameControl::driving = true;
    float widest = 0.0f;
    for (int i = 0; i < 3 * 60; ++i) {
        d.w.world.Frame();
        // The door opens and shuts again during the entry, so its widest angle has to be caught
        // frame by frame; the end state would show only a shut door.
        widest = std::max(widest, d.parts.door->localEulerAngles().y);
    }
    EXPECT_NEAR(widest, 45.0f, 1.0f);
}

TEST(EnterCar, LettingGoGetsOutClosesTheDoorAndLeavesTheEngineRunning) {
    AtTheDoor d;
    GameControl::driving = true;
    d.RunCar(6.0);
    ASSERT_EQ(d.dv.playerCarStatus, PlayerCarStatus::Sit);
    GameControl::driving = false;
    const auto out = d.RunCar(2.5);
    using S = PlayerCarStatus;
    EXPECT_EQ(out, (std::vector<S>{S::Sit, S::OutCar, S::CloseDoor, S::Idle}));
    EXPECT_FALSE(d.dv.gettingOnCar);
    EXPECT_FALSE(d.dv.inCar);
    EXPECT_EQ(d.brain.vehicleStatus, VehicleStatus::EmptyOn);
    // The figure has to be let go from the sit point, or it would go on moving with the car.
    EXPECT_EQ(d.player.transform().parent(), nullptr);
    EXPECT_FALSE(d.anim.GetBool("DriveCar"));
    EXPECT_NEAR(std::abs(glm::dot(d.parts.door->localRotation(), math::Identity())), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(d.player.transform().up(), math::kUp), 1.0f, 1e-5f);  // stands upright
    // The arrows come back 4 s after getting out.
    EXPECT_FALSE(d.dv.arrowDetectingSensor);
    // The 2.5 s run above and this one make 4.1 s since the button was let go.
    d.w.world.Run(1.6);
    EXPECT_TRUE(d.dv.arrowDetectingSensor);
}

TEST(EnterCar, OneLongFrameOverTheClosingWindowStillShutsTheDoorAndEndsTheAnimation) {
    AtTheDoor d;
    GameControl::driving = true;
    d.RunCar(6.0);
    GameControl::driving = false;
    // Normal frames lead up to the moment the closing begins, so that the long frame starts there.
    // The cap of 600 frames lets a stuck exit fail at the assertion instead of looping for ever.
    for (int i = 0; i < 600 && d.dv.playerCarStatus != PlayerCarStatus::CloseDoor; ++i) d.w.world.Frame();
    ASSERT_EQ(d.dv.playerCarStatus, PlayerCarStatus::CloseDoor);
    // The door is set fully open by hand, so the shut door found below must be the work of the
    // closing step.
    d.parts.door->setLocalEulerAngles({0.0f, 45.0f, 0.0f});
    d.w.world.Frame(0.8);  // from the state's start straight past 0.5
    d.w.world.Frame();
    EXPECT_EQ(d.dv.playerCarStatus, PlayerCarStatus::Idle);
    EXPECT_FALSE(d.anim.GetBool("DriveCar"));
    EXPECT_NEAR(std::abs(glm::dot(d.parts.door->localRotation(), math::Identity())), 1.0f, 1e-5f);
}

TEST(EnterCar, KeyboardFHeldThroughTheEntryGetsOutOnceSeated) {
    DrivingWorld w(ControlMode::simple);
    VehicleControl& car = TestCar({0.0f, 0.0f, 0.0f});
    GameObject& player = w.Player({-3.0f, 0.0f, 0.0f});
    w.world.Run(0.5);
    player.transform().setPosition(car.GetComponent<CarComponents>()->handleTrigger->position());
    DriveVehicle& dv = *player.GetComponent<DriveVehicle>();
    ScriptedInput& keys = w.world.engine().EnsureModule<InputModule>().UseScriptedInput();
    // In this mode the same key asks to get in and to get out, so holding it down must lead
    // through the entry to the seat and then out again.
    keys.Hold(KeyCode::F);
    bool sat = false, outAgain = false;
    for (int i = 0; i < 10 * 60; ++i) {
        w.world.Frame();
        sat |= dv.playerCarStatus == PlayerCarStatus::Sit;
        // OutCar counts only once Sit has been seen, which proves the order and not just that both
        // occurred.
        outAgain |= sat && dv.playerCarStatus == PlayerCarStatus::OutCar;
    }
    EXPECT_TRUE(sat);
    EXPECT_TRUE(outAgain);
}

TEST(EnterCar, EntryIsAskedOnceHoweverLongTheRequestIsHeld) {
    AtTheDoor d;
    GameControl::driving = true;
    d.w.world.Run(0.2);  // several physics steps with the figure in the volume and the button held
    EXPECT_TRUE(d.dv.gettingOnCar);
    // Repeated requests must not bring further vehicles into the world.
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<VehicleControl>().size()), 1);
    EXPECT_NE(d.dv.playerCarStatus, PlayerCarStatus::OpenDoor);  // still walking up, not restarted
}

TEST(EnterBike, GetsOnRidesAndGetsOffStepByStep) {
    DrivingWorld w;
    BikeControl& bike = TestBike({0.0f, 0.0f, 0.0f});
    GameObject& player = w.Player({-3.0f, 0.0f, 0.0f});
    DriveVehicle& dv = *player.GetComponent<DriveVehicle>();
    Animator& anim = *player.GetComponent<Animator>();
    w.world.Run(0.5);
    player.transform().setPosition(bike.GetComponent<BikeComponents>()->handleTrigger->position());
    GameControl::driving = true;
    using S = PlayerBikeStatus;
    // The list is shared by all the calls of `run`, so the comparison at the end covers the whole
    // ride and would show a step repeated on the way.
    std::vector<S> seen{dv.playerBikeStatus};
    const auto run = [&](double seconds) {
        for (double t = 0.0; t < seconds; t += testkit::TestWorld::kFrame) {
            w.world.Frame();
            if (dv.playerBikeStatus != seen.back()) seen.push_back(dv.playerBikeStatus);
        }
    };
    run(4.0);
    EXPECT_EQ(seen, (std::vector<S>{S::Idle, S::GettingOn, S::Sit}));
    EXPECT_TRUE(bike.driving);
    EXPECT_TRUE(anim.GetBool("DriveBike"));
    EXPECT_FALSE(dv.inCar);                // the bike leaves that alone
    EXPECT_TRUE(dv.arrowDetectingSensor);  // and the arrows keep being searched
    EXPECT_EQ(bike.GetComponent<AIVehicle>()->vehicleStatus, VehicleStatus::Player);
    GameControl::accelFwd = 1.0f;
    run(3.0);
    EXPECT_GT(bike.speed, 15.0f);
    EXPECT_GT(glm::dot(bike.transform().up(), math::kUp), 0.95f);
    GameControl::accelFwd = 0.0f;
    // Throttle off and four seconds of braking come before the request to get off, so the figure
    // does not leave a bike at full speed.
    GameControl::brake = true;
    run(4.0);
    GameControl::brake = false;
    GameControl::driving = false;
    run(3.0);
    EXPECT_EQ(seen, (std::vector<S>{S::Idle, S::GettingOn, S::Sit, S::GettingOff, S::Idle}));
    EXPECT_FALSE(dv.gettingOnBike);
    EXPECT_FALSE(anim.GetBool("DriveBike"));
    EXPECT_EQ(player.transform().parent(), nullptr);
    EXPECT_TRUE(player.GetComponent<Collider>()->enabled());  // controls back at once for a bike
    EXPECT_TRUE(player.GetComponent<ThirdPersonUserControl>()->activeControl);
    EXPECT_EQ(bike.GetComponent<AIVehicle>()->vehicleStatus, VehicleStatus::EmptyOn);
}

// A traffic car with its door volume and spawn spot (its last child), as the open world
// dresses the traffic's cars.
GameObject& TrafficCarAt(Vector3 at, int poolIndex) {
    Engine::BuildScope scope(Engine::Current());
    GameObject& car = GameObject::Create("Traffic");
    car.setTag("Traffic");
    car.transform().setPosition(at);
    // A kinematic body is not moved by gravity or collisions, so the car stays exactly where the
    // test put it.
    car.AddComponent<Rigidbody>().setIsKinematic(true);
    car.AddComponent<traffic::TrafficCar>().poolIndex = poolIndex;
    GameObject& door = GameObject::Create("HandleTrigger1", &car.transform());
    door.setTag("HandleTrigger1");
    door.transform().setLocalPosition({-1.4f, 0.0f, 0.0f});
    // The volume is 1.4 m wide around x = -1.4, so it spans -2.1 to -0.7. A player at x = -1.5
    // stands inside it, one at -8 well outside.
    door.AddComponent<BoxCollider>(Vector3(1.4f, 1.8f, 1.6f), Vector3(0.0f, 1.1f, 0.0f)).setIsTrigger(true);
    // Made after the door so that it is the car's last child; a child added behind it would take
    // its place as the spawn spot.
    GameObject& spot = GameObject::Create("SpawnSpot", &car.transform());
    spot.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    return car;
}

struct FromTraffic {
    DrivingWorld w;
    GameObject& traffic = TrafficCarAt({0.0f, 0.0f, 0.0f}, 1);
    GameObject& player = w.Player({-8.0f, 0.0f, 0.0f});
    DriveVehicle& dv = *player.GetComponent<DriveVehicle>();

    explicit FromTraffic(int templates = 2) {
        // The traffic car's pool index picks its copy from this list: index 1 needs at least two
        // templates, and with one template only index 0 has a copy.
        for (int i = 0; i < templates; ++i) dv.carTemplates.push_back(SimpleCopy());
        // The driver carries the RunAway component, whose own list holds the pedestrian to put in
        // its place. That one is tagged Human and named Runner, so a test can find it.
        dv.driverTemplate = {"Driver", [](GameObject& root) {
                                 root.AddComponent<Animator>().SetController(testing::StepAnimator());
                                 auto& run = root.AddComponent<RunAway>();
                                 run.Ai = {{"Runner", [](GameObject& r) { r.setTag("Human"); }}};
                             }};
        // The player waits 8 m away during this time, so no entry can begin before the test asks
        // for it.
        w.world.Run(0.3);
        player.transform().setPosition({-1.5f, 0.0f, 0.0f});
    }
    static Template SimpleCopy() {
        return {"DrivableCar", [](GameObject& root) {
                    const float r = 0.4f;
                    const auto wheel = [&](const char* name, Vector3 p) -> Transform& {
                        GameObject& g = GameObject::Create(name, &root.transform());
                        g.transform().setLocalPosition(p);
                        return g.transform();
                    };
                    CarRigSpec spec;
                    spec.setting.shiftCentre = Vector3(0.0f, 0.25f, 0.0f);
                    spec.door = &GameObject::Create("Door", &root.transform()).transform();
                    // Turns the bare root, its door and its four wheels into a car that can be
                    // entered. The wheels are passed front right, front left, rear right, rear
                    // left, with the front ones at positive z.
                    RigCar(root, {&wheel("FR", {0.8f, r, 1.3f}), &wheel("FL", {-0.8f, r, 1.3f}),
                                  &wheel("RR", {0.8f, r, -1.3f}), &wheel("RL", {-0.8f, r, -1.3f})},
                           spec);
                }};
    }
};

TEST(EnterTrafficCar, LeavesOneDrivableCopyAndOneDriverWhoRunsOff) {
    FromTraffic f;
    GameControl::driving = true;
    f.w.world.Run(0.5);
    const auto cars = FindObjectsOfType<VehicleControl>();
    // This has to stop the test on failure, since the lines below index the first car.
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_LT(math::Distance(cars[0]->transform().position(), Vector3(0.0f)), 0.3f);  // at the spawn spot
    EXPECT_EQ(cars[0]->GetComponent<AIVehicle>()->vehicleStatus, VehicleStatus::EmptyOff);  // held while getting in
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<RunAway>().size()), 1);
    EXPECT_EQ(GameControl::playerVehicle.get(), &cars[0]->transform());
    // Climbing in throws the driver out; 3 s later a pedestrian runs off in its place.
    const CarComponents& parts = *cars[0]->GetComponent<CarComponents>();
    // Waits frame by frame, with a cap of 5 s, so that the times below count from the throw to
    // within a frame.
    for (int i = 0; i < 5 * 60 && parts.x == 0; ++i) f.w.world.Frame();
    ASSERT_EQ(parts.x, 1);
    ASSERT_EQ(static_cast<int>(FindObjectsOfType<RunAway>().size()), 1);
    const RunAway& thrown = *FindObjectsOfType<RunAway>()[0];
    EXPECT_EQ(thrown.transform().parent(), nullptr);  // out of the car, by the door
    EXPECT_LT(math::Distance(thrown.transform().position(), parts.handleTrigger->position()), 0.05f);
    // The 2.9 s and the 0.2 s after it bracket the 3 s mark: the driver is still there before it
    // and gone by 3.1 s.
    f.w.world.Run(2.9);
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<RunAway>().size()), 1);
    f.w.world.Run(0.2);
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<RunAway>().size()), 0);
    int runners = 0;
    // Other people may carry the same tag, so the name is compared too; each match adds 1.
    for (const GameObject* g : GameObject::FindGameObjectsWithTag("Human")) runners += g->name() == "Runner";
    EXPECT_EQ(runners, 1);
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<VehicleControl>().size()), 1);
    EXPECT_EQ(f.dv.playerCarStatus, PlayerCarStatus::Sit);
}

TEST(EnterTrafficCar, APoolIndexWithoutADrivableCopyRefusesTheEntry) {
    FromTraffic f(1);  // copies for pool index 0 only; this car is index 1
    GameControl::driving = true;
    f.w.world.Run(1.0);
    // A refusal must leave the scene as it was: no entry begun, no copy made, and the traffic car
    // still active.
    EXPECT_FALSE(f.dv.gettingOnCar);
    EXPECT_TRUE(FindObjectsOfType<VehicleControl>().empty());
    EXPECT_TRUE(f.traffic.activeSelf());
}

}  // namespace
}  // namespace cabbie::openworld
