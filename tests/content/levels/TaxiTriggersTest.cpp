// The route volumes a level's taxi drives through answer the taxi as a level builds it: the
// car tagged "Player" whose box sits on an untagged child.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "content/levels/LevelObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "game/level/ArrowsActivator.h"
#include "game/level/CheckPointController.h"
#include "game/level/MessageManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levels {
namespace {

// Each volume's component, wired to show `shown` when the taxi enters.
struct Case {
    const char* name;
    std::function<void(GameObject& volume, GameObject& shown)> wire;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class TaxiTriggers : public ::testing::TestWithParam<Case> {};

TEST_P(TaxiTriggers, TheLevelsTaxiSetsThemOff) {
    testkit::TestWorld world;
    Prefs::SetInt(PrefKeys::Level, 2);  // the route message's banner level
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<BoxCollider>(Vector3(60.0f, 1.0f, 120.0f), Vector3(0.0f, -0.5f, 0.0f));

    GameObject& shown = GameObject::Create("Shown");
    shown.SetActive(false);
    GameObject& volume = GameObject::Create("Volume");
    volume.transform().setPosition({0.0f, 0.0f, 30.0f});
    volume.AddComponent<BoxCollider>(Vector3(6.0f, 4.0f, 6.0f), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
    GetParam().wire(volume, shown);

    GameObject& taxi = Instantiate(TaxiTemplate(std::make_shared<const art::ArtKit>(), 0), Vector3(0.0f, 0.3f, 0.0f));
    world.Run(1.0);  // settled on its wheels, well short of the volume
    ASSERT_FALSE(shown.activeSelf());

    // Set down inside the volume, as a checkpoint reset or a drive through would put it.
    taxi.transform().setPosition({0.0f, 0.3f, 30.0f});
    if (auto* body = taxi.GetComponent<Rigidbody>()) body->setVelocity(Vector3(0.0f));
    world.Frames(3);
    EXPECT_TRUE(shown.activeSelf()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    RouteVolumes, TaxiTriggers,
    ::testing::Values(
        Case{"checkpoint", [](GameObject& v, GameObject& s) { v.AddComponent<CheckPointController>().nextPoint = s; }},
        Case{"route message", [](GameObject& v, GameObject& s) { v.AddComponent<MessageManager>().warningMessageObject = s; }},
        Case{"arrows", [](GameObject& v, GameObject& s) { v.AddComponent<ArrowsActivator>().arrows = s; }}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
}  // namespace cabbie::levels
