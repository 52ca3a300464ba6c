#pragma once
// A region the player drags across (the camera's orbit area): it reports how far the finger
// holding it has moved, in screen pixels, from the moment the press became a drag. A drag
// that starts on a button lying on the area moves the area too. One finger at a time: a
// second one is ignored until the first lifts. Needs a graphic (it may be fully transparent) to catch pointers.
#include <optional>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "engine/core/Component.h"

namespace cabbie {

class DragArea : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public DragHandler {
public:
    UiEvent<Vector2> onDrag;  // pixels moved by this event

    bool pressed() const { return pointer_.has_value(); }
    // Pixels moved since the last call.
    Vector2 ConsumeDelta();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnDisable() override;

private:
    std::optional<int> pointer_;
    Vector2 pending_{0.0f};
};

}  // namespace cabbie
