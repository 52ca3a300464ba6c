// The scripted city cars: steering round a path of points on their own wheels, the three
// sensor rays, the horn's rest, the speed zones, the first lap's freeze at the reset point,
// a car hidden and shown again by a zone chain, and a car far from the taxi and every camera
// coasting along its path without its wheels, then taking them up again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "packages/traffic/AICarScript.h"
#include "packages/traffic/AntiRollBar.h"
#include "packages/traffic/TrafficPlanner.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using traffic::AICarScript;

class PathCar : public ::testing::Test {
protected:
    testkit::TestWorld world;
    Ref<GameObject> car;
    Ref<GameObject> points;
    Ref<GameObject> reset;
    AICarScript* driver = nullptr;

    void SetUp() override {
        GameObject& ground = GameObject::Create("Ground");
        ground.AddComponent<BoxCollider>(Vector3(400.0f, 1.0f, 400.0f), Vector3(0.0f, -0.5f, 0.0f));
        points = GameObject::Create("Path");
        reset = GameObject::Create("ResetPoint");
    }

    // A 1200 kg car at `at` facing +Z; its path is whatever is under "Path" when it starts.
    void BuildCar(Vector3 at = Vector3(0.0f), bool kinematic = false) {
        GameObject& c = GameObject::Create("PathCar");
        c.setTag("Traffic");
        c.transform().setPosition(at);
        c.AddComponent<BoxCollider>(Vector3(1.8f, 1.2f, 4.4f), Vector3(0.0f, 0.9f, 0.0f));
        auto& body = c.AddComponent<Rigidbody>();
        body.setMass(1200.0f);
        body.setIsKinematic(kinematic);
        auto& script = c.AddComponent<AICarScript>();
        std::array<WheelCollider*, 4> wheels{};
        for (int w = 0; w < 4; ++w) {
            GameObject& holder = GameObject::Create("Wheel", &c.transform());
            holder.transform().setLocalPosition({w % 2 == 0 ? -0.78f : 0.78f, 0.42f, w < 2 ? 1.3f : -1.3f});
            auto& wheel = holder.AddComponent<WheelCollider>();
            wheel.radius = 0.34f;
            wheel.suspensionDistance = 0.15f;
            wheel.suspensionSpring = {30000.0f, 4000.0f, 0.5f};
            wheels[static_cast<std::size_t>(w)] = &wheel;
        }
        script.wheelFL = *wheels[0];
        script.wheelFR = *wheels[1];
        script.wheelRL = *wheels[2];
        script.wheelRR = *wheels[3];
        for (int axle = 0; axle < 2; ++axle) {
            auto& bar = c.AddComponent<traffic::AntiRollBar>();
            bar.WheelL = *wheels[static_cast<std::size_t>(axle * 2)];
            bar.WheelR = *wheels[static_cast<std::size_t>(axle * 2 + 1)];
        }
        script.PathGroup = points->transform();
        script.ResetPoint = reset;
        script.frontSensorstartpoint = 2.5f;
        script.sensorPlace = 0.8f;
        script.frontSensorSideDist = 0.7f;
        script.topSpeed = 16.0f;
        car = c;
        driver = &script;
    }

    void AddPoint(Vector3 at) { GameObject::Create("P", &points->transform()).transform().setPosition(at); }

    // A box tagged `tag` standing `ahead` metres in front of the ray origin, `across` to the right.
    GameObject& Obstacle(const std::string& tag, float ahead, float across = 0.0f, float width = 0.4f) {
        GameObject& g = GameObject::Create("Obstacle");
        if (!tag.empty()) g.setTag(tag);
        const Vector3 origin = car->transform().position() + Vector3(0.0f, 0.0f, driver->frontSensorstartpoint);
        g.transform().setPosition(origin + Vector3(across, 0.0f, ahead + 0.05f));
        g.AddComponent<BoxCollider>(Vector3(width, 2.0f, 0.1f), Vector3(0.0f, 1.0f, 0.0f));
        g.AddComponent<Rigidbody>().setIsKinematic(true);
        return g;
    }

    float Steer() const { return driver->wheelFL->steerAngle; }
};

TEST_F(PathCar, DrivesRoundItsPathPointByPoint) {
    for (Vector3 p : {Vector3(0, 0, 30), Vector3(30, 0, 60), Vector3(60, 0, 30), Vector3(30, 0, -10)}) AddPoint(p);
    BuildCar();
    world.Run(1.0);
    ASSERT_EQ(driver->path.size(), 4u);
    int furthest = 0;
    for (int f = 0; f < 60 * 40 && driver->currentPathobj < 3; ++f) {
        world.Frame();
        furthest = std::max(furthest, driver->currentPathobj);
    }
    EXPECT_GE(furthest, 3) << "reached the first three points, at " << car->transform().position().x << ", "
                           << car->transform().position().z;
}

TEST_F(PathCar, StandingOnAPathPointItSteersStraightOnAndTakesTheNext) {
    AddPoint({0.0f, 0.0f, 0.0f});  // where the car stands
    AddPoint({0.0f, 0.0f, 40.0f});
    BuildCar();
    world.Frame();
    EXPECT_TRUE(std::isfinite(Steer()));
    EXPECT_FLOAT_EQ(Steer(), 0.0f);
    EXPECT_EQ(driver->currentPathobj, 1);
    world.Run(4.0);
    EXPECT_TRUE(std::isfinite(car->transform().position().x));
    EXPECT_GT(car->transform().position().z, 3.0f) << "drives on toward the next point";
}

TEST_F(PathCar, AnEmptyPathLeavesItsSteeringAndResetAlone) {
    reset->transform().setPosition({100.0f, 0.0f, 100.0f});
    BuildCar();
    world.Run(2.0);
    EXPECT_TRUE(driver->path.empty());
    EXPECT_EQ(driver->currentPathobj, 0);
    EXPECT_FLOAT_EQ(Steer(), 0.0f);
    EXPECT_GT(glm::length(car->transform().position() - Vector3(100.0f, 0.0f, 100.0f)), 50.0f)
        << "never jumped to its reset point";
}

// The centre ray looks down the car's own lane and brakes for whatever it sees; between the
// two side rays the later one cast (the left) decides, so traffic grazed by the right ray
// alone, in the next lane, does not stop the car.
TEST_F(PathCar, TheCentreRayAlwaysBrakesAndTheLeftRayDecidesBetweenTheSides) {
    struct Case {
        const char* what;
        std::string tag;
        float across;      // m right of the centre line (the side rays are 0.7 m out)
        float width;       // m
        bool brakeBefore;  // isBreaking before the round
        bool brakes;
    } cases[] = {
        {"nothing ahead", "", 50.0f, 0.2f, true, false},
        {"traffic before the centre ray", "Traffic", 0.0f, 0.2f, false, true},
        {"the taxi before the centre ray, both side rays missing", "Player", 0.0f, 0.2f, false, true},
        {"a StopTraffic post before the centre ray", "StopTraffic", 0.0f, 0.2f, false, true},
        {"a trailer before the centre ray", "Trailer", 0.0f, 0.2f, false, true},
        {"traffic before the right ray only", "Traffic", 0.7f, 0.2f, true, false},
        {"traffic before the left ray only", "Traffic", -0.7f, 0.2f, false, true},
        {"an untagged body across all three, braking", "", 0.0f, 2.0f, true, true},
        {"an untagged body across all three, driving", "", 0.0f, 2.0f, false, false},
    };
    BuildCar({0.0f, 0.0f, 0.0f}, true);
    for (const Case& c : cases) {
        GameObject& box = Obstacle(c.tag, 2.0f, c.across, c.width);
        world.Frame();
        driver->isBreaking = c.brakeBefore;
        driver->SensorCheck();
        EXPECT_EQ(driver->isBreaking, c.brakes) << c.what;
        Destroy(box);
        world.Frame();
    }
}

TEST_F(PathCar, ItSeesNoFartherThanItsSensorReach) {
    BuildCar({0.0f, 0.0f, 0.0f}, true);
    Obstacle("Traffic", 6.0f);
    world.Frame();
    driver->SensorCheck();
    EXPECT_FALSE(driver->isBreaking) << "6 m ahead, 5 m of reach";
    driver->sensorLength = 7.0f;
    driver->SensorCheck();
    EXPECT_TRUE(driver->isBreaking);
}

TEST_F(PathCar, AfterHonkingItStaysSilentForTenSeconds) {
    BuildCar({0.0f, 0.0f, 0.0f}, true);
    Obstacle("Player", 2.0f);
    world.Run(1.2);  // the first round at 1 s honks
    EXPECT_TRUE(driver->isBreaking);
    EXPECT_FALSE(driver->HornPlayBool);
    world.Run(9.5);
    EXPECT_FALSE(driver->HornPlayBool) << "still resting at 10.7 s";
    int rearms = 0;
    bool was = driver->HornPlayBool;
    for (int f = 0; f < 60 * 25; ++f) {
        world.Frame();
        if (driver->HornPlayBool && !was) ++rearms;
        was = driver->HornPlayBool;
    }
    EXPECT_GE(rearms, 2) << "re-armed every 10 s";
    EXPECT_LE(rearms, 3);
}

TEST_F(PathCar, TwoIncreaseZonesInARowLeaveTheSlowTorque) {
    BuildCar({0.0f, 0.0f, 0.0f}, true);
    world.Frame();
    GameObject& zone = GameObject::Create("Zone");
    zone.setTag("Increase");
    auto& trigger = zone.AddComponent<BoxCollider>(Vector3(4.0f), Vector3(0.0f));
    trigger.setIsTrigger(true);
    driver->OnTriggerEnter(trigger);
    EXPECT_FLOAT_EQ(driver->requiredmaxtorque, 2000.0f);
    driver->OnTriggerEnter(trigger);
    EXPECT_FLOAT_EQ(driver->requiredmaxtorque, 500.0f);
}

TEST_F(PathCar, OnlyTheFirstLapEndsWithAFreezeAtTheResetPoint) {
    AddPoint({0.0f, 0.0f, 12.0f});
    AddPoint({0.0f, 0.0f, 24.0f});
    reset->transform().setPosition({0.0f, 0.05f, 0.0f});
    BuildCar();
    auto lapEnd = [&] {
        for (int f = 0; f < 60 * 30; ++f) {
            const int before = driver->currentPathobj;
            world.Frame();
            if (before == 1 && driver->currentPathobj == 0) return true;
        }
        return false;
    };
    ASSERT_TRUE(lapEnd());
    EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic()) << "held at the reset point";
    EXPECT_LT(car->transform().position().z, 1.0f);
    world.Run(0.25);
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->isKinematic()) << "let go after 0.2 s";
    ASSERT_TRUE(lapEnd());
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->isKinematic()) << "the second lap is not held";
}

// A chain of four zones: hide, show, hide, show the car's group. Each time the group comes
// back its car sees again, is let go from a freeze that its hiding cut short, and may honk.
TEST_F(PathCar, HiddenAndShownTwiceByAZoneChainItComesBackReady) {
    GameObject& group = GameObject::Create("Group");
    BuildCar({0.0f, 0.0f, 0.0f}, true);
    car->transform().SetParent(&group.transform());
    GameObject& taxi = GameObject::Create("Taxi");
    taxi.setTag("Player");
    GameObject& box = GameObject::Create("Body", &taxi.transform());  // untagged, as the game's taxi
    box.AddComponent<BoxCollider>(Vector3(1.8f, 1.4f, 4.2f), Vector3(0.0f, 0.7f, 0.0f));
    taxi.AddComponent<Rigidbody>().setIsKinematic(true);
    taxi.transform().setPosition({50.0f, 0.0f, 0.0f});

    std::vector<Ref<GameObject>> zones;
    traffic::TrafficPlanner* previous = nullptr;
    for (int k = 0; k < 4; ++k) {
        GameObject& zone = GameObject::Create("Zone" + std::to_string(k));
        zone.transform().setPosition({50.0f, 0.0f, 20.0f + 20.0f * k});
        zone.AddComponent<BoxCollider>(Vector3(6.0f, 4.0f, 4.0f), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
        auto& planner = zone.AddComponent<traffic::TrafficPlanner>();
        (k % 2 == 0 ? planner.AiSet1 : planner.AiSet2) = group;
        if (previous) {
            previous->nextCollider = zone;
            zone.SetActive(false);
        }
        previous = &planner;
        zones.emplace_back(zone);
    }
    world.Run(1.5);
    Obstacle("Traffic", 2.0f);

    for (int k = 0; k < 4; ++k) {
        taxi.transform().setPosition({50.0f, 0.0f, 20.0f + 20.0f * k});
        world.Frames(3);
        EXPECT_FALSE(zones[static_cast<std::size_t>(k)]) << "zone " << k << " used and gone";
        const bool shown = k % 2 == 1;
        EXPECT_EQ(group.activeSelf(), shown) << "after zone " << k;
        if (!shown) {
            // Hidden while braking, in a freeze, the horn resting.
            driver->isBreaking = false;
            driver->HornPlayBool = false;
            car->GetComponent<Rigidbody>()->setIsKinematic(true);
            continue;
        }
        EXPECT_TRUE(driver->HornPlayBool) << "horn ready after showing " << k;
        EXPECT_FALSE(car->GetComponent<Rigidbody>()->isKinematic()) << "freeze let go after showing " << k;
        car->GetComponent<Rigidbody>()->setIsKinematic(true);
        world.Run(1.2);
        EXPECT_TRUE(driver->isBreaking) << "sensors running again after showing " << k;
    }
}


// A car on a long straight path with the taxi close behind it, up to speed on its wheels.
class CoastingPathCar : public PathCar {
protected:
    static constexpr double kStep = 0.02;  // one fixed step a frame
    Ref<GameObject> taxi;
    const Vector3 start{150.0f, 0.0f, -150.0f};

    void SetUp() override {
        PathCar::SetUp();
        AddPoint(start + Vector3(0.0f, 0.0f, 100.0f));
        AddPoint(start + Vector3(0.0f, 0.0f, 330.0f));
        BuildCar(start);
        GameObject& t = GameObject::Create("Taxi");
        t.setTag("Player");
        taxi = t;
        FollowCar(20.0f);
        world.Run(4.0, kStep);
    }
    void FollowCar(float behind) {
        taxi->transform().setPosition(car->transform().position() - Vector3(0.0f, 0.0f, behind));
    }
    void SendTaxiAway() { taxi->transform().setPosition({-190.0f, 0.0f, -190.0f}); }
    bool WheelsOn() const {
        for (WheelCollider* w : {driver->wheelFL.get(), driver->wheelFR.get(), driver->wheelRL.get(),
                                 driver->wheelRR.get()})
            if (!w->enabled()) return false;
        return true;
    }
    Rigidbody& Body() const { return *car->GetComponent<Rigidbody>(); }
};

TEST_F(CoastingPathCar, FarFromTheTaxiItCoastsAlongItsPathWithoutItsWheels) {
    ASSERT_FALSE(driver->coasting()) << "the taxi is right behind it";
    ASSERT_GT(Body().velocity().z, 3.0f);
    SendTaxiAway();
    world.Frame(kStep);
    ASSERT_TRUE(driver->coasting());
    EXPECT_TRUE(Body().isKinematic());
    EXPECT_FALSE(WheelsOn());
    const Vector3 before = car->transform().position();
    world.Run(3.0, kStep);
    const Vector3 after = car->transform().position();
    EXPECT_GT(after.z - before.z, 3.0f * 5.0f) << "it drives on along the path";
    EXPECT_NEAR(after.x, before.x, 0.5f) << "and stays on its line";
    EXPECT_NEAR(after.y, before.y, 0.05f) << "at the path's height";
    EXPECT_LE(driver->coastSpeed(), driver->topSpeed * AICarScript::kMetresPerSecondPerUnit + 1e-3f);
}

TEST_F(CoastingPathCar, ComingBackInReachItTakesUpItsWheelsWithItsPoseAndSpeed) {
    SendTaxiAway();
    // Slower than it went on its wheels: the wheels must be set rolling at the coasting speed.
    driver->topSpeed = 8.0f;
    world.Run(3.0, kStep);
    ASSERT_TRUE(driver->coasting());
    const float speed = driver->coastSpeed();
    ASSERT_GT(speed, 3.0f);
    const Vector3 where = car->transform().position();
    const Quaternion facing = car->transform().rotation();
    FollowCar(100.0f);
    world.Frame(kStep);
    EXPECT_FALSE(driver->coasting());
    EXPECT_FALSE(Body().isKinematic());
    EXPECT_TRUE(WheelsOn());
    // One step on from where it coasted to, at the speed it coasted at.
    const Vector3 moved = car->transform().position() - where;
    EXPECT_NEAR(moved.z, speed * kStep, 0.05f);
    EXPECT_NEAR(moved.x, 0.0f, 0.01f);
    EXPECT_NEAR(moved.y, 0.0f, 0.02f);
    EXPECT_GT(std::abs(glm::dot(car->transform().rotation(), facing)), 0.9999f);
    EXPECT_NEAR(Body().velocity().z, speed, 0.02f) << "no jolt from wheels turning at another speed";
    EXPECT_NEAR(driver->wheelRL->rpm() * 2.0f * 3.14159265f / 60.0f * driver->wheelRL->radius, speed, 0.3f)
        << "the wheels roll at the car's speed";
    // And it drives on smoothly on its wheels: no jolt in height or heading.
    const float height = car->transform().position().y;
    world.Run(1.0, kStep);
    EXPECT_NEAR(car->transform().position().y, height, 0.1f);
    EXPECT_NEAR(Body().velocity().z, speed, 2.0f);
    EXPECT_NEAR(Body().velocity().x, 0.0f, 0.3f);
}

TEST_F(CoastingPathCar, CoastingItTurnsTheCornersOfItsPath) {
    // A right turn after the first point: 60 m across, then on to the far end.
    GameObject& corner = GameObject::Create("P", &points->transform());
    corner.transform().setPosition(start + Vector3(60.0f, 0.0f, 100.0f));
    driver->path.insert(driver->path.begin() + 1, Ref<Transform>(corner.transform()));
    SendTaxiAway();
    for (int step = 0; step < 50 * 40 && driver->currentPathobj < 2; ++step) {
        world.Frame(kStep);
        ASSERT_TRUE(driver->coasting()) << "step " << step;
    }
    ASSERT_EQ(driver->currentPathobj, 2) << "reached the corner";
    const Vector3 at = car->transform().position();
    EXPECT_NEAR(at.x, start.x + 60.0f, driver->distFrompath + 0.5f);
    EXPECT_NEAR(at.z, start.z + 100.0f, driver->distFrompath + 0.5f);
    EXPECT_GT(car->transform().forward().x, 0.7f) << "heading across, toward the corner";
}

// Hidden by a zone chain while coasting and shown again when the taxi is near, it takes up
// its wheels at once, at the speed it had.
TEST_F(CoastingPathCar, HiddenWhileCoastingAndShownNearTheTaxiItDrivesOnItsWheels) {
    SendTaxiAway();
    world.Run(1.0, kStep);
    ASSERT_TRUE(driver->coasting());
    const float speed = driver->coastSpeed();
    car->SetActive(false);
    world.Run(0.5, kStep);
    FollowCar(20.0f);
    car->SetActive(true);
    world.Frame(kStep);
    EXPECT_FALSE(driver->coasting());
    EXPECT_TRUE(WheelsOn());
    EXPECT_FALSE(Body().isKinematic());
    EXPECT_NEAR(Body().velocity().z, speed, 0.3f);
}

// A Job level's rival drives on its own wheels wherever it is: near it a path car keeps its
// wheels too, or it would push the rival as a wall, and coasting it takes them up again.
TEST_F(CoastingPathCar, NearTheRivalTaxiItDrivesOnItsWheels) {
    GameObject& rival = GameObject::Create("Rival");
    rival.setTag("AiTaxi");
    const auto followedByRival = [&] {
        rival.transform().setPosition(car->transform().position() - Vector3(0.0f, 0.0f, 20.0f));
    };
    followedByRival();
    SendTaxiAway();
    for (int step = 0; step < 50; ++step) {
        world.Frame(kStep);
        followedByRival();
        ASSERT_FALSE(driver->coasting()) << "the rival is right behind it, step " << step;
    }
    EXPECT_TRUE(WheelsOn());
    rival.transform().setPosition({190.0f, 0.0f, 190.0f});
    world.Frame(kStep);
    ASSERT_TRUE(driver->coasting()) << "the rival has gone too";
    followedByRival();
    world.Frame(kStep);
    EXPECT_FALSE(driver->coasting());
    EXPECT_TRUE(WheelsOn());
    EXPECT_FALSE(Body().isKinematic());
}

// Whatever a camera could draw keeps its wheel physics, however far the taxi is.
TEST_F(CoastingPathCar, NothingWithinACamerasReachCoasts) {
    struct Case {
        const char* what;
        Vector3 offset;  // of the camera from the car
        bool orthographic;
        float reach;     // m: the far plane, or half the height of a view from above
        bool enabled;
        bool coasts;
    };
    const Case cases[] = {
        {"a camera 100 m off that draws to 1000 m", {0, 5, -100}, false, 1000.0f, true, false},
        {"a camera 100 m off that draws to 80 m", {0, 5, -100}, false, 80.0f, true, false},
        {"a camera 250 m off that draws to 150 m", {0, 5, -250}, false, 150.0f, true, true},
        {"a map 120 m above it", {30, 120, 0}, true, 60.0f, true, false},
        {"a switched-off camera beside it", {0, 2, -5}, false, 1000.0f, false, true},
    };
    SendTaxiAway();
    for (const Case& c : cases) {
        GameObject& eye = GameObject::Create("Eye");
        eye.transform().setPosition(car->transform().position() + c.offset);
        Camera& camera = eye.AddComponent<Camera>();
        camera.orthographic = c.orthographic;
        camera.orthographicSize = c.reach;
        camera.farClipPlane = c.orthographic ? 400.0f : c.reach;
        camera.setEnabled(c.enabled);
        for (int step = 0; step < 10; ++step) {
            world.Frame(kStep);
            eye.transform().setPosition(car->transform().position() + c.offset);
            if (!c.coasts) {
                ASSERT_FALSE(driver->coasting()) << c.what << ", step " << step;
            }
        }
        EXPECT_EQ(driver->coasting(), c.coasts) << c.what;
        Destroy(eye);
        FollowCar(20.0f);
        world.Frame(kStep);
        ASSERT_FALSE(driver->coasting());
        SendTaxiAway();
    }
}

}  // namespace
}  // namespace cabbie
