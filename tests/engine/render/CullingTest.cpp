// Which renderers a camera sees, answered headless by the null renderer.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderWorld.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

class CullingTest : public ::testing::Test {
protected:
    // Renderers are reported visible only when a renderer module is present, so the null one is
    // added before a test makes cameras and cubes.
    CullingTest() { renderer = &world.engine().AddModule<NullRenderer>(); }

    Camera& MakeCamera(Vector3 position, Vector3 lookAt) {
        auto& g = GameObject::Create("Camera");
        g.setTag("MainCamera");
        g.transform().setPosition(position);
        g.transform().LookAt(lookAt);
        return g.AddComponent<Camera>();
    }
    // The cube is 1 m wide and centred on its position, so it reaches 0.5 m to each side, times
    // the scale. The edge cases below depend on that half metre.
    MeshRenderer& MakeCube(Vector3 position, int layer = 0, Vector3 scale = Vector3(1.0f)) {
        auto& g = GameObject::Create("Cube");
        g.setLayer(layer);
        g.transform().setPosition(position);
        g.transform().setLocalScale(scale);
        return g.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Cube),
                                            std::vector{MakeMaterial("grey", Vector4(0.5f))});
    }

    testkit::TestWorld world;
    NullRenderer* renderer = nullptr;
};

TEST_F(CullingTest, CubeIsVisibleOnlyWhereTheCameraLooks) {
    MakeCamera({0, 0, 0}, {0, 0, 1});  // looking along +Z, 60 degrees, 16:9, 0.3..1000 m
    struct Case {
        const char* what;
        Vector3 position;
        bool visible;
    };
    // Cubes are tested by their extent, not their centre. At x 11.4 the near side is 10.9, past
    // the 10.8 half width; at z 1000.3 the front face is 999.8, still inside the far plane; at z
    // 0.6 the cube spans 0.1 to 1.1 and crosses the near plane at 0.3.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far left of the view", {-40, 0, 10}, false},
        {"just inside the right edge", {10.6f, 0, 10}, true},  // half width 10.8 m at z 10.5
        {"just past the right edge", {11.4f, 0, 10}, false},
        {"above the view", {0, 12, 10}, false},
        {"beyond the far plane", {0, 0, 1002}, false},
        {"straddling the far plane", {0, 0, 1000.3f}, true},
        {"touching the near plane", {0, 0, 0.6f}, true},
    };
    std::vector<MeshRenderer*> cubes;
    // The cubes share one frame, and the one at z 10 stands in front of the one at z 1000.3. Both
    // must be visible, so a cube hidden behind another still counts as seen.
    for (const Case& c : cases) cubes.push_back(&MakeCube(c.position));
    world.Frame();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cubes[i]->isVisible(), cases[i].visible) << cases[i].what;
}

TEST_F(CullingTest, LayerCullDistancesAndMaskHideRenderers) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.layerCullDistances[27] = 50.0f;
    // Bit 5 is cleared and the others stay set, so layer 5 is hidden even at 10 m while layers 0
    // and 27 pass.
    cam.cullingMask = ~(1u << 5);
    MeshRenderer& nearOn27 = MakeCube({0, 0, 40}, 27);
    MeshRenderer& farOn27 = MakeCube({0, 0, 60}, 27);
    MeshRenderer& farOn0 = MakeCube({0, 0, 60}, 0);  // 0 means the far plane
    MeshRenderer& masked = MakeCube({0, 0, 10}, 5);
    // The nearest point of a long road piece counts, not its centre.
    MeshRenderer& longOn27 = MakeCube({0, 0, 80}, 27, {1, 1, 70});
    world.Frame();
    EXPECT_TRUE(nearOn27.isVisible());
    EXPECT_FALSE(farOn27.isVisible());
    EXPECT_TRUE(farOn0.isVisible());
    EXPECT_FALSE(masked.isVisible());
    // Scaled to 70 and centred at z 80, the piece runs from 45 to 115, so its near end lies within
    // the 50 m limit.
    EXPECT_TRUE(longOn27.isVisible());
}

// The quality's draw distance shortens the player's views, on top of the layer distances,
// but never a map camera drawing into a texture from high above.
TEST_F(CullingTest, TheDrawDistanceShortensScreenViewsOnly) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.layerCullDistances[27] = 50.0f;
    QualitySettings::Current().drawDistance = 100.0f;
    MeshRenderer& within = MakeCube({0, 0, 95});
    MeshRenderer& beyond = MakeCube({0, 0, 110});
    MeshRenderer& layerBeyond = MakeCube({0, 0, 60}, 27);
    world.Frame();
    EXPECT_TRUE(within.isVisible());
    EXPECT_FALSE(beyond.isVisible());
    EXPECT_FALSE(layerBeyond.isVisible()) << "the shorter of the two reaches counts";

    auto& mapObject = GameObject::Create("Map");
    // The map camera hangs 150 m above the cube at z 110, farther away than the 100 m draw
    // distance. Its view is only 10 m high, so it does not take in the cube at z 95.
    mapObject.transform().setPosition({0, 150, 110});
    mapObject.transform().LookAt({0, 0, 110});
    Camera& map = mapObject.AddComponent<Camera>();
    map.orthographic = true;
    map.orthographicSize = 5.0f;
    // Having a target texture is what sets this camera apart from a screen view; it must be set
    // before the frame that culls it.
    map.targetTexture = std::make_shared<RenderTexture>(64, 64);
    world.Frame();
    EXPECT_TRUE(beyond.isVisible()) << "the map camera sees past the draw distance";

    QualitySettings::Current().drawDistance = 0.0f;  // each camera's own reach again
    // Without this the map camera would still see the cube, and the last check would say nothing
    // about the main camera.
    map.setEnabled(false);
    world.Frame();
    EXPECT_TRUE(beyond.isVisible());
}

TEST_F(CullingTest, AnyCameraMakesARendererVisible) {
    MakeCamera({0, 0, 0}, {0, 0, 1});
    auto& rear = MakeCamera({0, 0, 0}, {0, 0, -1});
    rear.gameObject().setTag("Untagged");
    MeshRenderer& behind = MakeCube({0, 0, -10});
    world.Frame();
    EXPECT_TRUE(behind.isVisible());
    rear.setEnabled(false);
    world.Frame();
    EXPECT_FALSE(behind.isVisible());
    EXPECT_EQ(renderer->stats().cameras, 1);
}

TEST_F(CullingTest, VisibilityFollowsMovesAndDisabling) {
    MakeCamera({0, 0, 0}, {0, 0, 1});
    MeshRenderer& cube = MakeCube({0, 0, 10});
    world.Frame();
    ASSERT_TRUE(cube.isVisible());
    cube.transform().setPosition({0, 0, -10});
    world.Frame();
    EXPECT_FALSE(cube.isVisible());
    // Moved back into view before being disabled, so position cannot be the reason it is hidden.
    // The same goes for enabling it again before its object is made inactive.
    cube.transform().setPosition({0, 0, 10});
    cube.setEnabled(false);
    world.Frame();
    EXPECT_FALSE(cube.isVisible());
    cube.setEnabled(true);
    cube.gameObject().SetActive(false);
    world.Frame();
    EXPECT_FALSE(cube.isVisible());
}

// Renderers leaving and coming back keep the world's list in the order they came, each once.
TEST_F(CullingTest, RenderersComingAndGoingKeepTheirOrderOnce) {
    RenderWorld& render = world.engine().EnsureModule<RenderWorld>();
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < 6; ++i) cubes.push_back(&MakeCube({static_cast<float>(i), 0, 10}));
    const auto listed = [&] { return std::vector<MeshRenderer*>(render.renderers().begin(), render.renderers().end()); };
    EXPECT_EQ(listed(), cubes);
    cubes[1]->setEnabled(false);
    cubes[4]->gameObject().SetActive(false);
    cubes[1]->setEnabled(true);  // back at the end
    // Enabling an enabled renderer must not list it a second time.
    cubes[1]->setEnabled(true);
    // From 0 1 2 3 4 5, taking out 1 and 4 leaves 0 2 3 5, and 1 then rejoins at the end.
    EXPECT_EQ(listed(), (std::vector{cubes[0], cubes[2], cubes[3], cubes[5], cubes[1]}));
    Destroy(cubes[2]->gameObject());
    cubes[4]->gameObject().SetActive(true);
    // The list is read after a frame, by which time the destroyed cube must be gone from it.
    world.Frame();
    EXPECT_EQ(listed(), (std::vector{cubes[0], cubes[3], cubes[5], cubes[1], cubes[4]}));
}

TEST_F(CullingTest, ChildRendererUsesItsParentsPose) {
    MakeCamera({0, 0, 0}, {0, 0, 1});
    auto& parent = GameObject::Create("Car");
    MeshRenderer& wheel = MakeCube({0, 0, 0});
    wheel.transform().SetParent(&parent.transform(), false);
    wheel.transform().setLocalPosition({0, 0, 10});
    parent.transform().setPosition({0, 0, -30});  // child now at z = -20, behind
    world.Frame();
    EXPECT_FALSE(wheel.isVisible());
    parent.transform().setPosition({0, 0, 5});
    parent.transform().setRotation(math::Euler(0, 180, 0));  // child swings to z = -5
    world.Frame();
    EXPECT_FALSE(wheel.isVisible());
    parent.transform().setRotation(math::Identity());  // child at z = 15, ahead
    world.Frame();
    EXPECT_TRUE(wheel.isVisible());
}

TEST_F(CullingTest, WithoutARendererModuleNothingIsVisible) {
    // The fixture's own world already has a null renderer, so this test needs a second world
    // without one.
    testkit::TestWorld bare;
    auto& g = GameObject::Create("cam");
    g.AddComponent<Camera>();
    auto& cube = GameObject::Create("cube").AddComponent<MeshRenderer>(
        PrimitiveMesh(PrimitiveType::Cube), std::vector<std::shared_ptr<Material>>{});
    cube.transform().setPosition({0, 0, 5});
    bare.Frame();
    EXPECT_FALSE(cube.isVisible());
}

TEST_F(CullingTest, TextureCamerasComeFirstThenByDepth) {
    Camera& overlay = MakeCamera({0, 0, 0}, {0, 0, 1});
    overlay.depth = 5;
    Camera& main = MakeCamera({0, 0, 0}, {0, 0, 1});
    main.depth = -1;
    Camera& minimap = MakeCamera({0, 50, 0}, {0, 0, 0});
    minimap.depth = 10;
    minimap.targetTexture = std::make_shared<RenderTexture>(128, 64);
    minimap.orthographic = true;
    Camera& sameDepth = MakeCamera({0, 0, 0}, {0, 0, 1});
    sameDepth.depth = 5;
    // Called directly with the screen size, without running a frame, because the order of the
    // returned views is what is checked. The texture camera leads in spite of having the highest
    // depth, 10; the rest follow at -1, 5 and 5.
    const auto views = world.engine().Module<RenderWorld>()->CullAll({1280, 720});
    ASSERT_EQ(views.size(), 4u);
    EXPECT_EQ(views[0].camera, &minimap);
    EXPECT_EQ(views[0].targetSize, Vector2(128, 64));
    EXPECT_EQ(views[1].camera, &main);
    EXPECT_EQ(views[2].camera, &overlay);  // ties keep the order cameras came live in
    EXPECT_EQ(views[3].camera, &sameDepth);
    EXPECT_EQ(views[3].targetSize, Vector2(1280, 720));
}

TEST_F(CullingTest, ANarrowViewportNarrowsTheView) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    MeshRenderer& offCentre = MakeCube({8, 0, 10});  // inside 16:9, outside a 8:9 half screen
    world.Frame();
    EXPECT_TRUE(offCentre.isVisible());
    // Half the width turns 16:9 into 8:9. At z 10.5 the half width falls from 10.8 to about 5.4 m,
    // while the cube starts at x 7.5.
    cam.rect = {0.0f, 0.0f, 0.5f, 1.0f};
    world.Frame();
    EXPECT_FALSE(offCentre.isVisible());
}

TEST_F(CullingTest, PrimitivesMadeInOneCallAreSeen) {
    MakeCamera({0, 0, 0}, {0, 0, 1});
    GameObject& ball = CreatePrimitive(PrimitiveType::Sphere);
    ball.transform().setPosition({0, 0, 6});
    world.Frame();
    auto* r = ball.GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->mesh, PrimitiveMesh(PrimitiveType::Sphere));
    EXPECT_EQ(ball.name(), "Sphere");
}

// The kept shadow map of the still scene holds while the still version does: it changes when a
// still renderer comes, goes, moves or stops casting, and never for a moving one.
TEST_F(CullingTest, TheStillVersionChangesOnlyWithTheStillScene) {
    MakeCamera({0, 0, 0}, {0, 0, 1});
    RenderWorld& rw = world.engine().EnsureModule<RenderWorld>();
    MeshRenderer& still = MakeCube({0, 0, 10});
    still.isStatic = true;
    MeshRenderer& moving = MakeCube({2, 0, 10});
    // This first pass takes in the starting scene, so that the step named nothing finds no change
    // left to count.
    rw.CullAll({1280, 720});
    struct Step {
        const char* what;
        std::function<void()> change;
        bool changes;
    };
    // The steps run on one scene and build on each other, so their order matters: the last one,
    // for example, needs the moving cube enabled by the step before. A still renderer counts when
    // it goes even though it no longer casts.
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"a moving one moved", [&] { moving.transform().setPosition({3, 0, 10}); }, false},
        {"a moving one went", [&] { moving.setEnabled(false); }, false},
        {"the still one moved", [&] { still.transform().setPosition({0, 1, 10}); }, true},
        {"the still one stopped casting", [&] { still.castShadows = false; }, true},
        {"the still one went", [&] { still.setEnabled(false); }, true},
        {"the still one came back", [&] { still.setEnabled(true); }, true},
        {"a moving one came back", [&] { moving.setEnabled(true); }, false},
        {"a moving one became still", [&] { moving.isStatic = true; }, true},
    };
    for (const Step& s : steps) {
        const std::uint64_t before = rw.stillVersion();
        s.change();
        rw.CullAll({1280, 720});
        EXPECT_EQ(rw.stillVersion() != before, s.changes) << s.what;
    }
}

TEST(FrustumTest, OrthographicViewKeepsItsBox) {
    // A minimap camera 100 m up looking down, 20 m half height, 16:9.
    const Matrix4 view = ViewMatrix({0, 100, 0}, {0, -1, 0}, {0, 0, 1});
    // Half width is 20 * 16 / 9, about 35.6, so x 35 is inside and x 36 outside. With +Z as the up
    // vector, the 20 m half height is measured along z.
    const Matrix4 proj = glm::ortho(-20.0f * 16 / 9, 20.0f * 16 / 9, -20.0f, 20.0f, 1.0f, 200.0f);
    const Frustum f(proj * view);
    EXPECT_TRUE(f.Contains({0, 0, 19}));
    EXPECT_FALSE(f.Contains({0, 0, 21}));
    EXPECT_TRUE(f.Contains({35, 0, 0}));
    EXPECT_FALSE(f.Contains({36, 0, 0}));
    EXPECT_FALSE(f.Contains({0, 150, 0}));  // above the camera
    EXPECT_TRUE(f.IntersectsSphere({0, 0, 21}, 1.5f));
    EXPECT_FALSE(f.Intersects(Bounds{{0, 0, 23}, {1, 1, 1}}));
    // The second vector holds half sizes: 21 - 1.5 reaches in to 19.5, while the box before it
    // stops at 23 - 1 = 22, outside the 20 m edge.
    EXPECT_TRUE(f.Intersects(Bounds{{0, 0, 21}, {1.5f, 1, 1.5f}}));
}

TEST(FrustumTest, ScreenRightIsWorldRightForACameraLookingForward) {
    const Matrix4 view = ViewMatrix({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    const Vector4 eye = view * Vector4(1, 0, 5, 1);
    EXPECT_GT(eye.x, 0.0f);   // +X shows on the right
    EXPECT_LT(eye.z, 0.0f);   // in front, OpenGL looks along -Z
}

}  // namespace
}  // namespace cabbie
