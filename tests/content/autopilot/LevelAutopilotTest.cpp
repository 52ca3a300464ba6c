#include "tests/content/autopilot/DrivenLevelFixture.h"

#include "content/autopilot/LevelAutopilot.h"
#include "engine/core/Time.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {
namespace {

using P = PlayerPrefManager;

class LevelAutopilotTest : public testkit::DrivenLevelTest {
protected:
    void SetUp() override {
        P::SetMode(0);
        P::SetLevel(0);
    }
    LevelAutopilot& StartAutopilot() {
        auto& pilot = GameObject::Create("Autopilot").AddComponent<LevelAutopilot>();
        pilot.graph = &road;
        return pilot;
    }
};

TEST_F(LevelAutopilotTest, PlaysACareerLevelFromTheCallToThePayout) {
    BuildLevel();
    LevelAutopilot& pilot = StartAutopilot();
    bool heldWhileBoarding = true;
    float nearestToStart = 1e9f;
    double seconds = 0.0, heldFor = 0.0;
    for (; seconds < 240.0 && !gm->levelEnded(); seconds += kFrame) {
        world.Frame(kFrame);
        GameObject* taxi = gm->PlayerCar.get();
        if (!taxi) continue;
        nearestToStart = std::min(nearestToStart, taxi->transform().position().z);
        // While the passenger walks over the taxi keeps still, once it has braked to a stop.
        heldFor = GameManager::isControls && GameManager::isCallPicked ? heldFor + kFrame : 0.0;
        if (heldFor > 1.5)
            if (auto* vehicle = taxi->GetComponent<VehicleController>(); vehicle && std::abs(vehicle->speed()) > 1.0f)
                heldWhileBoarding = false;
    }
    ASSERT_TRUE(gm->levelEnded()) << "the level was still running after " << seconds << " s";
    EXPECT_EQ(pilot.callsAccepted(), 1);
    EXPECT_GE(pilot.tutorialsClosed(), 1) << "the map tutorial was never closed";
    ASSERT_EQ(passengers.size(), 1u);
    EXPECT_FALSE(passengers[0]) << "the passenger never boarded";
    EXPECT_TRUE(heldWhileBoarding);
    EXPECT_EQ(P::GetLevelDoneCareer(), 1);
    // It drove there: the taxi stands in the final drop, not short of it or past it.
    const Vector3 at = gm->PlayerCar->transform().position();
    EXPECT_NEAR(at.z, kDropAt, 2.0f + 2.5f);
    EXPECT_NEAR(at.x, 0.0f, 1.5f);
    EXPECT_GT(nearestToStart, -1.0f) << "rolled back off the spawn";

    world.Run(8.0, kFrame);  // the result and the payout come after the level is over
    EXPECT_TRUE(pilot.finished());
    EXPECT_TRUE(Shown(gm->resultPanels().levelCompletePanel));
    EXPECT_GT(P::GetCash(), 0);
}

// Level 5: timed, with its timer tutorial, and two passengers: the first dropped half way, the
// second picked up further on and taken to the final drop.
TEST_F(LevelAutopilotTest, PlaysATimedTwoPassengerCareerLevel) {
    P::SetLevel(5);
    stops = {{"PickPoint", 30.0f}, {"DropPoint", 60.0f}, {"PickPoint", 100.0f}, {"DropPoint3", 140.0f}};
    BuildLevel();
    LevelAutopilot& pilot = StartAutopilot();
    std::vector<std::string> visited;
    for (double seconds = 0.0; seconds < 300.0 && !gm->levelEnded(); seconds += kFrame) {
        world.Frame(kFrame);
        if (GameObject* stop = pilot.currentStop(); stop && (visited.empty() || visited.back() != stop->name()))
            visited.push_back(stop->name());
    }
    ASSERT_TRUE(gm->levelEnded());
    EXPECT_FALSE(GameManager::isLevelFailed);
    EXPECT_TRUE(Shown(gm->levelTimer().timerObject));
    EXPECT_GE(pilot.tutorialsClosed(), 1) << "the timer tutorial was never closed";
    EXPECT_EQ(visited, (std::vector<std::string>{"PickPoint", "DropPoint", "PickPoint", "DropPoint3"}));
    for (const auto& waiting : passengers) EXPECT_FALSE(waiting) << "a passenger never boarded";
    EXPECT_NEAR(gm->PlayerCar->transform().position().z, 140.0f, 4.5f);
    EXPECT_EQ(std::stoi(gm->payout().penalityText->text), 0);
}

}  // namespace
}  // namespace cabbie
