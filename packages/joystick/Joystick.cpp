#include "packages/joystick/Joystick.h"

#include "engine/input/Input.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace cabbie::joystick {

float Joystick::GetAxis(std::string_view name) const {
    if (name == kHorizontalAxis) return value_.x;
    if (name == kVerticalAxis) return value_.y;
    return 0.0f;
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (pointer_) return;  // a second finger on the stick is ignored
    pointer_ = e.pointerId;
    Follow(e.position);
}

void Joystick::OnBeginDrag(const PointerEventData& e) {
    if (!pointer_) OnPointerDown(e);  // the press landed on something lying on the stick
}

void Joystick::OnEndDrag(const PointerEventData& e) { OnPointerUp(e); }

void Joystick::OnDrag(const PointerEventData& e) {
    if (pointer_ == e.pointerId) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (pointer_ != e.pointerId) return;
    pointer_.reset();
    SetValue(Vector2{0.0f});
}

void Joystick::OnDisable() {
    pointer_.reset();
    SetValue(Vector2{0.0f});
}

void Joystick::Follow(Vector2 p) {
    const auto* base = GetComponent<RectTransform>();
    if (!base) return;
    const UiRect& r = base->screenRect();  // pixels, y down
    const float radius = 0.5f * std::min(r.width(), r.height()) * handleRange;
    if (radius <= 0.0f) return;
    Vector2 v = (p - r.center()) / radius;
    v.y = -v.y;  // screen y runs down, the stick's up is positive
    if (axes == Axes::HorizontalOnly) v.y = 0.0f;
    if (axes == Axes::VerticalOnly) v.x = 0.0f;
    const float length = glm::length(v);
    if (length > 1.0f) v /= length;
    if (length < deadZone) v = Vector2{0.0f};
    SetValue(v);
}

void Joystick::SetValue(Vector2 v) {
    // The knob sits where the finger is (within its range), in the base's canvas units.
    if (RectTransform* knob = handle.get())
        if (const auto* base = GetComponent<RectTransform>())
            knob->anchoredPosition =
                v * (0.5f * std::min(base->rect().width(), base->rect().height()) * handleRange);
    if (v == value_) return;
    value_ = v;
    // The two named axes of the input layer follow the knob, so driving code, recordings and
    // replays read the joystick like any other axis.
    Input::SetVirtualAxis(kHorizontalAxis, v.x);
    Input::SetVirtualAxis(kVerticalAxis, v.y);
    if (output) output(v.x, v.y);
}

}  // namespace cabbie::joystick
