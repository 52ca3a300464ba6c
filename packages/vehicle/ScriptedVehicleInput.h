#pragma once
// Inputs from a script: a list of (time, inputs) steps, each held until the next one.
#include <vector>

#include "packages/vehicle/VehicleInput.h"

namespace cabbie {

class ScriptedVehicleInput final : public VehicleInputSource {
public:
    struct Step {
        float time = 0.0f;  // s of game time from which these inputs hold
        VehicleInputs inputs;
    };
    ScriptedVehicleInput() = default;
    explicit ScriptedVehicleInput(std::vector<Step> steps) : steps_(std::move(steps)) {}

    // Holds `inputs` from now on (replaces the script).
    void Hold(VehicleInputs inputs) { steps_ = {{0.0f, inputs}}; }
    void Add(float time, VehicleInputs inputs) { steps_.push_back({time, inputs}); }
    VehicleInputs Read(float time) override;

private:
    std::vector<Step> steps_;
};

}  // namespace cabbie
