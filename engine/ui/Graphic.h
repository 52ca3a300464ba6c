#pragma once
// Anything the UI draws (images, texts). Its colour is multiplied by the tint of the widget
// that drives it (a button's looks) and by the alpha of the canvas groups above it. Only
// graphics with `raycastTarget` catch pointers.
#include "engine/core/Component.h"
#include "engine/ui/UiMeshBuilder.h"

namespace cabbie {

namespace text {
class TextSystem;
}

struct UiPaintContext {
    UiMeshBuilder& mesh;
    text::TextSystem& text;
    float pixelsPerUnit;  // screen pixels per canvas unit
    float alpha;          // product of the canvas groups above
    Vector2 scale{1.0f};  // product of the Transform scales down to this graphic
};

class Graphic : public Component {
public:
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    Vector4 tint{1.0f, 1.0f, 1.0f, 1.0f};  // set by a Selectable's looks

    // Appends this graphic's triangles for its rectangle in screen pixels.
    virtual void Paint(UiPaintContext& context, const UiRect& pixels) = 0;
    // Instead of Paint when nothing will be drawn (headless): keeps what the graphic works out
    // for itself while painting (a label's line breaks) without making triangles.
    virtual void Arrange(UiPaintContext& /*context*/, const UiRect& /*pixels*/) {}

protected:
    Vector4 FinalColor(const UiPaintContext& context) const {
        Vector4 c = color * tint;
        c.a *= context.alpha;
        return c;
    }
};

}  // namespace cabbie
