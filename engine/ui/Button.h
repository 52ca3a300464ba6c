#pragma once
// A pressable widget: a click (pointer down and up on it) calls its click handlers while it
// is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace cabbie {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
    // What a click does, for code that presses the button itself.
    void Press();
};

}  // namespace cabbie
