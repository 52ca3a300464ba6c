/*
 * Collects one car's stored suspension, camber and upgrade tiers into a TaxiTuning and writes it
 * onto a vehicle. StoredTuning only reads the store and ApplyTuning only writes to the vehicle.
 * GetSetCarColor joins the two whenever it is enabled, using the stored car and mode.
 */
#include "game/garage/TaxiTuning.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/common/GameMode.h"
#include "game/garage/UpgradeTiers.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie::garage {
namespace {

int StoredTier(PrefKeys::Upgrade kind, int car) {
    return ClampIndex(Prefs::GetInt(PrefKeys::UpgradeInstalled(kind, car)), kUpgradeTiers,
                      PrefKeys::UpgradeName(kind));
}

}  // namespace

TaxiTuning StoredTuning(int car, int mode) {
    TaxiTuning t;
    // The struct's own initial value is the fallback, so a car with no stored figure keeps 0.1 m
    // here and 3 degrees below.
    t.frontSuspension = Prefs::GetFloat(PrefKeys::FSCar(car), t.frontSuspension);
    t.rearSuspension = Prefs::GetFloat(PrefKeys::RSCar(car), t.rearSuspension);
    t.camber = Prefs::GetFloat(PrefKeys::SCCar(car), t.camber);
    t.brakeTorque = BrakeTorqueOfTier(StoredTier(PrefKeys::Upgrade::Brake, car));
    t.engineTorque = EngineTorqueOfTier(StoredTier(PrefKeys::Upgrade::Engine, car));
    t.maxSpeed = TopSpeedOfTier(StoredTier(PrefKeys::Upgrade::Exhaust, car));
    // The bonus goes on top of the tier: stock tier 0 gives 500 + 700 = 1200 N·m and 150 + 60 =
    // 210 km/h.
    if (mode == static_cast<int>(GameMode::Stunt)) {
        t.engineTorque += kStuntEngineBonus;
        t.maxSpeed += kStuntSpeedBonus;
    }
    return t;
}

void ApplyTuning(VehicleController& vehicle, const TaxiTuning& t) {
    vehicle.SetFrontSuspensionDistances(t.frontSuspension);
    vehicle.SetRearSuspensionDistances(t.rearSuspension);
    vehicle.SetFrontCambers(t.camber);
    vehicle.SetRearCambers(t.camber);
    vehicle.brakeTorque = t.brakeTorque;
    vehicle.maxEngineTorque = t.engineTorque;
    vehicle.maxspeed = t.maxSpeed;
}

void GetSetCarColor::OnEnable() {
    if (!vehicle) {
        // A vehicle found here is kept in the field, so the scene search is not repeated while it
        // lives.
        if (auto* own = GetComponent<VehicleController>()) vehicle = *own;
        else if (auto* any = FindObjectOfType<VehicleController>()) vehicle = *any;
    }
    VehicleController* v = vehicle.get();
    if (!v) return;
    ApplyTuning(*v, StoredTuning(Prefs::GetInt(PrefKeys::Car), Prefs::GetInt(PrefKeys::Mode)));
}

}  // namespace cabbie::garage
