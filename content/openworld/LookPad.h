#pragma once
// The touch layout's look area: dragging a finger across it turns the on-foot camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/openworld/PlayerCamera.h"

namespace cabbie::openworld {

class LookPad : public Component, public PointerDownHandler, public DragHandler {
public:
    Ref<PlayerCamera> view;
    float degreesPerPixel = 0.25f;

    void OnPointerDown(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override {
        // Screen y grows downwards: dragging up tilts the view down onto the figure.
        if (PlayerCamera* c = view.get()) c->Look(e.delta.x * degreesPerPixel, e.delta.y * degreesPerPixel);
    }
};

}  // namespace cabbie::openworld
