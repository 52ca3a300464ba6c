// Points spread evenly by length along a polyline, whatever its segments: through corners,
// over segments of no length, at both ends.
#include <gtest/gtest.h>

#include <cmath>

#include "packages/roads/LaneBuilder.h"

namespace cabbie::roads {
namespace {

TEST(ResampleLine, SpreadsPointsEvenlyByLengthThroughCornersAndEmptySegments) {
    // The points include both ends, so they lie length / (count - 1) apart. Round the corner that
    // is 8 / 4 = 2, which puts the third point exactly on the corner. On the line with an empty
    // segment it is 6 / 3 = 2, and dividing by that segment's length of 0 must not spoil a point.
    // A line of a single point has no length and repeats that point count times.
    const struct {
        const char* name;
        std::vector<Vector3> line;
        int count;
        std::vector<Vector3> expected;
    } cases[] = {
        {"a straight line", {{0, 0, 0}, {10, 0, 0}}, 3, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}},
        {"round a corner", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, 5, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 2}, {4, 0, 4}}},
        {"a segment of no length on the way", {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {6, 0, 0}}, 4,
         {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}},
        {"uneven segments", {{0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {10, 0, 0}}, 6,
         {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}}},
        {"a climb", {{0, 0, 0}, {3, 4, 0}}, 2, {{0, 0, 0}, {3, 4, 0}}},
        {"one point", {{2, 1, 3}}, 3, {{2, 1, 3}, {2, 1, 3}, {2, 1, 3}}},
    };
    for (const auto& c : cases) {
        const std::vector<Vector3> got = ResampleLine(c.line, 0.0f, 0.0f, c.count);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        // A coordinate that is not a number fails this too, because a comparison with NaN is
        // false.
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_LT(glm::length(got[i] - c.expected[i]), 1e-4f) << c.name << ", point " << i;
    }
}

}  // namespace
}  // namespace cabbie::roads
