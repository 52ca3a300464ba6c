#pragma once
// The result of laying out a text in a box: glyph quads in pixels (origin at the box's top-left,
// y down) with their atlas places, one entry per line, and how the text fitted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/text/FontCatalog.h"

namespace cabbie::text {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 32.0f;  // pixels
    FontWeight weight = FontWeight::Regular;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;        // break lines that are wider than the box
    bool bestFit = false;    // the largest size in [minSize, maxSize] that fits the box
    float minSize = 10.0f;   // pixels
    float maxSize = 40.0f;   // pixels
    float lineSpacing = 1.0f;  // times the face's line height
    // Text already in display order: drawn as given, never reordered. Arabic shaped into
    // presentation forms is recognised as such without this.
    bool displayOrder = false;
    // Reading of Han characters in a text without kana or hangul.
    TextScript hanScript = TextScript::Chinese;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct PlacedGlyph {
    int page = 0;             // atlas page
    float x = 0.0f, y = 0.0f;  // top-left of the quad, pixels
    float width = 0.0f, height = 0.0f;
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    std::uint32_t cluster = 0;  // first character (in the laid-out text) it draws
};

struct TextLine {
    std::size_t begin = 0, end = 0;  // characters of the text, logical order
    float x = 0.0f;                  // left edge after alignment, pixels
    float baseline = 0.0f;           // pixels from the box top
    float width = 0.0f;              // pixels
    bool rightToLeft = false;        // the paragraph's direction
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // visual order within each line
    std::vector<TextLine> lines;
    float fontSize = 0.0f;      // size used (after best fit)
    float width = 0.0f;         // widest line, pixels
    float height = 0.0f;        // all lines, pixels
    int missingGlyphs = 0;      // characters no face could draw
    bool fits = true;           // inside the box (always true with no box limits broken)
};

}  // namespace cabbie::text
