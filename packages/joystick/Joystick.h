#pragma once
// The on-screen stick of the open world. The player puts a finger on its round base and drags
// the knob; the knob's offset from the centre, as a fraction of the base's radius (clamped to
// the unit circle, with a dead zone), is the stick's value, read as the axes
// "HorizontalJoystick" (right +) and "VerticalJoystick" (up +). Lifting the finger recentres it.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::joystick {

inline constexpr std::string_view kHorizontalAxis = "HorizontalJoystick";
inline constexpr std::string_view kVerticalAxis = "VerticalJoystick";

class Joystick : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public DragHandler {
public:
    enum class Axes { Both, HorizontalOnly, VerticalOnly };

    Ref<RectTransform> handle;  // the knob, a child of the base (this object)
    float handleRange = 1.0f;   // how far the knob travels, in base radii
    float deadZone = 0.0f;      // fraction of the radius that reads as 0
    Axes axes = Axes::Both;
    // Called with (horizontal, vertical) whenever the value changes, after the input layer's
    // two named axes took the new value.
    std::function<void(float, float)> output;

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    Vector2 Direction() const { return value_; }
    // The value of "HorizontalJoystick" or "VerticalJoystick"; 0 for any other name.
    float GetAxis(std::string_view name) const;
    bool held() const { return pointer_.has_value(); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnDisable() override;

private:
    void Follow(Vector2 screenPoint);
    void SetValue(Vector2 value);
    std::optional<int> pointer_;
    Vector2 value_{0.0f};
};

}  // namespace cabbie::joystick
