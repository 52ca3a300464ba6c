#pragma once
// A sprite or a plain colour filling the widget's rectangle. A filled image shows only part of
// itself, horizontally, vertically or as a clock hand sweeping round the centre, by its fill
// amount (0..1): bars, timers and cool-downs.
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace cabbie {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    enum Origin : int { kLeft = 0, kRight = 1, kBottom = 0, kTop = 1 };
    enum RadialOrigin : int { kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3 };

    std::shared_ptr<const Sprite> sprite;  // none: a plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Rounded corners of a simple image, in canvas units (panels and buttons drawn without a
    // bitmap); 0: square.
    float cornerRadius = 0.0f;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void Paint(UiPaintContext& context, const UiRect& pixels) override;

    // The filled part as a polygon fan (first point the centre for radial fills), in screen
    // pixels; empty when nothing shows.
    // `pixelsPerUnit` turns the corner radius into pixels.
    std::vector<Vector2> FilledOutline(const UiRect& pixels, float pixelsPerUnit = 1.0f) const;

private:
    static std::vector<Vector2> RoundedOutline(const UiRect& pixels, float radius);
    float fillAmount_ = 1.0f;
};

}  // namespace cabbie
