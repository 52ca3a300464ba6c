/*
 * Renders the shared city plan from above into PNG files: a whole-city picture for each of two
 * variants, then three close-ups of one variant. The whole-city files are read back as far as
 * their signature, the close-ups only have to be written. Everything lands in a temporary folder
 * unless the environment names one to keep.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "content/city/CityMapImage.h"
#include "tests/city_plan/CityFixture.h"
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
        // Zeroed first, so a failed or short read cannot pass. Byte 0 of a PNG signature is not
        // text; bytes 1 to 3 spell the name.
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
}

}  // namespace
}  // namespace cabbie::city
