#pragma once
// A small Career level built in code, as tests/level builds it, but with a taxi the autopilot
// can really drive: a body on four wheels with the vehicle package's controller, on a flat
// ground with one straight road of lane waypoints. By default the pick point lies 30 m up the
// road and the final drop 90 m; both tutorial panels exist so they can be seen and closed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/LoadingManager.h"
#include "game/level/PassengerController.h"
#include "game/level/PlayerManager.h"
#include "game/level/TaxiStopsController.h"
#include "game/level/TutorialManager.h"
#include "game/openworld/DriverManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "packages/roads/RoadGraph.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/LevelController.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

class DrivenLevelTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;
    static constexpr float kPickAt = 30.0f, kDropAt = 90.0f;  // m up the road
    TestWorld world;
    GameManager* gm = nullptr;
    TutorialManager* tutorials = nullptr;
    roads::RoadGraph road;

    static GameObject& Volume(const std::string& tag, float z, Transform* parent) {
        GameObject& g = GameObject::Create(tag, parent);
        g.setTag(tag);
        g.transform().setPosition({0.0f, 0.0f, z});
        g.AddComponent<BoxCollider>(Vector3(4.0f, 2.0f, 4.0f), Vector3(0.0f, 1.0f, 0.0f)).setIsTrigger(true);
        return g;
    }

    // One lane heading up +z along x = 0, a waypoint every 10 m.
    void BuildRoad() {
        roads::WaypointId previous = roads::kNoWaypoint;
        for (float z = -20.0f; z <= 160.0f; z += 10.0f) {
            roads::Waypoint w;
            w.position = {0.0f, 0.0f, z};
            w.speedLimit = 40.0f;
            w.street = 0;
            const roads::WaypointId id = road.AddWaypoint(w);
            if (previous != roads::kNoWaypoint) road.AddLink(previous, id);
            previous = id;
        }
        road.Finish();
    }

    // The taxi: a 1.2 t box on four wheels that the vehicle package drives, with the seat the
    // passenger walks to.
    static void DrivableTaxi(GameObject& taxi) {
        taxi.setTag("Player");
        GameObject& body = GameObject::Create("Body", &taxi.transform());
        body.transform().setLocalPosition({0.0f, 0.85f, 0.0f});
        body.AddComponent<BoxCollider>(Vector3(1.8f, 1.1f, 4.2f));
        auto& rb = taxi.AddComponent<Rigidbody>();
        rb.setMass(1200.0f);
        auto& controller = taxi.AddComponent<VehicleController>();
        for (auto [x, z, front] : {std::tuple{-0.78f, 1.3f, true}, std::tuple{0.78f, 1.3f, true},
                                   std::tuple{-0.78f, -1.3f, false}, std::tuple{0.78f, -1.3f, false}}) {
            GameObject& corner = GameObject::Create("Wheel", &taxi.transform());
            corner.transform().setLocalPosition({x, 0.39f, z});
            auto& wheel = corner.AddComponent<WheelCollider>();
            wheel.radius = 0.34f;
            wheel.suspensionDistance = 0.1f;
            wheel.suspensionSpring = {35000.0f, 4500.0f, 0.5f};
            controller.AddWheel(wheel, nullptr, front, x < 0.0f);
        }
        taxi.AddComponent<PlayerManager>();
        GameObject& seat = GameObject::Create("PassengerTarget", &taxi.transform());
        seat.setTag("PassengerTarget");
        seat.transform().setLocalPosition({1.4f, 0.0f, 0.0f});
        seat.AddComponent<BoxCollider>(Vector3(1.0f, 2.0f, 1.0f), Vector3(0, 1.0f, 0)).setIsTrigger(true);
        GameObject& seated = GameObject::Create("Seated", &seat.transform());
        seated.setTag("Passenger");
        seated.SetActive(false);
    }

    // The stops of the mission in riding order; each one, once reached, shows the next.
    struct Stop {
        const char* tag;  // "PickPoint", "DropPoint" or "DropPoint3"
        float z;          // m up the road
    };
    std::vector<Stop> stops{{"PickPoint", kPickAt}, {"DropPoint3", kDropAt}};
    std::vector<Ref<GameObject>> stopObjects, passengers;

    Template Mission() {
        return {"Mission", [this](GameObject& content) {
                    stopObjects.clear();
                    passengers.clear();
                    for (const Stop& stop : stops) stopObjects.push_back(Volume(stop.tag, stop.z, &content.transform()));
                    for (std::size_t i = 0; i < stops.size(); ++i) {
                        GameObject& volume = *stopObjects[i];
                        volume.SetActive(i == 0);
                        if (i + 1 < stops.size()) volume.AddComponent<TaxiStopsController>().PointToActivate = stopObjects[i + 1];
                        if (std::string_view(stops[i].tag) != "PickPoint") continue;
                        GameObject& waiting = GameObject::Create("Passenger", &content.transform());
                        waiting.transform().setPosition({-3.0f, 0.0f, stops[i].z});
                        waiting.AddComponent<BoxCollider>(Vector3(0.5f, 1.8f, 0.5f), Vector3(0, 0.9f, 0));
                        waiting.AddComponent<Rigidbody>().setIsKinematic(true);
                        waiting.AddComponent<PassengerController>().speed = 5.0f;  // m/s: 0.1 m a 0.02 s frame
                        passengers.push_back(waiting);
                    }
                }};
    }

    // The scene for the stored mode and level; the level starts with the next frame.
    void BuildLevel() {
        BuildRoad();
        GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(400.0f, 1.0f, 400.0f), Vector3(0, -0.5f, 0));
        gm = &MakeLevelController();
        GameObject& root = gm->gameObject();
        GameObject& ui = *gm->CanvasUI;
        gm->setUp().cars.push_back({"Taxi", DrivableTaxi});
        for (int level = 0; level < GameManager::kLevels; ++level) {
            GameObject& spawn = GameObject::Create("Spawn" + std::to_string(level));
            spawn.transform().setPosition({0.0f, 0.05f, 0.0f});
            gm->setUp().playerSpawnPoint.emplace_back(spawn.transform());
        }
        for (int level = 0; level < GameManager::kCareerLevels; ++level) gm->careerLevel.push_back(Mission());

        GameObject& cutScene = GameObject::Create("CutScene");
        GameObject::Create("Driver", &cutScene.transform()).AddComponent<DriverManager>();
        GameObject& tutorialRoot = GameObject::Create("Tutorials");
        tutorials = &tutorialRoot.AddComponent<TutorialManager>();
        tutorials->tutorialPanelForMap = HiddenPanel("MapTutorial", &ui.transform());
        tutorials->tutorialPanelForTimer = HiddenPanel("TimerTutorial", &ui.transform());

        GameObject& boxScreen = GameObject::Create("BoxScreen");
        boxScreen.SetActive(false);
        auto& boxes = boxScreen.AddComponent<MysteryBoxManager>();
        gm->mysteryBoxInstance = boxes;
        boxes.gameManagerInstance = *gm;
        root.SetActive(true);
        boxScreen.SetActive(true);
    }

    bool Shown(const Ref<GameObject>& g) const { return g && g->activeSelf(); }
};

}  // namespace cabbie::testkit
