// Where the opening cut-scene puts the driver, the door and the cameras round each of the ten
// taxis, and how the swinging front door sits on the taxi.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/art/ArtKit.h"
#include "content/art/CarModels.h"
#include "content/levels/CutScene.h"
#include "content/art/Figures.h"
#include "content/levels/LevelObjects.h"
#include "content/vehicles/DrivableCar.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/GameManager.h"
#include "game/openworld/DriverManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levels {
namespace {

constexpr float kBodyRadius = 0.25f;  // the dummy driver's capsule

// Distance on the ground from `p` to the taxi's footprint (0 inside).
float ToFootprint(const art::CarShape& s, Vector3 p) {
    const float dx = std::max(0.0f, std::abs(p.x) - s.width * 0.5f);
    const float dz = std::max(0.0f, std::abs(p.z) - s.length * 0.5f);
    return std::hypot(dx, dz);
}

float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

class EveryTaxi : public ::testing::TestWithParam<int> {};

TEST_P(EveryTaxi, TheWalkGoesRoundTheTaxiToTheDriversDoor) {
    const art::CarShape& s = art::GarageCarShape(GetParam());
    const CutSceneLayout l = PlanCutScene(s);
    ASSERT_GE(l.walk.size(), 3u);
    EXPECT_GT(l.walk.front().x, s.width * 0.5f + 1.5f) << "he comes from the kerb side";
    EXPECT_LT(l.walk.front().z, -s.length * 0.5f) << "behind the taxi";
    const auto stop = std::find(l.walk.begin(), l.walk.end(), l.standAt);
    ASSERT_NE(stop, l.walk.end()) << "the walk passes the door";
    EXPECT_LT(l.standAt.x, -s.width * 0.5f - kBodyRadius) << "beside the left side, clear of it";
    for (std::size_t i = 0; i + 1 < l.walk.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            const Vector3 p = glm::mix(l.walk[i], l.walk[i + 1], t);
            EXPECT_GT(ToFootprint(s, p), kBodyRadius) << "leg " << i << " walks through the taxi at t " << t;
        }
    // The opening door sweeps a quarter circle of its own length about the hinge.
    EXPECT_GT(Flat(l.standAt, l.hinge), l.doorLength + kBodyRadius) << "the door swings clear of him";
}

TEST_P(EveryTaxi, TheVolumeMeetsHimAtTheDoor) {
    const CutSceneLayout l = PlanCutScene(art::GarageCarShape(GetParam()));
    const auto stop = std::find(l.walk.begin(), l.walk.end(), l.standAt);
    ASSERT_NE(stop, l.walk.end());
    ASSERT_NE(stop, l.walk.begin());
    const Vector3 lo = l.triggerCentre - l.triggerSize * 0.5f, hi = l.triggerCentre + l.triggerSize * 0.5f;
    auto touches = [&](Vector3 feet) {
        // His capsule's ground circle against the box, on the ground.
        const float dx = std::max({lo.x - feet.x, 0.0f, feet.x - hi.x});
        const float dz = std::max({lo.z - feet.z, 0.0f, feet.z - hi.z});
        return std::hypot(dx, dz) < kBodyRadius && feet.y + 1.7f > lo.y && feet.y < hi.y;
    };
    EXPECT_TRUE(touches(l.standAt)) << "standing at the door he is in the volume";
    const Vector3 before = *(stop - 1);
    EXPECT_FALSE(touches(glm::mix(before, l.standAt, 0.8f))) << "not long before";
}

TEST_P(EveryTaxi, GettingInGoesThroughTheDoorToTheSeat) {
    const art::CarShape& s = art::GarageCarShape(GetParam());
    const CutSceneLayout l = PlanCutScene(s);
    EXPECT_EQ(l.seat, DriverSeat(s));
    EXPECT_LT(l.seat.x, 0.0f) << "the driver sits on the left";
    EXPECT_EQ(ToFootprint(s, l.seat), 0.0f);
    // He steps forward along the side, then in sideways: in through the door's opening.
    EXPECT_GT(l.seat.z, l.hinge.z - l.doorLength + kBodyRadius);
    EXPECT_LT(l.seat.z, l.hinge.z - kBodyRadius);
}

TEST_P(EveryTaxi, TheCamerasLookAtTheWalk) {
    const art::CarShape& s = art::GarageCarShape(GetParam());
    const CutSceneLayout l = PlanCutScene(s);
    for (const CameraShot& shot : {l.camera, l.cameraFront}) {
        EXPECT_GT(ToFootprint(s, shot.position), 1.5f) << "the camera stands off the taxi";
        EXPECT_GT(shot.position.y, 1.0f);
        EXPECT_LT(shot.position.y, 4.0f) << "at eye height, not a bird's view";
    }
    const Vector3 toDoor = glm::normalize(l.standAt + Vector3(0, 1, 0) - l.cameraFront.position);
    const Vector3 look = glm::normalize(l.cameraFront.lookAt - l.cameraFront.position);
    EXPECT_GT(glm::dot(toDoor, look), 0.95f) << "the front camera looks at him at the door";
    const Vector3 toStart = glm::normalize(l.walk.front() + Vector3(0, 1, 0) - l.camera.position);
    EXPECT_GT(glm::dot(toStart, glm::normalize(l.camera.lookAt - l.camera.position)), 0.8f)
        << "the first camera sees where he sets off";
}

INSTANTIATE_TEST_SUITE_P(Garage, EveryTaxi, ::testing::Range(0, art::kGarageCarCount));

// The swinging front door on a spawned taxi: closed it is the taxi's own door; opened by the
// cut-scene's angles its rear edge swings out sideways about an upright hinge.
class FrontDoor : public ::testing::TestWithParam<int> {
protected:
    testkit::TestWorld world;
};

TEST_P(FrontDoor, ClosedItIsTheTaxisDoorAndOpenItSwingsOut) {
    const int car = GetParam();
    const auto kit = std::make_shared<art::ArtKit>();
    const DrivableCar taxi = SpawnGarageCar(*kit, car, {10.0f, 0.0f, -4.0f}, math::Euler(0.0f, 35.0f, 0.0f));
    GameObject& root = GameObject::Create("CutScene");
    DriverManager& manager = BuildCutScene(root, taxi.root(), car, *kit, true);
    ASSERT_TRUE(manager.frontDoor);
    GameObject& own = *taxi.rig.doors[0];
    EXPECT_FALSE(manager.frontDoor->activeSelf()) << "hidden until the driver is at the door";
    EXPECT_TRUE(own.activeSelf());

    Transform& door = manager.frontDoor->transform();
    Transform& panel = *door.GetChild(0);
    const Transform& frame = taxi.root().transform();
    const Vector3 edge{0.0f, 0.3f, -PlanCutScene(art::GarageCarShape(car)).doorLength};  // rear edge, door frame
    auto inTaxi = [&](Vector3 p) { return glm::inverse(frame.rotation()) * (p - frame.position()); };
    const Vector3 closedEdge = inTaxi(panel.TransformPoint(edge));
    EXPECT_LT(glm::length(closedEdge - inTaxi(own.transform().TransformPoint(edge))), 1e-3f);
    EXPECT_GT(std::abs(glm::dot(panel.rotation(), own.transform().rotation())), 0.9999f);

    door.setLocalRotation(math::Euler(-170.0f, 90.0f, -276.0f));
    const Vector3 openEdge = inTaxi(panel.TransformPoint(edge));
    EXPECT_LT(openEdge.x, closedEdge.x - 0.5f) << "the rear edge swings out to the left";
    EXPECT_GT(openEdge.z, closedEdge.z) << "towards the hinge";
    EXPECT_NEAR(openEdge.y, closedEdge.y, 1e-3f) << "about an upright hinge";
    EXPECT_NEAR(Flat(openEdge, inTaxi(panel.position())), Flat(closedEdge, inTaxi(panel.position())), 1e-3f);

    manager.frontDoor->SetActive(true);
    EXPECT_FALSE(own.activeSelf()) << "one door at a time";
    manager.frontDoor->SetActive(false);
    EXPECT_TRUE(own.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoDoorsASide, FrontDoor, ::testing::Values(0, 1));

}  // namespace
}  // namespace cabbie::levels

namespace cabbie::levels {
namespace {

// Stunt courses: no walk, the taxi's own driver takes over as soon as loading is done.
TEST(NoWalk, TheSeatedDriverTakesOverOnTheFrameAfterLoading) {
    testkit::TestWorld world;
    const auto kit = std::make_shared<art::ArtKit>();
    GameObject& taxi = GameObject::Create("Taxi");
    GameObject::Create("Driver", &taxi.transform());
    GameObject& root = GameObject::Create("CutScene");
    GameObject& holder = GameObject::Create("Holder", &root.transform());
    DriverManager& manager = BuildCutScene(holder, taxi, 0, *kit, false);
    EXPECT_FALSE(manager.dummyDriver);
    ASSERT_TRUE(manager.realDriver);
    EXPECT_EQ(&*manager.realDriver, &taxi.transform().Find("Driver")->gameObject());
    world.Frame();
    EXPECT_FALSE(manager.realDriver->activeSelf()) << "hidden while loading";
    GameManager::gameStarted = false;
    DriverManager::isLoadingDone = true;
    world.Frame();
    EXPECT_TRUE(GameManager::gameStarted);
    EXPECT_TRUE(manager.realDriver->activeSelf());
}

}  // namespace
}  // namespace cabbie::levels

namespace cabbie::levels {
namespace {

// The driver seated in each taxi, as the cut-scene leaves him and the taxi carries him: his
// head under the roof, his feet off the road.
TEST_P(EveryTaxi, TheSeatedDriverFitsInTheCabin) {
    const art::CarShape& s = art::GarageCarShape(GetParam());
    testkit::TestWorld world;
    const art::ArtKit kit;
    GameObject& driver = GameObject::Create("Driver");
    GameObject& body = GameObject::Create("Body", &driver.transform());
    body.transform().setLocalPosition(DriverSeat(s));
    body.transform().setLocalScale(Vector3(SeatedScale(s)));
    const art::FigureRig rig = art::BuildFigure(body, kit, PeopleLook(kDriverLook));
    art::ApplyPose(rig, art::SitPose());
    float top = -1e9f, bottom = 1e9f;
    for (MeshRenderer* r : driver.GetComponentsInChildren<MeshRenderer>()) {
        top = std::max(top, r->bounds().max().y);
        bottom = std::min(bottom, r->bounds().min().y);
    }
    const float roof = s.clearance + s.bodyHeight + s.cabinHeight;
    EXPECT_LT(top, roof - 0.03f) << "his head is under the roof";
    EXPECT_GT(bottom, 0.0f) << "his feet are off the road";
    EXPECT_GT(top - DriverSeat(s).y, 1.0f) << "a grown man, not a child";
}

}  // namespace
}  // namespace cabbie::levels
