#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "content/city/CityMapImage.h"
#include "tests/content/city/CityFixture.h"
#include "tests/support/TempDir.h"

namespace cabbie::city {
namespace {

// Set CABBIE_CITY_MAP_DIR to keep the pictures (docs/city.md shows them).
TEST(CityMapImage, WritesATopViewOfEachVariant) {
    const CityPlan& plan = testkit::SharedCity();
    testkit::TempDir tmp;
    const char* keep = std::getenv("CABBIE_CITY_MAP_DIR");
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : tmp.path();
    for (auto [variant, name] : {std::pair{Variant::Airport, "city-map-airport.png"},
                                 std::pair{Variant::TrainStation, "city-map-station.png"}}) {
        const CityMapImage img = RenderCityMap(plan, variant, 1600);
        ASSERT_TRUE(WritePng(img, dir / name));
        std::ifstream f(dir / name, std::ios::binary);
        char sig[8] = {};
        f.read(sig, 8);
        EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    }
    // Close-ups of the site and the market for the docs.
    const std::pair<const char*, MapView> closeUps[] = {
        {"city-map-site-station.png", MapView{{-600, 480}, 420}},
        {"city-map-old-town.png", MapView{{-330, -470}, 300}},
        {"city-map-harbour-bridge.png", MapView{{380, -600}, 300}}};
    for (const auto& [name, view] : closeUps)
        ASSERT_TRUE(WritePng(RenderCityMap(plan, Variant::TrainStation, 840, view), dir / name));
    // A fare from Old Town to Riverside, as the minimap draws it, over a downtown close-up.
    const auto route = plan.graph.FindRoute(Vector3{-330, 0, -560}, Vector3{600, 0, 300});
    ASSERT_TRUE(route);
    CityMapImage routeMap = RenderCityMap(plan, Variant::Airport, 1000);
    DrawRouteLine(routeMap, route->polyline, 6.0f);
    ASSERT_TRUE(WritePng(routeMap, dir / "city-map-route.png"));
    CityMapImage turn = RenderCityMap(plan, Variant::Airport, 800, MapView{Xz(route->polyline[route->polyline.size() / 3]), 160});
    DrawRouteLine(turn, route->polyline, 1.2f);
    ASSERT_TRUE(WritePng(turn, dir / "city-map-route-close.png"));
}

TEST(CityMapImage, ShowsWaterRoadsAndBuildingsWhereThePlanHasThem) {
    const CityPlan& plan = testkit::SharedCity();
    const CityMapImage img = RenderCityMap(plan, Variant::Airport, 800);
    auto blueish = [](std::array<std::uint8_t, 3> c) { return c[2] > c[0] + 60 && c[2] > c[1]; };
    auto greyDark = [](std::array<std::uint8_t, 3> c) {
        return c[0] < 110 && std::abs(c[0] - c[2]) < 20 && std::abs(c[0] - c[1]) < 20;
    };
    // Mid-river, away from the bridges.
    EXPECT_TRUE(blueish(img.At({330.0f + 30.0f * std::sin(100.0f / 230.0f), 100.0f})));
    // A downtown carriageway (Central Avenue) and an Old Town townhouse.
    EXPECT_TRUE(greyDark(img.At({-80.0f + 3.5f, 100.0f})));  // a lane, beside the centre line
    const BuildingLot* house = nullptr;
    for (const BuildingLot& b : plan.buildings)
        if (b.style == BuildingStyle::Townhouse && b.footprint.half.x > 5 && b.footprint.half.y > 5) house = &b;
    ASSERT_TRUE(house);
    const auto brick = img.At(house->footprint.centre);
    EXPECT_GT(brick[0], brick[2] + 40) << "warm brick roof";
    // The apron covers Station Lane in the airport picture; the station picture shows the lane.
    const Vector2 lane = Xz(plan.graph.waypoint(plan.stationLaneWaypoints[plan.stationLaneWaypoints.size() / 2]).position);
    EXPECT_FALSE(greyDark(img.At(lane)));
    EXPECT_TRUE(greyDark(RenderCityMap(plan, Variant::TrainStation, 800).At(lane)));
}

}  // namespace
}  // namespace cabbie::city
