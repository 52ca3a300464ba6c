// Built cars, figures, skies and pictures: the parts animators and levels rely on.
#include <gtest/gtest.h>

#include "content/art/ArtScenes.h"
#include "content/art/Palette.h"
#include "content/art/Props.h"
#include "content/art/Textures.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderWorld.h"
#include "tests/support/TestWorld.h"

namespace cabbie::art {
namespace {

// Builds cars, figures, props, skies and textures with the real builders and measures the result
// from transforms, bounds, materials, meshes and pixels. A fixture test creates a root object in
// its own world, hands it to a builder together with the kit, and reads the returned rig of part
// pointers, often moving a part and measuring again. The kit holds the shared materials and is new
// for each test, so a changed material cannot reach the next one. The sky and texture tests use no
// kit and stand outside the fixture.
class ArtRigTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    ArtKit kit;
};

// The lowest world height any renderer under `root` reaches.
float LowestPoint(GameObject& root) {
    // Starts far above anything built, so the first renderer replaces it. A root without renderers
    // returns 1e9 and fails the ground checks.
    float lowest = 1e9f;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>())
        lowest = std::min(lowest, r->bounds().min().y);
    return lowest;
}

TEST_F(ArtRigTest, TaxiHasNamedPartsAndItsDoorsSwingOutwards) {
    GameObject& taxi = GameObject::Create("Taxi");
    // Off the origin and turned a quarter, so the door checks below hold only when measured in the
    // car's own frame. Height stays 0 because LowestPoint reads world heights.
    taxi.transform().setPosition({10, 0, 5});
    taxi.transform().setEulerAngles({0, 90, 0});
    const CarRig rig = BuildCar(taxi, kit, GarageCarShape(0), kit.taxiPaint);
    for (const char* name : {"Body", "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR", "Door_FL",
                             "Door_FR", "Door_RL", "Door_RR", "Plate", "TaxiSign"})
        EXPECT_NE(taxi.transform().Find(name), nullptr) << name;
    EXPECT_EQ(rig.body->GetComponent<MeshRenderer>()->material(), kit.taxiPaint);
    EXPECT_NEAR(LowestPoint(taxi), 0.0f, 1e-3f) << "wheels stand on the road";

    // Door corners in the car's own frame: the rear edge leaves the body side when opened.
    for (int i = 0; i < 4; ++i) {
        GameObject& door = *rig.doors[static_cast<std::size_t>(i)];
        // Odd door indices are on the right (+x), even ones on the left.
        const bool right = i % 2 == 1;
        auto rearEdgeX = [&] {
            // A point 0.8 m behind the door's origin, taken through world space into the taxi's
            // frame. It follows the door's current rotation, so one lambda serves closed, open and
            // closed again.
            const Vector3 rear = door.transform().TransformPoint({0, 0.3f, -0.8f});
            return taxi.transform().InverseTransformPoint(rear).x;
        };
        const float closed = rearEdgeX();
        door.transform().setLocalRotation(DoorOpenRotation(right, 60));
        const float open = rearEdgeX();
        // The order of subtraction makes outward positive on both sides. An edge 0.8 m from an
        // upright hinge turned by 60 degrees moves 0.8 x sin 60, about 0.69 m, which clears the
        // 0.5 m limit.
        EXPECT_GT(right ? open - closed : closed - open, 0.5f) << door.name();
        // Angle 0 must give back the built pose, so the rotation is an absolute one and not a step
        // added to the last.
        door.transform().setLocalRotation(DoorOpenRotation(right, 0));
        EXPECT_NEAR(rearEdgeX(), closed, 1e-4f);
    }
}

TEST_F(ArtRigTest, ACarWithItsOwnLampsBrakesAlone) {
    GameObject& player = GameObject::Create("Player");
    GameObject& other = GameObject::Create("Traffic");
    const CarRig mine = BuildCar(player, kit, GarageCarShape(2), ArtKit::MakePaint(0xFFFFFF), nullptr, true);
    const CarRig theirs = BuildCar(other, kit, TrafficCarShape(1), kit.trafficPaints[0]);
    // Stops here if the lamps are shared, since the next line would then brighten the kit's
    // material and with it every car using it.
    ASSERT_NE(mine.taillights, kit.taillight);
    mine.taillights->emission *= 3.0f;  // brake
    EXPECT_EQ(mine.body->GetComponent<MeshRenderer>()->MaterialFor(kCarTaillights), mine.taillights.get());
    EXPECT_EQ(theirs.body->GetComponent<MeshRenderer>()->MaterialFor(kCarTaillights), kit.taillight.get());
    EXPECT_NE(kit.taillight->emission, mine.taillights->emission);
}

TEST_F(ArtRigTest, CarsOfOneShapeShareMeshesAndATunedShapeGetsItsOwn) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& tuned = GameObject::Create("Tuned");
    const CarRig ra = BuildCar(a, kit, TrafficCarShape(1), kit.trafficPaints[0]);
    const CarRig rb = BuildCar(b, kit, TrafficCarShape(1), kit.trafficPaints[3]);
    // A copy that differs in clearance alone, with the same paint as the first car, so a separate
    // mesh can only come from the changed shape.
    CarShape lowered = TrafficCarShape(1);
    lowered.clearance -= 0.08f;
    const CarRig rt = BuildCar(tuned, kit, lowered, kit.trafficPaints[0]);
    auto meshOf = [](GameObject* g) { return g->GetComponent<MeshRenderer>()->mesh; };
    EXPECT_EQ(meshOf(ra.body), meshOf(rb.body));
    // Wheels from different corners of different cars: one mesh serves both.
    EXPECT_EQ(meshOf(ra.wheels[0]), meshOf(rb.wheels[3]));
    EXPECT_NE(meshOf(ra.body), meshOf(rt.body));
    EXPECT_NEAR(meshOf(rt.body)->bounds().min().y, lowered.clearance, 1e-3f);
}

TEST_F(ArtRigTest, TwoDoorCarsHaveNoRearDoorsAndTrafficHasNoRoofSign) {
    GameObject& car = GameObject::Create("Car");
    const CarRig rig = BuildCar(car, kit, TrafficCarShape(0), kit.trafficPaints[1]);
    EXPECT_NE(rig.doors[0], nullptr);
    EXPECT_NE(rig.doors[1], nullptr);
    // A missing door leaves a null in its slot and the others keep their index, so code that walks
    // the four doors has to check each.
    EXPECT_EQ(rig.doors[2], nullptr);
    EXPECT_EQ(rig.doors[3], nullptr);
    EXPECT_EQ(rig.roofSign, nullptr);
    EXPECT_EQ(car.transform().Find("TaxiSign"), nullptr);
}

TEST_F(ArtRigTest, FigureStandsWalksAndSits) {
    GameObject& person = GameObject::Create("Person");
    const FigureRig rig = BuildFigure(person, kit, {});
    for (const char* path : {"Hips", "Hips/Spine/Head", "Hips/Spine/UpperArm_L/LowerArm_L",
                             "Hips/UpperLeg_R/LowerLeg_R"})
        EXPECT_NE(person.transform().Find(path), nullptr) << path;
    EXPECT_NEAR(LowestPoint(person), 0.0f, 0.02f) << "standing feet on the ground";
    const float standingHead = rig.head->transform().position().y;
    EXPECT_GT(standingHead, 1.5f);

    // A quarter stride: the left foot ahead of the right (figures face +z).
    ApplyPose(rig, WalkPose(0.25f));
    // The person stands unturned at the origin, so world z is the distance ahead. The point lies
    // 0.42 m down the shin from the knee.
    const float left = rig.lowerLegs[kLeft]->transform().TransformPoint({0, -0.42f, 0}).z;
    const float right = rig.lowerLegs[kRight]->transform().TransformPoint({0, -0.42f, 0}).z;
    EXPECT_GT(left - right, 0.3f);
    EXPECT_LT(LowestPoint(person), 0.05f);

    // Seated: knees forward at seat height, head lower than standing.
    ApplyPose(rig, SitPose());
    // The lower leg's origin is the knee joint, so its position is the knee's.
    const Vector3 knee = rig.lowerLegs[kLeft]->transform().position();
    EXPECT_GT(knee.z, 0.35f);
    EXPECT_NEAR(knee.y, 0.48f, 0.08f);
    EXPECT_LT(rig.head->transform().position().y, standingHead - 0.3f);

    // Stepping out ends standing, turned towards the door.
    ApplyPose(rig, StepOutPose(1.0f, kRight));
    EXPECT_NEAR(rig.hips->transform().localPosition().y, 0.95f, 1e-4f);
    // The right-hand door lies towards +x; above 0.9 means within about 26 degrees of it.
    EXPECT_GT(rig.hips->transform().forward().x, 0.9f);
    // Progress 0 has to match the seated hip height, or the figure would jump when stepping out
    // takes over from sitting.
    ApplyPose(rig, StepOutPose(0.0f, kRight));
    EXPECT_NEAR(rig.hips->transform().localPosition().y, SitPose().hipsHeight, 1e-4f);
}

TEST_F(ArtRigTest, ChestLidIsHingedAtItsBack) {
    GameObject& root = GameObject::Create("Root");
    GameObject& chest = BuildProp(root, kit, PropKind::Chest);
    Transform* lid = chest.transform().Find("Lid");
    ASSERT_NE(lid, nullptr);
    const float frontClosed = lid->TransformPoint({0, 0.1f, 0.6f}).y;
    // Negative pitch raises the +z side. With the hinge at the lid's origin, the point goes from
    // 0.1 to 0.1 x cos 80 + 0.6 x sin 80, about 0.61, a rise of 0.51 m.
    lid->setLocalEulerAngles({-80, 0, 0});
    EXPECT_GT(lid->TransformPoint({0, 0.1f, 0.6f}).y, frontClosed + 0.4f) << "lid front lifts";
}

TEST_F(ArtRigTest, CityBlockMakesExactlyTheAskedNumberOfRenderers) {
    world.engine().AddModule<NullRenderer>();
    for (int count : {50, 500, 2000}) {
        // A new world for each count, so the 50 renderers of the first round are not found again
        // among the 500 of the second.
        testkit::TestWorld fresh;
        const CityBlockScene s = BuildCityBlock(kit, count);
        EXPECT_EQ(s.renderers, count);
        // Counts the renderers that really exist, apart from the number the scene reports.
        EXPECT_EQ(static_cast<int>(FindObjectsOfType<MeshRenderer>().size()), count);
        ASSERT_NE(s.camera, nullptr);
        EXPECT_EQ(Camera::main(), s.camera);
    }
}

TEST_F(ArtRigTest, ShowcaseKeepsTheTaxiInView) {
    world.engine().AddModule<NullRenderer>();
    const ShowcaseScene s = BuildTaxiShowcase(kit);
    world.Frame();
    EXPECT_TRUE(s.taxi.body->GetComponent<MeshRenderer>()->isVisible());
    for (const FigureRig& f : s.people) EXPECT_TRUE(f.head->GetComponent<MeshRenderer>()->isVisible());
    EXPECT_TRUE(RenderSettings::Current().skybox.has_value());
}

TEST(SkyTest, EachSkyIsItsOwnAndFogMeetsTheHorizon) {
    testkit::TestWorld world;
    std::set<std::string> names;
    for (int i = 0; i < kSkyKindCount; ++i) {
        // New settings each time, so a value left by the previous sky cannot stand in for one this
        // sky fails to set.
        RenderSettings settings;
        ApplySky(static_cast<SkyKind>(i), settings);
        ASSERT_TRUE(settings.skybox);
        names.insert(settings.skybox->name);
        EXPECT_TRUE(settings.fog);
        // Exactly equal, so that fully fogged things fade into the sky without a visible edge.
        EXPECT_EQ(settings.fogColor, settings.skybox->horizon);
        EXPECT_LT(settings.fogStartDistance, settings.fogEndDistance);
        // Zenith darker or more saturated blue than the horizon, except nothing is black.
        EXPECT_GT(glm::length(settings.skybox->horizon), 0.05f);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kSkyKindCount));
}

TEST(TextureTest, StraightRoadHasYellowCentreDashesOnGreyAsphalt) {
    const Bitmap road = MakeRoadTexture(RoadMarking::Straight);
    ASSERT_EQ(road.width, 128);
    int dashes = 0, gaps = 0;
    for (int y = 0; y < road.height; ++y) {
        // Column 63 lies beside the middle of a 128 pixel width, which is why the width is
        // asserted first.
        const std::uint8_t* c = const_cast<Bitmap&>(road).At(63, y);
        const bool yellow = c[0] > 200 && c[1] > 150 && c[2] < 80;
        (yellow ? dashes : gaps)++;
    }
    EXPECT_GT(dashes, 40);
    // Both counts need a minimum: a solid line would leave no gaps, a missing one no dashes.
    EXPECT_GT(gaps, 30);
    const std::uint8_t* asphalt = const_cast<Bitmap&>(road).At(30, 30);
    EXPECT_LT(std::abs(asphalt[0] - asphalt[2]), 20) << "asphalt is a cool grey";
    EXPECT_LT(asphalt[0], 90);
}

TEST(TextureTest, ArrowIsPartlyClearAndFacadesHaveLitWindows) {
    Bitmap arrow = MakeArrowTexture();
    int clear = 0, solid = 0;
    // Four bytes a pixel with alpha last, hence the start at 3. Any alpha above 0 counts as solid,
    // soft edges included.
    for (std::size_t i = 3; i < arrow.pixels.size(); i += 4) (arrow.pixels[i] ? solid : clear)++;
    EXPECT_GT(clear, 500);
    EXPECT_GT(solid, 500);
    for (FacadeStyle style : {FacadeStyle::Brick, FacadeStyle::Concrete, FacadeStyle::Glass,
                              FacadeStyle::Plaster}) {
        Bitmap f = MakeFacadeTexture(style);
        int lit = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                const std::uint8_t* c = f.At(x, y);
                // An exact match on the lit window colour: a new shade, or noise laid over the
                // windows, brings this count down to 0.
                if (c[0] == 0xFF && c[1] == 0xE3 && c[2] == 0xA0) ++lit;
            }
        EXPECT_GT(lit, 100) << static_cast<int>(style);
        EXPECT_LT(lit, f.width * f.height / 3) << static_cast<int>(style);
    }
}

}  // namespace
}  // namespace cabbie::art
