// When the kept map of the still scene's shadows is drawn anew, and what region it covers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ShadowMapCache.h"

namespace {

using cabbie::ShadowMapCache;
using cabbie::ShadowRegion;
using cabbie::Vector3;

// Feeds ShadowMapCache a run of views and keys and checks when it asks for a new map, and with
// what region and resolution. Choose is stateful: the first call on a cache asks for a drawing,
// and later calls are judged against the map chosen then. The parameterised test makes one such
// pair of calls for each kind of change. No graphics context is involved, since the cache only
// returns decisions.
constexpr int kMaxTexels = 8192;

// Builds a unit direction pointing down, tilted towards +x: 0 gives (0, -1, 0) and 30 about (0.5,
// -0.87, 0). The other key values are the baseline that With varies.
ShadowMapCache::Key SunAt(float degreesFromOverhead) {
    const float a = glm::radians(degreesFromOverhead);
    return {glm::normalize(Vector3(std::sin(a), -std::cos(a), 0.0f)), 2048, 90.0f, 1};
}

TEST(ShadowMapCache, TheFirstMapIsDrawnWiderAtTheTexelSizeOfTheView) {
    ShadowMapCache cache;
    const ShadowRegion view{{10.0f, 0.0f, 20.0f}, 100.0f};
    const auto first = cache.Choose(view, SunAt(30), kMaxTexels);
    EXPECT_TRUE(first.redraw);
    EXPECT_EQ(first.region.center, view.center);
    // The kept region is a quarter wider than the view: 100 * 1.25 = 125. That margin lets the
    // camera move without a new drawing.
    EXPECT_FLOAT_EQ(first.region.radius, 125.0f);
    // 200 m over 2048 texels for the view alone: 250 m needs 2560 for the same texel.
    EXPECT_EQ(first.resolution, 2560);
    // The driver's largest texture caps it.
    ShadowMapCache capped;
    EXPECT_EQ(capped.Choose(view, SunAt(30), 2048).resolution, 2048);
}

// Each case: from a map drawn for a view at the origin, the next frame's change.
struct Change {
    const char* what;
    // The first view is centred on the origin, so this offset is also the centre of the second
    // view.
    Vector3 viewMovedBy;
    float viewRadius;
    ShadowMapCache::Key key;
    bool redraw;
};

class ShadowMapCacheChange : public ::testing::TestWithParam<Change> {};

TEST_P(ShadowMapCacheChange, RedrawsOnlyWhenTheKeptMapNoLongerServes) {
    const Change& c = GetParam();
    ShadowMapCache cache;
    const auto first = cache.Choose({Vector3(0.0f), 100.0f}, SunAt(30), kMaxTexels);
    ASSERT_TRUE(first.redraw);
    const auto next = cache.Choose({c.viewMovedBy, c.viewRadius}, c.key, kMaxTexels);
    EXPECT_EQ(next.redraw, c.redraw) << c.what;
    if (!c.redraw) {
        // A kept map still covers the old region, so the old centre must come back, not that of
        // the moved view, or shadows would be looked up in the wrong place.
        EXPECT_EQ(next.region.center, first.region.center) << c.what;
        EXPECT_EQ(next.resolution, first.resolution) << c.what;
    } else {
        EXPECT_EQ(next.region.center, c.viewMovedBy) << c.what << ": the new map is fitted round the view";
    }
}

// Takes the key by value and changes the copy, leaving the sun's direction as it was, so a case
// differs only in the figures it names.
ShadowMapCache::Key With(ShadowMapCache::Key k, int resolution, float distance, std::uint64_t version) {
    k.resolution = resolution;
    k.distance = distance;
    k.stillVersion = version;
    return k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShadowMapCacheChange,
    ::testing::Values(Change{"nothing changed", Vector3(0.0f), 100.0f, SunAt(30), false},
                      Change{"moved inside the margin", {20.0f, 0.0f, 10.0f}, 100.0f, SunAt(30), false},
                      Change{"moved to the margin's edge", {25.0f, 0.0f, 0.0f}, 100.0f, SunAt(30), false},
                      Change{"moved past the margin", {20.0f, 0.0f, 16.0f}, 100.0f, SunAt(30), true},
                      Change{"the view grew past the region", Vector3(0.0f), 126.0f, SunAt(30), true},
                      Change{"the sun turned a little", Vector3(0.0f), 100.0f, SunAt(30.05f), false},
                      Change{"the sun turned", Vector3(0.0f), 100.0f, SunAt(31), true},
                      Change{"a finer map asked for", Vector3(0.0f), 100.0f, With(SunAt(30), 4096, 90.0f, 1), true},
                      Change{"shadows reach less far", Vector3(0.0f), 100.0f, With(SunAt(30), 2048, 50.0f, 1), true},
                      Change{"a still object moved", Vector3(0.0f), 100.0f, With(SunAt(30), 2048, 90.0f, 2), true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ShadowMapCache, AMapForgottenIsDrawnAgainAndThenKept) {
    ShadowMapCache cache;
    const ShadowRegion view{Vector3(0.0f), 100.0f};
    ASSERT_TRUE(cache.Choose(view, SunAt(30), kMaxTexels).redraw);
    // View and key are the same in all three calls, so Forget alone accounts for the second
    // drawing.
    cache.Forget();
    EXPECT_TRUE(cache.Choose(view, SunAt(30), kMaxTexels).redraw);
    EXPECT_FALSE(cache.Choose(view, SunAt(30), kMaxTexels).redraw);
}

}  // namespace
