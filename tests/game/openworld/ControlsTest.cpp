/*
 * Runs the open world's player controls on small scenes: getting in and out, switching views,
 * righting a car, walking, teleporting, pausing and a car's arrow. The tests build a fresh world,
 * add just the components they need, drive them by direct calls or scripted input, and let
 * simulated time pass where the result depends on it. GameControl keeps the driving flag and the
 * player's vehicle in statics, which the tests read without going through an instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "game/openworld/ArrowOnOff.h"
#include "game/openworld/CanvasSelect.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/Health.h"
#include "game/openworld/ThirdPersonCharacter.h"
#include "game/openworld/ThirdPersonUserControl.h"
#include "game/openworld/zero.h"
#include "game/services/AnalyticsService.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld {
namespace {

TEST(GameControl, GetInAndOutAreLockedForThreeSeconds) {
    testkit::TestWorld w;
    auto& control = GameObject::Create("GameControl").AddComponent<GameControl>();
    GameObject& driving = GameObject::Create("VehicleControls");
    driving.SetActive(false);
    control.vehicleControle = driving;
    w.Frame();
    control.GetInVehicle();
    EXPECT_TRUE(GameControl::driving);
    EXPECT_TRUE(driving.activeSelf());
    w.Run(1.0);
    control.GetOutVehicle();  // too soon: ignored
    EXPECT_TRUE(GameControl::driving);
    // Together with the first second this makes 3.05 s since getting in, just past the lock.
    w.Run(2.05);
    control.GetOutVehicle();
    EXPECT_FALSE(GameControl::driving);
    EXPECT_FALSE(driving.activeSelf());
}

TEST(GameControl, CameraSwitchWrapsPastTheViewCount) {
    testkit::TestWorld w;
    auto& control = GameObject::Create("GameControl").AddComponent<GameControl>();
    control.cameraSwitchViews = 3;
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        control.CameraSwitch();
        seen += std::to_string(control.Switch);
    }
    // The view number counts up to the view count itself before it returns to 0, so a count of 3
    // gives four values, 0 to 3.
    EXPECT_EQ(seen, "12301");
}

TEST(GameControl, ResetCarNeedsAVehicleAndStandsItUpright) {
    testkit::TestWorld w;
    auto& control = GameObject::Create("GameControl").AddComponent<GameControl>();
    w.Frame();
    control.ResetCar();  // none yet: nothing happens, nothing breaks
    GameObject& car = GameObject::Create("Car");
    car.transform().SetPositionAndRotation({10.0f, 0.0f, 5.0f}, math::Euler(80.0f, 30.0f, 40.0f));
    control.GetVehicle(car);
    // The heading is taken from the forward vector's horizontal part, and before the reset, which
    // changes the rotation it is compared with.
    const Vector3 f = car.transform().forward();
    const float heading = glm::degrees(std::atan2(f.x, f.z));  // the way it faced, however tipped
    control.ResetCar();
    // The reset lifts the car and shifts it 2 m along each axis, here from (10, 0, 5) to (12, 2,
    // 7).
    EXPECT_NEAR(glm::length(car.transform().position() - Vector3(12.0f, 2.0f, 7.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(car.transform().up(), math::kUp), 1.0f, 1e-4f);
    // The remainder folds the difference into -180 to 180, so angles on either side of the 360
    // wrap, such as 359.9999 and 0, still compare as equal.
    EXPECT_NEAR(std::remainder(car.transform().eulerAngles().y - heading, 360.0f), 0.0f, 1e-3f);
    EXPECT_GT(std::abs(std::remainder(heading - car.transform().rotation().y, 360.0f)), 1.0f);  // not the quaternion's y
    // Once the car is destroyed the static reference reads null, and a reset must then do nothing,
    // just as before the first vehicle.
    Destroy(car);
    w.Frame();
    EXPECT_EQ(GameControl::playerVehicle.get(), nullptr);
    control.ResetCar();
}

TEST(OnFootControl, ADeadFigureIgnoresItsInput) {
    // Both runs get the same input. The living figure shows that the axis does move it, so the
    // dead one's exact zero is not for want of input.
    for (bool dead : {false, true}) {
        testkit::TestWorld w;
        GameObject& figure = GameObject::Create("Figure");
        figure.AddComponent<ThirdPersonCharacter>();
        figure.AddComponent<Health>().currentHp = dead ? 0 : 100;
        figure.AddComponent<ThirdPersonUserControl>();
        Input::SetVirtualAxis("Vertical", 1.0f);
        w.Run(1.0);
        const Vector3 p = figure.transform().position();
        const float moved = glm::length(Vector3(p.x, 0.0f, p.z));  // no floor here: it falls as well
        if (dead)
            EXPECT_EQ(moved, 0.0f);
        else
            EXPECT_GT(moved, 1.0f);
    }
}

TEST(OnFootControl, ShiftHalvesTheStride) {
    testkit::TestWorld w;
    GameObject& figure = GameObject::Create("Figure");
    figure.AddComponent<ThirdPersonCharacter>();
    auto& control = figure.AddComponent<ThirdPersonUserControl>();
    ScriptedInput& keys = Input::module().UseScriptedInput();
    keys.Hold(KeyCode::W);
    keys.Hold(KeyCode::LeftShift);
    w.Run(2.0);
    // Full input gives a move of length 1, which Shift brings down to 0.5.
    EXPECT_NEAR(glm::length(control.m_Move), 0.5f, 1e-3f);
    EXPECT_NEAR(figure.GetComponent<ThirdPersonCharacter>()->forwardAmount(), 0.5f, 0.02f);  // a jog, not a run
}

TEST(Teleport, GoesToItsThreePlacesAndHealsInFull) {
    testkit::TestWorld w;
    GameObject& player = GameObject::Create("Player");
    auto& hp = player.AddComponent<Health>();
    GameObject& panelObject = GameObject::Create("TeleportPanel");
    auto& panel = GameObject::Create("Zero").AddComponent<zero>();
    panel.player = player.transform();
    panel.Ph = hp;
    panel.teleportPanel = panelObject;
    panel.v1 = {1, 0, 0};
    panel.cMid = {0, 0, 2};
    panel.v2 = {-3, 0, 0};
    // Indexes 0, 1 and 2 go to v1, cMid and v2. Index 3 matches no place, so the player stays
    // where the call before it left them, though the panel still closes.
    const Vector3 expected[] = {panel.v1, panel.cMid, panel.v2, panel.v2};  // 3 moves nothing
    for (int x = 0; x < 4; ++x) {
        // Opened anew each round, so that the panel found closed afterwards was closed by
        // Teleport.
        panel.ShowPanel();
        panel.Teleport(x);
        EXPECT_EQ(player.transform().position(), expected[x]) << x;
        EXPECT_FALSE(panelObject.activeSelf());
    }
    hp.currentHp = 12;
    panel.Health();
    EXPECT_EQ(hp.currentHp, hp.maxHp);
}

TEST(CanvasSelect, PauseStopsTimeAndResumeRestartsIt) {
    testkit::TestWorld w;
    GameObject& pause = GameObject::Create("PausePanel");
    pause.SetActive(false);
    auto& select = GameObject::Create("Canvas").AddComponent<CanvasSelect>();
    select.pausePanel = pause;
    w.Frame();
    select.PauseGame();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(pause.activeSelf());
    select.Resume();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause.activeSelf());
    // Escape toggles it.
    ScriptedInput& keys = Input::module().UseScriptedInput();
    // A tap must count once over the two frames: a toggle on both of them would leave the panel
    // closed again.
    keys.Tap(KeyCode::Escape);
    w.Frames(2);
    EXPECT_TRUE(pause.activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    keys.Tap(KeyCode::Escape);
    w.Frames(2);
    EXPECT_FALSE(pause.activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// The start event, unless the device is a low one or the service cannot run on it.
TEST(CanvasSelect, ReportsTheStartOnlyWhereAnalyticsRun) {
    const struct {
        int lowerDvc, tallyhub;
        bool sent;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
    for (const auto& c : cases) {
        testkit::TestWorld w;
        // The service has to exist before the canvas starts, as do the two prefs, because the
        // start event is decided and sent within the single frame below.
        auto& sink = w.engine().EnsureModule<AnalyticsService>();
        Prefs::SetInt(PrefKeys::LowerDvc, c.lowerDvc);
        Prefs::SetInt(PrefKeys::TallyhubDB, c.tallyhub);
        GameObject::Create("Canvas").AddComponent<CanvasSelect>();
        w.Frame();
        const bool sent = std::find(sink.recent().begin(), sink.recent().end(), "OpenWorld_Start") != sink.recent().end();
        EXPECT_EQ(sent, c.sent) << c.lowerDvc << c.tallyhub;
    }
}

TEST(ArrowOnOff, StaysOnNearThePlayerAndGoesWithinThreeSecondsOfLeaving) {
    testkit::TestWorld w;
    GameObject& player = GameObject::Create("Player");
    GameObject& car = GameObject::Create("Car");
    GameObject& arrowChild = GameObject::Create("Arrow", &car.transform());
    arrowChild.SetActive(false);
    auto& arrow = car.AddComponent<ArrowOnOff>();
    arrow.arrowChild = arrowChild;
    arrow.player = player.transform();
    w.Frame();
    player.transform().setPosition({0.0f, 0.0f, 8.0f});
    arrow.EnableArrow();
    w.Run(7.0);
    EXPECT_TRUE(arrowChild.activeSelf());  // checked twice, still within 10 m
    player.transform().setPosition({0.0f, 0.0f, 12.0f});
    // A run just over 3 s reaches the next distance check wherever between two checks the player
    // stepped out to 12 m.
    w.Run(3.05);
    EXPECT_FALSE(arrowChild.activeSelf());
    EXPECT_FALSE(arrow.arrowOn);
}

}  // namespace
}  // namespace cabbie::openworld
