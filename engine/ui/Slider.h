#pragma once
// A value between two limits chosen by pressing or dragging along the bar. The fill widget
// stretches from the start to the value, the handle sits at the value. Setting the value
// (from code or by the player) calls the change handlers when it changes.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace cabbie {

class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    float value() const { return value_; }
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float f);

    void Awake() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void MoveTo(Vector2 screenPoint);
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace cabbie
