// A car held up in plain view of the player waits there a long while, and is then taken back
// to the pool all the same, so a jam in front of a waiting player clears.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/packages/traffic/TrafficFixture.h"

namespace cabbie {
namespace {

class TrafficJamTest : public testkit::TrafficTest {};

TEST_F(TrafficJamTest, ACarStuckInViewIsReusedOnlyAfterTheJamTime) {
    auto road = testkit::StraightRoad(60);
    auto settings = SmallRoad(1);
    // The player stands on the road looking up it: the car appears behind and stops ahead,
    // in view.
    Player({0.0f, 0.0f, 200.0f});
    settings.closeViewDistance = 1000.0f;
    settings.closeViewHalfAngle = 89.0f;
    settings.spawnMaxDistance = 200.0f;
    settings.seeAllBodies = true;  // the block is no car: watched only when every body is
    GameObject& block = GameObject::Create("Block");
    block.transform().setPosition({0.0f, 0.0f, 300.0f});
    block.AddComponent<BoxCollider>(Vector3(2.0f, 1.5f, 2.0f), Vector3(0.0f, 0.75f, 0.0f));
    block.AddComponent<Rigidbody>().setIsKinematic(true);
    auto& manager = Manager(road, settings, 1);
    Steps(1);
    ASSERT_EQ(manager.drivingCount(), 1);
    auto standsAtTheBlock = [&] {
        const float front = manager.Car(0)->transform().position().z + 2.0f;
        return manager.Car(0)->gameObject().activeSelf() && front > 299.0f - 8.0f && front < 299.0f && manager.Speed(0) < 0.01f;
    };
    // Up to the block (about 15 s) and waiting there well past the stuck time of 25 s.
    Steps(static_cast<int>(50.0 / kStep));
    EXPECT_TRUE(standsAtTheBlock()) << "reused before the jam time, in view";
    // Within the next 40 s it is reused: gone to the pool, or back on the ring behind.
    bool reused = false;
    float last = manager.Car(0)->transform().position().z;
    for (int step = 0; step < static_cast<int>(40.0 / kStep) && !reused; ++step) {
        Steps(1);
        const float z = manager.Car(0)->transform().position().z;
        reused = !manager.Car(0)->gameObject().activeSelf() || z < last - 20.0f;
        last = z;
    }
    EXPECT_TRUE(reused) << "still waiting after a minute and a half";
}

}  // namespace
}  // namespace cabbie
