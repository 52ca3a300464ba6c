/*
 * Shows the on-screen controls that match the chosen control scheme. The scheme is worked out
 * afresh from the vehicle settings on enable and every frame, so nothing has to announce a change.
 */
#include "game/level/ControlSchemeView.h"

#include "engine/core/GameObject.h"
#include "packages/vehicle/VehiclePackage.h"

namespace cabbie {
namespace {

void Show(const Ref<GameObject>& g, bool shown) {
    // Apply runs every frame, so SetActive is called only when the state really differs.
    if (GameObject* o = g.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

InputVehicleSource::Scheme ControlSchemeView::ChosenScheme() {
    const VehicleSettings& s = VehiclePackage::Current().settings();
    // Keyboard wins over any stored mobile choice, and Apply then hides all four groups.
    if (s.controllerType == ControllerType::Keyboard) return InputVehicleSource::Scheme::Keyboard;
    return InputVehicleSource::SchemeFor(s.mobileController);
}

void ControlSchemeView::OnEnable() { Apply(ChosenScheme()); }

// After every Update, so a choice made this frame shows before the frame is drawn.
void ControlSchemeView::LateUpdate() { Apply(ChosenScheme()); }

void ControlSchemeView::Apply(InputVehicleSource::Scheme scheme) {
    using S = InputVehicleSource::Scheme;
    shown_ = scheme;
    Show(pedals, scheme == S::TouchButtons || scheme == S::Tilt || scheme == S::SteeringWheel);
    Show(steerButtons, scheme == S::TouchButtons);
    Show(wheel, scheme == S::SteeringWheel);
    Show(joystick, scheme == S::Joystick);
}

}  // namespace cabbie
