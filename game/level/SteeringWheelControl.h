#pragma once
// The on-screen steering wheel: the player grabs the rim and turns it about its centre; the
// angle turned, as a fraction of full lock, is the virtual axis "SteeringWheel". Letting go
// springs the wheel back to the centre. It draws itself: a rim, three spokes and a yellow
// top mark that turn with it.
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/Palette.h"

namespace cabbie {

class SteeringWheelControl : public Graphic,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public DragHandler {
public:
    float maxAngle = 135.0f;     // degrees of turn for full lock
    float returnSpeed = 540.0f;  // degrees per second back to the centre once released
    Vector4 rimColour{0.12f, 0.13f, 0.16f, 0.9f};
    Vector4 markColour = ui::kYellow;

    // Degrees turned, clockwise positive.
    float angle() const { return angle_; }
    // -1 (full left) .. 1 (full right).
    float value() const;
    bool held() const { return pointer_.has_value(); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;
    void Paint(UiPaintContext& context, const UiRect& pixels) override;

private:
    // Degrees of the screen point about the wheel's centre, clockwise from straight up.
    std::optional<float> Bearing(Vector2 screenPoint) const;
    void Turn(Vector2 screenPoint);
    void SetAngle(float degrees);

    std::optional<int> pointer_;
    float grabBearing_ = 0.0f;  // where the finger took hold
    float grabAngle_ = 0.0f;    // the wheel's angle at that moment
    float angle_ = 0.0f;
};

}  // namespace cabbie
