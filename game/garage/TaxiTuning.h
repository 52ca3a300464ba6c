#pragma once
// The garage's stored handling choices of one car as the taxi drives with them: suspension,
// camber and the tier table's torques and top speed, with the Stunt bonus on top.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {
class VehicleController;
}

namespace cabbie::garage {

struct TaxiTuning {
    float frontSuspension = 0.1f;  // m
    float rearSuspension = 0.1f;   // m
    float camber = 3.0f;           // degrees, front and rear alike
    float brakeTorque = 0.0f;      // N·m
    float engineTorque = 0.0f;     // N·m
    float maxSpeed = 0.0f;         // km/h
};

// Stunt courses give every car this much more pull and speed.
inline constexpr float kStuntEngineBonus = 700.0f;  // N·m
inline constexpr float kStuntSpeedBonus = 60.0f;    // km/h

// What the store holds for `car` (stored tiers out of range are clamped), in `mode` (the
// stored "Mode"; 4 is Stunt). A car never seen in the garage drives on the first-visit
// suspension and camber.
TaxiTuning StoredTuning(int car, int mode);
void ApplyTuning(VehicleController& vehicle, const TaxiTuning& tuning);

// On the player's taxi: when enabled, the selected car's stored tuning goes on its vehicle
// (the first one in the scene when none is set).
class GetSetCarColor final : public Component {
public:
    Ref<VehicleController> vehicle;

protected:
    void OnEnable() override;
};

}  // namespace cabbie::garage
