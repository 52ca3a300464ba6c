#pragma once
// An on-screen driving button held down by a finger (gas, brake, steer left or right): it
// holds its button of the touch scheme while pressed and lets go when the finger lifts or the
// button is hidden, so a scheme change never leaves the taxi accelerating.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "packages/vehicle/MobileButtons.h"

namespace cabbie {

class HoldButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<MobileButtons> buttons;
    MobileButtons::Button which = MobileButtons::Button::Gas;

    bool held() const { return held_; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    void Hold(bool held);
    bool held_ = false;
};

}  // namespace cabbie
