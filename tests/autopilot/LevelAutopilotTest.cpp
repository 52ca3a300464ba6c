#include "tests/autopilot/DrivenLevelFixture.h"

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
    EXPECT_FALSE(passenger) << "the passenger never boarded";
    EXPECT_TRUE(heldWhileBoarding);
    EXPECT_EQ(P::GetLevelDoneCareer(), 1);
    // It drove there: the taxi stands in the final drop, not short of it or past it.
    const Vector3 at = gm->PlayerCar->transform().position();
    EXPECT_NEAR(at.z, kDropAt, 2.0f + 2.5f);
    EXPECT_NEAR(at.x, 0.0f, 1.5f);
    EXPECT_GT(nearestToStart, -1.0f) << "rolled back off the spawn";

    world.Run(8.0, kFrame);  // the result and the payout come after the level is over
    EXPECT_TRUE(pilot.finished());
    EXPECT_TRUE(Shown(gm->levelCompletePanel));
    EXPECT_GT(P::GetCash(), 0);
}

}  // namespace
}  // namespace cabbie
