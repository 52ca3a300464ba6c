/*
 * Works out a widget's state from pointer counts and interactability, and puts the matching tint
 * and sprite on its target graphic. The pointer handlers change only the counts, so a new state
 * shows when ApplyLook next runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace cabbie {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// The dispatcher sends a disabled component no exit or up, so counts left standing would show it
// highlighted or pressed once enabled again.
void Selectable::OnDisable() {
    pointersOver_ = 0;
    pointersDown_ = 0;
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointersDown_ > 0) return State::Pressed;
    if (pointersOver_ > 0) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) { ++pointersDown_; }
void Selectable::OnPointerUp(const PointerEventData&) {
    // An up can arrive after OnDisable has zeroed the count, which must not go negative.
    if (pointersDown_ > 0) --pointersDown_;
}
void Selectable::OnPointerEnter(const PointerEventData&) { ++pointersOver_; }
void Selectable::OnPointerExit(const PointerEventData&) {
    if (pointersOver_ > 0) --pointersOver_;
}

void Selectable::ApplyLook() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    const SelectableLook* look = &normalLook;
    switch (state()) {
        case State::Highlighted: look = &highlightedLook; break;
        case State::Pressed: look = &pressedLook; break;
        case State::Disabled: look = &disabledLook; break;
        case State::Normal: break;
    }
    graphic->tint = look->color;
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        // A sprite set by the game since the last swap is the image's own from now on.
        if (image->sprite != lastSwapped_) ownSprite_ = image->sprite;
        // If the pressed look has sprite B and the image's own is A, pressing shows B and
        // releasing to a look without a sprite brings A back.
        image->sprite = look->sprite ? look->sprite : ownSprite_;
        lastSwapped_ = image->sprite;
    }
}

}  // namespace cabbie
