#pragma once
// The on-screen driving buttons of the touch scheme. The UI presses and releases them; they
// hold the input layer's virtual buttons, so a recording keeps them and a replay drives the
// same way without the widgets. While live, the package's touch-screen source reads them and
// the package reports its buttons as shown.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "packages/vehicle/InputVehicleSource.h"

namespace cabbie {

class MobileButtons final : public Component {
public:
    enum class Button { Gas, Brake, Left, Right, Handbrake };
    static const char* NameOf(Button b);

    float steerRate = 3.0f;  // per second: how fast a held steering button reaches full lock

    void SetPressed(Button b, bool pressed);
    bool IsPressed(Button b) const { return pressed_[static_cast<std::size_t>(b)]; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<bool, 5> pressed_{};
    std::shared_ptr<InputVehicleSource> source_;
};

}  // namespace cabbie
