#pragma once
// One loaded face: HarfBuzz shapes with it in font units, FreeType draws its glyphs at a pixel
// size. Shaping in font units keeps measuring independent of the drawn size; positions are
// scaled linearly (no hinting), which is what best-fit sizing needs.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/text/FontCatalog.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace cabbie::text {

struct ShapedGlyph {
    std::uint32_t glyph = 0;    // 0: the face has no glyph (drawn as a box)
    std::uint32_t cluster = 0;  // index of its first character in the shaped text
    float advance = 0.0f;       // font units
    float offsetX = 0.0f;       // font units
    float offsetY = 0.0f;       // font units, up
};

struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the image's left edge
    int top = 0;   // pixels from the baseline up to the image's top edge
    std::vector<std::uint8_t> coverage;  // width * height, rows top to bottom
};

class FontFace {
public:
    // Nothing when the file cannot be read as a font.
    static std::unique_ptr<FontFace> Load(FT_LibraryRec_* library, const FontSource& source);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontSource& source() const { return source_; }
    float unitsPerEm() const { return unitsPerEm_; }
    float ascender() const { return ascender_; }    // font units, up
    float descender() const { return descender_; }  // font units, negative
    float lineGap() const { return lineGap_; }

    bool HasGlyph(char32_t c) const;
    // Shapes `text[start, start+length)`; the rest of `text` is context (Arabic joining across
    // a run edge). Glyphs come in visual order: reversed for right-to-left.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t start,
                                   std::size_t length, bool rightToLeft) const;
    std::optional<GlyphImage> Render(std::uint32_t glyph, int pixelSize) const;

private:
    FontFace() = default;
    FontSource source_;
    FT_FaceRec_* ftFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    float unitsPerEm_ = 1000.0f;
    float ascender_ = 0.0f;
    float descender_ = 0.0f;
    float lineGap_ = 0.0f;
    mutable int currentPixelSize_ = 0;
};

}  // namespace cabbie::text
