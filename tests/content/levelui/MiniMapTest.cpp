// The minimap: its camera follows whichever taxi the level spawned, and the overlay places
// the route and the taxi arrow where the camera sees them.
#include "game/level/MiniMapFollow.h"
#include "game/level/MiniMapOverlay.h"
#include "packages/minimap/MiniMapRoute.h"
#include "tests/content/levelui/LevelUiFixture.h"
#include "tests/packages/roads/SmallTown.h"

namespace cabbie::levelui::test {
namespace {

// Starts each test in the driving state, changes the taxi, the map's visibility or the route, and
// checks what the camera and the overlay make of it. The camera takes its target from the game
// manager's PlayerCar, and the overlay turns world positions into screen points on the map plane.
// Both follow a change on the next frame, so a frame runs between a change and the check that
// depends on it.
class MiniMap : public LevelUiTest {
protected:
    // A failed assertion in SetUp keeps the test body from running, so the tests can use overlay
    // without checking it.
    void SetUp() override {
        BuildLevel();
        Driving();
        overlay = GameObject::Find("Canvas_controls/HUD/MiniMap/MiniMapPlane/Route")->GetComponent<MiniMapOverlay>();
        ASSERT_NE(overlay, nullptr);
    }
    UiRect Plane() const { return ScreenRect(*gm->miniMapPlane); }
    // Vertices of the draw list in the route's colour.
    int RouteVertices() const {
        // Looks through the whole UI draw list and compares red, green and blue but not alpha.
        // Anything else drawn in that colour is counted too, so only a change in the number says
        // something about the route.
        int n = 0;
        for (const UiVertex& v : ui.drawList().vertices)
            if (std::abs(v.color.r - overlay->routeColour.r) < 0.01f && std::abs(v.color.g - overlay->routeColour.g) < 0.01f &&
                std::abs(v.color.b - overlay->routeColour.b) < 0.01f)
                ++n;
        return n;
    }
    MiniMapOverlay* overlay = nullptr;
};

TEST_F(MiniMap, TheCameraHoversOverTheTaxiWhereverItGoes) {
    Camera& camera = *built.miniMapCamera;
    // The positions differ in height as well as in place, so the camera's clearance is measured
    // from the taxi: above y = 52 for the last one.
    for (Vector3 at : {Vector3(0, 0.5f, 0), Vector3(120, 0.5f, -40), Vector3(-300, 2.0f, 250)}) {
        gm->PlayerCar->transform().setPosition(at);
        world.Frame(kFrame);
        const Vector3 seen = camera.transform().position();
        EXPECT_NEAR(seen.x, at.x, 0.5f);
        EXPECT_NEAR(seen.z, at.z, 0.5f);
        EXPECT_GT(seen.y, at.y + 50.0f);
        // A downward part of 0.99 allows a tilt of about 8 degrees at most.
        EXPECT_LT(camera.transform().forward().y, -0.99f) << "looking straight down";
    }
}

TEST_F(MiniMap, TheCameraRestsWhileTheMapIsHidden) {
    EXPECT_TRUE(built.miniMapCamera->enabled());
    Show(gm->miniMap, false);  // a stunt course
    world.Frame(kFrame);
    EXPECT_FALSE(built.miniMapCamera->enabled());
    // Here the map itself is active again but its canvas is off, so the camera has to go by what
    // is really visible and not by the map's own switch.
    gm->OnOffUiAndControlsCanvas(true, false);  // a result screen
    Show(gm->miniMap, true);
    world.Frame(kFrame);
    EXPECT_FALSE(built.miniMapCamera->enabled());
    Driving();
    EXPECT_TRUE(built.miniMapCamera->enabled());
}

TEST_F(MiniMap, AReplacedTaxiIsFollowedToo) {
    GameObject& other = GameObject::Create("OtherTaxi");
    other.transform().setPosition({55, 0, 66});
    // Only the reference is replaced and nothing tells the camera, so it must read PlayerCar
    // afresh and not hold on to the first taxi.
    gm->PlayerCar = other;
    world.Frame(kFrame);
    EXPECT_NEAR(built.miniMapCamera->transform().position().x, 55.0f, 0.5f);
    EXPECT_NEAR(built.miniMapCamera->transform().position().z, 66.0f, 0.5f);
}

TEST_F(MiniMap, WorldPointsLandNorthUpAndToScale) {
    const Vector3 taxi = gm->PlayerCar->transform().position();
    const UiRect plane = Plane();
    // Half the height of the camera's view in world units, so the view spans twice this from edge
    // to edge.
    const float half = built.miniMapCamera->orthographicSize;
    const auto centre = overlay->MapPoint(taxi, plane);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, plane.center().x, 1.0f);
    EXPECT_NEAR(centre->y, plane.center().y, 1.0f);
    const auto north = overlay->MapPoint(taxi + Vector3(0, 0, half), plane);
    EXPECT_NEAR(north->y, plane.min.y, 1.0f) << "a point at the view's edge north is at the top";
    // Half of the half-view is a quarter of the whole: with a half of 60, a point 30 units east in
    // a view 120 across lands a quarter of the plane's width right of centre.
    const auto east = overlay->MapPoint(taxi + Vector3(half * 0.5f, 0, 0), plane);
    EXPECT_NEAR(east->x, plane.center().x + plane.width() * 0.25f, 1.0f) << "east is to the right";
}

TEST_F(MiniMap, TheRouteIsDrawnInMagentaOnlyWhileItIsShown) {
    testkit::SmallTown town;
    GameObject& stop = GameObject::Create("PickPoint");
    stop.transform().setPosition({100, 0, 100});
    auto& route = GameObject::Create("MiniMapRoute").AddComponent<minimap::MiniMapRoute>();
    route.SetRoadNetwork(std::make_shared<roads::RoadGraph>(town.graph));
    gm->PlayerCar->transform().SetPositionAndRotation({20, 0.5f, -1.75f}, math::Euler(0, 90, 0));
    route.SetTaxi(gm->PlayerCar->transform());
    world.Frame(kFrame);
    // The route knows its roads and its taxi by now, but nothing is drawn until a destination is
    // given.
    EXPECT_EQ(overlay->drawnRoutePoints(), 0u);
    // Taken before the route shows, as a baseline for whatever else is drawn in the same colour.
    const int before = RouteVertices();
    route.ShowRouteTo(stop.transform());
    world.Frame(kFrame);
    ASSERT_TRUE(route.routeLineVisible());
    EXPECT_EQ(overlay->drawnRoutePoints(), route.routeLine().size());
    EXPECT_GT(RouteVertices(), before + 4);
    // The line starts at the taxi, in the middle of the map.
    const auto start = overlay->MapPoint(route.routeLine().front(), Plane());
    // The start may lie a little off the taxi: on a plane 200 px wide, up to 20 px to either side
    // of the centre.
    EXPECT_LT(std::abs(start->x - Plane().center().x), Plane().width() * 0.1f);
    route.StopRouteCalculation(true);
    world.Frame(kFrame);
    EXPECT_EQ(overlay->drawnRoutePoints(), 0u);
}

}  // namespace
}  // namespace cabbie::levelui::test
