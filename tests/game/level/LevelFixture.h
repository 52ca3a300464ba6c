#pragma once
// A small gameplay scene built in code: the level controller with its panels and labels, a
// box-shaped taxi template with the taxi's level component, one Career mission (a waiting
// passenger at a pick point and a final drop point), the cut-scene object, the box screen and
// a flat ground. The taxi is moved by hand: a test "drives" by placing it in a stop.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/LoadingManager.h"
#include "game/level/PassengerController.h"
#include "game/level/PlayerManager.h"
#include "game/level/TaxiStopsController.h"
#include "game/level/TutorialManager.h"
#include "game/openworld/DriverManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/LevelController.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

class LevelTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;
    TestWorld world;
    GameManager* gm = nullptr;
    MysteryBoxManager* boxes = nullptr;

    // The pieces of the last Career mission built.
    struct Mission {
        Ref<GameObject> pickPoint, dropPoint, passenger;
    };
    Mission mission;

    static GameObject& Volume(const std::string& name, const std::string& tag, Vector3 at, Transform* parent) {
        GameObject& g = GameObject::Create(name, parent);
        g.setTag(tag);
        g.transform().setPosition(at);
        g.AddComponent<BoxCollider>(Vector3(4.0f, 2.0f, 4.0f), Vector3(0.0f, 1.0f, 0.0f)).setIsTrigger(true);
        return g;
    }

    // Builds the scene for the stored mode, level and car; the level starts with the next frame.
    void BuildLevel() {
        GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(400.0f, 1.0f, 400.0f), Vector3(0, -0.5f, 0));

        gm = &MakeLevelController();
        GameObject& root = gm->gameObject();
        gm->setUp().cars.push_back({"Taxi", [](GameObject& taxi) {
                                taxi.setTag("Player");
                                taxi.AddComponent<BoxCollider>(Vector3(1.8f, 1.4f, 4.2f), Vector3(0, 0.7f, 0));
                                taxi.AddComponent<Rigidbody>().setMass(1200.0f);
                                taxi.AddComponent<PlayerManager>();
                                GameObject& seat = GameObject::Create("PassengerTarget", &taxi.transform());
                                seat.setTag("PassengerTarget");
                                seat.transform().setLocalPosition({1.4f, 0.0f, 0.0f});
                                seat.AddComponent<BoxCollider>(Vector3(1.0f, 2.0f, 1.0f), Vector3(0, 1.0f, 0)).setIsTrigger(true);
                                GameObject& seated = GameObject::Create("Seated", &seat.transform());
                                seated.setTag("Passenger");
                                seated.SetActive(false);
                            }});
        for (int level = 0; level < GameManager::kLevels; ++level) {
            GameObject& spawn = GameObject::Create("Spawn" + std::to_string(level));
            spawn.transform().setPosition({0.0f, 0.05f, 0.0f});
            gm->setUp().playerSpawnPoint.emplace_back(spawn.transform());
        }
        for (int level = 0; level < GameManager::kCareerLevels; ++level) gm->careerLevel.push_back(CareerMission());

        GameObject& cutScene = GameObject::Create("CutScene");
        GameObject::Create("Driver", &cutScene.transform()).AddComponent<DriverManager>();
        GameObject::Create("Tutorials").AddComponent<TutorialManager>();

        GameObject& boxScreen = GameObject::Create("BoxScreen");
        boxScreen.SetActive(false);
        boxes = &boxScreen.AddComponent<MysteryBoxManager>();
        gm->mysteryBoxInstance = *boxes;
        boxes->gameManagerInstance = *gm;
        root.SetActive(true);
        boxScreen.SetActive(true);
    }

    // A pick point 30 m ahead with a passenger 3 m beside it, and the final drop 60 m further.
    Template CareerMission() {
        return {"Mission", [this](GameObject& content) {
                    GameObject& drop = Volume("DropPoint3", "DropPoint3", {0, 0, 90}, &content.transform());
                    drop.SetActive(false);
                    GameObject& pick = Volume("PickPoint", "PickPoint", {0, 0, 30}, &content.transform());
                    pick.AddComponent<TaxiStopsController>().PointToActivate = drop;
                    GameObject& passenger = GameObject::Create("Passenger", &content.transform());
                    passenger.transform().setPosition({-3.0f, 0.0f, 30.0f});
                    passenger.AddComponent<BoxCollider>(Vector3(0.5f, 1.8f, 0.5f), Vector3(0, 0.9f, 0));
                    passenger.AddComponent<Rigidbody>().setIsKinematic(true);
                    passenger.AddComponent<PassengerController>().speed = 5.0f;  // m/s: 0.1 m a 0.02 s frame
                    mission = {pick, drop, passenger};
                }};
    }

    void Run(double seconds) { world.Run(seconds, kFrame); }
    GameObject& Taxi() { return *gm->PlayerCar; }
    PlayerManager& Player() { return *Taxi().GetComponent<PlayerManager>(); }
    void DriveTo(Vector3 at) {
        Taxi().transform().setPosition(at);
        Run(0.1);
    }
    bool Shown(const Ref<GameObject>& g) const { return g && g->activeSelf(); }

    // Runs until the cut-scene is over and the call panel rings, then accepts the call.
    void AcceptCall() {
        for (int i = 0; i < 2000 && !Shown(gm->startMessageAndCallPanel); ++i) world.Frame(kFrame);
        ASSERT_TRUE(Shown(gm->startMessageAndCallPanel)) << "the call never rang";
        gm->CityLevelsManager();
        Run(0.1);
    }
};

}  // namespace cabbie::testkit
