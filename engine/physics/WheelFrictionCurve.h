#pragma once
// Tyre grip against slip: rises in a straight line from 0 to the extremum, then runs in a
// straight line to the asymptote and stays there. The value is a force per newton of wheel
// load, scaled by the stiffness.
namespace cabbie {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;    // m/s of slip where grip peaks
    float extremumValue = 1.0f;   // grip at the peak (force / load)
    float asymptoteSlip = 0.8f;   // m/s of slip from which grip stays flat
    float asymptoteValue = 0.5f;  // grip when sliding (force / load)
    float stiffness = 1.0f;       // multiplies the whole curve

    float Evaluate(float slip) const {
        const float s = slip < 0.0f ? -slip : slip;
        float value;
        if (s <= extremumSlip) {
            value = extremumSlip > 0.0f ? extremumValue * s / extremumSlip : extremumValue;
        } else if (s < asymptoteSlip) {
            const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
            value = extremumValue + (asymptoteValue - extremumValue) * t;
        } else {
            value = asymptoteValue;
        }
        return value * stiffness;
    }

    static WheelFrictionCurve DefaultForward() { return {0.4f, 1.0f, 0.8f, 0.5f, 1.0f}; }
    static WheelFrictionCurve DefaultSideways() { return {0.2f, 1.0f, 0.5f, 0.75f, 1.0f}; }
};

}  // namespace cabbie
