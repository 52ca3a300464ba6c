/*
 * Lays out a label and adds its glyphs to the context's mesh as quads. Arrange and Paint both go
 * through RefreshLayout, which reuses the last layout until the text, box or style changes. The
 * layout is in unscaled pixels, and the context's scale is applied only when the quads are placed.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextSystem.h"

namespace cabbie {

text::TextStyle Text::StyleFor(float pixelsPerUnit) const {
    text::TextStyle s;
    // Sizes become whole pixels after conversion: 15 units at 1.5 pixels per unit give 22.5,
    // rounded to 23.
    s.fontSize = std::round(static_cast<float>(fontSize) * pixelsPerUnit);
    s.weight = fontStyle == FontStyle::Bold ? text::FontWeight::Bold : font.weight;
    // Alignment is read as row * 3 + column, so 5 means column 2 of row 1.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    s.horizontal = static_cast<text::HorizontalAlign>(column);
    s.vertical = static_cast<text::VerticalAlign>(row);
    s.wrap = wrap;
    s.bestFit = resizeTextForBestFit;
    s.minSize = std::round(static_cast<float>(resizeTextMinSize) * pixelsPerUnit);
    s.maxSize = std::round(static_cast<float>(resizeTextMaxSize) * pixelsPerUnit);
    s.lineSpacing = lineSpacing;
    s.displayOrder = displayOrder;
    s.hanScript = hanScript;
    return s;
}

bool Text::RefreshLayout(UiPaintContext& context, const UiRect& scaledPixels, UiRect& px) {
    // Laid out at its unscaled size and then stretched, so a label on a button that a tween
    // grows keeps its line breaks (and its cached layout) while it grows.
    const Vector2 scale = context.scale;
    // A label shrunk to almost nothing is skipped, as dividing by its scale would give a huge or
    // infinite box.
    if (scale.x <= 1e-4f || scale.y <= 1e-4f) return false;
    // Only the size is unscaled: a 300-wide rectangle at scale 1.5 gives a 200-wide box with the
    // same min corner.
    px = UiRect{scaledPixels.min, scaledPixels.min + scaledPixels.size() / scale};
    const text::TextStyle style = StyleFor(context.pixelsPerUnit);
    if (layoutKey_.text != text || layoutKey_.box != px.size() || !(layoutKey_.style == style)) {
        layout_ = context.text.Layout(text, px.size(), style);
        layoutKey_ = LayoutKey{text, px.size(), style};
    }
    return true;
}

void Text::Arrange(UiPaintContext& context, const UiRect& scaledPixels) {
    UiRect px;
    RefreshLayout(context, scaledPixels, px);
}

void Text::Paint(UiPaintContext& context, const UiRect& scaledPixels) {
    UiRect px;
    if (!RefreshLayout(context, scaledPixels, px)) return;
    const Vector2 scale = context.scale;
    if (!context.text.available()) return;
    if (showCaret) PaintCaret(context, px, scale, layoutKey_.style.fontSize);
    const Vector4 c = FinalColor(context);
    const auto& pages = context.text.atlas().pages();
    for (const text::PlacedGlyph& g : layout_.glyphs) {
        UiRect quad;
        // px.min is already a screen position, so the scale applies to the glyph's offset and size
        // but not to it.
        quad.min = px.min + Vector2{g.x, g.y} * scale;
        quad.max = quad.min + Vector2{g.width, g.height} * scale;
        context.mesh.AddQuad(pages[static_cast<std::size_t>(g.page)], quad,
                             UiRect{{g.u0, g.v0}, {g.u1, g.v1}}, c);
    }
}

}  // namespace cabbie

namespace cabbie {

void Text::PaintCaret(UiPaintContext& context, const UiRect& px, Vector2 scale, float size) {
    if (layout_.lines.empty()) return;
    const text::TextLine& line = layout_.lines.back();
    // Typing goes on at the line's end: its right for left-to-right text, its left otherwise.
    const float x = line.rightToLeft ? line.x : line.x + line.width;
    // A sixteenth of the font size but at least 2: size 48 gives 3, size 20 gives 2.
    const float width = std::max(2.0f, std::round(size / 16.0f));
    UiRect caret;
    // The caret is one font size tall, mostly above the baseline: size 40 with the baseline at 50
    // runs from 18 to 58 before scaling.
    caret.min = px.min + Vector2{x, line.baseline - 0.8f * size} * scale;
    caret.max = px.min + Vector2{x + width, line.baseline + 0.2f * size} * scale;
    context.mesh.AddQuad(nullptr, caret, UiRect{}, FinalColor(context));
}

}  // namespace cabbie
