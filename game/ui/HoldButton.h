#pragma once
// A widget held down by a finger (a pedal, a steering arrow): `onHold(true)` when pressed,
// `onHold(false)` when the finger lifts or the widget is hidden, each once per change, so a
// screen change never leaves something held.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace cabbie::ui {

class HoldButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    UiEvent<bool> onHold;

    bool held() const { return held_; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    void Hold(bool held);
    bool held_ = false;
};

}  // namespace cabbie::ui
