#pragma once
// Shows the on-screen driving widgets of the scheme chosen in the vehicle package's settings
// and hides the rest, following a change at once (the pause screen's choice):
//   touch buttons: pedals and the two steering buttons; tilt: pedals only;
//   steering wheel: the wheel and the pedals; joystick: the stick alone; keyboard: nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/vehicle/InputVehicleSource.h"

namespace cabbie {

class ControlSchemeView : public Component {
public:
    Ref<GameObject> pedals, steerButtons, wheel, joystick;

    // The scheme the settings ask for now.
    static InputVehicleSource::Scheme ChosenScheme();
    InputVehicleSource::Scheme shownScheme() const { return shown_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply(InputVehicleSource::Scheme scheme);
    InputVehicleSource::Scheme shown_ = InputVehicleSource::Scheme::Keyboard;
};

}  // namespace cabbie
