/*
 * Switches a toggle and keeps its check graphic and its group in step. Clicks and both setters go
 * through Set, which refuses a change the group forbids.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Engine.h"

namespace cabbie {

void Toggle::Awake() {
    Selectable::Awake();
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::setIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group.get();
    if (!on && g && !g->allowSwitchOff) {
        bool anotherOn = false;
        for (Toggle* t : FindObjectsOfType<Toggle>())
            if (t != this && t->group.get() == g && t->isOn_) anotherOn = true;
        if (!anotherOn) return;  // the group always keeps one on
    }
    // This toggle is already on when the others' handlers run, and its own handlers come last.
    // Without notify, the others are switched off silently too.
    isOn_ = on;
    if (Graphic* check = graphic.get()) check->setEnabled(on);
    if (on && g)
        for (Toggle* t : FindObjectsOfType<Toggle>())
            if (t != this && t->group.get() == g && t->isOn_) {
                t->isOn_ = false;
                if (Graphic* check = t->graphic.get()) check->setEnabled(false);
                if (notify) t->onValueChanged.Invoke(false);
            }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

}  // namespace cabbie
