#include "tests/content/autopilot/DrivenLevelFixture.h"

#include <algorithm>

#include "content/autopilot/RivalDriver.h"
#include "packages/vehicle/CarBuilder.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {
namespace {

// The rival taxi's driver on its own, ahead of the player's taxi on the level's one lane.
//
// The level's cones are props without a body standing in the lane. The rival's rays look for
// bodies, so it meets a cone only by running into it: it knocks it over and drives on, where
// it used to butt against it, back off and drive into it again for as long as the level ran.
class RivalDriverTest : public testkit::DrivenLevelTest {
protected:
    void SetUp() override {
        PlayerPrefManager::SetMode(0);
        PlayerPrefManager::SetLevel(0);
    }
};

TEST_F(RivalDriverTest, KnocksOverAConeInItsLaneAndDrivesOn) {
    BuildLevel();
    world.Run(1.0, kFrame);
    GameObject& cone = GameObject::Create("Cone");
    cone.setTag("Cone");
    cone.transform().setPosition({0.0f, 0.0f, 50.0f});
    cone.AddComponent<BoxCollider>(Vector3(0.45f, 0.75f, 0.45f), Vector3(0.0f, 0.375f, 0.0f));
    // Ahead of the player's taxi on the one lane, driving to a point beyond the cone.
    VehicleController& car = BuildCar(CarMeasures{}, {0.0f, 0.05f, 12.0f});
    car.SelectBehaviourPreset(3);
    auto& rival = car.gameObject().AddComponent<RivalDriver>();
    rival.graph = &road;
    rival.loop = {{0.0f, 0.0f, 100.0f}};
    GameManager::gameStarted = true;  // the race starts with the player's first call
    GameManager::isCallPicked = true;
    float farthest = 0.0f;
    for (double t = 0.0; t < 60.0 && farthest < 97.0f; t += kFrame) {
        world.Frame(kFrame);
        farthest = std::max(farthest, car.transform().position().z);
    }
    EXPECT_GE(farthest, 97.0f) << "held up at z = " << car.transform().position().z;
    EXPECT_NE(cone.GetComponent<Rigidbody>(), nullptr) << "the cone still stands as a post";
}

// Rolled over (a traffic car's kinematic body shoves it onto its side or roof) the rival would
// lie there for the rest of the level: it is set back on its wheels on its lane and drives on.
TEST_F(RivalDriverTest, RolledOverIsSetBackOnItsWheelsAndDrivesOn) {
    BuildLevel();
    world.Run(1.0, kFrame);
    VehicleController& car = BuildCar(CarMeasures{}, {0.0f, 1.8f, 12.0f});
    car.SelectBehaviourPreset(3);
    car.transform().setRotation(math::Euler(0.0f, 0.0f, 180.0f));  // on its roof
    auto& rival = car.gameObject().AddComponent<RivalDriver>();
    rival.graph = &road;
    rival.loop = {{0.0f, 0.0f, 100.0f}};
    GameManager::gameStarted = true;
    GameManager::isCallPicked = true;
    world.Run(2.0, kFrame);
    auto upright = [&] { return glm::dot(car.transform().rotation() * math::kUp, math::kUp); };
    ASSERT_LT(upright(), 0.35f) << "it rolled back onto its wheels by itself";
    float farthest = 0.0f;
    for (double t = 0.0; t < 60.0 && farthest < 97.0f; t += kFrame) {
        world.Frame(kFrame);
        farthest = std::max(farthest, car.transform().position().z);
    }
    EXPECT_GT(upright(), 0.95f);
    EXPECT_NEAR(car.transform().position().x, 0.0f, 1.5f) << "off its lane";
    EXPECT_GE(farthest, 97.0f) << "still at z = " << car.transform().position().z;
}

}  // namespace
}  // namespace cabbie
