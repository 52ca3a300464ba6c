/*
 * Follows one finger from its press or drag start to its release; each accepted move is both added
 * to pending_ for callers that poll and sent to onDrag at once.
 */
#include "engine/ui/DragArea.h"

namespace cabbie {

Vector2 DragArea::ConsumeDelta() {
    const Vector2 d = pending_;
    pending_ = Vector2{0.0f};
    return d;
}

void DragArea::OnPointerDown(const PointerEventData& e) {
    if (!pointer_) pointer_ = e.pointerId;
}

void DragArea::OnPointerUp(const PointerEventData& e) {
    if (pointer_ == e.pointerId) pointer_.reset();
}

void DragArea::OnBeginDrag(const PointerEventData& e) {
    if (!pointer_) pointer_ = e.pointerId;  // pressed on a widget lying on the area
}

void DragArea::OnEndDrag(const PointerEventData& e) {
    if (pointer_ == e.pointerId) pointer_.reset();
}

void DragArea::OnDrag(const PointerEventData& e) {
    if (pointer_ != e.pointerId) return;
    pending_ += e.delta;
    onDrag.Invoke(e.delta);
}

// Lets go of the finger and drops unread movement, so enabling again starts without a stale hold.
void DragArea::OnDisable() {
    pointer_.reset();
    pending_ = Vector2{0.0f};
}

}  // namespace cabbie
