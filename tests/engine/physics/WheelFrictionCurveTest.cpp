/*
 * Checks the slip-to-grip curve at hand-worked points: the climb to the extremum, the change to
 * the asymptote, the flat part beyond and the effect of stiffness.
 */
#include <gtest/gtest.h>

#include "engine/physics/WheelFrictionCurve.h"

namespace cabbie {
namespace {

struct CurvePoint {
    float slip;
    float grip;
};

TEST(WheelFrictionCurveTest, RisesToTheExtremumThenSettlesOnTheAsymptote) {
    // Slip 0.6 lies halfway between 0.4 and 0.8, so grip is halfway between 1.0 and 0.5, at 0.75;
    // negative slip gives the same grip as positive.
    const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    for (const CurvePoint p : {CurvePoint{0.0f, 0.0f}, CurvePoint{0.2f, 0.5f}, CurvePoint{0.4f, 1.0f},
                               CurvePoint{0.6f, 0.75f}, CurvePoint{0.8f, 0.5f}, CurvePoint{5.0f, 0.5f},
                               CurvePoint{-0.2f, 0.5f}, CurvePoint{-5.0f, 0.5f}})
        EXPECT_NEAR(curve.Evaluate(p.slip), p.grip, 1e-5f) << "slip " << p.slip;
}

TEST(WheelFrictionCurveTest, StiffnessScalesTheWholeCurve) {
    WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    EXPECT_NEAR(curve.Evaluate(0.4f), 2.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(3.0f), 1.0f, 1e-5f);
    // Zero stiffness must give exactly zero, hence no tolerance.
    curve.stiffness = 0.0f;
    EXPECT_EQ(curve.Evaluate(0.4f), 0.0f);
}

TEST(WheelFrictionCurveTest, OpenWorldGripClimbsPastTheExtremum) {
    // The open-world cars' forward grip: extremum slip 2, asymptote 5000 at slip 20.
    WheelFrictionCurve curve = WheelFrictionCurve::DefaultForward();
    curve.extremumSlip = 2.0f;
    curve.asymptoteSlip = 20.0f;
    curve.asymptoteValue = 5000.0f;
    EXPECT_NEAR(curve.Evaluate(1.0f), 0.5f, 1e-5f);
    // Slip 11 is midway between 2 and 20, where the curve is still climbing towards 5000.
    EXPECT_GT(curve.Evaluate(11.0f), curve.Evaluate(2.0f));
    EXPECT_NEAR(curve.Evaluate(40.0f), 5000.0f, 1e-2f);
}

}  // namespace
}  // namespace cabbie
