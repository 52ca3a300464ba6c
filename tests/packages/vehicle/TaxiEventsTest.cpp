#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "tests/packages/vehicle/VehicleFixture.h"

namespace cabbie::testkit {
namespace {

// What the taxi's own component does with what it touches: a cone gets a body of its own
// and never counts again; stop volumes are counted.
class TaxiReactions final : public Component {
public:
    int conesHit = 0;
    std::vector<std::string> volumes;
    void OnCollisionEnter(const Collision& c) override {
        GameObject& other = c.gameObject();
        if (!other.CompareTag("Cone")) return;
        ++conesHit;
        other.AddComponent<Rigidbody>().setMass(3.0f);
        other.setTag("Awin");
    }
    void OnTriggerEnter(Collider& other) override { volumes.push_back("enter:" + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { volumes.push_back("exit:" + other.gameObject().name()); }
};

using TaxiEventsTest = VehicleTest;

TEST_F(TaxiEventsTest, ConeHitGetsABodyAndIsKnockedOver) {
    const Vector3 conePosition = kOpenGround + Vector3(0.0f, 0.0f, 40.0f);
    GameObject& cone = testground::MakeCone(conePosition);
    SpawnCar(kOpenGround);
    auto& reactions = car->gameObject().AddComponent<TaxiReactions>();
    ASSERT_EQ(cone.GetComponent<Rigidbody>(), nullptr);
    float mostTilt = 0.0f;
    for (int i = 0; i < 500; ++i) {  // drives through at 30 km/h and on
        HoldSpeed(30.0f, 0.0f);
        mostTilt = std::max(mostTilt, math::Angle(cone.transform().up(), math::kUp));
    }
    EXPECT_GT(position().z, conePosition.z + 20.0f);
    ASSERT_NE(cone.GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(cone.CompareTag("Awin"));
    EXPECT_EQ(reactions.conesHit, 1);
    EXPECT_GT(mostTilt, 45.0f);
    EXPECT_GT(glm::length(cone.transform().position() - conePosition), 1.0f);
    // The test ground's own cones were left alone.
    EXPECT_EQ(ground.cones.front()->GetComponent<Rigidbody>(), nullptr);
}

TEST_F(TaxiEventsTest, StopVolumeFiresOnceWhenTheTaxiIsSnappedAndHeldThere) {
    // The pick point: the taxi drives in, is snapped onto the stop and held kinematic for
    // 8 seconds, then released and driven on.
    GameObject& stop = GameObject::Create("PickPoint");
    stop.setTag("PickPoint");
    stop.transform().setPosition({0.0f, 1.0f, 60.0f});
    stop.AddComponent<BoxCollider>(Vector3(8.0f, 2.0f, 10.0f)).setIsTrigger(true);
    SpawnCar();
    auto& reactions = car->gameObject().AddComponent<TaxiReactions>();
    input.Hold({0.6f, 0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 1500 && reactions.volumes.empty(); ++i) Steps(1);
    ASSERT_EQ(reactions.volumes, std::vector<std::string>{"enter:PickPoint"});

    body().setIsKinematic(true);
    car->transform().SetPositionAndRotation({0.0f, 0.0f, 60.0f}, math::Identity());
    Steps(400);  // 8 s held
    EXPECT_EQ(reactions.volumes, std::vector<std::string>{"enter:PickPoint"});
    EXPECT_NEAR(position().z, 60.0f, 1e-4f);

    body().setIsKinematic(false);
    input.Hold({1.0f, 0.0f, 0.0f, 0.0f});
    Steps(300);
    EXPECT_GT(position().z, 70.0f);
    EXPECT_EQ(reactions.volumes, (std::vector<std::string>{"enter:PickPoint", "exit:PickPoint"}));
}

// Final simulated pose of a scripted drive over the ramp and kerb, as a hash of its bits,
// after 600 fixed steps taken in frames of `frame` seconds (at most 0.02).
std::uint64_t DriveAndHash(float steerLate, double frame = 0.02) {
    TestWorld world;
    testground::BuildTestGround();
    ScriptedVehicleInput script({{0.0f, {1.0f, 0.0f, 0.0f, 0.0f}},
                                 {3.0f, {1.0f, 0.0f, 0.35f, 0.0f}},
                                 {4.5f, {1.0f, 0.0f, -0.2f, 0.0f}},
                                 {7.0f, {0.4f, 0.0f, steerLate, 0.0f}},
                                 {9.0f, {0.0f, 1.0f, 0.0f, 0.5f}}});
    VehicleController& car = BuildCar(CarMeasures{}, {30.0f, 0.0f, 20.0f});
    car.SelectBehaviourPreset(3);
    car.StartEngine();
    car.SetInputSource(&script);
    PhysicsWorld& physics = PhysicsWorld::Current();
    while (physics.stepCount() < 600) {
        world.Frame(frame);  // never more than one step per frame here
        // Held still for a moment mid-drive, as at a stop (the body is rebuilt twice).
        if (physics.stepCount() == 300) car.rigidbody()->setIsKinematic(true);
        if (physics.stepCount() == 320) car.rigidbody()->setIsKinematic(false);
    }
    const Vector3 p = car.rigidbody()->position();
    const Quaternion q = car.rigidbody()->rotation();
    const float values[7] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the float bits
    for (float v : values) {
        hash ^= std::bit_cast<std::uint32_t>(v);
        hash *= 1099511628211ull;
    }
    return hash;
}

TEST(VehicleDeterminismTest, SameInputsGiveTheSamePose) {
    const std::uint64_t first = DriveAndHash(0.5f);
    EXPECT_EQ(first, DriveAndHash(0.5f));
    EXPECT_NE(first, DriveAndHash(0.45f));  // and the hash does see a different drive
}

TEST(VehicleDeterminismTest, FramePacingDoesNotChangeTheDrive) {
    // The same fixed steps, whether frames come at 50, 60 or 144 per second.
    const std::uint64_t even = DriveAndHash(0.5f, 0.02);
    EXPECT_EQ(even, DriveAndHash(0.5f, 1.0 / 60.0));
    EXPECT_EQ(even, DriveAndHash(0.5f, 1.0 / 144.0));
}

// A scripted drive across two stop volumes and into a cone on the open ground, 12 s of real
// time in frames of `frame` seconds: the events in order and the final pose.
struct PlayedDrive {
    std::vector<std::string> events;
    Vector3 position{0.0f};
    Quaternion rotation = math::Identity();
};

PlayedDrive PlayDrive(double frame) {
    TestWorld world;
    testground::BuildTestGround();
    constexpr Vector3 start{-150.0f, 0.0f, 600.0f};  // clear of the ramp, kerb and cones
    for (const auto& [name, z] : {std::pair{"First", 30.0f}, std::pair{"Second", 75.0f}}) {
        GameObject& stop = GameObject::Create(name);
        stop.transform().setPosition(start + Vector3(0.0f, 1.0f, z));
        stop.AddComponent<BoxCollider>(Vector3(30.0f, 2.0f, 6.0f)).setIsTrigger(true);
    }
    testground::MakeCone(start + Vector3(-3.0f, 0.0f, 100.0f));
    ScriptedVehicleInput script({{0.0f, {1.0f, 0.0f, 0.0f, 0.0f}},
                                 {2.5f, {0.7f, 0.0f, -0.25f, 0.0f}},
                                 {4.0f, {0.7f, 0.0f, 0.2f, 0.0f}},
                                 {6.0f, {0.5f, 0.0f, 0.0f, 0.0f}},
                                 {10.0f, {0.0f, 1.0f, 0.0f, 0.0f}}});
    VehicleController& car = BuildCar(CarMeasures{}, start);
    car.SelectBehaviourPreset(3);
    car.SetCanControl(true);
    car.StartEngine();
    car.SetInputSource(&script);
    auto& reactions = car.gameObject().AddComponent<TaxiReactions>();
    // 12 s of real time, as a player at that frame rate would spend.
    const int frames = static_cast<int>(std::lround(12.0 / frame));
    for (int i = 0; i < frames; ++i) world.Frame(frame);
    EXPECT_EQ(PhysicsWorld::Current().stepCount(), 600) << frame;
    PlayedDrive out{reactions.volumes, car.rigidbody()->position(), car.rigidbody()->rotation()};
    for (int i = 0; i < reactions.conesHit; ++i) out.events.push_back("cone");
    return out;
}

// Frames of 4 a second (and 2.5, slower than the old cap of 1/3 s) hold as many fixed steps
// as the game time they stand for: the drive is the one played at 60.
TEST(VehicleDeterminismTest, SlowFramesPlayTheSameDrive) {
    const PlayedDrive smooth = PlayDrive(1.0 / 60.0);
    ASSERT_EQ(smooth.events, (std::vector<std::string>{"enter:First", "exit:First", "enter:Second",
                                                       "exit:Second", "cone"}))
        << "the drive should cross both volumes and hit the cone";
    for (const double frame : {0.25, 0.4}) {
        const PlayedDrive slow = PlayDrive(frame);
        EXPECT_EQ(slow.events, smooth.events) << frame;
        EXPECT_LT(glm::length(slow.position - smooth.position), 0.05f) << frame;
        EXPECT_LT(math::Angle(slow.rotation * math::kForward, smooth.rotation * math::kForward), 1.0f) << frame;
    }
}

}  // namespace
}  // namespace cabbie::testkit
