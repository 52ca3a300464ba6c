// A kinematic car driven through a street of static pieces, resting crates and volumes: what
// the per-step passes over the moving objects only, and the car's forward-reaching broadphase
// box, must still find.
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace cabbie::testkit {
namespace {

class MovingBodiesTest : public PhysicsTest {
protected:
    void Street() {
        Ground();
        for (int i = 0; i < 200; ++i) {  // kerb posts on both sides
            GameObject& post = GameObject::Create("Post " + std::to_string(i));
            post.transform().setPosition({i % 2 ? 4.0f : -4.0f, 0.5f, 0.5f * static_cast<float>(i)});
            post.AddComponent<BoxCollider>(Vector3(0.3f, 1.0f, 0.3f));
        }
    }
};

TEST_F(MovingBodiesTest, DrivenCarMeetsEveryCrateAndVolumeOnItsWayThereAndBack) {
    Street();
    Rigidbody* early = &Crate("Early", {-2.5f, 0.5f, 5.0f});  // off the car's path
    std::vector<Rigidbody*> crates;
    for (float z : {12.0f, 30.0f, 55.0f}) crates.push_back(&Crate("Crate " + std::to_string(int(z)), {0.0f, 0.5f, z}));
    for (float z : {20.0f, 45.0f}) Volume("Zone " + std::to_string(int(z)), {0.0f, 1.0f, z}, Vector3(3.0f, 2.0f, 1.0f));
    Rigidbody& car = Crate("Car", {0.0f, 0.75f, 0.0f}, 1200.0f);
    car.setIsKinematic(true);
    auto& hooks = car.gameObject().AddComponent<HookRecorder>();
    Steps(200);  // the crates fall asleep
    for (Rigidbody* c : crates) ASSERT_TRUE(c->IsSleeping());
    // The first body in the world's order leaves it: the rest are still found.
    Destroy(early->gameObject());
    Vector3 at = car.transform().position();
    const auto drive = [&](float speed, int steps) {  // m/s along z
        for (int i = 0; i < steps; ++i) {
            at.z += speed * static_cast<float>(kStep);
            car.MovePosition(at);
            Steps(1);
        }
    };
    drive(15.0f, 300);  // 90 m
    for (Rigidbody* c : crates)
        EXPECT_GT(c->transform().position().z, 0.0f) << c->gameObject().name();
    std::vector<std::string> entered;
    for (const std::string& e : hooks.log)
        if (e.rfind("enter:Zone", 0) == 0) entered.push_back(e);
    EXPECT_EQ(entered, (std::vector<std::string>{"enter:Zone 20", "enter:Zone 45"}));
    EXPECT_EQ(hooks.Count("exit:Zone 20"), 1);
    EXPECT_EQ(hooks.Count("exit:Zone 45"), 1);
    // Each crate was shoved ahead, not passed through: it lies beyond where it stood.
    EXPECT_GT(crates[0]->transform().position().z, 12.5f);
    EXPECT_GT(crates[2]->transform().position().z, 55.5f);
    // Back the other way through both volumes again.
    drive(-15.0f, 300);
    EXPECT_EQ(hooks.Count("enter:Zone 20"), 2);
    EXPECT_EQ(hooks.Count("enter:Zone 45"), 2);
}

// Bodies resting on one another share an island: they sleep together and wake together, also
// after other bodies left the world and its order was shuffled.
TEST_F(MovingBodiesTest, StackedCratesSleepAndWakeAsOne) {
    Street();
    Rigidbody& loner = Crate("Loner", {-2.5f, 0.5f, 3.0f});
    std::vector<Rigidbody*> stack;
    for (int i = 0; i < 3; ++i)
        stack.push_back(&Crate("Stacked " + std::to_string(i), {0.0f, 0.5f + 1.0f * static_cast<float>(i), 10.0f}));
    Rigidbody& apart = Crate("Apart", {2.5f, 0.5f, 20.0f});
    Steps(250);
    for (Rigidbody* c : stack) ASSERT_TRUE(c->IsSleeping()) << c->gameObject().name();
    Destroy(loner.gameObject());
    Steps(1);
    stack.front()->AddForce({0.0f, 0.0f, 0.5f}, ForceMode::VelocityChange);
    Steps(1);
    for (Rigidbody* c : stack) EXPECT_FALSE(c->IsSleeping()) << c->gameObject().name();
    EXPECT_TRUE(apart.IsSleeping());
    Steps(250);
    for (Rigidbody* c : stack) EXPECT_TRUE(c->IsSleeping()) << c->gameObject().name();
    EXPECT_NEAR(stack.back()->transform().position().y, 2.5f, 0.1f);  // still stacked
}

}  // namespace
}  // namespace cabbie::testkit
