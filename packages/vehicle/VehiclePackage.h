#pragma once
// The vehicle package of one engine: its settings and the input source of each control
// scheme. The input layer registers real sources; the active one follows the settings.
#include <array>
#include <memory>

#include "engine/core/EngineModule.h"
#include "packages/vehicle/VehicleInput.h"
#include "packages/vehicle/VehicleSettings.h"

namespace cabbie {

class VehiclePackage final : public EngineModule {
public:
    static VehiclePackage& Current();

    VehicleSettings& settings() { return settings_; }
    const VehicleSettings& settings() const { return settings_; }

    void SetKeyboardSource(std::shared_ptr<VehicleInputSource> source);
    void SetMobileSource(MobileController scheme, std::shared_ptr<VehicleInputSource> source);
    // The same source for every scheme (tests, the autopilot).
    void SetAllSources(const std::shared_ptr<VehicleInputSource>& source);
    // The source of the chosen scheme; null when none is plugged in.
    VehicleInputSource* ActiveSource() const;

    // Whether the on-screen driving buttons are shown (a touch scheme is in use).
    bool mobileButtonsEnabled() const { return mobileButtonsEnabled_; }
    void setMobileButtonsEnabled(bool on) { mobileButtonsEnabled_ = on; }

private:
    VehicleSettings settings_;
    std::shared_ptr<VehicleInputSource> keyboard_;
    std::array<std::shared_ptr<VehicleInputSource>, 4> mobile_;
    bool mobileButtonsEnabled_ = false;
};

}  // namespace cabbie
