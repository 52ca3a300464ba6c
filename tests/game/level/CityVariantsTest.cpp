// The city's per-level variants (waypoint sets, the bridge section, parking-ground surfaces)
// and the signs a fast car knocks over.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/store/Prefs.h"
#include "game/level/LevelsExceptionalDataManager.h"
#include "game/level/ParkingGroundManager.h"
#include "game/level/TrafficSignDistruction.h"
#include "game/store/PrefKeys.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using Set = LevelsExceptionalDataManager::Set;

// The set expected to be active for a stored mode and level. Levels are stored from 0, so Career 5
// is the sixth level and shows Career6.
struct SetCase {
    GameMode mode;
    int level;
    Set shown;
    bool bridgeHidden;
};

class LevelWaypointSets : public ::testing::TestWithParam<SetCase> {};

// Mode and level go into Prefs before the city wakes, since that is when the set is chosen.
TEST_P(LevelWaypointSets, EachLevelShowsItsSetAndOnlyCareerSixTakesTheBridgeSection) {
    const SetCase c = GetParam();
    testkit::TestWorld world;
    Prefs::SetInt(PrefKeys::Mode, static_cast<int>(c.mode));
    Prefs::SetInt(PrefKeys::Level, c.level);
    GameObject& city = GameObject::Create("Variants");
    city.SetActive(false);  // filled in before it wakes, as the city scene does
    auto& variants = city.AddComponent<LevelsExceptionalDataManager>();
    for (int i = 0; i < LevelsExceptionalDataManager::kSets; ++i)
        variants.wayPoints[static_cast<std::size_t>(i)] = GameObject::Create("Set" + std::to_string(i));
    GameObject& bridge = GameObject::Create("BridgeSection");
    variants.bridgePartToDisable = bridge;
    // Waking applies the choice straight away, so the checks below need no frame.
    city.SetActive(true);

    // Goes through all the sets, so a second one left active would fail too. A set's position in
    // the array is its enum value.
    for (int i = 0; i < LevelsExceptionalDataManager::kSets; ++i)
        EXPECT_EQ(variants.wayPoints[static_cast<std::size_t>(i)]->activeSelf(), i == static_cast<int>(c.shown)) << "set " << i;
    EXPECT_EQ(bridge.activeSelf(), !c.bridgeHidden);
}

// Job levels are stored from 20 up, so 25 shows Job6 and 27 shows Job8; 26 has no set of its own
// and falls back to General. The bridge section goes only for Career 5.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelWaypointSets,
    ::testing::Values(SetCase{GameMode::Career, 2, Set::Career3, false}, SetCase{GameMode::Career, 3, Set::Career4, false},
                      SetCase{GameMode::Career, 4, Set::Career5, false}, SetCase{GameMode::Career, 5, Set::Career6, true},
                      SetCase{GameMode::Job, 25, Set::Job6, false}, SetCase{GameMode::Job, 27, Set::Job8, false},
                      SetCase{GameMode::Career, 0, Set::General, false}, SetCase{GameMode::Job, 26, Set::General, false},
                      // A "Level" left by a Career or Job mission picks nothing for a Free or Stunt level.
                      SetCase{GameMode::Free, 5, Set::General, false}, SetCase{GameMode::Stunt, 25, Set::General, false}),
    [](const auto& info) {
        return "Mode" + std::to_string(static_cast<int>(info.param.mode)) + "Level" + std::to_string(info.param.level);
    });

// Only Career 0 to 4 pick by level. A Career level above that or below zero, and any level of
// another mode, takes material 0, so a stored level can't index outside the list.
TEST(ParkingGround, CareerLevelsUpToFourHaveTheirOwnSurfaceAndEveryOtherLevelTheFirst) {
    struct Case {
        GameMode mode;
        int level, material;
    } cases[] = {{GameMode::Career, 3, 3}, {GameMode::Career, 0, 0}, {GameMode::Career, 4, 4}, {GameMode::Career, 12, 0},
                 {GameMode::Job, 23, 0},   {GameMode::Free, 3, 0},   {GameMode::Stunt, 2, 0},   {GameMode::Career, -4, 0}};
    for (const Case& c : cases) {
        // A new world for each case, so the mode, level and objects of the last one are gone.
        testkit::TestWorld world;
        Prefs::SetInt(PrefKeys::Mode, static_cast<int>(c.mode));
        Prefs::SetInt(PrefKeys::Level, c.level);
        GameObject& lot = CreatePrimitive(PrimitiveType::Plane);
        auto& ground = lot.AddComponent<ParkingGroundManager>();
        for (int i = 0; i < 6; ++i) ground.groundMaterial.push_back(std::make_shared<Material>());
        // The materials are added after the component, so the surface is chosen on the first
        // frame, when the list is complete.
        world.Frame();
        EXPECT_EQ(ground.i, c.material) << static_cast<int>(c.mode) << "/" << c.level;
        // Compares pointers: the renderer must show the very material from the list, not one that
        // merely looks the same.
        EXPECT_EQ(lot.GetComponent<MeshRenderer>()->material(), ground.groundMaterial[static_cast<std::size_t>(c.material)]);
    }
}

// A sign on the ground and something driven into it at a steady speed, floating just above.
class KnockDownSign : public ::testing::Test {
protected:
    // As a member it is built before SetUp runs, so the objects created there already have a world
    // to live in.
    testkit::TestWorld world;
    TrafficSignDistruction* sign = nullptr;
    GameObject* player = nullptr;

    void SetUp() override {
        // One metre thick and centred at -0.5, so its top lies at height 0.
        GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(600.0f, 1.0f, 600.0f), Vector3(0.0f, -0.5f, 0.0f));
        GameObject& s = GameObject::Create("Sign");
        s.transform().setPosition({0.0f, 0.0f, 20.0f});
        sign = &s.AddComponent<TrafficSignDistruction>();
        // Kept apart from the car, so a test can move the player away without touching what hit
        // the sign.
        player = &GameObject::Create("PlayerStandIn");
        player->setTag("Player");
    }

    // A body of tag `tag` at 6 m before the sign moving at `kmh`; its collider sits on a child
    // part, as a car's do. `withSpeed`: it carries the car controller that knows its speed.
    void DriveInto(float kmh, bool withSpeed = true, const char* tag = "Vehicle") {
        GameObject& car = GameObject::Create("Car");
        car.setTag(tag);
        car.transform().setPosition({0.0f, 1.0f, 14.0f});
        auto& body = car.AddComponent<Rigidbody>();
        // Without gravity the body stays at height 1, and its 1.2 m box keeps 0.4 m clear of the
        // ground, so no friction slows it.
        body.setUseGravity(false);
        GameObject& part = GameObject::Create("Body", &car.transform());
        part.AddComponent<BoxCollider>(Vector3(1.8f, 1.2f, 4.0f));
        if (withSpeed) car.AddComponent<VehicleController>();
        // 75 frames of 0.02 s make 1.5 s. Even at 18 km/h, which is 5 m/s, the car covers 7.5 m,
        // from 14 to 21.5, and so does reach the sign at 20.
        for (int i = 0; i < 75; ++i) {  // held at its speed: the controller alone has no wheels to drive
            body.setVelocity({0.0f, 0.0f, kmh / 3.6f});
            world.Frame(0.02);
        }
    }
};

// The car passes through the sign's place, so it stands because of the speed and not because it
// was missed.
TEST_F(KnockDownSign, OnlyAVehicleFasterThanTwentyKnocksItOver) {
    DriveInto(18.0f);
    EXPECT_FALSE(sign->knocked());
    EXPECT_FALSE(sign->rigidbody) << "a standing sign is only its trigger";
}

// The touched collider is on a child while the controller sits on the root, so the sign has to
// find the speed further up from what it touched.
TEST_F(KnockDownSign, AFastVehicleKnocksItOverByTheSpeedOnItsBody) {
    DriveInto(40.0f);
    EXPECT_TRUE(sign->knocked());
    EXPECT_FALSE(sign->rigidbody->isKinematic());
}

// Takes away one condition at a time: first the right tag without a speed, then the speed without
// the tag. Both cars share one sign, which must survive the first for the second to mean anything.
TEST_F(KnockDownSign, AColliderWithoutASpeedOrTheVehicleTagLeavesItStanding) {
    DriveInto(40.0f, false);
    EXPECT_FALSE(sign->knocked());
    DriveInto(40.0f, true, "Untagged");
    EXPECT_FALSE(sign->knocked());
}

// Distance is measured from the sign at z = 20, hence the sums. Each wait is 140 * 0.05 = 7 s, so
// the sign gets as long to reset at 199 m as at 260 m.
TEST_F(KnockDownSign, ItStandsAgainOnlyOnceThePlayerIsTwoHundredMetresAway) {
    DriveInto(40.0f);
    ASSERT_TRUE(sign->knocked());
    player->transform().setPosition({0.0f, 0.0f, 20.0f + 199.0f});
    world.Frames(140, 0.05);
    EXPECT_TRUE(sign->knocked()) << "199 m is not far enough";
    player->transform().setPosition({0.0f, 0.0f, 20.0f + 260.0f});
    world.Frames(140, 0.05);
    EXPECT_FALSE(sign->knocked());
    // Resetting keeps the body added by the knock but makes it kinematic again, and puts the sign
    // back where it stood.
    EXPECT_TRUE(sign->rigidbody->isKinematic());
    EXPECT_NEAR(sign->transform().position().z, 20.0f, 1e-4f);
}

}  // namespace
}  // namespace cabbie
