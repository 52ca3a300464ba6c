#pragma once
// An on/off switch. A click flips it; its check graphic shows while it is on. In a group at
// most one toggle is on, and unless the group allows none, clicking the one that is on keeps
// it on.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace cabbie {

class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;  // the check mark
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);  // calls the handlers when it changes
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = true;
};

}  // namespace cabbie
