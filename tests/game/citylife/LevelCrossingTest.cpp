// The level crossing: the taxi driving in brings the train and swings the arms down; they
// stay down while the train runs over the road and come back up after it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/citylife/BarrierManager.h"
#include "game/citylife/TrainMove.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// The arm's angle about its z axis, degrees in -180..180.
float ArmAngle(const Transform& arm) {
    float z = math::EulerAngles(arm.localRotation()).z;
    return z > 180.0f ? z - 360.0f : z;
}

class LevelCrossing : public ::testing::Test {
protected:
    testkit::TestWorld world;
    BarrierManager* manager = nullptr;
    Ref<GameObject> train, taxi;
    Ref<Transform> arms[4];

    void SetUp() override {
        GameObject& crossing = GameObject::Create("CrossingTrigger");
        crossing.AddComponent<BoxCollider>(Vector3(8.0f, 4.0f, 6.0f), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
        manager = &crossing.AddComponent<BarrierManager>();
        manager->speed = 2.0f;
        for (int i = 0; i < 4; ++i) {
            GameObject& arm = GameObject::Create("Barrier" + std::to_string(i + 1));
            // Open: the first pair raised to -55, the second pair at rest.
            arm.transform().setLocalRotation(math::Euler(0.0f, 0.0f, i < 2 ? BarrierManager::kOpenAngle : 0.0f));
            arms[i] = arm.transform();
        }
        manager->barrier1 = *arms[0];
        manager->barrier2 = *arms[1];
        manager->barrier3 = *arms[2];
        manager->barrier4 = *arms[3];

        GameObject& t = GameObject::Create("Train");
        t.transform().setPosition({-80.0f, 0.0f, 20.0f});
        auto& move = t.AddComponent<TrainMove>();
        for (float x : {-80.0f, 60.0f, 70.0f}) {
            GameObject& p = GameObject::Create("TrackPoint");
            p.transform().setPosition({x, 0.0f, 20.0f});
            move.route.wayPointList.emplace_back(p.transform());
        }
        move.route.speed = 10.0f;
        t.SetActive(false);
        train = t;
        manager->train = t;

        // As the game's taxi is built: the tag on the car, its box on an untagged child.
        GameObject& car = GameObject::Create("Taxi");
        car.setTag("Player");
        GameObject& box = GameObject::Create("Body", &car.transform());
        box.AddComponent<BoxCollider>(Vector3(1.8f, 1.4f, 4.2f), Vector3(0.0f, 0.7f, 0.0f));
        auto& body = car.AddComponent<Rigidbody>();
        body.setIsKinematic(true);
        car.transform().setPosition({0.0f, 0.0f, -30.0f});
        taxi = car;
        world.Run(0.2);
    }

    void DriveIn() {
        taxi->transform().setPosition({0.0f, 0.0f, 0.0f});
        world.Frames(2);
    }
    void DriveOut() {
        taxi->transform().setPosition({0.0f, 0.0f, -30.0f});
        world.Frames(2);
    }
    bool Closed() const {
        return std::abs(ArmAngle(*arms[0])) < 2.0f && std::abs(ArmAngle(*arms[1])) < 2.0f &&
               std::abs(ArmAngle(*arms[2]) - BarrierManager::kOpenAngle) < 2.0f &&
               std::abs(ArmAngle(*arms[3]) - BarrierManager::kOpenAngle) < 2.0f;
    }
    bool Open() const {
        return std::abs(ArmAngle(*arms[0]) - BarrierManager::kOpenAngle) < 2.0f &&
               std::abs(ArmAngle(*arms[1]) - BarrierManager::kOpenAngle) < 2.0f &&
               std::abs(ArmAngle(*arms[2])) < 2.0f && std::abs(ArmAngle(*arms[3])) < 2.0f;
    }
};

TEST_F(LevelCrossing, TheArmsCloseAsTheTrainComesAndOpenAfterItHasPassed) {
    ASSERT_TRUE(Open());
    EXPECT_FALSE(train->activeSelf());
    DriveIn();
    EXPECT_TRUE(train->activeSelf());
    EXPECT_TRUE(manager->gameObject().CompareTag("Awin"));

    world.Run(5.5);
    EXPECT_TRUE(Closed()) << ArmAngle(*arms[0]) << " " << ArmAngle(*arms[2]);
    // The train runs over the road (x = 0) while the arms are down...
    bool crossedWhileClosed = false;
    for (int f = 0; f < 60 * 9; ++f) {
        world.Frame();
        const float x = train->transform().position().x;
        if (std::abs(x) < 1.0f) crossedWhileClosed = Closed();
    }
    EXPECT_TRUE(crossedWhileClosed);
    EXPECT_GT(train->transform().position().x, 20.0f);
    EXPECT_TRUE(Closed()) << "still down at 14.5 s";
    // ...and they are up again once the second swing is over.
    world.Run(6.5);
    EXPECT_TRUE(Open()) << ArmAngle(*arms[0]) << " " << ArmAngle(*arms[2]);
    // The train rests at the second-to-last point of its track.
    EXPECT_NEAR(train->transform().position().x, 60.0f, 1e-3f);
}

TEST_F(LevelCrossing, DrivingInAgainClosesTheArmsAndRunsTheTrainPastAgain) {
    DriveIn();
    world.Run(21.0);
    ASSERT_TRUE(Open());
    ASSERT_NEAR(train->transform().position().x, 60.0f, 1e-3f);
    DriveOut();
    DriveIn();
    world.Run(0.5);
    EXPECT_LT(train->transform().position().x, -60.0f) << "the train starts its run again";
    world.Run(5.5);
    EXPECT_TRUE(Closed());
}

TEST_F(LevelCrossing, OtherBodiesDriveThroughWithoutClosingIt) {
    taxi->setTag("Traffic");
    DriveIn();
    world.Run(5.5);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(train->activeSelf());
}

}  // namespace
}  // namespace cabbie
