#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "content/autopilot/DrivingLine.h"

namespace cabbie {
namespace {

constexpr float kKmh = 3.6f;

// A straight run in, a quarter circle of `radius` to the right, and a straight run out.
std::vector<Vector3> Corner(float radius, float straight) {
    std::vector<Vector3> points{{0, 0, 0}, {0, 0, straight}};
    for (int i = 1; i <= 30; ++i) {
        const float a = std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) / 30.0f;
        points.push_back({radius - radius * std::cos(a), 0, straight + radius * std::sin(a)});
    }
    points.push_back({radius + straight, 0, straight + radius});
    return points;
}

TEST(DrivingLine, SamplesEveryMetreAndKeepsTheLengthOfTheLine) {
    struct Case {
        std::vector<Vector3> points;
        float length;  // m
    } cases[] = {
        {{{0, 0, 0}, {0, 0, 100}}, 100.0f},
        {{{0, 0, 0}, {0, 0, 10.5f}, {20, 0, 10.5f}}, 30.5f},
        {{{5, 0, 5}, {5, 0, 5}, {5, 0, 8.25f}}, 3.25f},  // a repeated point adds nothing
    };
    const float limit[] = {50.0f};
    for (const auto& c : cases) {
        const DrivingLine line(c.points, limit, {});
        EXPECT_NEAR(line.length(), c.length, 1e-3f);
        const auto samples = line.points();
        // A metre along the line apart: exactly on a straight, a shorter chord across a bend
        // (a right angle is the sharpest, 1/sqrt 2).
        for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
            const float chord = math::Distance(samples[i], samples[i - 1]);
            EXPECT_LE(chord, DrivingLine::kSpacing + 1e-3f) << "sample " << i;
            EXPECT_GE(chord, DrivingLine::kSpacing * 0.707f) << "sample " << i;
        }
        EXPECT_EQ(line.end(), c.points.back());
    }
}

TEST(DrivingLine, PlansTheLaneLimitOnStraightsAndSlowsForCornersAndTheEnd) {
    SpeedPlan plan;
    const float radius = 12.0f;  // m
    const DrivingLine line(Corner(radius, 150.0f), std::vector<float>{60.0f}, plan);
    EXPECT_NEAR(line.SpeedAt(40.0f), 60.0f, 1e-3f) << "a straight far from anything";
    const float apex = 150.0f + radius * std::numbers::pi_v<float> * 0.25f;
    const float cornering = std::sqrt(plan.lateralAcceleration * radius) * kKmh;
    EXPECT_NEAR(line.SpeedAt(apex), cornering, cornering * 0.15f);
    // Braking into the corner is never harder than planned.
    const float slowest = line.SpeedAt(apex) / kKmh;
    for (float before : {5.0f, 20.0f, 40.0f}) {
        const float v = std::sqrt(slowest * slowest + 2.0f * plan.deceleration * before) * kKmh;
        EXPECT_LE(line.SpeedAt(apex - before), v * 1.02f) << before << " m before the apex";
        EXPECT_LT(line.SpeedAt(apex - before), 60.0f) << "no slowing " << before << " m before the apex";
    }
    EXPECT_EQ(line.SpeedAt(line.length()), 0.0f);
    for (float toGo : {1.0f, 4.0f, 16.0f}) {
        const float v = std::sqrt(2.0f * plan.deceleration * toGo) * kKmh;
        EXPECT_LE(line.SpeedAt(line.length() - toGo), v + 0.5f) << toGo << " m from the end";
        EXPECT_GT(line.SpeedAt(line.length() - toGo), v * 0.7f) << toGo << " m from the end";
    }
}

TEST(DrivingLine, FindsTheCarAlongTheLineWithinTheSearchedStretch) {
    // Out along z and back 4 m to the side: a point near the return leg must not match the
    // outward leg when only the return leg is searched.
    const std::vector<Vector3> hairpin{{0, 0, 0}, {0, 0, 50}, {4, 0, 50}, {4, 0, 0}};
    const DrivingLine line(hairpin, std::vector<float>{30.0f}, {});
    int index = 0;
    float gap = 0.0f;
    const float outward = line.Project({1.0f, 0, 20.0f}, 0, line.size(), index, gap);
    EXPECT_NEAR(outward, 20.0f, 1e-3f);
    EXPECT_NEAR(gap, 1.0f, 1e-3f);
    const float back = line.Project({1.0f, 0, 20.0f}, 60, line.size(), index, gap);
    EXPECT_NEAR(back, 54.0f + 30.0f, 1e-3f);
    EXPECT_NEAR(gap, 3.0f, 1e-3f);
    // Past the end the line runs straight on.
    const Vector3 beyond = line.PointAt(line.length() + 5.0f);
    EXPECT_NEAR(beyond.x, 4.0f, 1e-3f);
    EXPECT_NEAR(beyond.z, -5.0f, 1e-3f);
}

}  // namespace
}  // namespace cabbie
