#pragma once
// Drawn glyphs packed into 1-channel coverage pages, shelf by shelf. A full page starts a new
// one; pages are never repacked, so a glyph's place stays valid for the atlas' lifetime.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/text/FontFace.h"

namespace cabbie::text {

struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (a space)
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the page
    int left = 0, top = 0;                    // pixels from the pen: right, up
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024) : pageSize_(pageSize) {}

    // The glyph of `face` at `pixelSize`, drawn on first use.
    const AtlasGlyph& Get(const FontFace& face, int faceId, std::uint32_t glyph, int pixelSize);

    int pageSize() const { return pageSize_; }
    const std::vector<std::shared_ptr<Bitmap>>& pages() const { return pages_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    bool Place(int width, int height, int& page, int& x, int& y);
    static std::uint64_t KeyOf(int faceId, std::uint32_t glyph, int pixelSize);

    static constexpr int kPadding = 1;  // pixels between glyphs, so filtering never bleeds
    int pageSize_;
    std::vector<std::shared_ptr<Bitmap>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace cabbie::text
