#pragma once
// Base of the widgets the player presses (buttons, toggles, sliders, text fields). It tracks
// whether a pointer is over it or holding it and shows the matching look on its target
// graphic: normal, highlighted (pointer over it), pressed, or disabled (not interactable).
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"

namespace cabbie {

struct SelectableLook {
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};  // tint of the target graphic
    std::shared_ptr<const Sprite> sprite;   // none: the image keeps its own sprite
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Ref<Graphic> targetGraphic;  // none: the first graphic on this object
    SelectableLook normalLook;
    SelectableLook highlightedLook{{0.96f, 0.96f, 0.96f, 1.0f}, nullptr};
    SelectableLook pressedLook{{0.78f, 0.78f, 0.78f, 1.0f}, nullptr};
    SelectableLook disabledLook{{0.78f, 0.78f, 0.78f, 0.5f}, nullptr};

    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    // Interactable itself and not switched off by a canvas group above it.
    bool IsInteractable() const;
    State state() const;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

    // Puts the look of the current state on the target graphic (the UI pass calls it).
    void ApplyLook();

private:
    bool interactable_ = true;
    int pointersOver_ = 0;
    int pointersDown_ = 0;
    std::shared_ptr<const Sprite> ownSprite_;     // the target image's sprite of its own
    std::shared_ptr<const Sprite> lastSwapped_;   // what the last look put on it
};

}  // namespace cabbie
