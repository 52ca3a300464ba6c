// The quick yes/no of whether a box keeps clear of the roads against the measured clearance,
// on boxes of every size and heading swept over the whole city, roads, kerbs and blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "content/city/CityBuild.h"
#include "tests/content/city/CityFixture.h"

namespace cabbie::city {
namespace {

TEST(Clearance, TheQuickAnswerAgreesWithTheMeasuredClearanceEverywhere) {
    const CityPlan& plan = testkit::SharedCity();
    const build::Clearance clear(plan);
    struct Shape {
        Vector2 half;
        float degrees;
    };
    const Shape shapes[] = {{{1.0f, 1.0f}, 0.0f}, {{12.0f, 6.0f}, 0.0f}, {{9.0f, 4.0f}, 33.0f}, {{25.0f, 15.0f}, 71.0f}};
    const float margins[] = {-2.0f, 0.0f, 0.3f, 1.5f, 6.0f};
    int clearOnes = 0, blockedOnes = 0;
    for (float z = -CityPlan::kHalfSize; z <= CityPlan::kHalfSize; z += 7.3f)
        for (float x = -CityPlan::kHalfSize; x <= CityPlan::kHalfSize; x += 7.3f)
            for (const Shape& s : shapes) {
                const float a = glm::radians(s.degrees);
                const Box2 box{{x, z}, s.half, {std::cos(a), std::sin(a)}};
                const float measured = clear.RoadClearance(box);
                for (const float m : margins) {
                    const bool want = measured >= m;
                    ASSERT_EQ(clear.ClearOfRoads(box, m), want)
                        << "box at " << x << ", " << z << " half " << s.half.x << " x " << s.half.y << " turned "
                        << s.degrees << ", clearance " << measured << ", margin " << m;
                    (want ? clearOnes : blockedOnes) += 1;
                }
            }
    // The sweep met both answers, so it says something about each.
    EXPECT_GT(clearOnes, 1000);
    EXPECT_GT(blockedOnes, 1000);
}

}  // namespace
}  // namespace cabbie::city
