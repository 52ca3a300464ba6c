/*
 * Builds a handling preset by value: it starts from the struct's defaults and overwrites only what
 * the chosen preset changes. The controller copies the friction figures to its wheels and reads
 * the rest while driving.
 */
#include "packages/vehicle/VehicleBehaviour.h"

namespace cabbie {

VehicleBehaviour VehicleBehaviour::Preset(int index) {
    // What a case leaves out keeps its default, so the simulator and drift presets run without
    // anti-lock, downforce or steer helper.
    VehicleBehaviour b;
    switch (index) {
        default:
        case 0:
            b.name = "Simulator";
            b.forwardFriction = {0.4f, 1.0f, 0.8f, 0.75f, 1.0f};
            b.sidewaysFriction = {0.25f, 1.0f, 0.6f, 0.8f, 1.0f};
            b.centreOfMassHeight = 0.55f;
            b.antiRoll = 5000.0f;
            break;
        case 1:
            b.name = "Racing";
            // With anti-lock on, forward grip also sets the ceiling on brake torque, so changing
            // this curve changes braking as well as traction.
            b.forwardFriction = {0.4f, 1.2f, 0.8f, 0.9f, 1.0f};
            b.sidewaysFriction = {0.25f, 1.2f, 0.6f, 0.95f, 1.0f};
            b.centreOfMassHeight = 0.4f;
            b.antiRoll = 12000.0f;
            b.downforce = 1.0f;
            b.antiLockBrakes = true;
            break;
        case 2:
            b.name = "Semi-arcade";
            b.forwardFriction = {0.4f, 1.1f, 0.8f, 0.85f, 1.0f};
            b.sidewaysFriction = {0.25f, 1.1f, 0.6f, 0.9f, 1.0f};
            b.centreOfMassHeight = 0.4f;
            b.antiRoll = 10000.0f;
            b.steerHelper = 0.5f;
            b.antiLockBrakes = true;
            break;
        case 3:
            // A taxi anyone can drive: firm grip that fades gently, weight low between the
            // axles, stiff anti-roll, tyre forces pushed near axle height so it leans little,
            // and a travel direction that follows the nose.
            b.name = "Arcade road car";
            b.forwardFriction = {0.4f, 1.1f, 0.8f, 0.95f, 1.0f};
            b.sidewaysFriction = {0.3f, 1.1f, 0.8f, 1.0f, 1.0f};
            b.centreOfMassHeight = 0.3f;
            b.forceAppPointDistance = 0.2f;
            b.antiRoll = 20000.0f;
            // Three times the semi-arcade value: a 0.02 s step removes 1.5 * 0.02 = 3% of the
            // sideways velocity.
            b.steerHelper = 1.5f;
            b.downforce = 1.0f;
            b.angularDrag = 0.5f;
            // Lock narrows linearly with speed: at 30 km/h, a quarter of the default 120, it is 38
            // - 26 * 0.25 = 31.5 degrees.
            b.steerAngle = 38.0f;
            b.highSpeedSteerAngle = 12.0f;
            b.antiLockBrakes = true;
            break;
        case 4:
            b.name = "Drift";
            b.forwardFriction = {0.4f, 1.0f, 0.8f, 0.8f, 1.0f};
            b.sidewaysFriction = {0.4f, 0.8f, 1.0f, 0.55f, 1.0f};
            b.centreOfMassHeight = 0.35f;
            b.antiRoll = 8000.0f;
            b.steerAngle = 45.0f;
            // Twice the default, leaving plenty of lock for steering into a slide at speed.
            b.highSpeedSteerAngle = 30.0f;
            break;
    }
    return b;
}

}  // namespace cabbie
