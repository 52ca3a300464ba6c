#pragma once
// Handling presets: tyre grip, where the weight sits, and the helpers that keep the car
// composed. The game selects preset 3, a stable arcade-like road car.
#include "engine/physics/WheelFrictionCurve.h"

namespace cabbie {

struct VehicleBehaviour {
    const char* name = "";
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
    float centreOfMassHeight = 0.5f;    // m above the car's origin (the ground at rest)
    float forceAppPointDistance = 0.0f; // m above the contact where tyre forces push
    float antiRoll = 0.0f;              // N per m of difference in compression, per axle
    float steerHelper = 0.0f;           // 1/s: how fast the travel direction follows the nose
    float downforce = 0.0f;             // N per (m/s)²
    float angularDrag = 0.05f;          // 1/s
    float steerAngle = 35.0f;           // degrees of full lock at a standstill
    float highSpeedSteerAngle = 15.0f;  // degrees of full lock at highSpeedSteerAngleAtSpeed
    float highSpeedSteerAngleAtSpeed = 120.0f;  // km/h
    bool antiLockBrakes = false;        // brakes ease off a wheel that starts to lock

    static constexpr int kPresetCount = 5;
    // 0 simulator, 1 racing, 2 semi-arcade, 3 arcade road car, 4 drift. Out of range: 0.
    static VehicleBehaviour Preset(int index);
};

}  // namespace cabbie
