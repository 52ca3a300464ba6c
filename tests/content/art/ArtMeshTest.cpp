// Every generated model keeps the mesh invariants the renderer relies on.
#include <gtest/gtest.h>

#include "content/art/Buildings.h"
#include "content/art/CarModels.h"
#include "content/art/Landmarks.h"
#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "tests/engine/render/MeshChecks.h"

namespace cabbie::art {
namespace {

using testkit::MeshIsClosed;
using testkit::MeshIsWellFormed;

// The two checks are separate because a model may be well formed and still open: the guide arrow
// and some landmarks are held to the first alone.
void ExpectSolid(const Mesh& m, const std::string& what) {
    EXPECT_TRUE(MeshIsWellFormed(m)) << what;
    EXPECT_TRUE(MeshIsClosed(m)) << what;
}

TEST(CarMeshTest, EveryGarageAndTrafficCarIsSolidAndSitsOnItsWheels) {
    std::vector<CarShape> shapes;
    for (int i = 0; i < kGarageCarCount; ++i) shapes.push_back(GarageCarShape(i));
    for (int i = 0; i < kTrafficKindCount; ++i) shapes.push_back(TrafficCarShape(i));
    for (const CarShape& s : shapes) {
        const CarMeshes m = MakeCarMeshes(s);
        ExpectSolid(*m.body, s.name);
        ExpectSolid(*m.wheel, s.name + " wheel");
        EXPECT_EQ(m.body->subMeshCount(), 5) << s.name;
        for (int part = 0; part < 5; ++part)
            EXPECT_GT(m.body->subMeshes[static_cast<std::size_t>(part)].indexCount, 0u) << s.name;
        // Length and width as specified (bumpers and mirrors stick out a little).
        EXPECT_NEAR(m.body->bounds().size().z, s.length, 0.2f) << s.name;
        EXPECT_NEAR(m.body->bounds().size().x, s.width, 0.4f) << s.name;
        EXPECT_GT(m.body->bounds().min().y, 0.0f) << s.name << " body touches the road";
        // The hub's height less half the wheel's height is the lowest point of the tyre, which
        // must lie on the road at y = 0: a wheel 0.6 high needs its hubs at 0.3.
        for (const Vector3& hub : m.wheelPositions)
            EXPECT_NEAR(hub.y - m.wheel->bounds().extents.y, 0.0f, 1e-4f) << s.name;
        EXPECT_NEAR(m.wheel->bounds().size().x, s.wheelWidth + 0.02f, 1e-3f) << "axle along x";
        // Doors are indexed by side and then by door, and only the first doorsPerSide entries of a
        // side are read.
        for (int side = 0; side < 2; ++side)
            for (int d = 0; d < s.doorsPerSide; ++d)
                ExpectSolid(*m.doors[static_cast<std::size_t>(side)][static_cast<std::size_t>(d)],
                            s.name + " door");
    }
}

TEST(CarMeshTest, GarageCarsDifferInShape) {
    // Starting b after a visits each pair once and never sets a car against itself.
    for (int a = 0; a < kGarageCarCount; ++a)
        for (int b = a + 1; b < kGarageCarCount; ++b) {
            const CarShape &x = GarageCarShape(a), &y = GarageCarShape(b);
            // Two cars may share one or two of these measures; the check fails only when all three
            // are equal.
            EXPECT_FALSE(x.length == y.length && x.bodyHeight == y.bodyHeight &&
                         x.cabinLength == y.cabinLength)
                << x.name << " and " << y.name;
        }
    EXPECT_EQ(GarageCarShape(0).name, "Metro Classic");
    EXPECT_EQ(GarageCarShape(9).name, "Royal Limousine");
}

TEST(BuildingMeshTest, HeightFollowsFloorsAndWallsTileByFloor) {
    // The counts lie on both sides of the step at three floors, where the allowance above the top
    // floor grows from 0.7 to 2.2: two floors must reach 2 × 3 + 0.7 = 6.7 and five 5 × 3 + 2.2 =
    // 17.2. A setback must not change the height.
    for (int floors : {1, 2, 5, 9, 20}) {
        for (bool setback : {false, true}) {
            const auto m = MakeBuildingMesh({floors, 14, 12, FacadeStyle::Brick, setback});
            ExpectSolid(*m, "building");
            // Roof slab and parapet stand above the top floor.
            EXPECT_NEAR(m->bounds().max().y, static_cast<float>(floors) * 3.0f +
                                                 (floors >= 3 ? 2.2f : 0.7f), 1e-3f);
            EXPECT_NEAR(m->bounds().min().y, 0.0f, 1e-5f);
            // Every wall vertex sits on a floor boundary in texture space: 4 bays a picture.
            for (std::uint32_t i = 0; i < m->subMeshes[0].indexCount; ++i) {
                // The submeshes share one index buffer, so the walk starts at the first index of
                // submesh 0 and goes through each index to its vertex.
                const MeshVertex& v = m->vertices[m->indices[m->subMeshes[0].firstIndex + i]];
                // Only upright faces have a normal with no y part; the others are not walls and
                // need not follow the floor grid.
                if (v.normal.y != 0.0f) continue;
                // A floor takes a quarter of the picture, so a v of 0.75 gives 3 and passes, while
                // 0.8 gives 3.2 and fails by 0.2.
                const float bays = v.uv.y * 4.0f;
                EXPECT_NEAR(bays, std::round(bays), 1e-3f);
            }
        }
    }
}

TEST(PropMeshTest, EveryPropIsWellFormedAndSolidWhereItShouldBe) {
    const PropKind solid[] = {PropKind::Tree, PropKind::TreeRound, PropKind::Cone,
                              PropKind::SignStop, PropKind::SignInfo, PropKind::Coin,
                              PropKind::Chest, PropKind::ChestLid, PropKind::StreetLamp};
    for (PropKind k : solid) ExpectSolid(*PropMesh(k), "prop " + std::to_string(static_cast<int>(k)));
    EXPECT_TRUE(MeshIsWellFormed(*PropMesh(PropKind::GuideArrow)));
    // Props stand on the ground (the coin floats at pickup height in the scene, not the mesh).
    for (PropKind k : {PropKind::Tree, PropKind::Cone, PropKind::SignStop, PropKind::Chest,
                       PropKind::StreetLamp})
        EXPECT_NEAR(PropMesh(k)->bounds().min().y, 0.0f, 1e-4f) << static_cast<int>(k);
    // A coin stands on its edge, its face towards z, so spinning about forward turns it.
    const Bounds coin = PropMesh(PropKind::Coin)->bounds();
    EXPECT_LT(coin.size().z, 0.2f);
    // Across its flats a regular 14-sided disc measures 0.9 × cos(180° / 14) ≈ 0.877, hence 0.88
    // and not 0.9.
    EXPECT_NEAR(coin.size().y, 0.88f, 0.02f);  // a 14-sided disc 0.9 m across its corners
}

TEST(StreetMeshTest, RoadTilesFaceUpAndSidewalksAreSolid) {
    const auto road = RoadTileMesh();
    EXPECT_TRUE(MeshIsWellFormed(*road));
    for (const MeshVertex& v : road->vertices) EXPECT_EQ(v.normal, Vector3(0, 1, 0));
    EXPECT_NEAR(road->bounds().size().x, kTileSize, 1e-5f);
    const auto walk = SidewalkMesh(4, 30);
    ExpectSolid(*walk, "sidewalk");
    EXPECT_NEAR(walk->bounds().max().y, kKerbHeight, 1e-5f);
    EXPECT_NEAR(walk->bounds().size().x, 4.0f, 1e-5f);
}

}  // namespace
}  // namespace cabbie::art

namespace cabbie::art {
namespace {

TEST(LandmarkMeshTest, EveryLandmarkIsWellFormedAndTheSolidOnesClosed) {
    // The cast relies on the kinds being numbered from 0 up to the count without gaps. A kind
    // added within the count is checked for form here, but for being closed only once it joins the
    // list below.
    for (int i = 0; i < kLandmarkKindCount; ++i) {
        const auto kind = static_cast<LandmarkKind>(i);
        EXPECT_TRUE(testkit::MeshIsWellFormed(*LandmarkMesh(kind))) << i;
    }
    for (LandmarkKind k : {LandmarkKind::BridgeDeck, LandmarkKind::Crane, LandmarkKind::BarrierPost,
                           LandmarkKind::BarrierArm, LandmarkKind::Locomotive, LandmarkKind::Carriage,
                           LandmarkKind::Balloon, LandmarkKind::Ramp, LandmarkKind::StopMarker,
                           LandmarkKind::Motorbike})
        EXPECT_TRUE(testkit::MeshIsClosed(*LandmarkMesh(k))) << static_cast<int>(k);
}

TEST(LandmarkMeshTest, SizesAreWhatLevelsAreLaidOutFor) {
    // The size is the full extent along x, y and z, and the one tolerance applies to all three
    // axes.
    struct Case {
        LandmarkKind kind;
        Vector3 size;
        float tolerance;
    };
    const Case cases[] = {
        {LandmarkKind::BridgeDeck, {12, 1.4f, 10}, 0.05f},
        {LandmarkKind::Warehouse, {18.6f, 12.5f, 30.4f}, 0.05f},
        {LandmarkKind::Ramp, {4.1f, 2.6f, 8}, 0.05f},
        {LandmarkKind::StopMarker, {5, 0.35f, 5}, 0.05f},
        {LandmarkKind::Aeroplane, {34, 10, 36.5f}, 0.6f},  // the fin sweeps back past the tail
        {LandmarkKind::Locomotive, {3, 4, 16}, 0.05f},
    };
    for (const Case& c : cases)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(LandmarkMesh(c.kind)->bounds().size()[axis], c.size[axis], c.tolerance)
                << static_cast<int>(c.kind) << " axis " << axis;
    // Size alone does not fix where a model stands. With a height of 1.4 and its bottom at -0.8
    // the bridge deck rises to about 0.6, while the ramp starts at 0 and climbs to about 2.6.
    EXPECT_NEAR(LandmarkMesh(LandmarkKind::BridgeDeck)->bounds().min().y, -0.8f, 1e-4f);
    EXPECT_NEAR(LandmarkMesh(LandmarkKind::Ramp)->bounds().min().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace cabbie::art
