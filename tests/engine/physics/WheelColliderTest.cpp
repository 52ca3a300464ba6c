/*
 * Puts a plain four-wheeled cart on the test ground and checks how it rests, drives, brakes,
 * steers and holds a slope. Each test calls BuildCart before anything else touches the cart, since
 * it fills the cart and wheel pointers that Drive and the checks use. Steps then advances the
 * physics, with time to settle before values are compared, and the torques given to Drive stay set
 * on the wheels until it is called again.
 */
#include "content/testground/TestGround.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace cabbie::testkit {
namespace {

// A bare four-wheeled cart: a 1000 kg box on four WheelColliders, no vehicle package.
class WheelColliderTest : public PhysicsTest {
protected:
    testground::TestGround ground = testground::BuildTestGround();
    Rigidbody* cart = nullptr;
    std::vector<WheelCollider*> wheels;

    // Appends to wheels without clearing it, so call it once per test; the wheel indices used
    // below assume exactly four.
    void BuildCart(Vector3 at, Quaternion rotation = math::Identity()) {
        GameObject& root = GameObject::Create("Cart");
        root.transform().SetPositionAndRotation(at, rotation);
        GameObject& box = GameObject::Create("Box", &root.transform());
        box.transform().setLocalPosition({0.0f, 0.8f, 0.0f});
        box.AddComponent<BoxCollider>(Vector3(1.6f, 0.6f, 3.6f));
        cart = &root.AddComponent<Rigidbody>();
        cart->setMass(1000.0f);
        cart->setCenterOfMass({0.0f, 0.3f, 0.0f});
        for (int i = 0; i < 4; ++i) {
            GameObject& w = GameObject::Create("Wheel" + std::to_string(i), &root.transform());
            // Even indices are left and odd ones right; 0 and 1 form the front axle. A mount at
            // 0.4 with 0.1 of the 0.2 travel compressed puts the wheel centre at 0.3, its radius,
            // so the cart rests with its root at ground height.
            w.transform().setLocalPosition({i % 2 ? 0.7f : -0.7f, 0.4f, i < 2 ? 1.2f : -1.2f});
            auto& wheel = w.AddComponent<WheelCollider>();
            wheel.radius = 0.3f;
            wheel.suspensionDistance = 0.2f;
            wheels.push_back(&wheel);
        }
    }
    void Drive(float motor, float brake) {
        for (WheelCollider* w : wheels) {
            w->motorTorque = motor;
            w->brakeTorque = brake;
        }
    }
};

TEST_F(WheelColliderTest, RestsOnItsSpringsWithGroundHits) {
    BuildCart({0.0f, 0.0f, 0.0f});
    Steps(100);
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        EXPECT_NEAR(w->compression(), 0.1f, 0.01f);  // target 0.5 of 0.2 m
        EXPECT_NEAR(w->sprungMass(), 250.0f, 1e-3f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject().name(), "Road");
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        // A quarter of the 1000 kg at 9.81 is about 2452 N per wheel.
        EXPECT_NEAR(hit.force, 250.0f * 9.81f, 60.0f);
        Vector3 centre;
        Quaternion rotation;
        w->GetWorldPose(centre, rotation);
        EXPECT_NEAR(centre.y, w->radius, 0.01f);
    }
    EXPECT_LT(glm::length(cart->velocity()), 0.02f);
}

TEST_F(WheelColliderTest, MotorDrivesBrakeStopsAndRpmFollowsTheRoad) {
    BuildCart({0.0f, 0.0f, 0.0f});
    Steps(20);
    Drive(300.0f, 0.0f);
    Steps(150);
    const float speed = cart->velocity().z;
    // At 5 m/s a wheel of 0.3 m radius turns at about 159 rpm.
    EXPECT_GT(speed, 5.0f);
    // A gripping wheel turns at road speed: rpm = v / (2 pi r) * 60.
    EXPECT_NEAR(wheels[0]->rpm(), speed / (2.0f * 3.14159265f * 0.3f) * 60.0f, 10.0f);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_LT(std::abs(hit.sidewaysSlip), 0.05f);
    Drive(0.0f, 3000.0f);
    Steps(200);
    EXPECT_LT(cart->velocity().z, 0.05f);
    EXPECT_NEAR(wheels[0]->rpm(), 0.0f, 1.0f);
}

TEST_F(WheelColliderTest, SteeredWheelsTurnTheCart) {
    BuildCart({-100.0f, 0.0f, 500.0f});
    Steps(20);
    Drive(200.0f, 0.0f);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20.0f;
    Steps(200);
    // The cart starts along +Z with x at 0; on level ground 0.3 means a turn of at least about 17
    // degrees.
    const Vector3 heading = cart->rotation() * math::kForward;
    EXPECT_GT(heading.x, 0.3f);  // positive steer turns right
}

TEST_F(WheelColliderTest, ParkedOnTheRampItHoldsWithBrakesAndRollsWithout) {
    using L = testground::Layout;
    // Facing up the ramp, wheels on its slope.
    const Quaternion tilt = math::Euler(-L::kRampAngle, 0.0f, 0.0f);
    RaycastHit surface;
    ASSERT_TRUE(physics().Raycast({L::kRampX, 20.0f, L::kRampZ + 2.0f}, -math::kUp, surface));
    ASSERT_EQ(surface.collider->gameObject().name(), "Ramp");
    // Placed 0.05 above the ramp and braked before the first step, so it drops with its wheels
    // already held.
    BuildCart(surface.point + Vector3(0.0f, 0.05f, 0.0f), tilt);
    Drive(0.0f, 5000.0f);
    Steps(100);
    // Taken after 100 steps of settling, so the drop onto the springs does not count as creep.
    const float parkedZ = cart->position().z;
    Steps(100);
    EXPECT_NEAR(cart->position().z, parkedZ, 0.05f);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ramp");
    EXPECT_NEAR(math::Angle(hit.normal, math::kUp), L::kRampAngle, 0.5f);
    Drive(0.0f, 0.0f);
    Steps(100);
    EXPECT_LT(cart->position().z, parkedZ - 1.0f);  // rolls back down
}

}  // namespace
}  // namespace cabbie::testkit
