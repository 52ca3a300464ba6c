// What the smaller devices and Free mode leave out: thinning zones that take traffic away,
// scripted cars hidden at 2048 MB and below, and the cars Free mode does without.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/citylife/DisAbleAiCar.h"
#include "game/citylife/DisabeAi.h"
#include "game/citylife/TrafficDisablingCollider.h"
#include "game/startup/ActiveDevice.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Works on a copy of the current profile and changes just the memory, so other device settings
// stay as they were. Call it before the first frame, since the components decide by memory when
// they start.
void PlayOn(testkit::TestWorld& world, int memoryMb) {
    DeviceProfile device = startup::ActiveDevice::Current();
    device.memoryMb = memoryMb;
    world.engine().AddModule<startup::ActiveDevice>(device);
}

// The line itself counts as small: 2048 is low and 2049 is not. Zone and car answer in opposite
// ways, the zone staying active on a small device and the car on a larger one.
TEST(Thinning, TheMemoryLineIsTwoThousandFortyEightMegabytes) {
    struct Case {
        int memoryMb;
        bool low;
    } cases[] = {{1024, true}, {2048, true}, {2049, false}, {6000, false}};
    for (const Case& c : cases) {
        testkit::TestWorld world;
        PlayOn(world, c.memoryMb);
        GameObject& zone = GameObject::Create("Thinning");
        zone.AddComponent<TrafficDisablingCollider>();
        GameObject& car = GameObject::Create("ScriptedCar");
        car.AddComponent<DisAbleAiCar>();
        world.Frame();
        EXPECT_EQ(zone.activeSelf(), c.low) << c.memoryMb;
        EXPECT_EQ(car.activeSelf(), !c.low) << c.memoryMb;
    }
}

TEST(Thinning, AZoneOnASmallDeviceRemovesTrafficAndNothingElse) {
    testkit::TestWorld world;
    PlayOn(world, 2048);
    GameObject& zone = GameObject::Create("Thinning");
    // The trigger spans x from -3 to 3, so bodies placed at 30 and -30 begin outside it.
    zone.AddComponent<BoxCollider>(Vector3(6.0f, 4.0f, 4.0f), Vector3(0.0f, 2.0f, 0.0f)).setIsTrigger(true);
    zone.AddComponent<TrafficDisablingCollider>();
    // Tag, collider and body sit on one object here. Being kinematic, it stays where the test puts
    // it.
    auto body = [](const char* name, const char* tag, float x) -> GameObject& {
        GameObject& g = GameObject::Create(name);
        g.setTag(tag);
        g.AddComponent<BoxCollider>(Vector3(1.8f, 1.4f, 4.0f), Vector3(0.0f, 0.7f, 0.0f));
        g.AddComponent<Rigidbody>().setIsKinematic(true);
        g.transform().setPosition({x, 0.0f, 0.0f});
        return g;
    };
    Ref<GameObject> traffic = body("TrafficCar", "Traffic", 30.0f);
    Ref<GameObject> taxi = body("Taxi", "Player", -30.0f);
    world.Frames(3);
    traffic->transform().setPosition({0.0f, 0.0f, 0.0f});
    // Both bodies enter in the same frame, so the tag is what separates the one removed from the
    // one kept.
    taxi->transform().setPosition({1.0f, 0.0f, 0.0f});
    world.Frames(3);
    EXPECT_FALSE(traffic) << "the traffic car is gone";
    EXPECT_TRUE(taxi);
}

TEST(Thinning, FreeModeAloneHidesItsLeftOutCars) {
    // Of the modes 0 to 4, only 3 hides the group.
    for (int mode = 0; mode <= 4; ++mode) {
        testkit::TestWorld world;
        PlayerPrefManager::SetMode(mode);
        GameObject& cars = GameObject::Create("Group");
        cars.AddComponent<DisabeAi>();
        world.Frame();
        // The second activation shows that the check runs again each time the object is shown, not
        // just at its first start.
        EXPECT_EQ(cars.activeSelf(), mode != 3) << mode;
        // Shown again later (a zone chain), it hides itself again in Free mode.
        cars.SetActive(true);
        world.Frame();
        EXPECT_EQ(cars.activeSelf(), mode != 3) << mode;
    }
}

}  // namespace
}  // namespace cabbie
