/*
 * Answers a read with the latest step already due, or default inputs if none is.
 */
#include "packages/vehicle/ScriptedVehicleInput.h"

namespace cabbie {

VehicleInputs ScriptedVehicleInput::Read(float time) {
    VehicleInputs current;
    // Steps need no sorting; among equal times the last one added wins.
    float latest = -1.0f;
    for (const Step& s : steps_)
        if (s.time <= time + 1e-6f && s.time >= latest) {
            current = s.inputs;
            latest = s.time;
        }
    return current;
}

}  // namespace cabbie
