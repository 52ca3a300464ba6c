#pragma once
// A label. Its string is UTF-8 in logical order in any of the game's languages; it is shaped,
// wrapped and aligned inside the widget's rectangle. Sizes are canvas units (scaled with the
// canvas); best fit picks the largest size between the two limits that fits the rectangle.
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace cabbie {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    std::string text;
    Font font;
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 40;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // false: lines run past the rectangle's sides
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;  // canvas units
    int resizeTextMaxSize = 40;  // canvas units
    float lineSpacing = 1.0f;
    // The string is already in joined forms and display order (shaped Arabic).
    bool displayOrder = false;
    // Reading of Han characters in a string with no kana or hangul (Chinese by default).
    text::TextScript hanScript = text::TextScript::Chinese;

    // A text cursor after the last character (a focused text field turns it on and off).
    bool showCaret = false;

    void Paint(UiPaintContext& context, const UiRect& pixels) override;
    void Arrange(UiPaintContext& context, const UiRect& pixels) override;

    // The last layout, in screen pixels relative to the rectangle's top-left.
    const text::TextLayout& layout() const { return layout_; }

private:
    void PaintCaret(UiPaintContext& context, const UiRect& px, Vector2 scale, float size);
    // Lays the text out for its unscaled box (kept while text, box and style stay the same);
    // false when it is scaled to nothing. `px` is that box.
    bool RefreshLayout(UiPaintContext& context, const UiRect& scaledPixels, UiRect& px);
    text::TextStyle StyleFor(float pixelsPerUnit) const;
    // What the cached layout was made from.
    struct LayoutKey {
        std::string text;
        Vector2 box{-1.0f};
        text::TextStyle style;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    text::TextLayout layout_;
    LayoutKey layoutKey_;
};

}  // namespace cabbie
