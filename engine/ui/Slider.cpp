/*
 * Holds a value between two limits and lets the pointer set it. MoveTo turns a screen position
 * into a fraction of the bar, setNormalizedValue turns that into a value, and Set clamps, stores,
 * redraws and notifies if it changed. UpdateVisuals goes the other way, from the value to the
 * anchors of the fill and handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace cabbie {

float Slider::Clamp(float v) const {
    // The limits may be given in either order, but std::clamp needs the lower one first.
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed even when Set returns early: 6 in 0..10 sits at 0.6, but raising the minimum to 5
    // moves it to 0.2.
    UpdateVisuals();
}
void Slider::setMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::setValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue_ == minValue_) return 0.0f;
    return math::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}
void Slider::setNormalizedValue(float f) {
    setValue(minValue_ + (maxValue_ - minValue_) * math::Clamp01(f));
}

void Slider::Awake() {
    Selectable::Awake();
    // Assigned directly, so start-up clamping calls no change handlers.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float f = normalizedValue();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {1.0f, 1.0f};
        // A reversed fill grows from the far end: at f = 0.3 it spans 0.7 to 1.
        if (reversed)
            fill->anchorMin[axis] = 1.0f - f;
        else
            fill->anchorMax[axis] = f;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {0.0f, 0.0f};
        handle->anchorMax = {1.0f, 1.0f};
        // Both anchors meet on this axis, so the handle's length along it comes from its sizeDelta
        // alone.
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.0f - f : f;
    }
}

void Slider::MoveTo(Vector2 p) {
    // The bar the handle or fill moves in; else the slider's own rectangle.
    const RectTransform* area = GetComponent<RectTransform>();
    // The handle is tried first, so its parent wins when the two parts have different ones.
    for (RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part && part->transform().parent())
            if (auto* parent = part->transform().parent()->gameObject().GetComponent<RectTransform>()) {
                area = parent;
                break;
            }
    if (!area) return;
    const UiRect& r = area->screenRect();  // pixels, y down
    float f = 0.0f;
    switch (direction) {
        case Direction::LeftToRight: f = (p.x - r.min.x) / r.width(); break;
        case Direction::RightToLeft: f = (r.max.x - p.x) / r.width(); break;
        // Screen y grows downwards and this value upwards, so the distance is taken from the lower
        // edge.
        case Direction::BottomToTop: f = (r.max.y - p.y) / r.height(); break;
        case Direction::TopToBottom: f = (p.y - r.min.y) / r.height(); break;
    }
    // A bar without width or height gives infinity or NaN; the value then stays as it was.
    if (!std::isfinite(f)) return;
    setNormalizedValue(f);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) MoveTo(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) MoveTo(e.position);
}

}  // namespace cabbie
