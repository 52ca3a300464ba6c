#pragma once
// The on-screen driving buttons of the touch scheme: the UI presses and releases them, and
// while this component is live it is the package's touch-screen input source and the package
// reports its buttons as shown.
#include <array>

#include "engine/core/Component.h"
#include "packages/vehicle/VehicleInput.h"

namespace cabbie {

class MobileButtons final : public Component, public VehicleInputSource {
public:
    enum class Button { Gas, Brake, Left, Right, Handbrake };

    float steerRate = 3.0f;  // per second: how fast a held steering button reaches full lock

    void SetPressed(Button b, bool pressed) { pressed_[static_cast<std::size_t>(b)] = pressed; }
    bool IsPressed(Button b) const { return pressed_[static_cast<std::size_t>(b)]; }
    VehicleInputs Read(float time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<bool, 5> pressed_{};
    float steer_ = 0.0f;
    float lastRead_ = -1.0f;
};

}  // namespace cabbie
